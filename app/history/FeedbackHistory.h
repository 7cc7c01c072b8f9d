#pragma once

#include "history/FeedbackAttempt.h"
#include "history/HistoryQuery.h"
#include "history/HistorySchema.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tolvam {

// The record of every attempted feedback post, in an SQLite file (Qt SQL's QSQLITE driver): owner-only,
// WAL journal, a busy time-out so that the window and the command line can write at the same time.
// Nothing here throws or stops a run: a failure comes back as a reason (HistoryReason) for one message.
//
// Each object has a connection of its own, under a name no other object uses, so several may be open
// in one process. Like every Qt SQL connection it belongs to the thread that opened it. A query handed
// out by Select() must be dropped before its history is destroyed.
class FeedbackHistory {
public:
    enum class OpenState {
        Opened,        // ready
        StartedAfresh, // the file was not a database: it was set aside and a new one started
        Unavailable    // nothing can be recorded; reason says why
    };
    struct OpenResult {
        OpenState state = OpenState::Unavailable;
        QString setAsidePath; // StartedAfresh: where the old file went
        QString message;      // StartedAfresh: the warning to show once; Unavailable: the reason's text
        Words reason;         // Unavailable: the reason, as a value
    };

    // A busy file is waited for this long before a write gives up.
    static constexpr int kBusyTimeoutMs = 5000;

    explicit FeedbackHistory(QString filePath, std::vector<SchemaMigration> migrations = HistoryMigrations());
    ~FeedbackHistory();
    FeedbackHistory(const FeedbackHistory&) = delete;
    FeedbackHistory& operator=(const FeedbackHistory&) = delete;

    // Opens (creating or upgrading) the file. Call once before anything else.
    OpenResult Open();
    bool IsOpen() const { return open_; }

    // Adds one row (an attempt without a time gets the present); returns an empty text, or the reason it
    // could not be written as the user reads it (for HistoryTexts::kWriteFailed).
    QString Record(const FeedbackAttempt& attempt);
    struct WriteResult {
        // Empty: written. Busy: another connection held the file for longer than the busy time-out.
        HistoryReason reason;
        bool heldAlready = false; // WriteNew: the history held the row; nothing was written
    };
    // Record, with the reason as a value.
    WriteResult Write(const FeedbackAttempt& attempt);
    // Write, unless the history holds this attempt already (same time, user, item, transaction and
    // outcome): then nothing is written and the result is a success.
    WriteResult WriteNew(const FeedbackAttempt& attempt);
    // How long a write waits for a held file before it gives up (kBusyTimeoutMs when not set).
    void SetBusyTimeout(int milliseconds);

    // The rows the filter selects, in its order (newest first by default). Empty when unavailable.
    QList<FeedbackAttempt> Attempts(const HistoryFilter& filter) const;
    // How many rows the filter selects; -1 when it cannot be read.
    int Count(const HistoryFilter& filter) const;
    // The same rows as an executed query, columns in HistoryColumn order, for a QSqlQueryModel.
    QSqlQuery Select(const HistoryFilter& filter) const;
    // The latest feedback this user left for the item and transaction, if any.
    std::optional<EarlierFeedback> LeftBefore(const QString& userId, const QString& itemNumber,
                                              const QString& transactionId) const;

    QString FilePath() const { return filePath_; }
    QString ConnectionName() const { return connectionName_; }

private:
    struct OpenStep {
        HistoryReason reason;    // empty: opened; busy: another program held the file, worth another try
        bool brokenFile = false; // the file is not a database
    };
    OpenStep OpenFile();
    void Disconnect();
    QSqlQuery Run(const BoundStatement& statement, bool forwardOnly) const;
    // Whether the filter's search can go through the search index, which takes in new rows first.
    bool SearchIndexReady(const HistoryFilter& filter) const;

    QString filePath_;
    std::vector<SchemaMigration> migrations_;
    QString connectionName_;
    bool open_ = false;
    bool countedOpen_ = false; // among the connections of this program that have the file open
    Words unavailableReason_;
    // Prepared once: a write is on the path of every post, and the question whether a row was left
    // before is asked for every row of the grid.
    std::unique_ptr<QSqlQuery> insert_;
    std::unique_ptr<QSqlQuery> leftBefore_;
};

} // namespace tolvam

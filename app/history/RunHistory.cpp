#include "history/RunHistory.h"

#include "core/ErrorReport.h"
#include "core/Language.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryTexts.h"
#include "history/KeptRows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cstdio>
#include <utility>

namespace tolvam {

// The callback captures this object, so registration_ is the last member and is set once the
// others exist.
RunHistory::RunHistory(const QString& filePath)
    : history_(filePath),
      registration_(BackgroundWrites::Register([this](Deadline deadline) { FinishAtEnd(deadline); })) {}

RunHistory::~RunHistory() {
    // Given up first, since the registered callback uses the members that are about to go.
    registration_.reset();
    FinishAtEnd(BackgroundWrites::EndDeadline());
}

void RunHistory::FinishAtEnd(Deadline deadline) {
    // No window or run is left to tell it: the rows are listed, and the terminal (if any) says where.
    const QString told = FinishPosts(deadline);
    if (told.isEmpty())
        return;
    if (tellAtEnd_)
        tellAtEnd_(told);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(told));
}

void RunHistory::TellAtEndWith(std::function<void(const QString& told)> tell) {
    tellAtEnd_ = std::move(tell);
}

FeedbackHistory::OpenResult RunHistory::Open() {
    FeedbackHistory::OpenResult opened = history_.Open();
    // The writer opens a connection of its own to the same path, so it is made only once history_
    // has set the file up.
    if (history_.IsOpen())
        writer_ = std::make_unique<HistoryWriter>(history_.FilePath());
    return opened;
}

FeedbackHistory& RunHistory::Store() {
    // The result can be ignored: rows that miss the deadline stay in the writer's unwritten list
    // until FinishPosts takes them.
    if (writer_)
        writer_->Finish(BackgroundWrites::EndDeadline());
    return history_;
}

QString RunHistory::ReportFile() const {
    return QFileInfo(history_.FilePath()).dir().filePath(ErrorReportTexts::kReportFile);
}

QString RunHistory::KeptFile() const {
    return KeptRows::PathBeside(history_.FilePath());
}

void RunHistory::RecordPost(const TransactionRow& transaction, const QString& userId, const QString& comment,
                            const PostResult& result) {
    FeedbackAttempt attempt =
        AttemptOf(transaction, userId, comment, result, QDateTime::currentDateTimeUtc());
    if (writer_) {
        writer_->Record(std::move(attempt));
        return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (notOpen_.reason.IsEmpty())
        notOpen_.reason = history_.Write(attempt).reason.words; // why the file could not be opened
    notOpen_.rows.append(std::move(attempt));
}

QString RunHistory::FinishPosts(Deadline deadline) {
    if (writer_)
        writer_->Finish(deadline);
    // Taken and kept in one go: a finish on another thread (a second stop signal, which ends the
    // program right after) waits until the rows this one took are in their file.
    const std::lock_guard<std::mutex> lock(mutex_);
    HistoryWriter::Unwritten unwritten = std::exchange(notOpen_, HistoryWriter::Unwritten());
    int writtenIn = 0;
    if (writer_) {
        HistoryWriter::Unwritten more = writer_->TakeUnwritten();
        unwritten.rows += more.rows;
        if (unwritten.reason.IsEmpty())
            unwritten.reason = more.reason;
        writtenIn = writer_->TakeWrittenIn();
    }
    QString told = unwritten.rows.isEmpty() ? QString() : Tell(unwritten);
    if (writtenIn > 0)
        told += (told.isEmpty() ? QString() : QStringLiteral(" ")) +
                (writtenIn == 1 ? HistoryTexts::kKeptRowWrittenIn.Text()
                                : HistoryTexts::kKeptRowsWrittenIn.arg(writtenIn));
    return told;
}

QString RunHistory::Tell(const HistoryWriter::Unwritten& unwritten) {
    QString told = Words(HistoryTexts::kWriteFailed, {unwritten.reason}).Text();
    // Kept where the next report does not replace them, for the next run to write in.
    const QString kept = KeptFile();
    if (KeptRows::Append(kept, unwritten.rows)) {
        if (writer_)
            writer_->KeptSome();
        return told +
               (unwritten.rows.size() == 1
                    ? HistoryTexts::kRowKept.arg(QDir::toNativeSeparators(kept))
                    : HistoryTexts::kRowsKept.arg(unwritten.rows.size()).arg(QDir::toNativeSeparators(kept)));
    }
    // Not even that file could be written: the rows are listed for the user at least.
    const QString file = ReportFile();
    if (AppendToErrorReport(file, UnwrittenRowsText(unwritten)))
        told +=
            unwritten.rows.size() == 1
                ? HistoryTexts::kRowListed.arg(QDir::toNativeSeparators(file))
                : HistoryTexts::kRowsListed.arg(unwritten.rows.size()).arg(QDir::toNativeSeparators(file));
    return told;
}

QString UnwrittenRowsText(const HistoryWriter::Unwritten& unwritten) {
    const QLatin1String lineEnd("\r\n");
    // Read by support, as its heading and rows are: in English whatever the user's language.
    QString text = Words(HistoryTexts::kWriteFailed, {unwritten.reason}).Source() + lineEnd +
                   HistoryTexts::kUnwrittenHeading;
    for (const FeedbackAttempt& row : unwritten.rows)
        text += lineEnd + HistoryTimeText(row.time) + QLatin1Char('\t') + row.partner + QLatin1Char('\t') +
                row.itemNumber + QLatin1Char('\t') + OutcomeText(row.outcome);
    return text;
}

namespace {

QString TransactionKey(const QString& itemNumber, const QString& transactionId) {
    return itemNumber + QLatin1Char('\n') + transactionId;
}

// The latest feedback this user left by the account of the rows kept beside the history, by item and
// transaction.
QHash<QString, EarlierFeedback> KeptLeft(const QString& keptFile, const QString& userId) {
    QHash<QString, EarlierFeedback> left;
    for (const FeedbackAttempt& row : KeptRows::Read(keptFile)) {
        if (row.outcome != FeedbackOutcome::Left || row.userId != userId)
            continue;
        EarlierFeedback& latest = left[TransactionKey(row.itemNumber, row.transactionId)];
        if (!latest.time.isValid() || row.time > latest.time)
            latest = {row.time, row.comment};
    }
    return left;
}

} // namespace

int RunHistory::MarkLeftBefore(TransactionList& list, const QString& userId) {
    const FeedbackHistory& history = Store();
    // Rows the history could not take yet were left all the same: a run while it is held must not
    // thank the same partners again.
    const QHash<QString, EarlierFeedback> kept = KeptLeft(KeptFile(), userId);
    int marked = 0;
    for (int row = 0; row < list.Count(); ++row) {
        const QString itemNumber = list.RowText(row, kColumnItem);
        const QString transactId = list.RowText(row, kColumnTransactId);
        auto earlier = history.LeftBefore(userId, itemNumber, transactId);
        const auto keptRow = kept.constFind(TransactionKey(itemNumber, transactId));
        if (keptRow != kept.constEnd() && (!earlier || keptRow->time > earlier->time))
            earlier = *keptRow;
        list.SetRowLeftBefore(row, earlier ? HistoryDateText(earlier->time) : QString(),
                              earlier ? earlier->comment : QString());
        marked += earlier ? 1 : 0;
    }
    return marked;
}

FeedbackAttempt AttemptOf(const TransactionRow& transaction, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time) {
    FeedbackAttempt attempt;
    attempt.time = time;
    attempt.userId = userId;
    attempt.partner = transaction.userId;
    attempt.itemNumber = transaction.itemNumber;
    attempt.transactionId = transaction.transactId;
    attempt.title = transaction.title;
    attempt.comment = comment;
    attempt.outcome = result.outcome == Outcome::Left ? FeedbackOutcome::Left
                      : result.refusedBySite          ? FeedbackOutcome::RefusedBySite
                                                      : FeedbackOutcome::CouldNotBeLeft;
    // The English words, and the value they are made from, so that each reader words it in its language.
    if (result.outcome != Outcome::Left && result.failure) {
        attempt.failureText = result.failure->Source();
        attempt.failureCode = result.failure->Said().Code();
    }
    return attempt;
}

QString HistoryDateText(const QDateTime& time) {
    return RowDateText(time);
}

} // namespace tolvam

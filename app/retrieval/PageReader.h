#pragma once

#include "core/FunctionRef.h"
#include "retrieval/PageText.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace tolvam {

class StepRunner;

// One downloaded page of transactions: its bytes and their upper-case copy, made once per page, in
// which the markers are looked up so that their case does not matter. Positions are the same in both.
struct TransactionPage {
    QByteArray text;
    QByteArray upper;

    void Set(QByteArray page);
};

// The working values of one retrieval. The positions live from the click to the end of the retrieval,
// across records and pages, because a step that failed and was skipped leaves each position it would
// have set as the previous step left it. The texts start empty at every record: a cut that failed
// leaves its text empty, never the previous record's. Positions count from 1; texts are the page's
// bytes as cut.
struct ReadingValues {
    qsizetype marker = 0;     // the record marker's colon
    qsizetype tagEnd = 0;     // a '>' found backwards: where the cut of a text begins
    qsizetype textEnd = 0;    // what ends a cut: a '<', a link end, a font end
    qsizetype titleLabel = 0; // "Item Title:"
    qsizetype timeLabel = 0;  // "Time:"
    qsizetype idQuote = 0;    // the opening double quote of the transaction id's value
    qsizetype idEnd = 0;      // its closing double quote
    qsizetype passQuote = 0;  // the double quote that closes the pass token
    qsizetype passField = 0;  // name="pass
    qsizetype passDot = 0;    // the pass token's "."
    QByteArray type, userId, title, itemNumber, endTime, transactId;
    std::optional<QDateTime> endDate; // none: earlier than any date
};

// How reading a record ended. Unread: a cut or search of it failed (and was resumed), so its cells may
// hold another record's texts, or none: it is never listed.
enum class RecordEnd { Read, ThresholdReached, Unread };

// Reads the site's pages of transactions by finding fixed marker texts and cutting between them; it
// does not understand the page as a document. Every step runs through the operation's step runner, so
// a failed step is reported and, when the user resumes, skipped.
class PageReader {
public:
    struct Hooks {
        std::function<void(const QString&)> status;
        // Writes one cell of the row being read: the column (TransactionColumn) and the bytes as cut.
        std::function<void(int, QByteArrayView)> setCell;
        // The date box's text, read afresh for every record; empty means no threshold.
        std::function<QString()> thresholdText;
    };

    PageReader(StepRunner& run, Hooks hooks);

    // Stage 1: whether the page belongs to a signed-in user; cuts the pass token either way.
    bool Stage1(const TransactionPage& page, QByteArray& passToken);
    // Sets values.marker to the position of the next record marker at or after `start`; 0 when none is left.
    void FindNextRecord(const TransactionPage& page, qsizetype start);
    // Reads the record whose marker stands at values.marker into the cells of one row.
    RecordEnd ReadRecord(const TransactionPage& page);

    ReadingValues values;

private:
    // Runs one reading step, which returns the fault of its text operations (a position that cannot be);
    // the report then names what the page lacked at the record (problem, with %1 the record's position).
    bool Do(const UiText& problem, FunctionRef<PageText::TextFault()> step);

    StepRunner& run_;
    Hooks hooks_;
    bool recordFailed_ = false; // a step of the record being read failed
};

} // namespace tolvam

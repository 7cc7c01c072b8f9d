#pragma once

#include "core/Words.h"
#include "history/FeedbackAttempt.h"

#include <QList>
#include <QString>

namespace tolvam {

class FeedbackHistory;

// The rows the history could not take (another program held it, the disk was full, the program was
// ended twice), kept in a file of their own beside it until a run finds the history free. The file
// only grows: rows are appended, a JSON object a line, and it is emptied only once the history holds
// every row it kept. Writers of the file (processes, threads) take turns by a lock on it.
namespace KeptRows {

// "history-kept.jsonl" in the folder of the history file.
QString PathBeside(const QString& historyFile);

// Appends the rows (the file owner-only when it is made); false when they could not be.
bool Append(const QString& path, const QList<FeedbackAttempt>& rows);

// The rows the file keeps, in order; lines that are not a row are passed over.
QList<FeedbackAttempt> Read(const QString& path);

struct WrittenIn {
    int rows = 0; // the rows written into the history (those it held already not counted)
    Words reason; // why not all could be: the file then keeps every row
};
// Writes the kept rows into the open history, each once, and empties the file when all went in.
WrittenIn WriteInto(FeedbackHistory& history, const QString& path);

} // namespace KeptRows
} // namespace tolvam

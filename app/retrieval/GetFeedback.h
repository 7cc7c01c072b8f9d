#pragma once

#include "core/CodePage.h"
#include "core/OperationEnd.h"
#include "core/Words.h"

#include <QByteArray>
#include <QString>

namespace tolvam {

struct OperationContext;

// The retrieval ("Get Feedback"): empties the list, downloads the site's pages of transactions awaiting
// feedback one after the other and lists every transaction, until the pages run out, a
// transaction ends later than the date box, or a page shows that the user is not signed in. It also
// ends when the site repeats a page or after 1000 pages. Failures go to the error report for
// "cmdGetFeedback". Returns how it ended (page: the page it ended on, or the page the site repeated, or
// the page limit).
OperationEnd GetFeedback(OperationContext& op);

// The status line's last words for a retrieval's end: "Feedback retrieval complete.", "Retrieval
// stopped.", "Stopped: the site repeated page 3." ...; the command line says the same on its last line.
Words RetrievalEndWords(const OperationEnd& end);
QString RetrievalEndText(const OperationEnd& end);

// What the grid shows for a cut of the page: its text in the page's character set (Windows-1252 unless
// the site declared another), and for the title also with HTML character references decoded. Every
// other cell re-encodes to exactly the bytes cut, since the user id, item number and transaction id
// are posted back.
QString ShownCellText(int column, const QByteArray& cut, const CodePage& codePage = CodePage());

} // namespace tolvam

#pragma once

#include "core/Failure.h"

#include <QByteArray>
#include <QByteArrayView>

// The text operations the page reader is written in. They work on the page's bytes; positions count
// from 1 as the reading steps are written, and 0 means "not found". A start or count that cannot mean
// anything throws TextOperationFailure, which the reading step turns into a message about the page.
namespace tolvam::PageText {

class TextOperationFailure : public Failure {
public:
    using Failure::Failure;
};

// Position of the first occurrence of `what` beginning at or after `start`; 0 when there is none or
// when start lies beyond the end. A start below 1 fails.
qsizetype Find(qsizetype start, QByteArrayView text, QByteArrayView what);
// Position of the last occurrence of `what` lying wholly within the first `start` bytes; 0 when there is
// none or when start lies beyond the end. A start of -1 means the whole text; 0 or below -1 fails.
qsizetype FindBack(QByteArrayView text, QByteArrayView what, qsizetype start);
// The cuts are views into the text they cut, so that a cut of a cut copies nothing; keep one with
// toByteArray().
// The `count` bytes beginning at `start` (fewer at the end, none beyond it). Start below 1 or count
// below 0 fails.
QByteArrayView Mid(QByteArrayView text, qsizetype start, qsizetype count);
// The first `count` bytes (all when shorter). A count below 0 fails.
QByteArrayView Left(QByteArrayView text, qsizetype count);
// Without leading and trailing spaces (code 32 only: tabs and line ends stay).
QByteArrayView Trim(QByteArrayView text);
// Every occurrence of `what` removed, scanning from the left without overlaps, case-sensitive. The
// text itself (shared, not copied) when there is none.
QByteArray RemoveAll(const QByteArray& text, QByteArrayView what);
// The same bytes with a to z made upper case, one byte for one, so positions carry over. The markers
// looked up in the copy are plain ASCII, and no other Windows-1252 letter upper-cases to ASCII.
QByteArray UpperCase(QByteArrayView text);

} // namespace tolvam::PageText

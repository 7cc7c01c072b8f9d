#pragma once

#include "core/UiText.h"
#include "core/Words.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <type_traits>

// The text operations the page reader is written in. They work on the page's bytes; positions count
// from 1 as the reading steps are written, and 0 means "not found". A start or count that cannot mean
// anything is a fault, which the reading step turns into a message about the page. It is returned, not
// thrown: on an unreadable page most steps fail, and a throw costs far more than a return.
namespace tolvam::PageText {

// Why a text operation could not be done: the pattern of its message and the number that cannot be.
// The text is made only when a report asks for it.
struct TextFault {
    const UiText* pattern = nullptr; // none: the operation was done; a text table's entry
    qsizetype number = 0;

    explicit operator bool() const { return pattern != nullptr; }
    QString Message() const;
    // The same as words, made into a text only when shown.
    Words Said() const { return pattern ? Words(*pattern, {Words::Number(number)}) : Words(); }
    // Appends the message to `text`, having made room for it first, so that a message quoting it is
    // made in one allocation.
    void AppendMessageTo(QString& text) const;
};

// A text operation's value, or its fault (then the value is empty or 0).
template <typename T> struct TextResult {
    T value{};
    TextFault fault;

    // Stores the value in `target` unless the operation failed, which leaves `target` as it was; the
    // fault either way, for the step to report. A cut stored in a byte array is copied out of its text.
    template <typename Target> TextFault Into(Target& target) const {
        if (!fault) {
            if constexpr (std::is_same_v<T, QByteArrayView>)
                target = value.toByteArray();
            else
                target = value;
        }
        return fault;
    }
};

// What a search looks for: its bytes, and which of them the search looks for first (the one least common
// in a page), chosen once for each marker rather than at every search. It refers to its bytes, which
// must outlive it: a marker's literal, or a literal written at the search.
class Needle {
public:
    Needle(QByteArrayView text);
    template <qsizetype N> Needle(const char (&text)[N]) : Needle(QByteArrayView(text, N - 1)) {}

    QByteArrayView Text() const { return text_; }
    std::size_t Pivot() const { return pivot_; }

private:
    QByteArrayView text_;
    std::size_t pivot_;
};

// Position of the first occurrence of `what` beginning at or after `start`; 0 when there is none or
// when start lies beyond the end. A start below 1 fails.
TextResult<qsizetype> Find(qsizetype start, QByteArrayView text, const Needle& what);
// Position of the last occurrence of `what` lying wholly within the first `start` bytes; 0 when there is
// none or when start lies beyond the end. A start of -1 means the whole text; 0 or below -1 fails.
TextResult<qsizetype> FindBack(QByteArrayView text, const Needle& what, qsizetype start);
// The cuts are views into the text they cut, so that a cut of a cut copies nothing.
// The `count` bytes beginning at `start` (fewer at the end, none beyond it). Start below 1 or count
// below 0 fails.
TextResult<QByteArrayView> Mid(QByteArrayView text, qsizetype start, qsizetype count);
// The first `count` bytes (all when shorter). A count below 0 fails.
TextResult<QByteArrayView> Left(QByteArrayView text, qsizetype count);
// Without leading and trailing spaces (code 32 only: tabs and line ends stay).
QByteArrayView Trim(QByteArrayView text);
// The same for a cut, passing its fault on.
TextResult<QByteArrayView> Trim(const TextResult<QByteArrayView>& cut);
// Every occurrence of `what` removed, scanning from the left without overlaps, case-sensitive. The
// text itself (shared, not copied) when there is none.
QByteArray RemoveAll(const QByteArray& text, QByteArrayView what);
// The same bytes with a to z made upper case, one byte for one, so positions carry over. The markers
// looked up in the copy are plain ASCII, and no other Windows-1252 letter upper-cases to ASCII.
QByteArray UpperCase(QByteArrayView text);

} // namespace tolvam::PageText

#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <charconv>

// The retrieval's messages made with their numbers put in, without the strings QString::arg makes on
// the way: an unreadable page words a failure for almost every step of its reading.
namespace tolvam {

// A number written in decimal on the stack: the same text as QString::number gives.
class NumberText {
public:
    // The most characters a number takes: the 19 digits and the sign of the lowest 64-bit number.
    static constexpr qsizetype kMostCharacters = 20;

    explicit NumberText(qsizetype number) {
        size_ =
            static_cast<qsizetype>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr - digits_);
    }
    operator QLatin1String() const { return QLatin1String(digits_, size_); }

private:
    char digits_[kMostCharacters];
    qsizetype size_;
};

// Appends `pattern` to `message` with its "%1", if it has one, replaced by `number`: the text that
// pattern.arg(number) gives for the retrieval's patterns, which hold at most one "%1" and no other
// place marker. Reserve room first, and a message of several patterns is made in one allocation.
void AppendWithNumber(QString& message, QStringView pattern, qsizetype number);

} // namespace tolvam

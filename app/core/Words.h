#pragma once

#include "core/UiText.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tolvam {

// What a failure (or an end) says, kept as its parts rather than as a finished text: a text of the
// program's table with the parts that fill its %1, %2, ... (themselves words), or a text that is not
// the program's (the site's, the system's), which is the same in every language. A person reads
// Text(), in the installed language, made when it is shown; files, the history and JSON take Source(),
// the English words; Code() keeps the whole value as one line, from which FromCode() makes it again
// (so that a row written in one language is shown in another).
class Words {
public:
    Words() = default;
    Words(const UiText& text, std::vector<Words> parts = {}); // NOLINT(google-explicit-constructor)
    // A text that is not ours, or a number: shown as it is.
    static Words Plain(const QString& text);
    static Words Number(qint64 number);
    // The same words without the full stop they end with, for a text that goes on after them.
    static Words WithoutFullStop(Words words);

    QString Text() const;
    QString Source() const;
    bool IsEmpty() const { return source_.isEmpty() && plain_.isEmpty(); }
    // Whether these are the words of `text` (a table's entry), whatever fills them.
    bool Are(const UiText& text) const;

    QString Code() const;
    static Words FromCode(const QString& code);

private:
    QString Make(bool translated) const;

    QByteArray context_; // with source_: the table's entry; both empty for plain words
    QByteArray source_;
    QString plain_;
    std::vector<Words> parts_;
    bool withoutFullStop_ = false;
};

} // namespace tolvam

/*
 * Turns a Words value into text by walking its tree of parts: Make builds each part in the chosen
 * language and fills the results into its own pattern, with translation for Text and without for
 * Source. Code and FromCode walk the same tree to and from nested JSON objects, whose one-letter
 * keys both sides must agree on. An empty source_ marks a plain text, for which context and parts
 * play no role.
 */
#include "core/Words.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace tolvam {
namespace {

// Fills %1 to %9 in one pass, so that a part holding "%2" is never filled in turn.
QString Fill(const QString& pattern, const QStringList& parts) {
    QString out;
    out.reserve(pattern.size() + 16 * parts.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // "%1 of %2" with the parts 3 and 10 gives "3 of 10". A number beyond the parts stays as
        // written, and a single digit is read: "%12" is %1 followed by a 2.
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
            pattern[i + 1] <= QLatin1Char('9')) {
            const qsizetype index = pattern[i + 1].unicode() - '1';
            if (index < parts.size()) {
                out += parts[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A plain text is stored under "p" alone; FromCode tells the two kinds apart by whether "s" is
// there.
QJsonObject ToJson(const QByteArray& context, const QByteArray& source, const QString& plain,
                   const QJsonArray& parts) {
    QJsonObject object;
    if (source.isEmpty()) {
        object.insert(QStringLiteral("p"), plain);
        return object;
    }
    object.insert(QStringLiteral("c"), QString::fromUtf8(context));
    object.insert(QStringLiteral("s"), QString::fromUtf8(source));
    if (!parts.isEmpty())
        object.insert(QStringLiteral("a"), parts);
    return object;
}

} // namespace

// fromRawData copies nothing, so the characters of the text must outlive this value and its
// copies, as string literals do.
Words::Words(const UiText& text, std::vector<Words> parts)
    : context_(QByteArray::fromRawData(text.context, qsizetype(std::strlen(text.context)))),
      source_(QByteArray::fromRawData(text.source, qsizetype(std::strlen(text.source)))),
      parts_(std::move(parts)) {}

Words Words::Plain(const QString& text) {
    Words words;
    words.plain_ = text;
    return words;
}

Words Words::Number(qint64 number) {
    return Plain(QString::number(number));
}

Words Words::WithoutFullStop(Words words) {
    words.withoutFullStop_ = true;
    return words;
}

QString Words::Make(bool translated) const {
    if (withoutFullStop_) {
        // The flag is cleared on a copy, since Make would otherwise call itself without end. The
        // stop is taken off after translating and filling, so one that comes from the last part
        // goes too.
        Words whole = *this;
        whole.withoutFullStop_ = false;
        QString text = whole.Make(translated);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    }
    if (source_.isEmpty())
        return plain_;
    QString pattern = translated ? QCoreApplication::translate(context_.constData(), source_.constData())
                                 : QString::fromUtf8(source_);
    if (parts_.empty())
        return pattern;
    QStringList parts;
    for (const Words& part : parts_)
        parts << part.Make(translated);
    return Fill(pattern, parts);
}

QString Words::Text() const {
    return Make(true);
}

QString Words::Source() const {
    return Make(false);
}

bool Words::Are(const UiText& text) const {
    // Compared by content, so words made again by FromCode match as well as those pointing into
    // the table.
    return !source_.isEmpty() && source_ == text.source && context_ == text.context;
}

QString Words::Code() const {
    // Written as JSON: compact, and every character of a plain part kept.
    const auto toJson = [](const Words& words, const auto& self) -> QJsonObject {
        // A lambda cannot name itself, so it is handed itself as self. Number(3) comes out as
        // {"p":"3"}.
        QJsonArray parts;
        for (const Words& part : words.parts_)
            parts.append(self(part, self));
        QJsonObject object = ToJson(words.context_, words.source_, words.plain_, parts);
        if (words.withoutFullStop_)
            object.insert(QStringLiteral("x"), true);
        return object;
    };
    return QString::fromUtf8(QJsonDocument(toJson(*this, toJson)).toJson(QJsonDocument::Compact));
}

Words Words::FromCode(const QString& code) {
    const auto fromJson = [](const QJsonObject& object, const auto& self) -> Words {
        Words words;
        words.withoutFullStop_ = object.value(QStringLiteral("x")).toBool();
        if (!object.contains(QStringLiteral("s"))) {
            words.plain_ = object.value(QStringLiteral("p")).toString();
            return words;
        }
        // Owned here; a translation is looked up by these bytes.
        words.context_ = object.value(QStringLiteral("c")).toString().toUtf8();
        words.source_ = object.value(QStringLiteral("s")).toString().toUtf8();
        const QJsonArray parts = object.value(QStringLiteral("a")).toArray();
        for (const auto& part : parts)
            words.parts_.push_back(self(part.toObject(), self));
        return words;
    };
    const QJsonDocument document = QJsonDocument::fromJson(code.toUtf8());
    // Text that is no JSON object, such as a bare sentence, becomes plain words as a whole.
    if (!document.isObject())
        return Plain(code);
    return fromJson(document.object(), fromJson);
}

} // namespace tolvam

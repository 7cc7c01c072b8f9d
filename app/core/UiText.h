#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace tolvam {

// A text a person reads, kept in a text table by its English source and the context its translations
// are filed under. The context is named with the text, not taken from a class, so that code moving
// between classes leaves every translation in place. Translated where it is used, so the language
// installed at start-up applies; with none installed it is the English source, unchanged.
struct UiText {
    const char* context;
    const char* source;

    QString Text() const { return QCoreApplication::translate(context, source); }
    // The English words, for files and data others read (CSV, JSON, the history).
    QString Source() const { return QString::fromLatin1(source); }
    operator QString() const { return Text(); }
    template <typename... Args> QString arg(Args&&... args) const {
        return Text().arg(std::forward<Args>(args)...);
    }
};

} // namespace tolvam

// A table's entry. lupdate reads it as QT_TRANSLATE_NOOP (the build passes it as an alias of that).
#define TOLVAM_TEXT(context, source)                                                                         \
    ::tolvam::UiText {                                                                                       \
        context, source                                                                                      \
    }

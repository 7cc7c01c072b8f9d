#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks: English, in which its texts are written, or one of the languages
// whose translations are compiled in. Qt's own texts (Yes/No, the text boxes' menus) follow from Qt's
// translations of the same language.
namespace tolvam::Language {

// The languages with compiled-in translations, besides English.
inline const QStringList kTranslated = {QStringLiteral("de"), QStringLiteral("fr")};
inline const QString kEnglish = QStringLiteral("en");

// The language for the setting ui/language and the system's locale: the setting when it names "en"
// or a translated language; otherwise (empty, or a language without translations) the system's
// language when it is a translated one, else English.
QString Choose(const QString& setting, const QLocale& system);

// Installs the program's translations and Qt's own for the language into the running application, and
// makes the language's locale the default for the dates the program writes. English installs nothing.
// Returns false when a translation of the program that should be there could not be loaded.
bool Install(const QString& language, const QLocale& system = QLocale::system());

// The language installed last ("en" before any).
QString Current();

} // namespace tolvam::Language

namespace tolvam {

// Dates and times the program writes for the user (the history window, "Left on DATE"): in the user's
// locale when the program speaks a translated language; in English as always, "2026-12-16" and
// "2026-12-16 09:30:00". Dates the site sent stay as it sent them.
QString LocalDateText(const QDate& date);
QString LocalDateTimeText(const QDateTime& time);

} // namespace tolvam

#include "core/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tolvam {
namespace Language {
namespace {

// The program's translations, compiled in as resources; Qt's own are those the system installed.
constexpr const char* kCatalogue = ":/i18n/tolvamere_%1.qm";
constexpr const char* kQtCatalogue = "qtbase_%1";

QString current = kEnglish;
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// The bare language code of a locale or setting name: "de" of "de_DE", "de-AT" or "DE".
QString LanguageCode(const QString& name) {
    return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).trimmed().toLower();
}

bool Speaks(const QString& language) {
    return language == kEnglish || kTranslated.contains(language);
}

void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QString Choose(const QString& setting, const QLocale& system) {
    QString chosen = LanguageCode(setting);
    if (Speaks(chosen))
        return chosen;
    // The system's languages in the user's order of preference; the first one spoken wins.
    for (const QString& name : system.uiLanguages()) {
        QString language = LanguageCode(name);
        if (Speaks(language))
            return language;
    }
    return kEnglish;
}

bool Install(const QString& language, const QLocale& system) {
    Uninstall(programTranslator);
    Uninstall(qtTranslator);
    current = kEnglish;
    QLocale::setDefault(system);
    if (!kTranslated.contains(language))
        return true;

    auto program = std::make_unique<QTranslator>();
    if (!program->load(QString::fromLatin1(kCatalogue).arg(language)))
        return false;
    QCoreApplication::installTranslator(program.get());
    programTranslator = std::move(program);
    // Qt's own texts where the system has them (Debian: qt6-translations-l10n); English otherwise.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QString::fromLatin1(kQtCatalogue).arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
    current = language;
    // Dates in the system's own way when it speaks this language (de_AT, fr_CA), else the language's.
    QLocale::setDefault(LanguageCode(system.name()) == language ? system : QLocale(language));
    return true;
}

QString Current() {
    return current;
}

} // namespace Language

QString LocalDateText(const QDate& date) {
    if (Language::Current() == Language::kEnglish)
        return date.toString(Qt::ISODate);
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A short format's two-digit year would leave the century to guess.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

QString LocalDateTimeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    if (Language::Current() == Language::kEnglish)
        return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The locale's time with seconds, without the zone a long format ends with.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return LocalDateText(local.date()) + QLatin1Char(' ') +
           QLocale().toString(local.time(), format.trimmed());
}

} // namespace tolvam

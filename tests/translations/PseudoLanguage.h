#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <utility>

namespace tolvam::testing {

// A language made at test time from a translation file: every text the file holds comes out wrapped in
// [[...]]. Texts of Qt's own contexts (its dialogs, menus and the command line's help) are wrapped too,
// since Qt's translations carry them; a text of one of the program's contexts that the file does not
// hold is left alone, so that a text which never went through translation, or went through it under a
// context or words the file does not know, shows without the marks.
class PseudoLanguage : public QTranslator {
public:
    explicit PseudoLanguage(const QString& tsFile) {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                contexts_.insert(context = xml.readElementText());
            else if (xml.name() == QLatin1String("source"))
                known_.insert({context, xml.readElementText()});
        }
    }

    bool isEmpty() const override { return known_.isEmpty(); }
    int TextCount() const { return int(known_.size()); }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString name = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(source);
        if (contexts_.contains(name) && !known_.contains({name, text}))
            return QString();
        return QStringLiteral("[[") + text + QStringLiteral("]]");
    }

private:
    QSet<QString> contexts_;
    QSet<std::pair<QString, QString>> known_;
};

} // namespace tolvam::testing

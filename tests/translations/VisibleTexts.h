#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace tolvam::testing {

// Every text a person sees in a shown window: its caption, labels, buttons (the flat buttons' captions
// too), frames, hints in empty boxes, tooltips, the column headers of its tables and the text of its
// read-only text boxes. What the user typed and the cells of tables are data, not the program's words.
inline QStringList VisibleTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* frame = qobject_cast<QGroupBox*>(widget))
            texts << frame->title();
        else if (const auto* box = qobject_cast<QLineEdit*>(widget))
            texts << box->placeholderText();
        else if (const auto* text = qobject_cast<QPlainTextEdit*>(widget); text && text->isReadOnly())
            texts << text->toPlainText();
        else if (const auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
            for (int section = 0; section < header->count(); ++section)
                if (!header->isSectionHidden(section))
                    texts << header->model()->headerData(section, header->orientation()).toString();
        const QVariant caption = widget->property("Caption"); // a flat button of the control library
        if (caption.isValid())
            texts << caption.toString();
    }
    texts.removeAll(QString());
    return texts;
}

// The part of a text that escaped translation: what is left with every [[...]] taken out, and then the
// data the test put in (user ids, comments, titles, addresses) and shortcut keys, when that still has a
// letter in it.
inline QString Unmarked(QString text, const QStringList& data) {
    // A shortcut's key in a tooltip, after Qt's translated modifier: "[[Alt]][[+]]L".
    static const QRegularExpression kKey(QStringLiteral("(?<=\\[\\[\\+\\]\\])[A-Z0-9]\\b"));
    text.remove(kKey);
    static const QRegularExpression kMarked(QStringLiteral("\\[\\[.*?\\]\\]"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.remove(kMarked);
    for (const QString& datum : data)
        text.remove(datum);
    static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
    return text.contains(kLetter) ? text : QString();
}

} // namespace tolvam::testing

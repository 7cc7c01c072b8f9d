#include "window/CommentCounter.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

namespace tolvam {

void ShowRemark(QLabel* label, const PromptRemark& remark, const QColor& usual, const QColor& warning) {
    label->setText(remark.text);
    label->setToolTip(remark.tip);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, remark.warning ? warning : usual);
    label->setPalette(palette);
}

QLabel* AddRemark(QInputDialog* prompt, const PromptRemarks& remarks) {
    auto* box = prompt->findChild<QLineEdit*>();
    auto* layout = qobject_cast<QBoxLayout*>(prompt->layout());
    if (!box || !layout)
        return nullptr;
    auto* remark = new QLabel(prompt);
    remark->setObjectName(QStringLiteral("remark"));
    remark->setTextFormat(Qt::PlainText);
    remark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->insertWidget(layout->indexOf(box) + 1, remark);
    remark->show(); // the layout would show it only from the event loop
    const QColor usual = prompt->palette().color(QPalette::WindowText);
    const QColor warning(200, 0, 0);
    const auto show = [remark, remarks, usual, warning](const QString& text) {
        ShowRemark(remark, remarks(text), usual, warning);
    };
    QObject::connect(box, &QLineEdit::textChanged, remark, show);
    show(box->text());
    return remark;
}

} // namespace tolvam

#include "HoverControl.h"

#include "quivctl/Component.h"

#include <QMouseEvent>
#include <QPainter>
#include <atomic>

namespace quivctl {
namespace {
std::atomic<int> liveInstances{0};

QColor ToColor(std::uint32_t ole) {
    return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
}
} // namespace

HoverControl::HoverControl(QWidget* parent) : QWidget(parent), caption_(QStringLiteral("Quiverly")) {
    ++liveInstances;
}

HoverControl::~HoverControl() { --liveInstances; }

int HoverControl::LiveInstances() { return liveInstances; }

void HoverControl::SetCaption(const QString& New_Caption) {
    caption_ = New_Caption;
    update();
}

void HoverControl::SetBackColor(std::uint32_t New_BackColor) {
    backColor_ = New_BackColor;
    update();
}

void HoverControl::SetForeColor(std::uint32_t New_ForeColor) {
    foreColor_ = New_ForeColor;
    update();
}

void HoverControl::InitProperties() { caption_ = QStringLiteral("Quiverly"); }

void HoverControl::ReadProperties(const PropertyBag& bag) {
    backColor_ = bag.ReadProperty(QStringLiteral("BackColor"), 0x8000000Fu).toUInt();
    foreColor_ = bag.ReadProperty(QStringLiteral("ForeColor"), 0x80000012u).toUInt();
    caption_ = bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("Quiverly")).toString();
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"), QVariant());
    if (font.canConvert<QFont>())
        setFont(font.value<QFont>());
}

void HoverControl::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("BackColor"), backColor_, 0x8000000Fu);
    bag.WriteProperty(QStringLiteral("ForeColor"), foreColor_, 0x80000012u);
    bag.WriteProperty(QStringLiteral("Caption"), caption_, QStringLiteral("Quiverly"));
}

void HoverControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToColor(backColor_));
    painter.setPen(ToColor(foreColor_));
    painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter, caption_);
}

void HoverControl::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace quivctl

/*
 * Gives Qt's accessibility layer an adapter for each HoverControl that reports the caption as its
 * name and turns the press action straight into a Click signal, without mouse events or the
 * pressed look.
 */
#include "HoverAccessible.h"

#include "HoverControl.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quivctl {
namespace {

class HoverAccessible final : public QAccessibleWidget {
public:
    explicit HoverAccessible(HoverControl* control) : QAccessibleWidget(control, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Control()->Caption();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // As a click with the mouse: a disabled button does nothing.
        if (Control()->isEnabled())
            emit Control()->Click();
    }

private:
    // The cast holds because CreateAccessible builds the adapter only for a HoverControl.
    HoverControl* Control() const { return static_cast<HoverControl*>(widget()); }
};

QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object) {
    if (auto* control = qobject_cast<HoverControl*>(object))
        return new HoverAccessible(control);
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    // The static's initializer runs once, however many buttons call this.
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace quivctl

#pragma once

#include <QColor>
#include <QWidget>

namespace tolvam {

// An unfilled circle (ellipse) drawn inside the widget's rectangle, like a shape control.
class CircleShape : public QWidget {
    Q_OBJECT

public:
    explicit CircleShape(const QColor& border, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
};

} // namespace tolvam

#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>

namespace quivctl {

class PropertyBag;

// The flat push button: background, optional picture and caption, no border at rest.
class HoverControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(std::uint32_t BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(std::uint32_t ForeColor READ ForeColor WRITE SetForeColor)

public:
    explicit HoverControl(QWidget* parent = nullptr);
    ~HoverControl() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& New_Caption);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t New_BackColor);
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t New_ForeColor);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    static int LiveInstances();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    std::uint32_t backColor_ = 0x8000000F;
    std::uint32_t foreColor_ = 0x80000012;
};

} // namespace quivctl

#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace tolvam {

class Desktop;
struct Settings;

// The help window: the product and version, the four steps, a tip, the keys, and the ways to reach the
// maker.
// Created for each showing and discarded when closed; it changes nothing in the program.
class frmHelp : public QDialog {
    Q_OBJECT

public:
    frmHelp(Desktop& desktop, const Settings& settings, QWidget* parent = nullptr);

    // "Tolvamere v" + major + "." + minor, in plain decimal.
    static QString VersionText(int major, int minor);

    QLabel* lblVersion = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 6> Label9{};
    QLabel* lblKeys = nullptr; // the keys of the main window, after the tip
    QWidget* cmdFeedbackList = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QWidget* cmdClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void cmdClose_Click();
    void Image1_Click();
    void Label7_Click();
    void Label8_Click();

private:
    Desktop& desktop_;
    const Settings& settings_;
};

} // namespace tolvam

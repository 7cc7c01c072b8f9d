#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quivctl {

// An etched separator: a grey line with a white line one pixel below it.
class EtchedLine : public QWidget {
public:
    explicit EtchedLine(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The library's About box: title, version, description, disclaimer, and a way to the system
// information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // "Version " and the library's version, major.minor.revision.
    static QString VersionLine();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    EtchedLine* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
};

} // namespace quivctl

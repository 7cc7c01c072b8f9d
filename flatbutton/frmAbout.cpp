/*
 * Builds the About box with fixed positions and fills it from the shared texts. The constructor
 * creates the child widgets, connects the two buttons and then sets the texts. OK closes the
 * dialog, while the other button hands over to StartSysInfo and leaves the dialog open.
 */
#include "frmAbout.h"

#include "SysInfo.h"
#include "Texts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quivctl {
namespace {

constexpr QColor kEtchShadow(0x80, 0x80, 0x80);
constexpr QColor kEtchLight(0xFF, 0xFF, 0xFF);
// The constructor's coordinates are laid out for this size: the separator runs from 6 to 376,
// leaving 6 pixels on either side of 382.
constexpr QSize kAboutSize(382, 240);

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

// The parent owns the label and deletes it. Word wrap lets the longer texts use the full height of
// their rectangle.
QLabel* MakeLabel(QWidget* parent, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Paints rows 0 and 1, so the widget has to be at least two pixels high for the white line to
// show.
void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), kEtchShadow);
    painter.fillRect(QRect(0, 1, width(), 1), kEtchLight);
}

// With the numbers 1, 0 and 31 this gives "Version 1.0.31".
QString frmAbout::VersionLine() {
    return Text(texts::kVersionPrefix) + QStringLiteral("%1.%2.%3")
                                             .arg(texts::kVersionMajor)
                                             .arg(texts::kVersionMinor)
                                             .arg(texts::kVersionRevision);
}

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setFixedSize(kAboutSize);
    lblTitle = MakeLabel(this, QRect(17, 16, 350, 26));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = MakeLabel(this, QRect(17, 48, 350, 17));
    lblDescription = MakeLabel(this, QRect(17, 72, 350, 52));
    Line1 = new EtchedLine(this);
    Line1->setGeometry(6, 134, 370, 2);
    lblDisclaimer = MakeLabel(this, QRect(17, 150, 258, 80));
    cmdOK = new QPushButton(Text(texts::kOk), this);
    cmdOK->setGeometry(283, 150, 88, 26);
    // The default button also answers the Enter key.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(Text(texts::kSystemInfo), this);
    cmdSysInfo->setGeometry(283, 184, 88, 26);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    setWindowTitle(Text(texts::kAboutCaptionPrefix) + Text(texts::kTitle));
    lblVersion->setText(VersionLine());
    lblDescription->setText(Text(texts::kDescription));
    lblTitle->setText(Text(texts::kTitle));
    lblDisclaimer->setText(Text(texts::kDisclaimer));
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::cmdSysInfo_Click() {
    // The environment is looked up at each click, so one installed while the box is open takes
    // effect. The dialog is passed as owner of a possible message box.
    StartSysInfo(this, ActiveSysInfoEnvironment());
}

} // namespace quivctl

/*
 * Builds a modal window of fixed size from absolute rectangles: labels, links and a Close button,
 * with one line drawn by hand. The constructor does nearly all the work; MakeLabel and MakeLink
 * give the labels their common look, and BlankPlace finds the gap in a translated step where the
 * small picture button has to sit. After that the window only reacts: a click on the logo or a
 * link takes an address from the settings and hands it to the desktop, so both objects must
 * outlive the window.
 */
#include "window/frmHelp.h"

#include "core/AppInfo.h"
#include "core/Desktop.h"
#include "core/Settings.h"
#include "window/ClickLabel.h"
#include "window/HoverButtons.h"
#include "window/KeyboardAccess.h"
#include "window/Look.h"
#include "window/ShellTexts.h"

#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <optional>

// The resource file lives in a static library: register it before first use.
static void InitShellResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stands before tolvam is
    // opened.
    Q_INIT_RESOURCE(shell);
}

namespace tolvam {
namespace {

// The keys' paragraph stands below the tip; everything under it moves down by its room.
constexpr int kKeysRoom = 52;
constexpr QRect kKeysPlace(4, 282, 468, 48);
// What stands below the keys' paragraph adds kKeysRoom: the Close button runs from 363 + 52 = 415
// to 441 in a window 445 high. A place added down there needs the same term, or it stays behind
// when the room changes.
constexpr QSize kClientSize(501, 393 + kKeysRoom);
constexpr QRect kVersionPlace(152, 0, 196, 22);
constexpr QRect kLogoPlace(399, 0, 102, 90);
// Matched by index with the texts in the constructor. The last one ends at 245 + 32 = 277, just
// above the keys' paragraph at 282.
constexpr std::array<QRect, 6> kLabel9Places = {QRect(4, 27, 327, 16),  QRect(51, 45, 339, 28),
                                                QRect(4, 79, 398, 48),  QRect(4, 135, 465, 64),
                                                QRect(4, 206, 471, 32), QRect(4, 245, 468, 32)};
// In the window's coordinates: within the step-3 label's place at (4, 135) this is the point (66,
// 34).
constexpr QRect kFeedbackListPlace(70, 169, 17, 14);
constexpr QLine kLine2(5, 280 + kKeysRoom, 478, 280 + kKeysRoom);
constexpr QRect kMailUsPlace(109, 285 + kKeysRoom, 282, 16);
constexpr QRect kSupportPlace(144, 301 + kKeysRoom, 212, 16);
constexpr QRect kProductPlace(110, 333 + kKeysRoom, 280, 16);
constexpr QRect kClosePlace(204, 363 + kKeysRoom, 92, 26);
constexpr const char* kLogoResource = ":/shell/logo.png";

const QColor kLightGrey(224, 224, 224);
constexpr double kTextPoints = 9.75;

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

// With both overloads the constructor can write Text(...) for a Latin-1 constant and for a UiText,
// whose Text() can differ from its source when translated.
QString Text(const UiText& text) {
    return text.Text();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    look::PlaceLabel(label, place);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::SetTextColour(label, Qt::white);
    return label;
}

ClickLabel* MakeLink(QWidget* parent, const QString& text, const QRect& place) {
    auto* link = new ClickLabel(parent);
    link->setText(text);
    link->setGeometry(place);
    link->setFont(look::Arial(kTextPoints, true, false, true));
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    look::SetTextColour(link, Qt::white);
    return link;
}

// Where the first run of blanks at least as long as `blank` stands in a word-wrapped label's text, in
// the label's coordinates.
std::optional<QRect> BlankPlace(const QLabel* label, const QString& blank) {
    // The label needs its final font and width before this call, because the line breaks are
    // worked out from both.
    const QString text = label->text();
    const int at = text.indexOf(blank);
    if (at < 0)
        return std::nullopt;
    // Takes in the whole run: if five blanks are sought and seven stand there, end becomes at + 7
    // and the centre falls in the middle of the real gap.
    int end = at + int(blank.size());
    while (end < text.size() && text.at(end) == QLatin1Char(' '))
        ++end;
    // QLabel does not tell where a character stands, so the text is laid out a second time with
    // the label's own wrapping. This matches what is seen only while the label is plain text,
    // aligned left and top.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(at);
    if (!line.isValid())
        return std::nullopt;
    const qreal left = line.cursorToX(at);
    const qreal right = line.cursorToX(end);
    return QRectF(left, line.y(), right - left, line.height()).toRect();
}

} // namespace

QString frmHelp::VersionText(int major, int minor) {
    // The two parts are separate whole numbers, not a decimal fraction: 1 and 10 give "1.10".
    return Text(kProductName) + Text(texts::kVersionPrefix) + QString::number(major) + QLatin1Char('.') +
           QString::number(minor);
}

frmHelp::frmHelp(Desktop& desktop, const Settings& settings, QWidget* parent)
    : QDialog(parent), desktop_(desktop), settings_(settings) {
    // Has to run before the logo's pixmap is loaded below, or the resource path would find nothing
    // and the picture would stay empty.
    InitShellResources();
    setWindowTitle(Text(texts::kMainCaption));
    setFont(look::ApplicationFont());
    look::PaintWindow(this);
    setFixedSize(kClientSize);
    // Keeps the other windows blocked even if the dialog is opened with show() instead of exec().
    setModal(true);

    lblVersion =
        MakeLabel(this, VersionText(kVersionMajor, kVersionMinor), kVersionPlace, look::Arial(14.25, true));
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text is centred in the label's own rectangle, so the label gets exactly kVersionPlace,
    // whatever PlaceLabel made of it.
    lblVersion->setGeometry(kVersionPlace);
    look::SetTextColour(lblVersion, kLightGrey);

    // Image1, Label7 and Label8 are plain QLabel pointers, so Click is connected through a local
    // ClickLabel pointer first.
    auto* logo = new ClickLabel(this);
    logo->setGeometry(kLogoPlace);
    logo->setPixmap(QPixmap(QString::fromLatin1(kLogoResource)));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &ClickLabel::Click, this, &frmHelp::Image1_Click);
    Image1 = logo;

    // The order matters beyond the places: the lines below pick out the note as 1, the step with
    // the blank as 3 and the tip as 5.
    const std::array<UiText, 6> steps = {texts::kHelpStep1, texts::kHelpStep1Note, texts::kHelpStep2,
                                         texts::kHelpStep3, texts::kHelpStep4,     texts::kHelpTip};
    for (std::size_t i = 0; i < steps.size(); ++i)
        Label9[i] = MakeLabel(this, Text(steps[i]), kLabel9Places[i], look::Arial(kTextPoints));
    Label9[1]->setFont(look::Arial(8.25, false, true));
    Label9[5]->setFont(look::Arial(kTextPoints, true));
    // The first line stands beside the logo: a longer translation takes the room up to it.
    if (Label9[0]->heightForWidth(Label9[0]->width()) > Label9[0]->height())
        Label9[0]->resize(kLogoPlace.left() - kLabel9Places[0].left(), Label9[0]->height());

    lblKeys = MakeLabel(this, Text(texts::kHelpKeys), kKeysPlace, look::Arial(kTextPoints));

    // Stands in the blank of the step-3 text as a picture of the main window's list button: it
    // deliberately has no action.
    cmdFeedbackList = look::CommandButton(this, Text(texts::kFeedbackListButton), kFeedbackListPlace);
    cmdFeedbackList->setFocusPolicy(Qt::NoFocus);
    // A translation has its blank elsewhere in the text than the English one drawn for the place.
    if (Text(texts::kHelpStep3) != QLatin1String(texts::kHelpStep3.source))
        if (const std::optional<QRect> blank = BlankPlace(Label9[3], QStringLiteral("     ")))
            cmdFeedbackList->move(Label9[3]->geometry().topLeft() + blank->center() -
                                  QPoint(kFeedbackListPlace.width() / 2, kFeedbackListPlace.height() / 2));

    Label6 = MakeLabel(this, Text(texts::kHelpMailUs), kMailUsPlace, look::Arial(kTextPoints));

    // Label8 stands above Label7 on the window, against the order of their numbers.
    auto* support = MakeLink(this, settings_.supportAddress, kSupportPlace);
    connect(support, &ClickLabel::Click, this, &frmHelp::Label8_Click);
    Label8 = support;

    auto* product = MakeLink(this, settings_.productPage, kProductPlace);
    connect(product, &ClickLabel::Click, this, &frmHelp::Label7_Click);
    Label7 = product;

    cmdClose = look::CommandButton(this, Text(texts::kClose), kClosePlace);
    HoverButtons::OnClick(cmdClose, this, [this] { cmdClose_Click(); });
    (new KeyboardAccess(this))->AddButton(cmdClose);

    look::CentreOnScreen(this);
}

// The line belongs to the window's own surface, so a child widget laid across it would hide it. At
// y = 332 it runs between the keys' paragraph, which ends at 330, and the label at 337.
void frmHelp::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(kLightGrey, 1));
    painter.drawLine(kLine2);
}

// Goes through close(), the same way out as the title bar's close box.
void frmHelp::cmdClose_Click() {
    close();
}

void frmHelp::Image1_Click() {
    desktop_.OpenAddress(settings_.homePage);
}

void frmHelp::Label7_Click() {
    desktop_.OpenAddress(settings_.productPage);
}

void frmHelp::Label8_Click() {
    // The setting holds the bare address because it is also the link's text; the scheme is added
    // only for opening.
    desktop_.OpenAddress(Text(texts::kMailtoScheme) + settings_.supportAddress);
}

} // namespace tolvam

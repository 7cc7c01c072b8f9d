#include "window/frmMain.h"

#include "core/Desktop.h"
#include "core/Settings.h"
#include "core/TransactionList.h"
#include "history/HistoryTexts.h"
#include "net/CompletionHandler.h"
#include "net/NetTexts.h"
#include "net/OperationContext.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"
#include "retrieval/DatePresets.h"
#include "retrieval/GetFeedback.h"
#include "retrieval/ItemPage.h"
#include "signin/PasswordKeeper.h"
#include "signin/SignIn.h"
#include "submission/CommentFile.h"
#include "submission/LeaveFeedback.h"
#include "submission/RandomPick.h"
#include "submission/SubmissionTexts.h"
#include "window/Accessibility.h"
#include "window/CircleShape.h"
#include "window/ClickLabel.h"
#include "window/HistoryWindowTexts.h"
#include "window/HoverButtons.h"
#include "window/LabelFit.h"
#include "window/Look.h"
#include "window/RepaintPacer.h"
#include "window/ShellTexts.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmFB.h"
#include "window/frmHelp.h"
#include "window/frmLogin.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace tolvam {
namespace {

// Client area and places of the controls, in pixels at 96 dpi (left, top, width, height).
constexpr QSize kClientSize(790, 392);
constexpr QRect kLoginPlace(27, 5, 83, 26);
constexpr QRect kGetFeedbackPlace(131, 6, 83, 26);
constexpr QRect kOlderThanPlace(221, 13, 47, 13);
constexpr QRect kDatePlace(280, 9, 64, 21);
constexpr std::array<QRect, 4> kOption1Places = {QRect(358, 12, 68, 15), QRect(418, 12, 68, 15),
                                                 QRect(479, 12, 68, 15), QRect(544, 12, 39, 15)};
constexpr QRect kBannerPlace(583, 0, 206, 16);
constexpr QRect kHelpPlace(716, 16, 73, 26);
constexpr QRect kFrame1Place(23, 34, 240, 52);
constexpr QRect kRandomPlace(4, 3, 115, 17); // this and the next three inside Frame1
constexpr QRect kFeedbackListPlace(123, 5, 17, 14);
constexpr QRect kSpecificPlace(4, 26, 66, 17);
constexpr QRect kCommentPlace(22, 25, 204, 19);
constexpr std::array<QRect, 2> kLeaveFeedbackPlaces = {QRect(293, 47, 150, 26), QRect(477, 47, 150, 26)};
constexpr QRect kOrPlace(453, 54, 12, 13);
constexpr QRect kGridPlace(26, 95, 739, 252);
constexpr QRect kFeedbacksPlace(28, 347, 157, 19);
constexpr QRect kProgressPlace(190, 348, 220, 17);
constexpr int kProgressGap = 8;
constexpr QRect kStopPlace(416, 347, 44, 19); // moves with the progress bar
constexpr int kStopGap = 4;
constexpr QPoint kStatusOrigin(29, 374);
constexpr int kStatusHeight = 14;
constexpr QRect kExitPlace(717, 366, 72, 26);
constexpr std::array<QPoint, 4> kBadgeOrigins = {QPoint(8, 5), QPoint(113, 5), QPoint(8, 37),
                                                 QPoint(274, 37)};
constexpr QSize kBadgeSize(16, 15);

constexpr int kTimer1IntervalMs = 1000;
constexpr int kAllPreset = 3; // the "All" button of the date presets
const QColor kLabelText = Qt::white;
const QColor kBannerText = QColor(0, 0, 255);

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

QString Text(const UiText& text) {
    return text.Text();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    look::PlaceLabel(label, place);
    look::SetTextColour(label, kLabelText);
    return label;
}

QRadioButton* MakeOption(QWidget* parent, const QString& caption, const QRect& place) {
    auto* option = new QRadioButton(caption, parent);
    option->setGeometry(place);
    // The captions stand closer to their circles than the style's default, as the places expect.
    option->setStyleSheet(QStringLiteral("QRadioButton { spacing: 4px; }"));
    look::SetTextColour(option, kLabelText);
    return option;
}

// A start-up step that fails is skipped without a message: its result stays empty.
template <typename Step> void Skipping(Step step) {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

frmMain::frmMain(Desktop& desktop, const Settings& settings, std::unique_ptr<PasswordStore> keyring,
                 QWidget* parent)
    : QWidget(parent), desktop_(desktop), settings_(settings),
      responseCache_(std::make_unique<ResponseCache>(settings.FilePath(NetTexts::kCacheFile))) {
    savedPassword_ = std::make_unique<PasswordKeeper>(
        settings_, std::move(keyring),
        PasswordKeeper::Notices{[this](const QString& text) { Status(text); },
                                [this](const QString& text) {
                                    desktop_.MessageBox(this, text, QString(), Desktop::Buttons::Ok,
                                                        Desktop::Icon::Exclamation);
                                }});
    setWindowTitle(Text(texts::kMainCaption));
    setFont(look::ApplicationFont());
    look::PaintWindow(this);
    // The controls stand where the layout puts them: a larger window would only show empty room.
    setFixedSize(kClientSize);
    repaints_ = new RepaintPacer(this);
    session.randomUniform = ClockSeededUniform();
    transactions = new TransactionList(this);
    CreateControls();
    SetUpAccessibility(*this);
    Inet1 = new Transport(settings_, this);
    connect(Inet1, &Transport::StateChanged, this, &frmMain::Inet1_StateChanged);
    // The text a page fetch waits with shows while it waits, painted as the request goes out.
    connect(Inet1, &Transport::Waiting, this, [this] {
        if (Inet1->FetchingPage())
            repaints_->Flush();
    });
    cancelTransfer = [this] { Inet1->Cancel(); };
    RunStartup();
    history = std::make_unique<WindowHistory>(desktop_, this, settings_.FilePath(HistoryTexts::kFileName));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            &frmMain::History_Click);
    look::CentreOnScreen(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1IntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    Timer1->start();
    qApp->installEventFilter(this);
}

frmMain::~frmMain() {
    BusyOff();
    // The labels' fitting goes before the window's children do.
    repaints_->BeforePaint({});
}

void frmMain::CreateControls() {
    CreateStepBadges();
    CreateDateFilter();
    CreateCommentChoice();

    Label2[1] = MakeLabel(this, texts::kOr, kOrPlace);
    look::GiveRoom(Label2[1]);

    grid1 = new TransactionGrid(*transactions, this);
    grid1->setGeometry(kGridPlace);
    connect(grid1, &TransactionGrid::DblClick, this, &frmMain::grid1_DblClick);
    connect(grid1, &TransactionGrid::ContextMenu, this, &frmMain::grid1_ContextMenu);
    connect(grid1, &TransactionGrid::EditKey, this, &frmMain::grid1_EditKey);
    grid1->SetRepaintPacer(repaints_);

    lblFeedbacks = MakeLabel(this, texts::kFeedbacksRetrievedStart, kFeedbacksPlace);
    // The counter widens when its text needs more room than its place (the completed count does).
    counterFit_ = std::make_unique<LabelFit>(lblFeedbacks, kFeedbacksPlace.width() + look::kLabelSlack,
                                             lblFeedbacks->height());
    prgFeedback = new QProgressBar(this);
    prgFeedback->setGeometry(kProgressPlace);
    prgFeedback->setFormat(SubmissionTexts::kProgressFormat);
    prgFeedback->setAlignment(Qt::AlignCenter);
    prgFeedback->hide();

    lblStatus = new QLabel(this);
    // Status texts quote user ids from the site's pages: shown as written, never read as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setFont(look::TimesNewRoman(8.25, false, true));
    look::SetTextColour(lblStatus, kLabelText);
    lblStatus->move(kStatusOrigin);
    statusFit_ = std::make_unique<LabelFit>(lblStatus, 0, kStatusHeight);
    repaints_->BeforePaint([this] {
        statusFit_->Fit();
        counterFit_->Fit();
    });
    ShowStatusText(Text(texts::kStatusStart));

    auto* banner = new ClickLabel(this);
    banner->setText(settings_.bannerCaption);
    banner->setGeometry(kBannerPlace);
    banner->setFont(look::Arial(8.25, false, false, true));
    look::SetTextColour(banner, kBannerText);
    banner->setCursor(Qt::PointingHandCursor);
    connect(banner, &ClickLabel::Click, this, &frmMain::lblBanner_Click);
    lblBanner = banner;

    CreateButtons();
}

void frmMain::CreateStepBadges() {
    for (std::size_t i = 0; i < kBadgeOrigins.size(); ++i) {
        const QRect place(kBadgeOrigins[i], kBadgeSize);
        Shape1[i] = new CircleShape(kLabelText, this);
        Shape1[i]->setGeometry(place);
        Label3[i] = MakeLabel(this, QString(), place);
        Label3[i]->setGeometry(place);
        Label3[i]->setText(QString::number(i + 1));
        Label3[i]->setAlignment(Qt::AlignCenter);
        Label3[i]->setFont(look::Arial(7.5, true));
    }
}

void frmMain::CreateDateFilter() {
    Label2[0] = MakeLabel(this, texts::kOlderThan, kOlderThanPlace);
    look::GiveRoom(Label2[0]);

    txtDate = new QLineEdit(Text(texts::kDateBoxDesignText), this);
    txtDate->setGeometry(kDatePlace);

    // One group of their own: as siblings of the window they would count the comment options in the
    // frame among them, and clicking the selected preset would clear its dot.
    auto* presets = new QButtonGroup(this);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = MakeOption(this, Text(kDatePresets[i].caption), kOption1Places[i]);
        presets->addButton(Option1[i]);
        Option1[i]->setProperty("Tag", Text(kDatePresets[i].tag));
        const int index = static_cast<int>(i);
        connect(Option1[i], &QRadioButton::clicked, this, [this, index] { Option1_Click(index); });
    }
    Option1[kAllPreset]->setChecked(true);
    look::GiveRowRoom({Option1.begin(), Option1.end()}, kBannerPlace.left());
}

void frmMain::CreateCommentChoice() {
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(kFrame1Place);
    // An etched-looking edge that shows on the dark background, as a frame without a title has.
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid rgba(255, 255, 255, 120); margin: 0px; }"));

    optRandom = MakeOption(Frame1, Text(texts::kRandomFromList), kRandomPlace);
    look::GiveRoom(optRandom);
    optRandom->setChecked(true);
    optSpecific = MakeOption(Frame1, QString(), kSpecificPlace);
    // Created after the option so that the box lies above the option's empty caption.
    txtFB = new QLineEdit(Frame1);
    txtFB->setGeometry(kCommentPlace);
    // Typing or pasting into the box chooses its option, as a text box beside its option does.
    connect(txtFB, &QLineEdit::textEdited, optSpecific, [this] { optSpecific->setChecked(true); });
}

void frmMain::CreateButtons() {
    cmdLogin = look::CommandButton(this, Text(texts::kLogin), kLoginPlace);
    HoverButtons::OnClick(cmdLogin, this, [this] { cmdLogin_Click(); });
    cmdGetFeedback = look::CommandButton(this, Text(texts::kGetFeedback), kGetFeedbackPlace);
    HoverButtons::OnClick(cmdGetFeedback, this, [this] { cmdGetFeedback_Click(); });
    cmdFeedbackList = look::CommandButton(Frame1, Text(texts::kFeedbackListButton), kFeedbackListPlace);
    HoverButtons::OnClick(cmdFeedbackList, this, [this] { cmdFeedbackList_Click(); });
    const std::array<UiText, 2> leaveCaptions = {texts::kLeaveForAll, texts::kLeaveForSelected};
    for (std::size_t i = 0; i < cmdLeaveFeedback.size(); ++i) {
        cmdLeaveFeedback[i] = look::CommandButton(this, Text(leaveCaptions[i]), kLeaveFeedbackPlaces[i]);
        const int index = static_cast<int>(i);
        HoverButtons::OnClick(cmdLeaveFeedback[i], this, [this, index] { cmdLeaveFeedback_Click(index); });
    }
    cmdHelp = look::CommandButton(this, Text(texts::kHelp), kHelpPlace);
    HoverButtons::OnClick(cmdHelp, this, [this] { cmdHelp_Click(); });
    cmdExit = look::CommandButton(this, Text(texts::kExit), kExitPlace);
    HoverButtons::OnClick(cmdExit, this, [this] { cmdExit_Click(); });
    cmdStop = look::CommandButton(this, Text(texts::kStop), kStopPlace);
    HoverButtons::OnClick(cmdStop, this, [this] { RequestStop(); });
    // Esc is its key; taking the focus in the middle of a run would move it from where the user is.
    cmdStop->setFocusPolicy(Qt::NoFocus);
    cmdStop->hide();
}

void frmMain::RunStartup() {
    session.lastPick = -1;
    Skipping([this] { Option1_Click(kAllPreset); });
    Skipping([this] { LoadSavedPassword(); });
    Skipping([this] { LoadCommentList(); });
    Skipping([this] { InitGrid(); });
}

void frmMain::InitGrid() {
    transactions->InitColumns();
    grid1->SetColumnCount(kTransactionColumnCount);
    for (int column = 0; column < kTransactionColumnCount; ++column) {
        const auto i = static_cast<std::size_t>(column);
        grid1->SetColumnWidthTwips(column, kTransactionColumnTwips[i]);
        grid1->SetColumnAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmMain::SetCounter(const QString& text) {
    counterFit_->SetText(text);
    repaints_->Request(lblFeedbacks, lblFeedbacks->rect());
}

QRect frmMain::CounterPlace() {
    return counterFit_->Place();
}

QString frmMain::CounterText() const {
    return lblFeedbacks->text();
}

void frmMain::RowFilled(int row) {
    grid1->RefreshRow(row);
}

void frmMain::RowsChanged() {
    grid1->Refresh();
}

void frmMain::ShowProgress(int done, int total) {
    // Beside the counter label, however wide its text has made it.
    const int left = std::max(kProgressPlace.left(), CounterPlace().right() + kProgressGap);
    prgFeedback->move(left, kProgressPlace.top());
    prgFeedback->setRange(0, total);
    // The bar asks for its own paint at once with every new value, and the window's pace holds it
    // like any other: asking here as well would paint it twice.
    prgFeedback->setValue(done);
    prgFeedback->show();
    cmdStop->move(prgFeedback->geometry().right() + 1 + kStopGap, kStopPlace.top());
    cmdStop->show();
}

void frmMain::HideProgress() {
    const QRect place = prgFeedback->geometry().united(cmdStop->geometry());
    prgFeedback->hide();
    cmdStop->hide();
    repaints_->Request(this, place);
}

void frmMain::PaintPending() {
    repaints_->Flush();
}

// ---- Stopping a long operation ----

void frmMain::RequestStop() {
    switch (longOperations.StopKind()) {
    case OperationGate::Stop::None:
        return;
    case OperationGate::Stop::CancelPage:
        // Only pages are fetched during a retrieval: the one in flight is abandoned now.
        stopRequested_ = true;
        if (Inet1)
            Inet1->Cancel();
        return;
    case OperationGate::Stop::AfterThePost:
        // The post in flight completes first; the status line shows at once that the key was taken.
        if (!stopRequested_)
            Status(SubmissionTexts::kStoppingAfterThis);
        stopRequested_ = true;
        return;
    }
}

bool frmMain::StopRequested() const {
    return stopRequested_;
}

std::optional<OperationGate::Entry> frmMain::EnterStoppable(OperationGate::Stop stop) {
    auto entry = longOperations.TryEnter(desktop_, stop);
    if (entry)
        stopRequested_ = false;
    return entry;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        longOperations.Running()) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            RequestStop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

StepRunner frmMain::Steps(const QString& procedure) {
    return OperationSteps(desktop_, this, settings_, procedure, [this] { return StatusText(); });
}

// ---- Status line and busy pointer ----

void frmMain::Status(const QString& text) {
    ShowStatusText(text);
}

QString frmMain::StatusText() const {
    return lblStatus->text();
}

QRect frmMain::StatusPlace() {
    return statusFit_->Place();
}

void frmMain::ShowStatusText(const QString& text) {
    statusFit_->SetText(text);
    repaints_->Request(lblStatus, lblStatus->rect());
}

void frmMain::BusyOn() {
    if (busy_)
        return;
    busy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmMain::BusyOff() {
    if (!busy_)
        return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

bool frmMain::IsBusy() const {
    return busy_;
}

void frmMain::Timer1_Timer() {
    // No dot while a page is fetched: to the retrieval a fetch is one step, as a blocking call was.
    if (!busy_ || (Inet1 && Inet1->FetchingPage()))
        return;
    ShowStatusText(lblStatus->text() + QLatin1String(texts::kBusyDot));
}

// ---- What the operations ask of their host ----

OperationContext frmMain::Operation() {
    return {settings_, session, *transactions, *Inet1, *responseCache_, *this};
}

QWidget* frmMain::owner() const {
    return const_cast<frmMain*>(this);
}

bool frmMain::RandomChosen() const {
    return optRandom->isChecked();
}

QString frmMain::FixedComment() const {
    return txtFB->text();
}

void frmMain::FocusFixedComment() {
    txtFB->setFocus();
}

QString frmMain::DateText() const {
    return txtDate->text();
}

int frmMain::SelectedRow() const {
    return grid1->CurrentRow();
}

void frmMain::SetSelectedRow(int row) {
    grid1->SetCurrentRow(row);
}

void frmMain::PostEnded(int row, const QString& comment, const PostResult& result) {
    if (history)
        history->RecordPost(*transactions, row, session.userId, comment, result);
}

void frmMain::ShowResults(const QString& caption, const FeedbackCounts& counts, const QString& report) {
    // The history never stops a run; a write that failed is told once, as the run ends.
    if (const QString failure = history ? history->TakeFailure() : QString(); !failure.isEmpty())
        Status(failure);
    // The run went on beneath a window the user opened (Help, the editor, a prompt): the results come
    // once the user has closed it, not over it.
    WaitForOpenDialogs();
    frmResults results(this);
    results.setWindowTitle(caption);
    results.SetSummary(counts);
    results.SetText(report);
    results.exec();
}

void frmMain::WaitForOpenDialogs() {
    for (;;) {
        QDialog* open = nullptr;
        for (QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (dialog->isVisible() && dialog->isModal())
                open = dialog;
        if (!open)
            return;
        QEventLoop closed;
        connect(open, &QDialog::finished, &closed, &QEventLoop::quit);
        connect(open, &QObject::destroyed, &closed, &QEventLoop::quit);
        closed.exec();
    }
}

// The dialog lives, hidden, as a child of the main window from its first showing until a sign-in
// completes, so that a Cancel keeps its state for the next showing.
CredentialsDialog& frmMain::LoginDialog() {
    if (auto* dialog = findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly))
        return *dialog;
    return *new frmLogin(desktop_, *savedPassword_, this);
}

void frmMain::DiscardLoginDialog() {
    delete findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly);
}

// ---- Event handlers ----

void frmMain::cmdLogin_Click() {
    if (const auto entry = longOperations.TryEnter(desktop_)) {
        OperationContext op = Operation();
        SignIn(op);
    }
}

void frmMain::cmdGetFeedback_Click() {
    const auto entry = EnterStoppable(OperationGate::Stop::CancelPage);
    if (!entry)
        return;
    // A date the retrieval could not read is told before the site is asked for anything.
    const QString dateWarning = UnreadableDateWarning(txtDate->text());
    if (!dateWarning.isEmpty()) {
        desktop_.MessageBox(this, dateWarning, QString(), Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        return;
    }
    OperationContext op = Operation();
    GetFeedback(op);
    if (history)
        history->MarkLeftBefore(*transactions, session.userId);
}

void frmMain::cmdLeaveFeedback_Click(int index) {
    if (const auto entry = EnterStoppable(OperationGate::Stop::AfterThePost)) {
        OperationContext op = Operation();
        LeaveFeedback(op, index);
    }
}

void frmMain::LeaveNotYetLeft_Click() {
    if (const auto entry = EnterStoppable(OperationGate::Stop::AfterThePost)) {
        OperationContext op = Operation();
        LeaveFeedback(op, kForNotYetLeft);
    }
}

// The editor and Help are modal to the user but not waited for: a run under way goes on beneath them
// (a modal loop of their own would hold the run's wait until they close).
void frmMain::cmdFeedbackList_Click() {
    // Available during a run too. What the editor leaves in the file is what the random choice uses
    // from now on, in a run under way from its next transaction.
    auto* editor = new frmFB(desktop_, settings_, this);
    connect(editor, &QDialog::finished, this, [this, editor] {
        editor->deleteLater();
        LoadCommentList();
    });
    editor->open();
}

void frmMain::cmdHelp_Click() {
    auto* help = new frmHelp(desktop_, settings_, this);
    connect(help, &QDialog::finished, help, &QObject::deleteLater);
    help->open();
}

void frmMain::cmdExit_Click() {
    desktop_.EndProgram(0);
}

void frmMain::Inet1_StateChanged(int state) {
    HandleStateChanged(*Inet1, state,
                       {desktop_, this, [this](const QString& text) { Status(text); }, session.requestDone,
                        session.responseRefused, *responseCache_});
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (cancelTransfer)
        cancelTransfer();
    desktop_.EndProgram(0);
}

void frmMain::Option1_Click(int index) {
    if (index < 0 || index >= static_cast<int>(Option1.size()))
        return;
    const QString tag = Option1[static_cast<std::size_t>(index)]->property("Tag").toString();
    txtDate->setText(DatePresetText(tag, clock().date()));
}

void frmMain::lblBanner_Click() {
    desktop_.OpenAddress(settings_.homePage);
}

void frmMain::grid1_DblClick() {
    if (grid1->RowCount() <= 1)
        return;
    // Row 0 is the header: with no transaction current there is no item to open.
    const int row = grid1->CurrentRow();
    if (row < 1)
        return;
    const QString item = grid1->CellText(row, kColumnItem);
    if (item.isEmpty())
        return;
    if (!desktop_.OpenAddress(ItemPageAddress(settings_, item)))
        Status(Text(texts::kItemPageNotOpened));
}

void frmMain::grid1_ContextMenu(int row, const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setFont(font()); // a popup is a window of its own: it would not take the window's font
    QAction* comment = menu.addAction(Text(texts::kCommentForRow));
    comment->setEnabled(row >= 1);
    QAction* clear = menu.addAction(Text(texts::kClearComment));
    clear->setEnabled(row >= 1 && !grid1->RowComment(row).isEmpty());
    menu.addSeparator();
    QAction* notYetLeft = menu.addAction(Text(texts::kLeaveNotYetLeft));
    notYetLeft->setEnabled(!transactions->RowsNotYetLeft().empty());
    menu.addSeparator();
    QAction* historyWindow = menu.addAction(HistoryWindowTexts::kMenuItem);
    historyWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H)); // shown beside it; the window's key
    historyWindow->setEnabled(history != nullptr);

    // Acted on once the menu has closed: a feedback run does not run inside the menu's own loop.
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen == comment)
        CommentForRow(row);
    else if (chosen == clear)
        grid1->SetRowComment(row, QString());
    else if (chosen == notYetLeft)
        LeaveNotYetLeft_Click();
    else if (chosen == historyWindow)
        History_Click();
}

void frmMain::History_Click() {
    if (history)
        history->ShowWindow();
}

void frmMain::grid1_EditKey() {
    CommentForRow(grid1->CurrentRow());
}

void frmMain::CommentForRow(int row) {
    if (row < 1 || row >= grid1->RowCount())
        return;
    // The default answer is the comment the row would get now: its own, else the fixed one.
    QString comment = grid1->RowComment(row);
    if (comment.isEmpty() && !optRandom->isChecked())
        comment = txtFB->text();
    const QString label = Text(texts::kCommentPrompt).arg(grid1->CellText(row, kColumnUserId));
    // Not waited for, like the editor: a run goes on while the user types.
    desktop_.OpenPrompt(this, Text(texts::kCommentTitle), label, comment,
                        [this, row](const std::optional<QString>& answer) {
                            // A blank answer keeps what the row had.
                            if (answer && !answer->trimmed().isEmpty() && row < grid1->RowCount())
                                grid1->SetRowComment(row, *answer);
                        });
}

// ---- Start-up steps of the saved password and the comment list ----

void frmMain::LoadSavedPassword() {
    session.userPassword = savedPassword_->Load();
}

void frmMain::LoadCommentList() {
    QStringList comments;
    if (!ReadCommentFile(settings_.FilePath(SubmissionTexts::kCommentFile), comments, nullptr))
        return; // a missing or unreadable list leaves fbList empty, without a message
    session.fbList = comments;
}

} // namespace tolvam

#include "window/frmMain.h"

#include "core/Desktop.h"
#include "core/Remembered.h"
#include "core/Settings.h"
#include "core/TransactionList.h"
#include "history/HistoryTexts.h"
#include "net/OperationContext.h"
#include "net/SiteRun.h"
#include "net/Transport.h"
#include "retrieval/DatePresets.h"
#include "retrieval/GetFeedback.h"
#include "retrieval/ItemPage.h"
#include "signin/PasswordKeeper.h"
#include "signin/SignIn.h"
#include "submission/CommentFile.h"
#include "submission/CommentLimit.h"
#include "submission/CommentPlaceholders.h"
#include "submission/CommentTexts.h"
#include "submission/LeaveFeedback.h"
#include "submission/RandomPick.h"
#include "submission/SubmissionTexts.h"
#include "window/Accessibility.h"
#include "window/CircleShape.h"
#include "window/ClickLabel.h"
#include "window/CommentCounter.h"
#include "window/DailyRunTexts.h"
#include "window/HistoryWindowTexts.h"
#include "window/HoverButtons.h"
#include "window/LabelFit.h"
#include "window/Look.h"
#include "window/MainWindowLayout.h"
#include "window/RepaintPacer.h"
#include "window/ShellTexts.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmDailyRun.h"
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
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace tolvam {
namespace {

using namespace MainWindowLayout;

constexpr int kTimer1IntervalMs = 1000;
constexpr int kAllPreset = 3; // the "All" button of the date presets
const QColor kLabelText = Qt::white;
const QColor kBannerText = QColor(0, 0, 255);
const QColor kPastLimitText = QColor(255, 110, 110); // red that reads on the window's dark blue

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
    : QWidget(parent), run_(std::make_unique<SiteRun>(settings, *this, *this)), session(run_->session),
      transactions(&run_->transactions), Inet1(&run_->transport), desktop_(desktop), settings_(settings) {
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
    CreateControls();
    SetUpAccessibility(*this);
    // The text a page fetch waits with shows while it waits, painted as the request goes out. A post
    // is painted for once Qt's thread has its body: a paint before that would hold it back.
    repaints_->HoldWhile([this] { return Inet1->HandingOver(); });
    connect(Inet1, &Transport::Waiting, this, [this] {
        if (Inet1->FetchingPage())
            repaints_->Flush();
        else
            repaints_->Resume();
    });
    cancelTransfer = [this] { Inet1->Cancel(); };
    RunStartup();
    history = std::make_unique<WindowHistory>(desktop_, this, settings_.FilePath(HistoryTexts::kFileName));
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            &frmMain::History_Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            &frmMain::DailyRun_Click);
    look::CentreOnScreen(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1IntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    Timer1->start();
    qApp->installEventFilter(this);
}

frmMain::~frmMain() {
    frmMain::BusyOff();
    // The grid goes before the list it shows, which is the run's.
    delete grid1;
    // The labels' fitting, and the transport's hold, go before the window's children do.
    repaints_->BeforePaint({});
    repaints_->HoldWhile({});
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
    // The comment's counter follows the transaction it is counted for.
    connect(grid1->Table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmMain::ShowCommentLeft);
    for (const auto changed : {&TransactionList::rowsInserted, &TransactionList::rowsRemoved})
        connect(transactions, changed, this, &frmMain::ShowCommentLeft);
    connect(transactions, &TransactionList::modelReset, this, &frmMain::ShowCommentLeft);

    status_.SetCounter(Text(texts::kFeedbacksRetrievedStart));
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
    frmMain::Status(Text(texts::kStatusStart));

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
    // frame among them, and clicking the selected preset would clear its dot. The window owns the
    // group (its Qt parent), which the analyzer cannot see.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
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
    // A typed date is no preset's: none stays chosen, and "All" is there to be chosen again.
    connect(txtDate, &QLineEdit::textEdited, presets, [presets] {
        if (presets->checkedButton() == nullptr)
            return;
        presets->setExclusive(false);
        presets->checkedButton()->setChecked(false);
        presets->setExclusive(true);
    });
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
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
    lblCommentLeft = MakeLabel(Frame1, QString(), kCommentLeftPlace);
    lblCommentLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(txtFB, &QLineEdit::textChanged, this, &frmMain::ShowCommentLeft);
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
    Skipping([this] {
        // Over the window once it shows, not waited for.
        commentListWarning_ = LoadCommentList();
        if (!commentListWarning_.isEmpty())
            QMetaObject::invokeMethod(this, "ShowCommentListWarning", Qt::QueuedConnection);
    });
    Skipping([this] { LoadNeverList(); });
    Skipping([this] { frmMain::InitGrid(); });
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
    editor->commentRemarks = [this](const QString& comment) { return CommentRemarkFor(comment); };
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
    // With no transaction current there is no item to open.
    const QString item = transactions->Row(grid1->CurrentRow()).itemNumber;
    if (item.isEmpty())
        return;
    if (!desktop_.OpenAddress(ItemPageAddress(settings_, item)))
        Status(Text(texts::kItemPageNotOpened));
}

void frmMain::grid1_ContextMenu(int row, const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setFont(font()); // a popup is a window of its own: it would not take the window's font
    QAction* comment = menu.addAction(Text(texts::kCommentForRow));
    comment->setEnabled(transactions->IsRow(row));
    QAction* clear = menu.addAction(Text(texts::kClearComment));
    clear->setEnabled(!transactions->RowComment(row).isEmpty());
    menu.addSeparator();
    QAction* notYetLeft = menu.addAction(Text(texts::kLeaveNotYetLeft));
    notYetLeft->setEnabled(transactions->AnyNotYetLeftToPost());
    menu.addSeparator();
    // "&" in a user id is no mnemonic.
    const QString partner =
        QString(transactions->Row(row).userId).replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* never = menu.addAction(
        (transactions->RowNeverListed(row) ? texts::kLeaveForAgain : texts::kNeverLeaveFor).arg(partner));
    never->setVisible(transactions->IsRow(row)); // below the last row it has no partner to name
    menu.addSeparator();
    QAction* historyWindow = menu.addAction(HistoryWindowTexts::kMenuItem);
    historyWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H)); // shown beside it; the window's key
    historyWindow->setEnabled(history != nullptr);
    QAction* dailyRun = menu.addAction(DailyRunTexts::kMenuItem.Text());
    dailyRun->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    // Acted on once the menu has closed: a feedback run does not run inside the menu's own loop.
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen == comment)
        CommentForRow(row);
    else if (chosen == clear)
        transactions->SetRowComment(row, QString());
    else if (chosen == notYetLeft)
        LeaveNotYetLeft_Click();
    else if (chosen == never)
        NeverListFor(row);
    else if (chosen == historyWindow)
        History_Click();
    else if (chosen == dailyRun)
        DailyRun_Click();
}

void frmMain::DailyRun_Click() {
    const QString userId = session.userId.isEmpty() ? session.lastUserId : session.userId;
    auto* dialog = new frmDailyRun(
        settings_, userId,
        [this](const QString& id, std::function<void()> saved) {
            savedPassword_->Load(id, [saved = std::move(saved)](const QString&) { saved(); });
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Not waited for: a run goes on beneath it.
    dialog->open();
}

void frmMain::History_Click() {
    if (history)
        history->ShowWindow();
}

void frmMain::grid1_EditKey() {
    CommentForRow(grid1->CurrentRow());
}

void frmMain::CommentForRow(int row, const QString& typed) {
    if (!transactions->IsRow(row))
        return;
    // The default answer is the comment the row would get now: its own, else the fixed one.
    QString comment = typed.isEmpty() ? transactions->RowComment(row) : typed;
    if (comment.isEmpty() && !optRandom->isChecked())
        comment = txtFB->text();
    const QString label = Text(texts::kCommentPrompt).arg(transactions->Row(row).userId);
    // Not waited for, like the editor: a run goes on while the user types.
    desktop_.OpenPrompt(
        this, Text(texts::kCommentTitle), label, comment,
        [this, row](const std::optional<QString>& answer) {
            // A blank answer keeps what the row had; a row gone since is not written.
            if (!answer || answer->trimmed().isEmpty())
                return;
            if (const PlaceholderProblem braces = CheckPlaceholders(*answer); !braces.IsEmpty()) {
                // Once the warning is closed, the prompt again with the text as typed, to be mended.
                desktop_.OpenMessage(this, braces.words.Text(), Desktop::Icon::Exclamation,
                                     [this, row, typed = *answer] { CommentForRow(row, typed); });
                return;
            }
            transactions->SetRowComment(row, *answer);
        },
        [this, row](const QString& typed) { return CommentRemarkFor(typed, row); });
}

void frmMain::NeverListFor(int row) {
    if (!transactions->IsRow(row))
        return;
    const QString path = settings_.FilePath(kNeverFile);
    const QString partner = transactions->Row(row).userId;
    NeverList::Change change = NeverList::Change::Unchanged;
    NeverList after;
    QString error;
    if (!EditNeverFile(path, partner, !transactions->RowNeverListed(row), &change, &after, &error)) {
        desktop_.MessageBox(this, Text(texts::kNeverListUnchanged).arg(path, error), QString(),
                            Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        return;
    }
    if (change == NeverList::Change::CannotStore) {
        desktop_.MessageBox(this, Text(texts::kNeverCannotStore).arg(partner), QString(),
                            Desktop::Buttons::Ok, Desktop::Icon::Exclamation);
        return;
    }
    // The file as it is now, hand edits since start-up included; the counter leaves out the rows a run
    // over the list skips.
    transactions->SetNeverList(after);
    ShowCommentLeft();
}

// ---- Start-up steps of the saved password, the comment list and the never list ----

void frmMain::LoadSavedPassword() {
    const QString userId = Remembered(settings_.dataDirectory).LastUserId();
    session.lastUserId = userId;
    // The window shows at once; the password comes when the keyring answers, which may be after the
    // user has typed its unlock password.
    savedPassword_->Load(userId, [this, userId](const QString& password) {
        // A sign-in since has put the password it used in its place.
        if (session.userPassword == offeredPassword_)
            session.userPassword = password;
        offeredPassword_ = password;
        if (auto* dialog = findChild<frmLogin*>(QString(), Qt::FindDirectChildrenOnly);
            dialog && dialog->isVisible())
            dialog->SavedPasswordArrived(userId, password);
    });
}

void frmMain::LoadNeverList() {
    if (const std::optional<NeverList> never = ReadNeverFile(settings_.FilePath(kNeverFile), nullptr))
        transactions->SetNeverList(*never);
}

QString frmMain::LoadCommentList() {
    QStringList comments;
    // A missing or unreadable list leaves fbList empty, without a message now; a run that draws from
    // it says why. Blank entries are never drawn.
    const QString path = settings_.FilePath(SubmissionTexts::kCommentFile);
    QString error;
    if (!ReadCommentFile(path, comments, &error)) {
        session.fbListUnread = SubmissionTexts::kCommentListUnread.arg(path, error);
        return QString();
    }
    session.fbListUnread.clear();
    session.fbList = DrawableComments(comments);
    return WrongListEntries(path, comments);
}

void frmMain::ShowCommentListWarning() {
    desktop_.OpenMessage(this, commentListWarning_, Desktop::Icon::Exclamation);
}

// ---- The comment's counter ----

PromptRemark frmMain::CommentRemarkFor(const QString& comment, int row) const {
    return CommentRemark(comment, settings_.commentLimit, transactions, row < 0 ? grid1->CurrentRow() : row);
}

void frmMain::ShowCommentLeft() {
    if (lblCommentLeft && txtFB)
        ShowRemark(lblCommentLeft, CommentRemarkFor(txtFB->text()), kLabelText, kPastLimitText);
}

} // namespace tolvam

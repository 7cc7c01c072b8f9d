/*
 * A dialog that shows the saved choice for the daily run and, on OK, puts it into effect through
 * systemd. The constructor fills the controls from the saved choice, then EnableControls,
 * ShowSchedule and CheckPassword bring the rest into line. On OK the controls are read back into a
 * choice, checked, applied and only then saved. The dialog closes when systemd answered; otherwise
 * it stays open with the reason or the commands to run by hand.
 */
#include "window/frmDailyRun.h"

#include "core/Settings.h"
#include "daily/DailyRunSetup.h"
#include "daily/DailyRunUnits.h"
#include "daily/LastRunCounts.h"
#include "history/HistoryTexts.h"
#include "signin/SignInTexts.h"
#include "submission/CommentPlaceholders.h"
#include "window/DailyRunTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tolvam {

using namespace DailyRunTexts;

namespace {

// The spin box clamps to this range, so a saved value of 40000 would show as 36500.
constexpr int kMostDays = 36500;

QLabel* WrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // User ids and systemctl's own words go in as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Selectable, so that the commands cmdOK_Click lists for running by hand can be copied out of
    // the label.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString LocalTime(const QDateTime& time) {
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

frmDailyRun::frmDailyRun(const Settings& settings, const QString& userId, PasswordCheck checkPassword,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), checkPassword_(std::move(checkPassword)) {
    setWindowTitle(kCaption.Text());
    chkOn = new QCheckBox(kOn.Text(), this);
    txtUserId = new QLineEdit(this);
    txtTime = new QTimeEdit(this);
    txtTime->setDisplayFormat(QStringLiteral("HH:mm"));
    txtDays = new QSpinBox(this);
    txtDays->setRange(0, kMostDays);
    txtDays->setSuffix(kDaysSuffix.Text());
    optRandom = new QRadioButton(kRandom.Text(), this);
    optFixed = new QRadioButton(kFixed.Text(), this);
    txtComment = new QLineEdit(this);
    chkNotify = new QCheckBox(kNotify.Text(), this);
    lblNextRun = WrappedLabel(this);
    lblLastRun = WrappedLabel(this);
    lblPassword = WrappedLabel(this);
    lblProblem = WrappedLabel(this);
    lblProblem->hide();
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(kUserId.Text(), txtUserId);
    form->addRow(kTime.Text(), txtTime);
    form->addRow(kOlderThan.Text(), txtDays);
    form->addRow(optRandom);
    form->addRow(optFixed, txtComment);
    form->addRow(chkNotify);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkOn);
    layout->addLayout(form);
    layout->addWidget(lblPassword);
    layout->addWidget(lblNextRun);
    layout->addWidget(lblLastRun);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    DailyRunChoice choice = DailyRunChoice::Load(settings_.dataDirectory);
    // Without a saved user id the field starts with the one the caller passed in; a saved one
    // takes precedence.
    if (choice.userId.isEmpty())
        choice.userId = userId;
    // The controls are filled before the signals are connected, so filling them runs no slot. The
    // three calls at the end of the constructor then do that work once, on the complete values.
    Show(choice);
    connect(chkOn, &QCheckBox::toggled, this, &frmDailyRun::EnableControls);
    // One radio button is enough to watch: the two exclude each other, so choosing optRandom also
    // toggles optFixed.
    connect(optFixed, &QRadioButton::toggled, this, &frmDailyRun::EnableControls);
    connect(txtUserId, &QLineEdit::editingFinished, this, &frmDailyRun::CheckPassword);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmDailyRun::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    EnableControls();
    ShowSchedule();
    CheckPassword();
}

void frmDailyRun::Show(const DailyRunChoice& choice) {
    chkOn->setChecked(choice.on);
    txtUserId->setText(choice.userId);
    txtTime->setTime(choice.time);
    txtDays->setValue(choice.olderThanDays);
    optRandom->setChecked(choice.random);
    optFixed->setChecked(!choice.random);
    txtComment->setText(choice.comment);
    chkNotify->setChecked(choice.notify);
}

// Reads disabled controls too, so a choice switched off still keeps its time, days and comment for
// the next time it is switched on. The user id is trimmed, the comment is taken as typed.
DailyRunChoice frmDailyRun::Choice() const {
    DailyRunChoice choice;
    choice.on = chkOn->isChecked();
    choice.userId = txtUserId->text().trimmed();
    choice.time = txtTime->time();
    choice.olderThanDays = txtDays->value();
    choice.random = optRandom->isChecked();
    choice.comment = txtComment->text();
    choice.notify = chkNotify->isChecked();
    return choice;
}

void frmDailyRun::EnableControls() {
    const bool on = chkOn->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtUserId, txtTime, txtDays, optRandom, optFixed, chkNotify})
        control->setEnabled(on);
    // The comment field needs both: the run switched on and the fixed comment chosen. With
    // optRandom checked it stays disabled, though its text remains.
    txtComment->setEnabled(on && optFixed->isChecked());
}

void frmDailyRun::ShowSchedule() {
    const std::optional<QDateTime> next = systemd_.NextRun(kDailyTimer);
    lblNextRun->setText(next ? kNextRun.arg(LocalTime(*next)) : kNotScheduled.Text());
    const std::optional<UserSystemd::LastRun> last = systemd_.LastRunOf(kDailyService);
    if (!last) {
        lblLastRun->setText(kNoLastRun.Text());
        return;
    }
    // The counts come from the history rows between the run's start and end, for the user id in
    // the saved choice, not for what is being typed in the dialog.
    const LastRunCounts counts =
        CountsOfRun(settings_.FilePath(HistoryTexts::kFileName),
                    DailyRunChoice::Load(settings_.dataDirectory).userId, last->started, last->ended);
    lblLastRun->setText(
        kLastRun.arg(LocalTime(last->ended)).arg(counts.left).arg(counts.notLeft).arg(last->exitCode));
}

void frmDailyRun::CheckPassword() {
    const QString userId = txtUserId->text().trimmed();
    // The label starts from "no password" and changes only if the callback comes, so an empty id,
    // or a dialog made without a check, leaves it at that.
    lblPassword->setText(kNoPassword.arg(SignInTexts::kSavePassword.Text()));
    if (userId.isEmpty() || !checkPassword_)
        return;
    // Numbers the check so that a late answer can be told from the current one: if check 1 for one
    // id answers after check 2 for another has begun, 1 no longer equals check_ and the label is
    // left alone.
    const int check = ++check_;
    // The callback may come after the dialog is gone; the guarded pointer is then null and nothing
    // is touched.
    QPointer<frmDailyRun> self(this);
    checkPassword_(userId, [self, check, userId] {
        if (self && check == self->check_)
            self->lblPassword->setText(kPasswordSaved.arg(userId));
    });
}

void frmDailyRun::cmdOK_Click() {
    const DailyRunChoice choice = Choice();
    lblProblem->hide();
    // This check and the two after it apply only to a run that is switched on, so switching it off
    // goes through even with empty fields.
    if (choice.on && choice.userId.isEmpty()) {
        lblProblem->setText(kNoUser.Text());
        lblProblem->show();
        return;
    }
    if (choice.on && !choice.random && choice.comment.trimmed().isEmpty()) {
        lblProblem->setText(kNoComment.Text());
        lblProblem->show();
        return;
    }
    // Every day's run would refuse it before posting anything.
    if (const PlaceholderProblem braces = CheckPlaceholders(choice.random ? QString() : choice.comment);
        choice.on && !braces.IsEmpty()) {
        lblProblem->setText(braces.words.Text());
        lblProblem->show();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const DailyRunApplied applied =
        ApplyDailyRun(choice, {UserUnitFolder(), CliProgram(), settings_.dataDirectory}, systemd_);
    // Override cursors stack, so this one is taken off before any of the returns below; otherwise
    // the wait cursor would stay for the whole application.
    QGuiApplication::restoreOverrideCursor();
    // Returns before Save, so when the files could not be written the earlier saved choice stays
    // as it was.
    if (!applied.fileProblem.isEmpty()) {
        lblProblem->setText(kNotWritten.arg(applied.fileProblem));
        lblProblem->show();
        return;
    }
    // Saved even when systemd did not answer: the files are written by then, and the commands
    // shown below are for the same choice. It also comes before ShowSchedule, which loads the
    // saved user id for its counts.
    choice.Save(settings_.dataDirectory);
    if (applied.systemdAnswered) {
        accept();
        return;
    }
    const QString folder = QDir::toNativeSeparators(UserUnitFolder());
    lblProblem->setText((choice.on ? kNoSystemd : kNoSystemdOff).arg(applied.systemdSaid, folder) +
                        QStringLiteral("\n\n") + applied.handCommands.join(QLatin1Char('\n')));
    lblProblem->show();
    ShowSchedule();
    adjustSize(); // room for the message, the other controls keeping theirs
}

} // namespace tolvam

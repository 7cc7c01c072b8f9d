#pragma once

#include "daily/DailyRunChoice.h"
#include "daily/UserSystemd.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace tolvam {

struct Settings;

// "Daily run...": sets up (or ends) a run of tolvam-cli every day through the user's systemd, and
// shows when it runs next and how the last one went.
class frmDailyRun : public QDialog {
public:
    // Asks whether a password is saved for a user id; calls `saved` when one arrives (perhaps later,
    // never inside the call).
    using PasswordCheck = std::function<void(const QString& userId, std::function<void()> saved)>;

    frmDailyRun(const Settings& settings, const QString& userId, PasswordCheck checkPassword,
                QWidget* parent = nullptr);

    QCheckBox* chkOn;
    QLineEdit* txtUserId;
    QTimeEdit* txtTime;
    QSpinBox* txtDays;
    QRadioButton* optRandom;
    QRadioButton* optFixed;
    QLineEdit* txtComment;
    QCheckBox* chkNotify;
    QLabel* lblNextRun;
    QLabel* lblLastRun;
    QLabel* lblPassword;
    QLabel* lblProblem; // what went wrong, with the commands to run by hand
    QDialogButtonBox* buttons;

    // OK: puts the choice in place; closes unless something needs the user's eye.
    void cmdOK_Click();

private:
    DailyRunChoice Choice() const;
    void Show(const DailyRunChoice& choice);
    void ShowSchedule();
    void CheckPassword();
    void EnableControls();

    const Settings& settings_;
    PasswordCheck checkPassword_;
    UserSystemd systemd_;
    int check_ = 0; // the latest password check: only its answer counts
};

} // namespace tolvam

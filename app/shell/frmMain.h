#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace tolvam {

class Desktop;
struct Settings;
class TransactionGrid;

// The main window: the four steps of the user's work, the transaction grid, the status line, and
// the state that sign-in, retrieval and submission share for the whole run.
class frmMain : public QWidget {
    Q_OBJECT

public:
    // Runs the start-up sequence; the caller shows the window.
    frmMain(Desktop& desktop, const Settings& settings, QWidget* parent = nullptr);
    ~frmMain() override;

    // Shared state, read and written directly by the operations. There is no signed-in flag.
    QString userId;
    QString userPassword;
    bool requestDone = false;
    QStringList fbList;
    std::int32_t lastPick = -1;
    QByteArray passToken; // cut from every transactions page, posted with every feedback

    // The status line: replaces the text and repaints it before returning.
    void Status(const QString& text);
    QString StatusText() const;
    // The application-wide busy pointer: a two-state flag, not a stack.
    void BusyOn();
    void BusyOff();
    bool IsBusy() const;

    void InitGrid();

    Desktop& desktop() const { return desktop_; }
    const Settings& settings() const { return settings_; }

    // Controls, named as the window's layout names them.
    QWidget* cmdLogin = nullptr;
    QWidget* cmdGetFeedback = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLineEdit* txtDate = nullptr;
    std::array<QRadioButton*, 4> Option1{};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optRandom = nullptr;
    QWidget* cmdFeedbackList = nullptr;
    QRadioButton* optSpecific = nullptr;
    QLineEdit* txtFB = nullptr;
    std::array<QWidget*, 2> cmdLeaveFeedback{};
    TransactionGrid* grid1 = nullptr;
    QLabel* lblFeedbacks = nullptr;
    QLabel* lblStatus = nullptr;
    QWidget* cmdHelp = nullptr;
    QWidget* cmdExit = nullptr;
    QLabel* lblBanner = nullptr;
    std::array<QLabel*, 4> Label3{};
    QTimer* Timer1 = nullptr;

private:
    Desktop& desktop_;
    const Settings& settings_;
};

} // namespace tolvam

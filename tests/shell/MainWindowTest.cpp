#include "ShellFixture.h"
#include "window/QtDesktop.h"
#include "window/TransactionGrid.h"
#include "window/frmFB.h"
#include "window/frmHelp.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

class MainWindow : public ShellFixture {
protected:
    // The window is built but not shown; tests that click with the mouse or wait for painting show
    // it themselves.
    void SetUp() override {
        ShellFixture::SetUp();
        window = std::make_unique<frmMain>(desktop, settings);
    }
    void TearDown() override { window.reset(); }

    // Calls the timer's slot directly, which makes the number of ticks exact. The real timer fires
    // only while an event loop runs.
    void Tick() { Invoke(window.get(), "Timer1_Timer"); }

    // Puts transactions with these item numbers into the grid, as a retrieval would.
    void FillGrid(const QStringList& items) {
        // User ids are numbered from the position, seller1 for the first row, while an item number
        // may be empty to stand for a row without an item.
        std::vector<TransactionRow> rows;
        for (int i = 0; i < items.size(); ++i) {
            TransactionRow row;
            row.type = QStringLiteral("Bought");
            row.userId = QStringLiteral("seller%1").arg(i + 1);
            row.itemNumber = items[i];
            rows.push_back(row);
        }
        window->transactions->Append(std::move(rows));
    }

    std::unique_ptr<frmMain> window;
};

// Pins the state a first start leaves: nothing typed, nobody signed in, and no message shown about
// it.
TEST_F(MainWindow, StartsWithEmptyBoxesAllAndRandomSelectedAndTheHeaderRowOnly) {
    EXPECT_TRUE(window->txtDate->text().isEmpty());
    EXPECT_TRUE(window->Option1[3]->isChecked());
    EXPECT_EQ(window->Option1[3]->text(), QStringLiteral("All"));
    EXPECT_TRUE(window->optRandom->isChecked());
    EXPECT_FALSE(window->optSpecific->isChecked());
    EXPECT_TRUE(window->txtFB->text().isEmpty());
    EXPECT_EQ(window->StatusText(), QStringLiteral("--"));
    EXPECT_EQ(window->lblFeedbacks->text(), QStringLiteral("-- Feedbacks Retrieved"));
    EXPECT_EQ(window->lblBanner->text(), settings.bannerCaption);

    EXPECT_EQ(window->session.lastPick, -1);
    EXPECT_TRUE(window->session.userId.isEmpty());
    EXPECT_TRUE(window->session.userPassword.isEmpty()); // no saved password: first start, no message
    EXPECT_TRUE(window->session.passToken.isEmpty());
    EXPECT_FALSE(window->session.requestDone);
    EXPECT_TRUE(desktop.boxes.empty());

    // The timer runs from the start, idle or not; whether a tick adds a dot is decided by the busy
    // flag.
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    EXPECT_FALSE(window->IsBusy());
}

TEST_F(MainWindow, InitGridLeavesSixTitledLeftAlignedColumnsAndNoTransaction) {
    TransactionGrid& grid = *window->grid1;
    const QStringList headers = {QStringLiteral("Type"),     QStringLiteral("User ID"),
                                 QStringLiteral("Title"),    QStringLiteral("Item#"),
                                 QStringLiteral("End Time"), QStringLiteral("TransactID")};
    // Widths are kept in twips, 15 to a pixel at 96 dots per inch. All six divide evenly: 720
    // gives 48 pixels, 1695 gives 113.
    const int twips[] = {720, 1695, 3780, 1200, 1995, 1845};
    // Run it again over a filled grid, as every retrieval does.
    FillGrid({QStringLiteral("1"), QStringLiteral("2")});
    // Makes a row current beforehand, so the check for -1 below shows that InitGrid clears the
    // current row along with the rows.
    grid.SetCurrentRow(1);
    window->InitGrid();

    EXPECT_EQ(window->transactions->Count(), 0);
    EXPECT_EQ(grid.CurrentRow(), -1);
    ASSERT_EQ(grid.Table()->model()->columnCount(), 6);
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(grid.Table()->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(grid.ColumnWidthTwips(column), twips[column]);
        EXPECT_EQ(grid.Table()->columnWidth(column), twips[column] / 15);
        EXPECT_EQ(grid.ColumnAlignment(column), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

TEST_F(MainWindow, TicksAddDotsOnlyWhileBusy) {
    window->Status(QStringLiteral("Logging in to auction site..."));
    Tick();
    Tick();
    EXPECT_EQ(window->StatusText(), QStringLiteral("Logging in to auction site..."));

    // The text already ends in three dots, so three busy ticks bring it to six. Going idle stops
    // the dots but leaves those already added.
    window->BusyOn();
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(window->StatusText(), QStringLiteral("Logging in to auction site......"));

    window->BusyOff();
    Tick();
    EXPECT_EQ(window->StatusText(), QStringLiteral("Logging in to auction site......"));
}

TEST_F(MainWindow, StatusReplacesTextAndDotsAndSizesTheLabel) {
    window->BusyOn();
    window->Status(QStringLiteral("Opening feedback page 2..."));
    // Adds a fourth dot, so the next status has to replace the added dot as well as the text.
    Tick();
    window->Status(QStringLiteral("Feedback page retrieved."));
    EXPECT_EQ(window->StatusText(), QStringLiteral("Feedback page retrieved."));
    // The label is sized to its text when it is painted or its place is asked for.
    EXPECT_EQ(window->StatusPlace().width(), window->lblStatus->sizeHint().width());
    // The corner and the height are fixed; only the width follows the text.
    EXPECT_EQ(window->StatusPlace().topLeft(), QPoint(29, 374));
    EXPECT_EQ(window->StatusPlace().height(), 14);

    // A user id from a page is shown as written, never read as markup.
    const QString markup = QStringLiteral("Left feed feedback for <b>x</b>.");
    window->Status(markup);
    // Read as markup, the text would lose its tags and come out narrower. A width of at least the
    // raw string shows that the tags are displayed.
    EXPECT_GE(window->StatusPlace().width(),
              QFontMetrics(window->lblStatus->font()).horizontalAdvance(markup));

    // An empty status is valid, and the dots then start from nothing: two ticks give "..".
    window->Status(QString());
    EXPECT_EQ(window->StatusText(), QString());
    Tick();
    Tick();
    EXPECT_EQ(window->StatusText(), QStringLiteral(".."));
    window->BusyOff();
}

// The status line and the counter are sized to their texts once per paint, not at every text: what
// the shown window paints has them sized, without anyone asking for their places.
TEST_F(MainWindow, AShownWindowPaintsTheStatusLineAndTheCounterSizedToTheirTexts) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The counter never gets narrower than its place, 159 pixels here, and grows beyond it only
    // for a longer text.
    const int counterPlaceWidth = 157 + 2; // its place, and the slack every label gets
    const struct {
        const char* status;
        const char* counter;
        bool counterWider; // than its place
    } cases[] = {
        {"Completed Retrieval of Feedback # 1000", "1000 Feedbacks Retrieved. -- COMPLETE.", true},
        {"--", "25 Feedbacks Retrieved.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        window->Status(QString::fromLatin1(c.status));
        window->SetCounter(QString::fromLatin1(c.counter));
        window->PaintPending();
        // The labels are read directly and not through StatusPlace(), which would itself size the
        // status line and hide a missing resize.
        EXPECT_EQ(window->lblStatus->width(), window->lblStatus->sizeHint().width());
        EXPECT_EQ(window->lblStatus->height(), 14);
        const int counterWidth = window->lblFeedbacks->sizeHint().width();
        // Confirms that the sample texts really fall on the two sides of the limit with the font
        // in use; otherwise the maximum below would test one branch twice.
        EXPECT_EQ(counterWidth > counterPlaceWidth, c.counterWider);
        EXPECT_EQ(window->lblFeedbacks->width(), std::max(counterPlaceWidth, counterWidth));
    }
}

TEST_F(MainWindow, TheTimerItselfAddsTheDots) {
    // Shortened from a second to keep the test quick. How many dots have arrived by the time of
    // the check is not fixed, so only the first is asked for.
    window->Timer1->setInterval(10);
    window->Status(QStringLiteral("Waiting"));
    window->BusyOn();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->StatusText().startsWith(QStringLiteral("Waiting.")); }, 30000));
    window->BusyOff();
}

TEST_F(MainWindow, BusyPointerIsATwoStateFlag) {
    // A pointer left over from elsewhere would make the later null checks meaningless.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    window->BusyOn();
    // Qt stacks override cursors and takes one off per restore. The second call must therefore not
    // push another, or the single BusyOff below would leave the wait pointer showing.
    window->BusyOn();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window->BusyOff(); // one "off" ends any number of "on"
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->IsBusy());
    window->BusyOff(); // and an extra one restores nothing that is not ours
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// One click on a preset: the day it happens on, the option's index in Option1, which is not a
// number of days, and the text expected in the date box.
struct PresetCase {
    QDate today;
    int index;
    const char* expected;
};

TEST_F(MainWindow, PresetsWriteTheDateThatManyDaysBack) {
    // Thirty days before 31 March 2003 is 1 March, and thirty before 10 January 2003 is 11
    // December 2002, so the year has to follow too.
    const PresetCase cases[] = {
        {QDate(2003, 4, 20), 2, "4/05/2003"}, {QDate(2003, 4, 20), 0, "2/19/2003"},
        {QDate(2003, 4, 20), 3, ""},          {QDate(2003, 3, 31), 1, "3/01/2003"},
        {QDate(2004, 3, 15), 2, "2/29/2004"}, {QDate(2003, 1, 10), 1, "12/11/2002"},
    };
    window->show();
    for (const PresetCase& c : cases) {
        // One second before midnight: the time of day must not push the result to a neighbouring
        // date.
        window->clock = [&] { return QDateTime(c.today, QTime(23, 59, 59)); };
        // Text is put in first so that the "All" case proves something: its expected result is an
        // empty box, which an untouched box would match as well.
        window->txtDate->setText(QStringLiteral("typed"));
        QTest::mouseClick(window->Option1[c.index], Qt::LeftButton);
        EXPECT_TRUE(window->Option1[c.index]->isChecked());
        EXPECT_EQ(window->txtDate->text(), QLatin1String(c.expected))
            << c.today.toString(Qt::ISODate).toStdString() << " preset " << c.index;
    }
}

TEST_F(MainWindow, PresetFollowsTheTagNotTheCaption) {
    window->clock = [] { return QDateTime(QDate(2003, 4, 20), QTime(12, 0)); };
    // Swaps the meaning against the captions: the option labelled "All" now stands for 10 days,
    // giving 10 April, and the one labelled "60 Days" empties the box.
    window->Option1[3]->setProperty("Tag", QStringLiteral("10"));
    window->Option1[0]->setProperty("Tag", QStringLiteral("All"));
    Invoke(window.get(), "Option1_Click", Q_ARG(int, 3));
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("4/10/2003"));
    Invoke(window.get(), "Option1_Click", Q_ARG(int, 0));
    EXPECT_TRUE(window->txtDate->text().isEmpty());
}

TEST_F(MainWindow, TypingADateClearsThePresetsChoiceAndAPresetChosenAgainWritesItsDate) {
    window->show();
    window->clock = [] { return QDateTime(QDate(2003, 4, 20), QTime(12, 0)); };
    QTest::mouseClick(window->Option1[2], Qt::LeftButton);
    window->txtDate->clear();
    QTest::keyClicks(window->txtDate, QStringLiteral("3/15/2003"));
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("3/15/2003"));
    for (QRadioButton* preset : window->Option1)
        EXPECT_FALSE(preset->isChecked()) << preset->text().toStdString();
    QTest::mouseClick(window->Option1[2], Qt::LeftButton);
    EXPECT_TRUE(window->Option1[2]->isChecked());
    EXPECT_EQ(window->txtDate->text(), QStringLiteral("4/05/2003"));
}

TEST_F(MainWindow, DoubleClickOpensTheItemPageOfTheClickedRow) {
    FillGrid({QStringLiteral("123"), QStringLiteral("2A-7 x&y=1")});
    window->show();
    QTableView* table = window->grid1->Table();
    const QStringList expected = {
        QStringLiteral("http://items.test:8080/ws/eBayISAPI.dll?ViewItem&item=123"),
        // Other characters reach the site as data, never as more of the query.
        QStringLiteral("http://items.test:8080/ws/eBayISAPI.dll?ViewItem&item=2A-7%20x%26y%3D1"),
    };
    for (int row = 0; row < 2; ++row) {
        // The click lands in the third column, the title, yet the address must carry the item
        // number: what counts is the row, not the cell.
        const QRect cell = table->visualRect(table->model()->index(row, 2));
        // Sent to the viewport, since that is the widget receiving a table's mouse events and
        // visualRect gives positions within it.
        DoubleClick(table->viewport(), cell.center());
        // The double click also makes its row current, which is where the handler finds the item.
        EXPECT_EQ(window->grid1->CurrentRow(), row);
    }
    EXPECT_EQ(desktop.openedAddresses, expected);
}

TEST_F(MainWindow, DoubleClickWithoutAnItemOpensNothing) {
    // No transaction.
    Invoke(window.get(), "grid1_DblClick");
    // A row without item number, made current.
    FillGrid({QString(), QStringLiteral("555")});
    window->grid1->SetCurrentRow(0);
    Invoke(window.get(), "grid1_DblClick");
    // Rows, but none current: the header's "Item#" is not an item.
    window->grid1->SetCurrentRow(-1);
    Invoke(window.get(), "grid1_DblClick");
    // Checked once for the three attempts above: an empty grid, a row with an empty item number,
    // and no current row.
    EXPECT_TRUE(desktop.openedAddresses.isEmpty());

    // A failure to open is said in the status line, without a box.
    desktop.openSucceeds = false;
    window->grid1->SetCurrentRow(1);
    Invoke(window.get(), "grid1_DblClick");
    // The list was empty until now, so the single entry is this failed attempt; the desktop
    // records it although opening does not succeed.
    EXPECT_EQ(desktop.openedAddresses.size(), 1);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(window->StatusText(),
              QStringLiteral("The item page could not be opened: no web browser is set up."));
}

TEST_F(MainWindow, BannerOpensTheHomePageAndChangesNothing) {
    window->show();
    // With opening made to fail, the status line must still read "--": unlike the item page, the
    // banner does not report a failure.
    desktop.openSucceeds = false;
    QTest::mouseClick(window->lblBanner, Qt::LeftButton);
    EXPECT_EQ(desktop.openedAddresses, QStringList{settings.homePage});
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(window->StatusText(), QStringLiteral("--"));
    EXPECT_EQ(window->lblBanner->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindow, ExitEndsTheProgramAtOnce) {
    // Exit is tried in the middle of an operation, where it must neither ask nor wait.
    window->BusyOn();
    EXPECT_THROW(Invoke(window.get(), "cmdExit_Click"), ProgramEnded);
    EXPECT_TRUE(desktop.boxes.empty());
    // The exception left the slot with the window still busy, so the wait pointer is taken back
    // here.
    window->BusyOff();
}

// The close handler, reached directly: an exception must not unwind through the toolkit's frames.
struct ClosableMain : frmMain {
    using frmMain::closeEvent;
    using frmMain::frmMain;
};

TEST_F(MainWindow, ClosingCancelsTheTransferThenEndsTheProgram) {
    ClosableMain closable(desktop, settings);
    QStringList steps;
    // Replaces the real cancelling with a recorded step, which makes the order visible: the
    // transfer is cancelled before the program ends.
    closable.cancelTransfer = [&] { steps << QStringLiteral("cancel"); };
    QCloseEvent close;
    // The exception is caught by hand so that it becomes a step in the same list. A handler that
    // simply returned would leave its own text there and fail the comparison.
    try {
        closable.closeEvent(&close);
        steps << QStringLiteral("closed without ending");
    } catch (const ProgramEnded&) {
        steps << QStringLiteral("ended");
    }
    EXPECT_EQ(steps, (QStringList{QStringLiteral("cancel"), QStringLiteral("ended")}));
    // A close event starts out accepted, so this holds as long as the handler does not ignore it.
    EXPECT_TRUE(close.isAccepted()); // closing is never refused
}

// The prompt of the comment editor's Add and Edit (and of a row's own comment) shows a comment of 80
// characters whole.
TEST_F(MainWindow, ThePromptIsWideEnoughForAnEightyCharacterComment) {
    const QString comment =
        QStringLiteral("Wonderful trading partner, quick replies and everything as agreed. Thanks again!");
    ASSERT_EQ(comment.size(), 80);
    // The real desktop is used here, not the fixture's, because the width of an actual dialog is
    // being measured.
    QtDesktop real;
    int boxWidth = 0, needed = -1;
    // Prompt blocks in the dialog's own event loop. The timer is set beforehand and fires inside
    // that loop, where it measures the box and then rejects the dialog; without the rejection
    // Prompt would not return.
    QTimer::singleShot(0, [&] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        auto* box = prompt->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        // Copied into a local, as the dialog is closed by the time the widths are compared.
        boxWidth = box->width();
        // The text's room: the box less its frame and the text margins of the style.
        needed = box->fontMetrics().horizontalAdvance(comment) + (box->width() - box->contentsRect().width());
        prompt->reject();
    });
    QString text = comment;
    EXPECT_FALSE(
        real.Prompt(window.get(), QStringLiteral("Edit Feedback"), QStringLiteral("Edit feedback:"), text));
    EXPECT_GE(boxWidth, needed);
    EXPECT_EQ(text, comment) << "cancel leaves the text";
}

// Help is modal to the user, but the click does not wait for it: a run under way goes on beneath it.
TEST_F(MainWindow, HelpOpensAsAModalWindowWithoutWaitingAndGoesWhenClosed) {
    // Returns while Help is still open; a handler that waited for the window to close would never
    // reach the checks below.
    Invoke(window.get(), "cmdHelp_Click");
    // A QPointer turns null when its object is deleted, so it can be asked about the window after
    // closing without touching freed memory.
    const QPointer<frmHelp> help = qobject_cast<frmHelp*>(QApplication::activeModalWidget());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isModal());
    QTest::mouseClick(help->cmdClose, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Deletion may come only once the event loop runs again, so it is waited for and not checked
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }, 5000)) << "a closed Help is discarded";
}

} // namespace

namespace {

// The counter beside the comment box, and under the comment editor's prompts: the characters left of
// the site's limit, counted on the comment filled for the selected transaction, or the longest listed.
TEST_F(MainWindow, TheCommentsCounterShowsWhatIsLeftForTheSelectedOrTheLongestTransaction) {
    settings.commentLimit = 30;
    FillGrid({QStringLiteral("1"), QStringLiteral("22"), QStringLiteral("333")});
    const QColor usual = window->lblCommentLeft->palette().color(QPalette::WindowText);
    const struct {
        const char* name;
        const char* typed;
        int selected;
        const char* shown;
        bool red;
    } cases[] = {
        {"the longest item number", "Item {item} arrived", -1, "14 left", false},
        {"the selected one", "Item {item} arrived", 0, "16 left", false},
        {"past the limit", "Item {item} arrived and was as described", 1, "-6 left", true},
        {"wrong braces", "Hi {naem}", -1, "{naem}?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->grid1->SetCurrentRow(c.selected);
        window->txtFB->clear();
        QTest::keyClicks(window->txtFB, QLatin1String(c.typed));
        EXPECT_EQ(window->lblCommentLeft->text(), QLatin1String(c.shown));
        EXPECT_EQ(window->lblCommentLeft->palette().color(QPalette::WindowText) != usual, c.red);
    }
    EXPECT_TRUE(window->lblCommentLeft->toolTip().contains(QStringLiteral("{partner}")));
    // The counter follows the selection and the rows listed, without a key typed.
    window->grid1->SetCurrentRow(-1);
    window->txtFB->setText(QStringLiteral("Item {item} arrived"));
    EXPECT_EQ(window->lblCommentLeft->text(), QStringLiteral("14 left"));
    window->grid1->SetCurrentRow(0);
    EXPECT_EQ(window->lblCommentLeft->text(), QStringLiteral("16 left"));
    window->grid1->SetCurrentRow(-1);
    FillGrid({QStringLiteral("4444444")});
    EXPECT_EQ(window->lblCommentLeft->text(), QStringLiteral("10 left"));
    // A partner put on the never list is left out of the longest: a run over the list skips it.
    QTemporaryDir neverDir;
    settings.dataDirectory = neverDir.path();
    Invoke(window.get(), "NeverListFor", Q_ARG(int, 3));
    ASSERT_TRUE(window->transactions->RowNeverListed(3));
    EXPECT_EQ(window->lblCommentLeft->text(), QStringLiteral("14 left"));

    // The editor's prompts count the same way, under the box, as the comment is typed.
    QTemporaryDir dir;
    settings.dataDirectory = dir.path();
    QtDesktop real;
    frmMain shown(real, settings);
    shown.transactions->Append({window->transactions->Row(0), window->transactions->Row(2)});
    Invoke(&shown, "cmdFeedbackList_Click");
    auto* editor = shown.findChild<frmFB*>();
    ASSERT_NE(editor, nullptr);
    editor->cmdAdd_Click();
    auto* prompt = editor->findChild<QInputDialog*>();
    ASSERT_NE(prompt, nullptr);
    const auto* remark = prompt->findChild<QLabel*>(QStringLiteral("remark"));
    ASSERT_NE(remark, nullptr);
    EXPECT_TRUE(remark->isVisible());
    EXPECT_EQ(remark->text(), QString()) << "nothing typed yet";
    const QColor promptText = remark->palette().color(QPalette::WindowText);
    QTest::keyClicks(prompt->findChild<QLineEdit*>(), QStringLiteral("Item {item} arrived"));
    EXPECT_EQ(remark->text(), QStringLiteral("14 left"));
    QTest::keyClicks(prompt->findChild<QLineEdit*>(), QStringLiteral(" safe and sound"));
    EXPECT_EQ(remark->text(), QStringLiteral("-1 left"));
    EXPECT_NE(remark->palette().color(QPalette::WindowText), promptText);
    prompt->reject();
    editor->reject();
}

// The real desktop: the editor's refused Add opens its prompt again only once the warning is closed,
// with the text as typed.
TEST_F(MainWindow, TheEditorsPromptComesBackWithTheRefusedTextOnceTheWarningIsClosed) {
    QTemporaryDir dir;
    settings.dataDirectory = dir.path();
    QtDesktop real;
    frmFB editor(real, settings, window.get());
    editor.show();
    editor.cmdAdd_Click();
    QPointer<QInputDialog> prompt = editor.findChild<QInputDialog*>();
    ASSERT_NE(prompt, nullptr);
    prompt->setTextValue(QStringLiteral("Thanks {naem}"));
    prompt->accept();
    auto* warning = editor.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.isNull(); }, 5000));
    EXPECT_EQ(editor.findChild<QInputDialog*>(), nullptr) << "not beside the warning";
    warning->accept();
    prompt = editor.findChild<QInputDialog*>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->textValue(), QStringLiteral("Thanks {naem}"));
    prompt->reject();
    editor.hide(); // closing would save the list
}

} // namespace

// The results window and the comment list editor on a real X server: the pictures for people to look
// at, and the few things only a real display shows (the scroll bar, where the text starts, the colours).
#include "ScreenGrab.h"
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "window/HoverButtons.h"
#include "window/Look.h"
#include "window/QtDesktop.h"
#include "window/TransactionGrid.h"
#include "window/frmFB.h"
#include "window/frmMain.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

const QColor kBackground(58, 110, 165);

class SubmissionScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
    }
};

// A stopped run's report, read from the keyboard: Tab goes from the text to "OK", which shows its
// focus frame, and Enter closes the window.
TEST_F(SubmissionScreenshots, TheResultsWindowShowsALongReportFromItsFirstLine) {
    const QStringList partners = {"bargain_hunter", "retro-games-uk", "j.smith42",    "sunny_days",
                                  "the_collector",  "vintage*finds",  "quick_trader", "bookworm_77",
                                  "gadgetguy",      "mia.k"};
    const QStringList comments = {"Great buyer, fast payment. Thank you!",
                                  "Smooth transaction, highly recommended.",
                                  "Prompt payment and friendly messages. A+"};
    QString report;
    for (int i = 0; i < partners.size(); ++i) {
        const bool left = i != 6;
        report += partners[i] + (left ? " has been left:\r\n" : " could not be left:\r\n") +
                  comments[i % comments.size()] + "\r\n**************************\r\n";
    }
    report += "Stopped after 10 of 15; 5 not attempted.\r\n";
    frmResults results;
    results.setWindowTitle(QStringLiteral("Feedback Results"));
    results.SetSummary({9, 1, 0, 0, 5});
    results.SetText(report);
    results.show();
    results.activateWindow(); // no window manager on the test display
    ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
    EXPECT_EQ(QApplication::focusWidget(), results.txtResults);
    EXPECT_TRUE(results.txtResults->isReadOnly());
    QTest::keyClick(results.txtResults, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), results.cmdLogin);
    const QImage shot = GrabShown(results, "results-window.png");
    const QRect ok = results.cmdLogin->geometry();
    EXPECT_EQ(shot.pixelColor(ok.topLeft() - QPoint(1, 1)), QColor(Qt::white)) << "the focus frame";
    EXPECT_EQ(shot.pixelColor(ok.topLeft() + QPoint(0, -1)), kBackground) << "dotted";

    EXPECT_EQ(shot.pixelColor(4, 4), kBackground);
    EXPECT_TRUE(results.txtResults->verticalScrollBar()->isVisible());
    EXPECT_GT(results.txtResults->verticalScrollBar()->maximum(), 0) << "a long report scrolls";
    EXPECT_EQ(results.txtResults->verticalScrollBar()->value(), 0);
    EXPECT_EQ(results.txtResults->document()->blockCount(), 32) << "one line per report line, no empty ones";
    EXPECT_EQ(QFontInfo(results.txtResults->font()).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(results.lblSummary->text(), QStringLiteral("9 left, 1 could not be left, 5 not attempted."));

    // Enter closes it, from the text as from the button.
    for (QWidget* focus : {static_cast<QWidget*>(results.txtResults), results.cmdLogin}) {
        results.show();
        results.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(results.isVisible());
        EXPECT_EQ(results.result(), QDialog::Accepted);
    }
}

TEST_F(SubmissionScreenshots, TheEditorListsTheDefaultComments) {
    QTemporaryDir dir;
    Settings settings;
    settings.dataDirectory = dir.path();
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TOLVAM_SOURCE_DIR") + "/app/submission/fb.txt",
                            settings.FilePath(QStringLiteral("fb.txt"))));
    ScriptedDesktop desktop;
    frmFB editor(desktop, settings);
    editor.lstFB->setCurrentRow(1);
    const QImage shot = GrabShown(editor, "comment-editor.png");

    EXPECT_EQ(editor.lstFB->count(), 15);
    EXPECT_EQ(shot.pixelColor(editor.width() - 4, editor.height() - 40), kBackground);
    EXPECT_EQ(shot.pixelColor(editor.cmdAdd->geometry().topLeft() + QPoint(3, 3)), QColor(64, 64, 64));
    editor.hide(); // closing would save the list into the temporary folder; nothing to see there
}

// The comment's counter beside the comment box, counted for the selected row, and under the editor's
// prompt, past the limit for the longest listed title.
TEST_F(SubmissionScreenshots, TheCommentsCounterShowsWhatIsLeftAndTurnsRedPastTheLimit) {
    look::ApplyApplicationFont(); // as the program does before its first window
    QTemporaryDir dir;
    Settings settings;
    settings.dataDirectory = dir.path();
    QtDesktop desktop;
    frmMain main(desktop, settings);
    std::vector<TransactionRow> rows;
    const char* const listed[][3] = {
        {"bargain_hunter", "Vintage Hummel figurine: Apple Tree Girl w/ box", "3925554800"},
        {"mia.k", "Signed Pyrex \"Gooseberry\" 2-qt casserole dish !!WOW!!", "3925554801"},
        {"retro-games-uk", "NEW Brass ship's clock * working *", "3925554802"}};
    for (const auto& values : listed) {
        TransactionRow row;
        row.type = QStringLiteral("Seller");
        row.userId = QLatin1String(values[0]);
        row.title = QLatin1String(values[1]);
        row.itemNumber = QLatin1String(values[2]);
        row.endTime = QStringLiteral("12/14/2026 18:30:00 PST");
        row.transactId = QLatin1String(values[2]) + QStringLiteral("7");
        rows.push_back(row);
    }
    main.transactions->Append(std::move(rows));
    main.optSpecific->setChecked(true);
    main.grid1->SetCurrentRow(0);
    QTest::keyClicks(main.txtFB, QStringLiteral("Thanks {partner}, a pleasure!"));
    const QImage shot = GrabShown(main, "comment-counter.png");
    EXPECT_EQ(main.lblCommentLeft->text(), QStringLiteral("46 left"));
    EXPECT_TRUE(main.lblCommentLeft->isVisible());

    QMetaObject::invokeMethod(&main, "cmdFeedbackList_Click", Qt::DirectConnection);
    auto* editor = main.findChild<frmFB*>();
    ASSERT_NE(editor, nullptr);
    main.grid1->SetCurrentRow(-1); // the longest listed title counts
    editor->cmdAdd_Click();
    auto* prompt = editor->findChild<QInputDialog*>();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt)); // typed after it selects its text on showing
    QTest::keyClicks(prompt->findChild<QLineEdit*>(),
                     QStringLiteral("{title} arrived safe and sound, thank you!"));
    const QImage promptShot = GrabShown(*prompt, "comment-prompt-counter.png");
    const auto* remark = prompt->findChild<QLabel*>(QStringLiteral("remark"));
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->text(), QStringLiteral("-8 left"));
    prompt->reject();
    editor->hide(); // closing would save the list into the temporary folder
}

} // namespace

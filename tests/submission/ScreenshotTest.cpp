// The results window and the comment list editor on a real X server: the pictures for people to look
// at, and the few things only a real display shows (the scroll bar, where the text starts, the colours).
#include "ScreenGrab.h"
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "window/HoverButtons.h"
#include "window/frmFB.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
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

} // namespace

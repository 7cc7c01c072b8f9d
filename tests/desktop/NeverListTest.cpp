// The never list through the real display: a partner put on it from the grid's menu is drawn grey,
// "For Selected" on it asks first and Enter answers No, "For All Listed" skips it, and so does the
// program after a restart and tolvam-cli leave, by what the site recorded.
#include "ProgramOnDisplay.h"
#include "ScreenGrab.h"
#include "Simulator.h"
#include "Xdo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

using namespace program_on_display;

namespace {

const QString kQuestionTitle = QStringLiteral("Leave Feedback");
constexpr QPoint kLeaveForSelectedButton(552, 60);
// Rows 0 and 1 of the grid, in the window's pixels: the grid stands at (26, 95), its header above, a
// row 16 pixels high. The bands hold the text of the title column, clear of the grid's lines.
constexpr QPoint kFirstRow(200, 121);
constexpr QPoint kSecondRow(200, 137);
const QRect kFirstRowBand(192, 116, 240, 8);
const QRect kThirdRowBand(192, 148, 240, 8);

// The darkest pixel of the band: black text on an ordinary row, grey on a greyed one.
int DarkestGrey(const QImage& image, const QRect& band) {
    int darkest = 255;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

class NeverList : public ProgramFixture {
protected:
    void LeaveForAllListed() {
        ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForAllButton));
        const QString results = xdo.WaitForWindow(kResultsTitle, int(deadline.remainingTime()));
        ASSERT_FALSE(results.isEmpty()) << xdo.Problem().toStdString();
        ASSERT_TRUE(xdo.Key(results, QStringLiteral("Return")));
        ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kResultsTitle); }, deadline));
    }

    QImage MainWindowShown() {
        return QGuiApplication::primaryScreen()
            ->grabWindow(WId(mainWindow.toULongLong()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // How many feedbacks the site has for the partner, whatever the case of its id.
    int FeedbackFor(const QString& partner) {
        int count = 0;
        for (const auto& left : site->Feedback())
            count += left[QStringLiteral("partner")].toString().compare(partner, Qt::CaseInsensitive) == 0;
        return count;
    }
};

TEST_F(NeverList, APartnerPutOnItFromTheMenuIsGreyAndSkippedThenAfterARestartAndByTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({QStringLiteral("--transactions"), QStringLiteral("4"),
                                          QStringLiteral("--seed"), QStringLiteral("7")}));
    const QJsonArray listed = site->Transactions();
    ASSERT_EQ(listed.size(), 4);
    const QString partner = listed[0][QStringLiteral("partner")].toString();
    int others = 0;
    for (const auto& transaction : listed)
        others +=
            transaction[QStringLiteral("partner")].toString().compare(partner, Qt::CaseInsensitive) != 0;
    ASSERT_GT(others, 0);
    // A hand-written list with a comment, which the menu's edit keeps.
    {
        QFile never(folder.filePath(QStringLiteral("never.txt")));
        ASSERT_TRUE(never.open(QIODevice::WriteOnly));
        never.write("# partners I never rate\n");
    }
    ASSERT_NO_FATAL_FAILURE(SignInAndList(QStringLiteral("Thanks")));

    // The menu on the first row: past its comment and the rows not yet left, the never list.
    ASSERT_TRUE(xdo.RightClick(mainWindow, kFirstRow.x(), kFirstRow.y())) << xdo.Problem().toStdString();
    for (const char* key : {"Down", "Down", "Down", "Return"})
        ASSERT_TRUE(xdo.KeyToFocused(QLatin1String(key))) << xdo.Problem().toStdString();
    ASSERT_TRUE(WaitUntil(
        [&] {
            QFile never(folder.filePath(QStringLiteral("never.txt")));
            return never.open(QIODevice::ReadOnly) &&
                   never.readAll() == "# partners I never rate\n" + partner.toUtf8() + "\n";
        },
        deadline))
        << "never.txt does not name " << partner.toStdString();

    // Drawn grey once the selection has moved off it; a row of another partner keeps its black text.
    ASSERT_NO_FATAL_FAILURE(ClickMain(kSecondRow));
    QThread::msleep(300);
    const QImage shown = MainWindowShown();
    EXPECT_GT(DarkestGrey(shown, kFirstRowBand), 110) << "the never-listed row is not grey";
    EXPECT_LT(DarkestGrey(shown, kThirdRowBand), 80) << "the third row shows no black text";
    // Its tooltip says why, for the guide's picture.
    ASSERT_TRUE(xdo.MoveTo(mainWindow, 120, kFirstRow.y()));
    QThread::msleep(1500);
    EXPECT_TRUE(MainWindowShown().save(tolvam::testing::ScreenshotPath("never-list-row.png")));
    // The menu now offers to take it off the list again.
    ASSERT_TRUE(xdo.RightClick(mainWindow, kFirstRow.x(), kFirstRow.y())) << xdo.Problem().toStdString();
    QThread::msleep(500);
    EXPECT_TRUE(MainWindowShown().save(tolvam::testing::ScreenshotPath("never-list-menu.png")));
    ASSERT_TRUE(xdo.KeyToFocused(QStringLiteral("Escape")));

    // "For Selected" on it asks; Enter answers No and nothing is posted.
    ASSERT_NO_FATAL_FAILURE(ClickMain(kFirstRow + QPoint(20, 0))); // the pointer stands at kFirstRow
    ASSERT_NO_FATAL_FAILURE(ClickMain(kLeaveForSelectedButton));
    const QString question = xdo.WaitForWindow(kQuestionTitle, int(deadline.remainingTime()));
    ASSERT_FALSE(question.isEmpty()) << xdo.Problem().toStdString();
    ASSERT_TRUE(xdo.Key(question, QStringLiteral("Return")));
    ASSERT_TRUE(WaitUntil([&] { return !xdo.Showing(kQuestionTitle); }, deadline));
    ASSERT_TRUE(WaitForQuietSite(*site, deadline));
    EXPECT_EQ(site->Feedback().size(), 0) << "posted for a partner on the never list";

    ASSERT_NO_FATAL_FAILURE(LeaveForAllListed());
    EXPECT_EQ(site->Feedback().size(), others);
    EXPECT_EQ(FeedbackFor(partner), 0);

    // After a restart the list is read again: the partner's rows, all that is left, are grey and skipped.
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));
    program.start(folder.filePath(QStringLiteral("tolvam")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    mainWindow = xdo.WaitForWindow(kMainTitle);
    ASSERT_FALSE(mainWindow.isEmpty()) << xdo.Problem().toStdString();
    ASSERT_NO_FATAL_FAILURE(SignInAndList(QStringLiteral("Thanks")));
    ASSERT_EQ(site->Transactions().size(), listed.size() - others);
    QThread::msleep(300);
    EXPECT_GT(DarkestGrey(MainWindowShown(), kFirstRowBand), 110) << "not grey after the restart";
    ASSERT_NO_FATAL_FAILURE(LeaveForAllListed());
    EXPECT_EQ(site->Feedback().size(), others);

    // tolvam-cli on the same data folder skips it too, and says so, in the dry run and the run.
    for (const QStringList& options : {QStringList{QStringLiteral("--dry-run")},
                                       QStringList{QStringLiteral("--format"), QStringLiteral("json")}}) {
        QProcess cli;
        cli.start(QDir(qEnvironmentVariable("TOLVAM_BIN_DIR")).filePath(QStringLiteral("tolvam-cli")),
                  QStringList{QStringLiteral("leave"), QStringLiteral("--data-dir"), folder.path(),
                              QStringLiteral("--user"), QStringLiteral("demo"),
                              QStringLiteral("--password-stdin"), QStringLiteral("--comment"),
                              QStringLiteral("Thanks")} +
                      options);
        cli.write("demo\n");
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        SCOPED_TRACE(out.toStdString() + cli.readAllStandardError().toStdString());
        EXPECT_EQ(cli.exitCode(), 0);
        if (options.contains(QStringLiteral("json"))) {
            const QJsonObject row =
                QJsonDocument::fromJson(out.section(QLatin1Char('\n'), 0, 0).toUtf8()).object();
            EXPECT_EQ(row[QStringLiteral("partner")].toString(), partner);
            EXPECT_EQ(row[QStringLiteral("outcome")].toString(), QStringLiteral("skipped: never list"));
        } else {
            EXPECT_TRUE(out.contains(partner + QLatin1Char('\t'))) << "the dry run does not name the partner";
            EXPECT_TRUE(out.contains(QStringLiteral("skipped: never list")));
        }
    }
    EXPECT_EQ(site->Feedback().size(), others);
    EXPECT_EQ(FeedbackFor(partner), 0);
}

} // namespace

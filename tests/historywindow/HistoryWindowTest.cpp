// The history window over a file of a few rows: newest first, the search as the user types, every
// column's sort, the count in the caption, and the CSV export of the rows shown.
#include "ScriptedDesktop.h"
#include "TestHelpers.h"
#include "core/Failure.h"
#include "core/Language.h"
#include "history/FeedbackHistory.h"
#include "net/NetTexts.h"
#include "window/frmHistory.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

// Narrow strings hold UTF-8, which SetUp turns into QString with fromUtf8, so the umlaut and the
// dash in cleo's comment reach the database whole.
struct Row {
    const char* partner;
    const char* item;
    const char* title;
    const char* comment;
    FeedbackOutcome outcome;
};

// Written in this order, a minute apart: the last is the newest.
const Row kRows[] = {
    {"anna", "1001", "Blue vase", "Great buyer", FeedbackOutcome::Left},
    {"bob", "1002", "Brass lamp", "Quick, \"easy\", thanks", FeedbackOutcome::CouldNotBeLeft},
    {"cleo", "1003", "Oak chair", "Zügig bezahlt – danke", FeedbackOutcome::Left},
    {"dave", "1004", "Vinyl record", "Line one\nline two", FeedbackOutcome::RefusedBySite},
    {"erin", "1005", "Lamp shade", "Smooth deal", FeedbackOutcome::Left},
};

// Gives each test its own SQLite file in a temporary folder, filled with the five rows, and a
// shown window over it. What a test records, types or exports therefore cannot reach the next one.
class HistoryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        history = std::make_unique<FeedbackHistory>(dir.filePath(QStringLiteral("history.sqlite")));
        // A fatal failure here skips the test body but still runs TearDown, where resetting a
        // window that was not made yet does nothing.
        ASSERT_EQ(history->Open().state, FeedbackHistory::OpenState::Opened);
        // The start is fixed and in UTC so that times can be compared as text on a machine in
        // another time zone. Row n gets 09:00 plus n minutes: bob, with n = 1, is 09:01, the time
        // the export test expects.
        const QDateTime start(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        int n = 0;
        for (const Row& row : kRows) {
            FeedbackAttempt attempt;
            attempt.time = start.addSecs(60 * n++);
            attempt.userId = QStringLiteral("seller");
            attempt.partner = QString::fromUtf8(row.partner);
            attempt.itemNumber = QString::fromUtf8(row.item);
            attempt.transactionId = QStringLiteral("T") + attempt.itemNumber;
            attempt.title = QString::fromUtf8(row.title);
            attempt.comment = QString::fromUtf8(row.comment);
            attempt.outcome = row.outcome;
            // Rows that were left keep an empty failure text, so their CSV line ends with a bare
            // comma after the outcome.
            if (row.outcome != FeedbackOutcome::Left)
                attempt.failureText = QStringLiteral("HTTP status 500");
            // An empty string means the row was stored; otherwise the returned text shows up in
            // the failure output.
            ASSERT_EQ(history->Record(attempt), QString());
        }
        // Built after the rows are recorded, so its first listing already has all five and no test
        // has to call Requery for them.
        window = std::make_unique<frmHistory>(desktop, *history);
        window->show();
    }
    void TearDown() override { window.reset(); }

    // Reads a column through the model the table itself uses, row by row, so the list has the
    // filter and the order the user sees. It takes the display text, not the stored value.
    QStringList Column(HistoryColumn column) const {
        QStringList values;
        const QAbstractItemModel* model = window->tblHistory->model();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, int(column)).data().toString();
        return values;
    }

    // Members are destroyed from the last to the first: the window goes before the history and the
    // desktop it refers to, and the history before the folder that holds its file.
    QTemporaryDir dir;
    ScriptedDesktop desktop;
    std::unique_ptr<FeedbackHistory> history;
    std::unique_ptr<frmHistory> window;
};

TEST_F(HistoryWindow, ListsNewestFirstAndFiltersAsTheUserTypes) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Feedback History (5 rows)"));
    EXPECT_EQ(Column(HistoryColumn::Partner), (QStringList{"erin", "dave", "cleo", "bob", "anna"}));
    EXPECT_EQ(
        window->tblHistory->model()->headerData(int(HistoryColumn::ItemNumber), Qt::Horizontal).toString(),
        QStringLiteral("Item#"));

    struct Case {
        const char* typed; // the whole box, typed key by key
        QStringList partners;
    };
    // The expected partners are in display order as well. "LAMP" finds "Lamp shade" (erin) and
    // "Brass lamp" (bob), and erin comes first as the newer row. No row contains a percent sign,
    // so "%" must find nothing; passed on as a LIKE wildcard it would find all five.
    const std::vector<Case> cases = {
        {"LAMP", {"erin", "bob"}}, // title, either case
        {"1003", {"cleo"}},        // item number
        {"dav", {"dave"}},         // partner
        {"danke", {"cleo"}},       // comment, beyond Latin-1 in the row
        {"\"easy\"", {"bob"}},     // quotes are text
        {"%", {}},                 // a wildcard is text
        {"", {"erin", "dave", "cleo", "bob", "anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // keyClicks adds to what the box holds, so the previous case's text has to go first. The
        // last case types no key at all: there the clearing alone must bring back the five rows.
        window->txtSearch->clear();
        QTest::keyClicks(window->txtSearch, QString::fromUtf8(c.typed));
        EXPECT_EQ(Column(HistoryColumn::Partner), c.partners);
        // The caption counts the rows shown, not those stored: one row is singular, and none reads
        // "0 rows".
        EXPECT_EQ(window->windowTitle(),
                  c.partners.size() == 1
                      ? QStringLiteral("Feedback History (1 row)")
                      : QStringLiteral("Feedback History (%1 rows)").arg(c.partners.size()));
    }
}

TEST_F(HistoryWindow, EveryColumnSortsBothWaysFromItsHeader) {
    QHeaderView* header = window->tblHistory->horizontalHeader();
    for (int column = 0; column < kHistoryColumnCount; ++column) {
        SCOPED_TRACE(column);
        // Each click turns the order.
        for (int click = 0; click < 2; ++click) {
            // The header takes its mouse events on its viewport. The offset of 5 moves the click
            // inside the section, off the left edge where a press could start a resize.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
            // Fatal, because the next line reads the optional.
            ASSERT_TRUE(window->Filter().sortColumn.has_value());
            EXPECT_EQ(int(*window->Filter().sortColumn), column);
            // Compared with the header's own arrow, not with a fixed order, so the test does not
            // depend on which direction a first click gives.
            EXPECT_EQ(window->Filter().order, header->sortIndicatorOrder());
            QStringList values = Column(static_cast<HistoryColumn>(column));
            QStringList sorted = values;
            // The expected order comes from the displayed text, compared by code unit, so in these
            // rows each column's text must sort as the window sorts its values. Equal texts, such
            // as "seller" in all five rows, can stand in any order among themselves and still
            // match.
            std::sort(sorted.begin(), sorted.end());
            if (header->sortIndicatorOrder() == Qt::DescendingOrder)
                std::reverse(sorted.begin(), sorted.end());
            EXPECT_EQ(values, sorted);
        }
    }
    // The search keeps the sort.
    window->tblHistory->sortByColumn(int(HistoryColumn::Partner), Qt::AscendingOrder);
    QTest::keyClicks(window->txtSearch, QStringLiteral("lamp"));
    // Newest first would give erin, then bob; the reverse shows that typing a search did not reset
    // the sort by partner.
    EXPECT_EQ(Column(HistoryColumn::Partner), (QStringList{"bob", "erin"}));
}

TEST_F(HistoryWindow, ExportWritesTheRowsShownAsCsvInUtf8) {
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    window->txtSearch->clear();
    // Only bob's comment contains "thanks", so a file with more than one data row would mean that
    // the export ignored the search.
    QTest::keyClicks(window->txtSearch, QStringLiteral("thanks"));
    desktop.saveFileAnswers = {path};
    QTest::mouseClick(window->cmdExport, Qt::LeftButton);
    // The desktop keeps a record of each save dialog, so this also proves that the user was asked
    // just once.
    EXPECT_EQ(desktop.saveFileSuggestions.size(), 1);
    EXPECT_EQ(window->lblExported->text(),
              QStringLiteral("Exported 1 row to %1.").arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is compared, with its header line and CRLF line ends. Bob's comment holds
    // commas and quotes, so the field is put in quotes and each quote inside it is doubled: "easy"
    // becomes ""easy"".
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Time,User ID,Partner,Item#,TransactID,Title,Comment,Outcome,Failure\r\n"
                             "2026-12-01T09:01:00.000Z,seller,bob,1002,T1002,Brass lamp,"
                             "\"Quick, \"\"easy\"\", thanks\",could not be left,HTTP status 500\r\n"));
    // The same QFile is opened again below, which fails while it is still open, and the next
    // export writes to this path.
    file.close();

    // Every row, with a line end and non-Latin-1 text inside fields.
    window->txtSearch->clear();
    // The same path as before: the second export has to replace the first file, not add to it.
    desktop.saveFileAnswers = {path};
    QTest::mouseClick(window->cmdExport, Qt::LeftButton);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(all.contains(QStringLiteral(",\"Line one\nline two\",refused by the site,")));
    EXPECT_TRUE(all.contains(QStringLiteral(",Zügig bezahlt – danke,left,\r\n")));
    // One line end for the header and five for the rows. The line break inside dave's comment is a
    // bare \n and is not counted; had the export been appended to the first file, there would be
    // eight.
    EXPECT_EQ(all.count(QStringLiteral("\r\n")), 6);
    EXPECT_TRUE(all.indexOf(QStringLiteral("erin")) < all.indexOf(QStringLiteral("anna"))) << "newest first";
    EXPECT_EQ(window->lblExported->text(),
              QStringLiteral("Exported 5 rows to %1.").arg(QDir::toNativeSeparators(path)));

    // Cancelled: nothing written; a file that cannot be written: one warning, the old file kept.
    desktop.saveFileAnswers.clear();
    QTest::mouseClick(window->cmdExport, Qt::LeftButton);
    // Cancelling is not an error, so no message box may appear.
    EXPECT_TRUE(desktop.boxes.empty());
    // The folders in this path do not exist, so the file cannot be created there.
    desktop.saveFileAnswers = {dir.filePath(QStringLiteral("missing/folder/out.csv"))};
    QTest::mouseClick(window->cmdExport, Qt::LeftButton);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.startsWith(QStringLiteral("The history could not be saved in ")));
    // The earlier "Exported 5 rows" must be gone, or it would stand there as if this export had
    // worked.
    EXPECT_EQ(window->lblExported->text(), QString());
}

TEST_F(HistoryWindow, ColumnsFitTheirTextAndACutCellShowsItWholeAsItsTooltip) {
    FeedbackAttempt longOne;
    // A day later than the fixture's rows, which makes this row 0 under newest first.
    longOne.time = QDateTime(QDate(2026, 12, 2), QTime(8, 0), Qt::UTC);
    longOne.userId = QStringLiteral("seller");
    longOne.partner = QStringLiteral("fran");
    longOne.itemNumber = QStringLiteral("1006");
    longOne.transactionId = QStringLiteral("T1006");
    longOne.title = QStringLiteral("Chair");
    // 21 characters twelve times over, 252 in all, far too wide for a column of at most 260
    // pixels.
    longOne.comment = QStringLiteral("A very long comment, ").repeated(12);
    ASSERT_EQ(history->Record(longOne), QString());
    QWidget owner;
    owner.setGeometry(40, 40, 790, 392);
    owner.show();
    // A second window, since the one from SetUp was filled before this row was recorded and has no
    // owner. The assignment destroys the old one once the new one is built.
    window = std::make_unique<frmHistory>(desktop, *history, &owner);
    window->show();

    QTableView& table = *window->tblHistory;
    const auto cell = [&table](int row, HistoryColumn column) {
        return table.model()->index(row, int(column));
    };
    // The newest row: the long comment is cut (at most 260 pixels wide, less on a narrow screen), and
    // shows its whole text as its tooltip.
    EXPECT_LE(table.columnWidth(int(HistoryColumn::Comment)), 260);
    // CutCellTip gives the full text for a cell that is cut and an empty string for one that fits,
    // so both answers are checked in the same row.
    EXPECT_EQ(window->CutCellTip(cell(0, HistoryColumn::Comment)), longOne.comment);
    // The others show whole: the time, the partner, a short title.
    for (const HistoryColumn column : {HistoryColumn::Time, HistoryColumn::Partner, HistoryColumn::Title})
        EXPECT_EQ(window->CutCellTip(cell(0, column)), QString()) << int(column);
    // Measured with the table's own font, so the check holds whatever font the machine has.
    EXPECT_GE(table.columnWidth(int(HistoryColumn::Time)),
              table.fontMetrics().horizontalAdvance(cell(0, HistoryColumn::Time).data().toString()));
    // The failure column starts on screen, and the window lies over its owner.
    EXPECT_LT(table.horizontalHeader()->sectionViewportPosition(int(HistoryColumn::FailureText)),
              table.viewport()->width());
    EXPECT_TRUE(window->frameGeometry().intersects(owner.frameGeometry()));
    // The owner is a local, destroyed at the end of this body and before TearDown. A Qt parent
    // deletes its children, which would leave the unique_ptr holding a window already deleted.
    window.reset(); // before its owner goes
}

// A failure a German run recorded reads back in English (the command line's history, the CSV export),
// while the window shows it in the language of whoever looks.
TEST_F(HistoryWindow, AFailureIsReadBackInEnglishAndShownInTheUsersLanguage) {
    // Installed before the failure is built, so the test covers a failure that arises while the
    // program runs in German.
    ASSERT_TRUE(Language::Install(QStringLiteral("de")));
    const Failure failure(
        FailureKind::HttpStatus,
        Words(NetTexts::kHttpStatus, {Words::Plain(QStringLiteral("500 Internal Server Error"))}), 500);
    FeedbackAttempt attempt;
    attempt.time = QDateTime(QDate(2026, 12, 2), QTime(9, 0), Qt::UTC);
    attempt.userId = QStringLiteral("seller");
    attempt.partner = QStringLiteral("zoe");
    attempt.itemNumber = QStringLiteral("1006");
    attempt.transactionId = QStringLiteral("T1006");
    attempt.outcome = FeedbackOutcome::CouldNotBeLeft;
    // The source text and the code are stored together: reading back must give the English
    // sentence, and the window must still be able to say the same failure in German.
    attempt.failureText = failure.Source();
    attempt.failureCode = failure.Said().Code();
    ASSERT_EQ(history->Record(attempt), QString());

    const QString english = QStringLiteral("The site answered with HTTP status 500 Internal Server Error.");
    const QString german = failure.Message();
    // Without a German translation both strings would be equal, and the checks below could not
    // tell the languages apart.
    EXPECT_NE(german, english) << "the German words";
    // The window was filled in SetUp, before this row existed and before German was installed, so
    // it has to read again.
    window->Requery();
    EXPECT_EQ(Column(HistoryColumn::FailureText).first(), german);
    const QList<FeedbackAttempt> read = history->Attempts(HistoryFilter());
    ASSERT_FALSE(read.isEmpty());
    // Still German at this point: the history's own reading must not follow the installed
    // language.
    EXPECT_EQ(read.first().failureText, english);
    for (const FeedbackAttempt& row : read) {
        // Dave's row was recorded in SetUp with a failure text and no code, so there is nothing to
        // translate it from.
        if (row.partner == QLatin1String("dave")) {
            EXPECT_EQ(row.failureText, QStringLiteral("HTTP status 500"))
                << "a row written as text stays as it is";
        }
    }
    // The language is not part of the fixture, so it is put back for the tests that follow. It
    // also serves the last check: the same stored row now reads in English without being written
    // again.
    Language::Install(Language::kEnglish);
    window->Requery();
    EXPECT_EQ(Column(HistoryColumn::FailureText).first(), english);
}

} // namespace

/*
 * Runs PageReader over page text built in memory, from the pass token of a signed-in page to the
 * six cells of a record. RecordText writes the page, the PageReading fixture hands it to the
 * reader, and the cells come back through a callback into a map keyed by row and then column.
 * Records are found by their markers, whose positions count from 1, with 0 for no further record.
 * A step that fails opens a box on the scripted desktop and is resumed, so the tests check both
 * the box's text and the values left behind.
 */
#include "retrieval/PageReader.h"
#include "ScriptedDesktop.h"
#include "core/StepRunner.h"
#include "core/TransactionRow.h"

#include <gtest/gtest.h>
#include <map>

using namespace tolvam;
using tolvam::testing::ScriptedDesktop;

namespace {

// ReadAll never calls Stage1, so in the record tests this field is just text that the first marker
// search has to pass over.
const QByteArray kSignedIn = "<input type=\"hidden\" name=\"pass\" value=\"Xq.Ab3\">\r\n";

// The defaults give a record that reads without a failure, so a test changes only the part it is
// about.
struct RecordText {
    QByteArray type = "Seller";
    QByteArray user = "pat";
    QByteArray title = "Lamp";
    QByteArray item = "123";
    QByteArray endTime = "4/20/2003 10:00:00 PDT";
    QByteArray transactId = "555";
    // It stays in capitals when upperCase is false, because the title's cut drops "</FONT>" but
    // keeps "</font>".
    QByteArray titleEnd = "</FONT>"; // the font tag closing the title, inside its link
    bool upperCase = false;          // tags written in capitals

    // One record laid out as the site lays it out, CR LF after the type's colon.
    QByteArray Html() const {
        const QByteArray a = upperCase ? "<A HREF=\"" : "<a href=\"";
        const QByteArray aEnd = upperCase ? "</A>" : "</a>";
        const QByteArray font = upperCase ? "<FONT SIZE=\"2\">" : "<font size=\"2\">";
        const QByteArray fontEnd = upperCase ? "</FONT>" : "</font>";
        // Only the type's colon is followed by CR LF and a closing link tag, which makes the
        // record's marker. The colons after "Item title" and "End time" run straight into a font
        // tag, so they start no record.
        return "<tr><td>" + font + "<b>" + a + "/help/roles.html\">" + type + ":\r\n" + aEnd + "</b>" +
               fontEnd + "</td>\r\n<td>" + font + a + "/feedback?userid=" + user + "\">" + user + aEnd +
               " (" + a + "/fb\">12" + aEnd + ")" + fontEnd + "</td></tr>\r\n<tr><td>" + font +
               "Item title:" + fontEnd + "</td>\r\n<td>" + a + "/ws/eBayISAPI.dll?ViewItem&amp;item=" + item +
               "\">" + font + title + titleEnd + aEnd + "</td></tr>\r\n<tr><td>" + font +
               "End time:" + fontEnd + "</td>\r\n<td>" + font + endTime + fontEnd +
               "</td></tr>\r\n<input type=\"hidden\" name=\"i1\" value=\"" + item +
               "\">\r\n<input type=\"hidden\" name=\"transactid1\" value=\"" + transactId + "\">\r\n";
    }
};

// The reader over a scripted desktop that resumes after every failure; cells land in `rows`.
class PageReading : public ::testing::Test {
protected:
    // The last lambda gives the runner the status text shown last, which ends a report after
    // "Status Point:". It is empty until a first text is shown. The cell callback copies its bytes
    // because a QByteArrayView does not own them.
    PageReading()
        : run(desktop, nullptr, QStringLiteral("help@example.org"), QStringLiteral("cmdGetFeedback"),
              [this] { return statuses.isEmpty() ? QString() : statuses.last(); }),
          reader(run, {[this](const QString& text) { statuses << text; },
                       [this](int column, QByteArrayView text) { rows[row][column] = text.toByteArray(); },
                       [this] { return box; }}) {}

    void SetPage(const QByteArray& text) { page.Set(text); }

    // Reads every record of the page as the retrieval does; what ended the last one.
    RecordEnd ReadAll() {
        // A page without a marker also ends as Read, since the loop body never runs.
        RecordEnd end = RecordEnd::Read;
        // The marker is the position of the type's colon. Going on at marker + 2 starts behind it,
        // so the same record is not found twice.
        for (reader.FindNextRecord(page, 1); reader.values.marker != 0;
             reader.FindNextRecord(page, reader.values.marker + 2)) {
            // The cell callback writes to the current row, so the row moves on before the record
            // is read and the first record lands in row 1.
            ++row;
            // Only the threshold stops the loop. After an Unread record the next one is still
            // read, and the result is that of the last record.
            end = reader.ReadRecord(page);
            if (end == RecordEnd::ThresholdReached)
                break;
        }
        return end;
    }

    QStringList Reports() const {
        QStringList reports;
        // Boxes with a title are left out, so the count is of the failure reports alone.
        for (const auto& box : desktop.boxes)
            if (box.title.isEmpty())
                reports << box.text;
        return reports;
    }

    // Members are built in this order: run is given desktop, and reader is given run, so the three
    // must keep their places.
    ScriptedDesktop desktop;
    QStringList statuses;
    StepRunner run;
    PageReader reader;
    TransactionPage page;
    QString box;
    int row = 0;
    std::map<int, std::map<int, QByteArray>> rows;
};

TEST_F(PageReading, StageOneTellsSignedInPagesAndCutsThePassToken) {
    // In the third case the cut is the 45 characters from name="pass onwards. The page's only dot
    // is the 48th, so the cut holds none and the page counts as not signed in.
    const struct {
        const char* name;
        QByteArray page;
        bool signedIn;
        QByteArray token;
    } cases[] = {
        {"a dot, four more and a quote", "x<input name=\"pass\" value=\"ab.cdef\">", true, ".cdef"},
        {"spaces around are trimmed", "<input name=\"pass\" value=\"ab. cd \">", true, ". cd"},
        {"no dot within 45",
         "<input type=\"password\" name=\"pass\" size=\"25\" maxlength=\"64\"></td></tr>.", false,
         "name=\"pass\" size=\"25\" maxlength=\"64\"></td></t"},
        {"case matters", "<INPUT NAME=\"pass\" value=\"a.b\"><input NAME=\"PASS\">", false,
         ""}, // no lower-case field: fails, token unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        statuses.clear();
        desktop.boxes.clear();
        // A fresh token for each case: a failed cut leaves the value passed in, so the last case
        // would otherwise end with the 45 characters of the one before.
        QByteArray token;
        SetPage(c.page);
        EXPECT_EQ(reader.Stage1(page, token), c.signedIn);
        EXPECT_EQ(token, c.token);
        if (c.signedIn)
            EXPECT_EQ(statuses, QStringList({"Parsing stage 1...", "Parsing stage 1 complete."}));
        else
            EXPECT_EQ(statuses.first(), QStringLiteral("Parsing stage 1..."));
    }
}

TEST_F(PageReading, APageWithoutThePassFieldIsReportedAndTheTokenKeepsItsValue) {
    SetPage("<html>Please sign in</html>");
    QByteArray token = ".kept";
    EXPECT_TRUE(reader.Stage1(page, token)) << "the old token holds a '.' and a quote is missing";
    EXPECT_EQ(token, ".kept");
    const QStringList reports = Reports();
    ASSERT_GE(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("Procedure: cmdGetFeedback\r\nError: The page has no pass field"))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].endsWith("Status Point:")) << "nothing was shown yet";
}

TEST_F(PageReading, RecordsAreReadIntoTheirSixCellsInPageOrderWhateverTheTagCase) {
    RecordText first;
    // The values are matched to the fields by position, so a field added or moved in RecordText
    // shifts them.
    RecordText second{"Buyer", "mary.jones", "Caf\xE9 &amp; bowls", "2000000001", "Apr-21-03 11:30:00 PDT",
                      "777"};
    second.upperCase = true;
    SetPage(kSignedIn + first.Html() + second.Html() + "<p>end</p>");
    EXPECT_EQ(ReadAll(), RecordEnd::Read);
    // GoogleTest evaluates the message only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(desktop.boxes.empty()) << desktop.boxes.front().text.toStdString();
    ASSERT_EQ(rows.size(), 2u);
    const std::map<int, QByteArray> expectedFirst = {
        {kColumnType, "Seller"}, {kColumnUserId, "pat"},          {kColumnTitle, "Lamp"},
        {kColumnItem, "123"},    {kColumnEndTime, first.endTime}, {kColumnTransactId, "555"}};
    EXPECT_EQ(rows[1], expectedFirst);
    const std::map<int, QByteArray> expectedSecond = {
        {kColumnType, "Buyer"},      {kColumnUserId, "mary.jones"},    {kColumnTitle, "Caf\xE9 &amp; bowls"},
        {kColumnItem, "2000000001"}, {kColumnEndTime, second.endTime}, {kColumnTransactId, "777"}};
    EXPECT_EQ(rows[2], expectedSecond);
}

TEST_F(PageReading, TheSmallestPageGivesKindAndPat) {
    // The colon is the sixth character. The page holds no item, end time or transaction id, so
    // only the first two cells are checked.
    SetPage(">Kind:\r\n</A> <a href=x>pat</A>");
    reader.FindNextRecord(page, 1);
    EXPECT_EQ(reader.values.marker, 6);
    ++row;
    reader.ReadRecord(page);
    EXPECT_EQ(rows[1][kColumnType], "Kind");
    EXPECT_EQ(rows[1][kColumnUserId], "pat");
}

TEST_F(PageReading, CutsFollowTheirMarkersExactly) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(RecordText&);
        int column;
        QByteArray expected;
    } cases[] = {
        {"title loses the capital FONT end", [](RecordText&) {}, kColumnTitle, "Lamp"},
        {"title keeps a lower-case font end", [](RecordText& r) { r.titleEnd = "</font>"; }, kColumnTitle,
         "Lamp</font>"},
        {"user id loses CR LF pairs", [](RecordText& r) { r.user = "p\r\nat"; }, kColumnUserId, "pat"},
        {"a lone CR stays", [](RecordText& r) { r.user = "p\rat"; }, kColumnUserId, "p\rat"},
        {"item from the last lower-case item=", [](RecordText& r) { r.title = "ITEM=8"; }, kColumnItem,
         "123"},
        {"spaces trimmed, tabs kept", [](RecordText& r) { r.transactId = " \t55 "; }, kColumnTransactId,
         "\t55"},
        {"title references stay as cut", [](RecordText& r) { r.title = "&quot;A&quot;"; }, kColumnTitle,
         "&quot;A&quot;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ReadAll goes on counting from the current row, so both are reset for the case's record
        // to be row 1 again.
        rows.clear();
        row = 0;
        RecordText record;
        c.change(record);
        SetPage(kSignedIn + record.Html());
        ReadAll();
        EXPECT_EQ(rows[1][c.column], c.expected);
    }
}

TEST_F(PageReading, EveryByteOfAUserIdOrTitleIsCutAsItStands) {
    // The upper half of the byte range, including the bytes Windows-1252 leaves undefined: a cut
    // that decoded or replaced bytes would show here.
    QByteArray bytes;
    for (int b = 0x80; b < 0x100; ++b)
        bytes.append(static_cast<char>(b));
    RecordText record;
    record.user = bytes;
    record.title = bytes;
    record.item = "1" + bytes;
    SetPage(kSignedIn + record.Html());
    ReadAll();
    EXPECT_EQ(rows[1][kColumnUserId], bytes);
    EXPECT_EQ(rows[1][kColumnTitle], bytes);
    EXPECT_EQ(rows[1][kColumnItem], "1" + bytes);
}

TEST_F(PageReading, TheThresholdIsAnEndTimeStrictlyLaterThanTheBox) {
    // A box without a time means midnight. An end time of 00:00:00 on the same day is equal and so
    // read on, while 00:00:01 is later and ends the reading. An empty box sets no limit.
    const struct {
        const char* endTime;
        const char* box;
        bool reached;
    } cases[] = {
        {"4/20/2003 10:00:00 PDT", "4/20/2003", true},  {"4/20/2003 10:00:00 PDT", "4/21/2003", false},
        {"4/05/2003 00:00:00 PST", "4/05/2003", false}, {"4/05/2003 00:00:01 PST", "4/05/2003", true},
        {"Apr-05-03 00:00:01 PST", "2003-04-05", true}, {"4/20/2003 10:00:00 PDT", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endTime) + " against " + c.box);
        rows.clear();
        row = 0;
        box = QString::fromLatin1(c.box);
        RecordText record;
        record.endTime = c.endTime;
        SetPage(kSignedIn + record.Html());
        EXPECT_EQ(ReadAll(), c.reached ? RecordEnd::ThresholdReached : RecordEnd::Read);
        EXPECT_TRUE(desktop.boxes.empty());
        // Counted rather than read with [], which would add an empty cell. The threshold is
        // checked before the end time is written, so neither it nor the transaction id reaches the
        // grid.
        EXPECT_EQ(rows[1].count(kColumnEndTime), c.reached ? 0u : 1u);
        EXPECT_EQ(rows[1].count(kColumnTransactId), c.reached ? 0u : 1u);
        EXPECT_EQ(rows[1][kColumnItem], "123") << "the first four cells are written either way";
    }
}

TEST_F(PageReading, AnUnreadableBoxIsReportedAndResumingEndsAsAtTheThreshold) {
    // Spaces alone count as an unreadable date, unlike an empty box, which means no limit.
    for (const char* text : {"13/45/2003", "   "}) {
        desktop.boxes.clear();
        box = QString::fromLatin1(text);
        SetPage(kSignedIn + RecordText().Html());
        reader.FindNextRecord(page, 1);
        EXPECT_EQ(reader.ReadRecord(page), RecordEnd::ThresholdReached);
        const QStringList reports = Reports();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(QStringLiteral("The date box holds \"%1\"").arg(text)))
            << reports[0].toStdString();
    }
}

TEST_F(PageReading, FailedStepsNameTheRecordAndResumingKeepsTheValuesOfThePreviousRecord) {
    RecordText good;
    RecordText broken;
    broken.endTime = "soon PDT";
    broken.transactId = "888";
    const QByteArray first = kSignedIn + good.Html();
    SetPage(first + broken.Html());
    ReadAll();
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    // The search starts behind the first record and uses the capitals copy, so "</A>" matches the
    // lower-case tag. Adding 1 turns Qt's index from 0 into the reader's position from 1.
    const qsizetype secondMarker = page.upper.indexOf(":\r\n</A>", first.size()) + 1;
    EXPECT_TRUE(reports[0].contains(
        QStringLiteral("The end time \"soon PDT\" of the record at position %1 is not a date.")
            .arg(secondMarker)))
        << reports[0].toStdString();
    // The cell takes the text as cut, whether or not it can be read as a date.
    EXPECT_EQ(rows[2][kColumnEndTime], "soon PDT");
    EXPECT_EQ(rows[2][kColumnTransactId], "888");
    // The good record's 10:00:00 PDT is held as 10:00 UTC: the zone is dropped and the clock time
    // is not converted.
    EXPECT_EQ(reader.values.endDate, QDateTime(QDate(2003, 4, 20), QTime(10, 0), Qt::UTC))
        << "the end date stays the previous record's";

    // No ">" before the marker: the position names where a person can look, and the text operation
    // that could not be done follows in brackets.
    desktop.boxes.clear();
    SetPage("Seller:\r\n</a>");
    reader.FindNextRecord(page, 1);
    reader.ReadRecord(page);
    ASSERT_FALSE(Reports().isEmpty());
    // The first report comes from the first step. The reader then tries the remaining steps on the
    // same page, which is why the last failure below is about the transaction id.
    EXPECT_EQ(Reports()[0], QStringLiteral("Procedure: cmdGetFeedback\r\nError: No '>' before the record at "
                                           "position 7. (a search cannot start at position 0)Status Point:"));
    EXPECT_EQ(run.LastFailure(), QStringLiteral("The transaction id of the record at position 7 has no end: "
                                                "no value in double quotes after \"TransactID\". (a cut "
                                                "cannot be -1 characters long)"))
        << "the last step that failed";
}

// After a resumed failure a record's cut is empty, never the previous record's: a record whose
// transaction id could not be cut does not take the one before it, and is told as unread, so that the
// retrieval does not list it.
TEST_F(PageReading, ARecordWhoseIdsWereNotReadKeepsNoneOfThePreviousRecordsAndIsUnread) {
    RecordText good;
    RecordText broken;
    broken.user = "kim";
    broken.transactId = "888";
    QByteArray second = broken.Html();
    // The digits 888 are still in the page, but without a closing quote the cut has no end, so the
    // step fails.
    second.chop(QByteArrayLiteral("\">\r\n").size()); // no double quote closes the last value
    SetPage(kSignedIn + good.Html() + second);
    EXPECT_EQ(ReadAll(), RecordEnd::Unread);
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(rows[1][kColumnTransactId], "555");
    EXPECT_EQ(rows[2][kColumnUserId], "kim");
    EXPECT_EQ(rows[2][kColumnTransactId], QByteArray()) << "not the previous record's 555";

    // The same reader then reads a good record, which shows that Unread does not carry over from
    // the record before.
    desktop.boxes.clear();
    rows.clear();
    row = 0;
    SetPage(kSignedIn + good.Html());
    EXPECT_EQ(ReadAll(), RecordEnd::Read) << "a record read whole";
    EXPECT_TRUE(Reports().isEmpty());
}

} // namespace

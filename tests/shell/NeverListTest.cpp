// The never list ("never.txt"): how a hand-written file reads, how an edit keeps every other line, and
// the file replaced only when an edit changed something.
#include "core/NeverList.h"
#include "core/TransactionList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// Drives the never list from raw bytes to the transactions model, comparing exact bytes wherever
// text is written. The first two tests are tables: every case parses its own list, so no case sees
// another's edits. The third works on one file in a temporary folder, and each step starts from
// what the step before left there, so its order matters. The last gives one model several lists in
// turn and reads the effect back through its methods and roles.
TEST(NeverList, AFileReadsAsTheIdsItNamesAndWritesBackAsItWas) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList partners;
        QStringList alsoMatching; // other spellings that match
    };
    const Case cases[] = {
        {"empty", "", {}, {}},
        {"comments and blank lines only", "# nobody yet\n\n   \n  # indented\n", {}, {}},
        {"ids with spaces around and comments after",
         "alice\n  Bob   # chargeback in May\n\tcarol\t\n",
         {"alice", "Bob", "carol"},
         {"ALICE", "bob", "Carol", " bob "}},
        {"CR LF", "# mine\r\nalice\r\nbob\r\n", {"alice", "bob"}, {"Bob"}},
        {"duplicates in any case, listed once as first spelt",
         "Bob\nbob\nBOB\ncarol\n",
         {"Bob", "carol"},
         {}},
        {"a byte order mark before the first id",
         "\xEF\xBB\xBF"
         "alice\n",
         {"alice"},
         {}},
        {"non-ASCII, matched without case",
         "Zo\xC3\xAB\n",
         {QStringLiteral(u"Zoë")},
         {QStringLiteral(u"ZOË")}},
        {"no line end after the last line", "# x\nalice", {"alice"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NeverList list = NeverList::Parse(c.content);
        EXPECT_EQ(list.Partners(), c.partners);
        // The spellings go in as given: " bob " finds the "Bob" of the file, so a lookup ignores
        // spaces around the id as well as its case.
        for (const QString& id : c.partners + c.alsoMatching)
            EXPECT_TRUE(list.Contains(id)) << id.toStdString();
        EXPECT_FALSE(list.Contains(QStringLiteral("dave")));
        // Taken from the second case's first line: a comment kept as an id would be found here.
        EXPECT_FALSE(list.Contains(QStringLiteral("# nobody yet")));
        // Every line as it was, byte for byte; a last line gets its line end.
        const QByteArray written = list.Bytes();
        // The || binds before the ?:, so content that is empty or ends in \n is expected back
        // untouched, byte order mark and CR LF included. "# x\nalice" comes back as "#
        // x\nalice\n".
        EXPECT_EQ(written, c.content.endsWith('\n') || c.content.isEmpty() ? c.content : c.content + "\n");
    }
}

// An added line takes the line end the content already uses: LF after "# x\nbob", whose last line
// is ended first, and CR LF after "bob\r\n". Empty content has none to follow and gets CR LF.
TEST(NeverList, AnEditKeepsEveryOtherLineAndTheFilesLineEnds) {
    using Change = NeverList::Change;
    struct Case {
        const char* name;
        QByteArray content;
        bool add;
        QString id;
        // CannotStore is for an id that one line cannot hold: "a\nb" would read back as two ids,
        // and # starts a comment.
        Change change;
        // Equal to content for Unchanged and CannotStore: an edit that does nothing leaves the
        // bytes alone.
        QByteArray after;
    };
    const Case cases[] = {
        {"add to a new file: CR LF, as the program's files", "", true, "alice", Change::Done, "alice\r\n"},
        {"add after comments, LF kept", "# rated never\n\nbob\n", true, "alice", Change::Done,
         "# rated never\n\nbob\nalice\n"},
        {"add, CR LF kept", "# x\r\nbob\r\n", true, "alice", Change::Done, "# x\r\nbob\r\nalice\r\n"},
        {"add after a last line without its end", "# x\nbob", true, "alice", Change::Done,
         "# x\nbob\nalice\n"},
        {"add, listed already in another case", "bob # chargeback\n", true, "BOB", Change::Unchanged,
         "bob # chargeback\n"},
        {"add trims the id", "", true, "  alice ", Change::Done, "alice\r\n"},
        {"add refuses a #", "", true, "a#b", Change::CannotStore, ""},
        {"add refuses a blank id", "", true, "  ", Change::CannotStore, ""},
        {"add refuses a line break", "", true, "a\nb", Change::CannotStore, ""},
        {"remove every line naming it, comments stay", "# keep\nbob # chargeback\n\nBob\ncarol\n", false,
         "BOB", Change::Done, "# keep\n\ncarol\n"},
        {"remove, not listed", "bob\n", false, "alice", Change::Unchanged, "bob\n"},
        {"remove never touches a comment naming it", "# bob\nbob\n", false, "bob", Change::Done, "# bob\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NeverList list = NeverList::Parse(c.content);
        // The edit works on the list in place, so it has to come before Bytes. Removing "BOB"
        // drops both "bob # chargeback" and "Bob", the remark going with its line, while the blank
        // line between them stays.
        EXPECT_EQ(c.add ? list.Add(c.id) : list.Remove(c.id), c.change);
        EXPECT_EQ(list.Bytes(), c.after);
        // After Done the list agrees with the edit: listed after an add, gone after a remove. A
        // refused add has add true with nothing stored, so this comparison would not fit it.
        if (c.change == Change::Done) {
            EXPECT_EQ(list.Contains(c.id), c.add);
        }
    }
}

TEST(NeverList, TheFileIsReadAfreshForAnEditAndReplacedOnlyWhenItChanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kNeverFile);
    // Starts as Unchanged, so the Done expected after the first edit can only have come from the
    // call.
    NeverList::Change change = NeverList::Change::Unchanged;
    NeverList after;
    QString error;

    // No file is an empty list; the first edit makes it.
    const std::optional<NeverList> none = ReadNeverFile(path, &error);
    // No value means the read failed, as for the folder below; a missing file gives a value that
    // holds an empty list. The assert also guards the dereference that follows.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsEmpty());
    ASSERT_TRUE(EditNeverFile(path, QStringLiteral("alice"), true, &change, &after, &error))
        << error.toStdString();
    EXPECT_EQ(change, NeverList::Change::Done);

    // A hand edit since is kept by the next edit.
    {
        // The inner scope closes the file, which writes out its buffered bytes before the next
        // edit reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("# bob asked not to be rated\r\nbob\r\n");
    }
    ASSERT_TRUE(EditNeverFile(path, QStringLiteral("alice"), false, &change, &after, &error));
    EXPECT_EQ(after.Partners(), QStringList{QStringLiteral("bob")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Opened without text mode, so CR LF is compared as stored. Just alice's line is gone; an edit
    // made from the list as it was before the append would have lost bob.
    EXPECT_EQ(file.readAll(), "# bob asked not to be rated\r\nbob\r\n");
    file.close();

    // A folder where the file should be cannot be read: nothing is changed, and the reason comes back.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(ReadNeverFile(folder, &error));
    EXPECT_FALSE(EditNeverFile(folder, QStringLiteral("bob"), true, &change, &after, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(NeverList, TheTransactionsKnowTheirPartnersOnItWhateverTheCase) {
    TransactionList transactions;
    std::vector<TransactionRow> rows(3);
    rows[0].userId = QStringLiteral("Alice");
    rows[1].userId = QStringLiteral("bob");
    rows[2].userId = QStringLiteral("ALICE");
    transactions.Append(std::move(rows));
    int changed = 0;
    // Connected after Append, so the rows' arrival is not counted.
    QObject::connect(&transactions, &QAbstractItemModel::dataChanged, [&changed] { ++changed; });
    transactions.SetNeverList(NeverList::Parse("alice\n"));
    EXPECT_EQ(changed, 1); // every row drawn afresh at once
    for (const int row : {0, 2}) {
        EXPECT_TRUE(transactions.RowNeverListed(row));
        const QModelIndex cell = transactions.index(row, kColumnTitle);
        EXPECT_TRUE(cell.data(TransactionList::kNeverListedRole).toBool());
        EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("never list")));
    }
    EXPECT_FALSE(transactions.RowNeverListed(1));
    // An invalid value rather than an empty string: a row not on the list has no tooltip at all.
    EXPECT_FALSE(transactions.index(1, 0).data(Qt::ToolTipRole).isValid());
    // The rows not yet left are worth a run while one of them is not on the list.
    EXPECT_TRUE(transactions.AnyNotYetLeftToPost());
    // "BOB" covers the row spelt "bob", the one that "alice" alone left open, so now all three
    // rows are listed.
    transactions.SetNeverList(NeverList::Parse("alice\nBOB\n"));
    EXPECT_FALSE(transactions.AnyNotYetLeftToPost());
    // A new list replaces the old one instead of adding to it: row 0 loses its mark and there are
    // rows to post again.
    transactions.SetNeverList(NeverList());
    EXPECT_FALSE(transactions.RowNeverListed(0));
    EXPECT_TRUE(transactions.AnyNotYetLeftToPost());
}

} // namespace

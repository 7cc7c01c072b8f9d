// The comment list editor "Feedbacks": what it shows from the file, its four actions and the prompts,
// and the file it leaves behind whichever way it is closed.
#include "ScriptedDesktop.h"
#include "core/Settings.h"
#include "window/HoverButtons.h"
#include "window/frmFB.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace tolvam;
using tolvam::testing::ScriptedDesktop;

namespace {

using Answers = std::deque<std::optional<QString>>;

// Runs a test against its own temporary folder: settings points the editor at that folder and
// desktop stands in for the user. Tests queue replies in desktop.promptAnswers before an action,
// then read desktop.prompts, promptDefaults and boxes for what was asked and reported. GoogleTest
// builds the fixture anew for each TEST_F, but cases looped inside one test share it and have to
// reset it themselves.
class CommentEditor : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no editor is built unless
    // HoverButtons::Load succeeded and dataDirectory points at the temporary folder.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(HoverButtons::Load(&error)) << error.toStdString();
        settings.dataDirectory = dir.path();
    }

    QString FilePath() const { return settings.FilePath(QStringLiteral("fb.txt")); }
    // Truncating lets a looped case replace what the case before it left. The QFile closes as the
    // helper returns, so the bytes are on hand for an editor built next. ASSERT_TRUE leaves only
    // this helper; a caller that must stop too has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void WriteFile(const QByteArray& content) {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Opened without text mode, so CR LF is compared byte for byte on any platform. The marker
    // keeps a file that cannot be opened apart from one that is empty.
    QByteArray FileContent() const {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Reads the widget, not the file, so it shows the state before anything is saved.
    static QStringList Entries(const frmFB& editor) {
        QStringList entries;
        for (int i = 0; i < editor.lstFB->count(); ++i)
            entries << editor.lstFB->item(i)->text();
        return entries;
    }
    // Rows count from 0: in "A~B~C", row 1 is "B".
    static void Select(frmFB& editor, int row) { editor.lstFB->setCurrentRow(row); }
    // The editor opens with the first comment selected; these cases need none.
    static void Unselect(frmFB& editor) { editor.lstFB->setCurrentRow(-1); }

    // Declared first and so destroyed last; the folder and what is left in it are removed with it.
    QTemporaryDir dir;
    Settings settings;
    ScriptedDesktop desktop;
};

// The ways a case can leave the window. A new value also needs its branch in the switch that
// closes the editor, or the window stays open and the visibility check fails.
enum class Closing { Ok, CloseBox, Escape };

// Each row of the table is a whole session: write the file, open the editor, act, compare prompts
// and entries, close, compare the file.
TEST_F(CommentEditor, EditsTheListAndSavesItOnEveryClose) {
    struct Case {
        const char* name;
        QByteArray file;
        // One reply for each prompt, taken in order: std::nullopt cancels the prompt, while an
        // empty QString accepts it with nothing typed. The cases expect both to leave the list
        // unchanged.
        Answers answers;
        std::function<void(frmFB&)> act;
        QStringList prompts; // the prompt texts asked, in order
        QStringList shown;   // the entries after the actions
        QByteArray saved;    // the file after closing
        // Kept last and given a default, so that only the cases about another way of closing have
        // to name it.
        Closing closing = Closing::Ok;
    };
    const auto add = [](frmFB& e) { e.cmdAdd_Click(); };
    // Picks the middle of three entries, so an edit that moved the entry or touched a neighbour
    // would show in the expected order.
    const auto editSecond = [](frmFB& e) {
        Select(e, 1);
        e.cmdEdit_Click();
    };
    const QString addPrompt = QStringLiteral("Add feedback:");
    const QString editPrompt = QStringLiteral("Edit feedback:");
    // The tilde separates entries and only the file's last line counts: "old~lines" followed by
    // "A~B~C" opens as three entries, and saving leaves that one line alone. An answer is neither
    // trimmed nor escaped, so " x~y " is a single entry in the open list and reaches the file with
    // its spaces and its tilde.
    const Case cases[] = {
        {"opening shows the last line, nothing changed",
         "old~lines\r\nA~B~C\r\n",
         {},
         [](frmFB&) {},
         {},
         {"A", "B", "C"},
         "A~B~C\r\n"},
        {"add appends",
         "A~B\r\n",
         {QStringLiteral("Very fast shipping")},
         add,
         {addPrompt},
         {"A", "B", "Very fast shipping"},
         "A~B~Very fast shipping\r\n"},
        {"add to an empty list",
         "\r\n",
         {QStringLiteral("Very fast shipping")},
         add,
         {addPrompt},
         {"Very fast shipping"},
         "Very fast shipping\r\n"},
        {"add cancelled", "A\r\n", {std::nullopt}, add, {addPrompt}, {"A"}, "A\r\n"},
        {"add with an empty answer", "A\r\n", {QString()}, add, {addPrompt}, {"A"}, "A\r\n"},
        {"add takes the answer as typed",
         "A\r\n",
         {QStringLiteral(" x~y ")},
         add,
         {addPrompt},
         {"A", " x~y "},
         "A~ x~y \r\n"},
        {"edit replaces in place",
         "A~B~C\r\n",
         {QStringLiteral("b2")},
         editSecond,
         {editPrompt},
         {"A", "b2", "C"},
         "A~b2~C\r\n"},
        {"edit with an empty answer keeps the text",
         "A~B~C\r\n",
         {QString()},
         editSecond,
         {editPrompt},
         {"A", "B", "C"},
         "A~B~C\r\n"},
        {"edit cancelled keeps the text",
         "A~B~C\r\n",
         {std::nullopt},
         editSecond,
         {editPrompt},
         {"A", "B", "C"},
         "A~B~C\r\n"},
        {"edit without a selection asks nothing",
         "A~B\r\n",
         {QStringLiteral("x")},
         [](frmFB& e) {
             // The editor selects a row by itself on opening, so the selection has to be taken
             // away first. The queued "x" is there to be left over: a prompt opened by mistake
             // would use it and change an entry.
             Unselect(e);
             e.cmdEdit_Click();
         },
         {},
         {"A", "B"},
         "A~B\r\n"},
        {"a double-click edits",
         "A~B~C\r\n",
         {QStringLiteral("c2")},
         [](frmFB& e) {
             // The row is selected as well as passed with the signal, as a real double-click would
             // do. Emitting the signal directly avoids depending on where the item is drawn.
             Select(e, 2);
             emit e.lstFB->itemDoubleClicked(e.lstFB->item(2));
         },
         {editPrompt},
         {"A", "B", "c2"},
         "A~B~c2\r\n"},
        {"delete removes without asking",
         "A~B~C\r\n",
         {},
         [](frmFB& e) {
             Select(e, 0);
             e.cmdDelete_Click();
         },
         {},
         {"B", "C"},
         "B~C\r\n"},
        {"delete without a selection does nothing",
         "A~B\r\n",
         {},
         [](frmFB& e) {
             Unselect(e);
             e.cmdDelete_Click();
         },
         {},
         {"A", "B"},
         "A~B\r\n"},
        {"deleting every entry writes an empty line",
         "A~B\r\n",
         {},
         [](frmFB& e) {
             // Starts from the last row on purpose: once "B" is gone nothing can move up into its
             // place, so the selection has to go to "A" for the second click to find an entry.
             Select(e, 1);
             e.cmdDelete_Click();
             e.cmdDelete_Click(); // the remaining entry is selected in its turn
         },
         {},
         {},
         "\r\n"},
        {"the close box saves as OK does",
         "A\r\n",
         {QStringLiteral("B")},
         add,
         {addPrompt},
         {"A", "B"},
         "A~B\r\n",
         Closing::CloseBox},
        {"Escape saves as OK does",
         "A\r\n",
         {QStringLiteral("B")},
         add,
         {addPrompt},
         {"A", "B"},
         "A~B\r\n",
         Closing::Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file);
        // The desktop outlives the case, so prompts recorded earlier would otherwise be compared
        // again. Answers need no clearing because the assignment replaces any left over.
        desktop.prompts.clear();
        desktop.promptAnswers = c.answers;
        // Built only after WriteFile, since the constructor is what reads the list.
        frmFB editor(desktop, settings);
        editor.show();
        c.act(editor);
        EXPECT_EQ(desktop.prompts, c.prompts);
        EXPECT_EQ(Entries(editor), c.shown);
        // Each branch has to end in the same state: window hidden and list saved. The file is
        // compared while the editor object still exists, so the saving has to happen on closing
        // and cannot be left to the destructor.
        switch (c.closing) {
        case Closing::Ok:
            editor.cmdOK_Click();
            break;
        case Closing::CloseBox:
            editor.close();
            break;
        case Closing::Escape:
            QTest::keyClick(&editor, Qt::Key_Escape);
            break;
        }
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(FileContent(), c.saved);
        // Boxes are not cleared between cases, so a single unexpected box fails its own case and
        // those after it; the first trace printed is the one to look at.
        EXPECT_TRUE(desktop.boxes.empty());
    }
}

// Ready for the keyboard: the first comment selected and the focus in the list; Alt+A, Alt+E, Alt+D
// and the Delete key act as the buttons do on the selected comment.
TEST_F(CommentEditor, TheKeyboardWorksTheList) {
    WriteFile("A~B~C\r\n");
    // Two answers for four actions: the edit takes "b2", the add takes "D", and the two deletions
    // in between must take none.
    desktop.promptAnswers = {QStringLiteral("b2"), QStringLiteral("D")};
    frmFB editor(desktop, settings);
    editor.show();
    // No widget has the application's focus until its window is active, so the focus checks below
    // would fail for the wrong reason without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_EQ(QApplication::focusWidget(), editor.lstFB);
    EXPECT_EQ(editor.lstFB->currentRow(), 0);
    EXPECT_TRUE(editor.lstFB->item(0)->isSelected());

    // Moves from "A" to "B". The keys that follow go to the list and not to the buttons, which
    // shows that the shortcuts work while the list has the focus.
    QTest::keyClick(editor.lstFB, Qt::Key_Down);
    QTest::keyClick(editor.lstFB, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(Entries(editor), (QStringList{"A", "b2", "C"}));
    QTest::keyClick(editor.lstFB, Qt::Key_Delete);
    EXPECT_EQ(Entries(editor), (QStringList{"A", "C"}));
    QTest::keyClick(editor.lstFB, Qt::Key_D, Qt::AltModifier); // "C" took the deleted one's place
    EXPECT_EQ(Entries(editor), QStringList{"A"});
    QTest::keyClick(editor.lstFB, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Entries(editor), (QStringList{"A", "D"}));
    // Checked after all four actions, so it also proves that neither the Delete key nor Alt+D
    // asked anything.
    EXPECT_EQ(desktop.prompts, (QStringList{"Edit feedback:", "Add feedback:"}));
    // The shortcuts are named in the buttons' tooltips.
    EXPECT_EQ(editor.cmdAdd->toolTip(), QStringLiteral("Add (Alt+A)"));
    EXPECT_EQ(editor.cmdEdit->toolTip(), QStringLiteral("Edit (Alt+E)"));
    EXPECT_EQ(editor.cmdDelete->toolTip(), QStringLiteral("Delete (Alt+D)"));
    // Return is meant to press OK, so the button needs the focus first; until now it was in the
    // list.
    editor.cmdOK->setFocus();
    QTest::keyClick(editor.cmdOK, Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(FileContent(), QByteArray("A~D\r\n"));
}

TEST_F(CommentEditor, TheNextOpeningReadsTheFileAgain) {
    WriteFile("A~B\r\n");
    {
        // The inner scope destroys the first editor before the second is built, so the second can
        // know of the deletion only through the file.
        frmFB editor(desktop, settings);
        editor.show();
        Select(editor, 0);
        editor.cmdDelete_Click();
        editor.cmdOK_Click();
    }
    frmFB again(desktop, settings);
    // The second editor is never shown: its list has to be filled by construction alone.
    EXPECT_EQ(Entries(again), QStringList{QStringLiteral("B")});
}

TEST_F(CommentEditor, AMissingFileIsAnEmptyListAndIsCreatedOnClose) {
    frmFB editor(desktop, settings);
    EXPECT_EQ(editor.lstFB->count(), 0);
    // A missing file is an ordinary start and raises no box, unlike a file that exists but cannot
    // be read.
    EXPECT_TRUE(desktop.boxes.empty());
    editor.show();
    editor.cmdOK_Click();
    // An empty list is still saved as one blank line, the same bytes as after deleting every
    // entry.
    EXPECT_EQ(FileContent(), QByteArray("\r\n"));
}

TEST_F(CommentEditor, AFileThatCannotBeWrittenGivesAWarningNamingItAndTheWindowStillCloses) {
    // A folder in the file's place: it can be neither read as a list nor replaced.
    ASSERT_TRUE(QDir().mkdir(FilePath()));
    frmFB editor(desktop, settings);
    editor.show();
    // Fatal, because the next lines index boxes[0], which must not be touched when no box was
    // recorded.
    ASSERT_EQ(desktop.boxes.size(), 1u);
    // Only the beginning is compared, since the reason after the colon comes from the system and
    // differs between platforms.
    EXPECT_TRUE(desktop.boxes[0].text.startsWith(
        QStringLiteral("The comment list could not be read from %1: ").arg(FilePath())))
        << desktop.boxes[0].text.toStdString();
    EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::Exclamation);

    // A list that could not be read is written only once the user has changed it.
    desktop.promptAnswers = {QStringLiteral("New one")};
    // The addition marks the list as changed, so closing tries to save and meets the folder; this
    // gives the second box.
    editor.cmdAdd_Click();
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    ASSERT_EQ(desktop.boxes.size(), 2u);
    const QString warning = desktop.boxes[1].text;
    const QString start = QStringLiteral("The comment list could not be saved in %1: ").arg(FilePath());
    EXPECT_TRUE(warning.startsWith(start)) << warning.toStdString();
    EXPECT_GT(warning.size(), start.size()) << "the system's reason follows the file name";
}

// Crosses two kinds of unreadable path with a changed and an unchanged list. The write-only file
// is the telling one: saving to it would succeed, so only the editor's own restraint keeps the old
// comments when nothing was changed.
TEST_F(CommentEditor, AListThatCouldNotBeReadIsLeftAsItIsUnlessTheUserChangesIt) {
    enum class Unreadable { WriteOnlyFile, Folder };
    for (const Unreadable kind : {Unreadable::WriteOnlyFile, Unreadable::Folder}) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (kind == Unreadable::Folder ? "a folder" : "mode 0200")
                                              << (changed ? ", changed" : ", unchanged"));
            // Clears away the round before, whichever kind it was. Access is restored first, then
            // remove deals with a file and rmdir with an empty folder; the call that does not
            // apply simply fails, and so do all three in the first round.
            QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(FilePath());
            QDir().rmdir(FilePath());
            desktop.boxes.clear();
            if (kind == Unreadable::Folder) {
                ASSERT_TRUE(QDir().mkdir(FilePath()));
            } else {
                // A failed ASSERT inside WriteFile returns only from the helper, so the wrapper is
                // needed to end the test here.
                ASSERT_NO_FATAL_FAILURE(WriteFile("Kept~As written\r\n"));
                ASSERT_TRUE(QFile::setPermissions(FilePath(), QFile::WriteOwner));
                // The superuser reads it all the same: the case says nothing then.
                if (QFile(FilePath()).open(QIODevice::ReadOnly))
                    continue;
            }
            {
                // The scope ends the editor before access is restored and the result examined.
                frmFB editor(desktop, settings);
                editor.show();
                ASSERT_EQ(desktop.boxes.size(), 1u);
                EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("The file was left as it is")))
                    << desktop.boxes[0].text.toStdString();
                // The list is empty although the file holds two comments, which is why saving it
                // unasked would lose them.
                EXPECT_EQ(editor.lstFB->count(), 0);
                if (changed) {
                    desktop.promptAnswers = {QStringLiteral("New one")};
                    editor.cmdAdd_Click();
                }
                editor.cmdOK_Click();
            }
            // Without read access FileContent would return its "<missing>" marker whatever the
            // file holds.
            QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner);
            if (kind == Unreadable::Folder) {
                EXPECT_TRUE(QFileInfo(FilePath()).isDir());
                // Changed, the list is saved, which a folder in the file's place refuses.
                EXPECT_EQ(desktop.boxes.size(), changed ? 2u : 1u);
            } else {
                // A changed list replaces the whole file: "New one" stands alone and the two
                // unread comments are gone.
                EXPECT_EQ(FileContent(),
                          changed ? QByteArray("New one\r\n") : QByteArray("Kept~As written\r\n"));
                // Writing was allowed all along, so the box from opening remains the only one.
                EXPECT_EQ(desktop.boxes.size(), 1u);
            }
        }
    }
}

TEST_F(CommentEditor, ACommentTheFileCannotStoreIsRefusedWithAWarning) {
    WriteFile("A\r\n");
    frmFB editor(desktop, settings);
    editor.show();
    // Each refused answer opens its prompt again (ARefusedAddOrEdit...): cancelled here.
    desktop.promptAnswers = {QStringLiteral("Nice \u2713"), std::nullopt, QStringLiteral("Fine \U0001F600"),
                             std::nullopt};
    // Each click uses two answers, the refused text and then the cancellation of the prompt that
    // opens again. Add takes the first pair, Edit the second.
    editor.cmdAdd_Click();
    Select(editor, 0);
    editor.cmdEdit_Click();
    EXPECT_EQ(Entries(editor), QStringList{QStringLiteral("A")});
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[0].text,
              QStringLiteral("The comment holds \"\u2713\", which the comment list cannot "
                             "store. Nothing was changed."));
    // This character takes two UTF-16 units; finding both together shows that the warning names it
    // whole and not one half of it.
    EXPECT_TRUE(desktop.boxes[1].text.contains(QStringLiteral("\U0001F600")));
    editor.cmdOK_Click();
    EXPECT_EQ(FileContent(), QByteArray("A\r\n"));
}

// Add and Edit refuse a comment whose braces are wrong, naming the piece; entries of the file with
// wrong braces (never drawn) are named when the editor opens, where they can be mended.
TEST_F(CommentEditor, ACommentWithWrongBracesIsRefusedAndTheFilesOwnAreNamedOnOpening) {
    WriteFile("Thanks {partner}!~Thanks {Partner}\r\n");
    frmFB editor(desktop, settings);
    editor.show();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    // The line break in the expected text puts the entry at the end of a line of its own in the
    // message.
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("Thanks {Partner}\n")))
        << desktop.boxes[0].text.toStdString();
    EXPECT_FALSE(desktop.boxes[0].text.contains(QStringLiteral("Thanks {partner}!")));
    // Drops the box from opening, so that indexes 0 and 1 below mean the two refusals.
    desktop.boxes.clear();
    // In order: the first Add is refused and cancelled, the second Add is accepted, and the Edit
    // is refused and cancelled. "{{ok}}" passes because doubled braces stand for literal ones.
    desktop.promptAnswers = {QStringLiteral("Smile :-}"), std::nullopt, QStringLiteral("For {item}: {{ok}}"),
                             QStringLiteral("Thanks {naem}"), std::nullopt};
    editor.cmdAdd_Click();
    editor.cmdAdd_Click();
    Select(editor, 1);
    editor.cmdEdit_Click();
    EXPECT_EQ(Entries(editor),
              (QStringList{QStringLiteral("Thanks {partner}!"), QStringLiteral("Thanks {Partner}"),
                           QStringLiteral("For {item}: {{ok}}")}));
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_TRUE(desktop.boxes[0].text.contains(QStringLiteral("\"}\"")))
        << desktop.boxes[0].text.toStdString();
    EXPECT_TRUE(desktop.boxes[1].text.contains(QStringLiteral("{naem}")));
    editor.cmdOK_Click();
    // The faulty entry is saved back unchanged: it is reported on opening, but neither dropped nor
    // corrected.
    EXPECT_EQ(FileContent(), QByteArray("Thanks {partner}!~Thanks {Partner}~For {item}: {{ok}}\r\n"));
}

// A refused Add or Edit opens its prompt again, once the warning is closed, with the text as typed.
TEST_F(CommentEditor, ARefusedAddOrEditOpensItsPromptAgainWithTheTextAsTyped) {
    WriteFile("A\r\n");
    frmFB editor(desktop, settings);
    editor.show();
    // Add takes the first two answers and Edit the last two; in each pair the first is refused and
    // the second accepted.
    desktop.promptAnswers = {QStringLiteral("Thanks {naem}"), QStringLiteral("Thanks {partner}"),
                             QStringLiteral("A \u2713"), QStringLiteral("A+")};
    editor.cmdAdd_Click();
    Select(editor, 0);
    editor.cmdEdit_Click();
    // One default for each prompt opened: Add starts empty and Edit with the entry's text "A", and
    // after a refusal each starts with what was just typed.
    EXPECT_EQ(desktop.promptDefaults, (QStringList{QString(), QStringLiteral("Thanks {naem}"),
                                                   QStringLiteral("A"), QStringLiteral("A \u2713")}));
    EXPECT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(Entries(editor), (QStringList{QStringLiteral("A+"), QStringLiteral("Thanks {partner}")}));
}

} // namespace

// Where the saved password goes and comes from, against a scripted keyring: the order of keyring and
// file, the move of an old file, the fall back when no keyring answers, and the waits' limits.
#include "signin/PasswordKeeper.h"
#include "ScriptedKeyring.h"
#include "core/Settings.h"
#include "signin/SavedPassword.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tolvam;
using tolvam::testing::ScriptedKeyring;
using Answer = PasswordStore::Answer;
using namespace std::chrono_literals;

namespace {

const QString kSavedInFile = QStringLiteral("Password saved in a file, since no keyring answered.");
const QString kKeyringSilent = QStringLiteral("The keyring did not answer within 5 seconds.");

// Tests run the keeper against a scripted keyring and a real file. The folder and settings last
// for the whole test while Make replaces keeper and keyring, so a file written before Make is what
// the new keeper finds.
class PasswordKeeping : public ::testing::Test {
protected:
    void SetUp() override { settings.dataDirectory = dir.path(); }

    // A keeper over a fresh scripted keyring, waiting for it at most `wait`.
    void Make(std::chrono::milliseconds wait = 300ms) {
        // The old keeper goes first, and with it the scripted keyring it owns. The raw pointer is
        // taken before the move, so that the test can still script the new keyring.
        keeper.reset();
        auto owned = std::make_unique<ScriptedKeyring>();
        keyring = owned.get();
        keeper = std::make_unique<PasswordKeeper>(
            settings, std::move(owned),
            PasswordKeeper::Notices{[this](const QString& text) { statuses << text; },
                                    [this](const QString& text) { problems << text; }});
        keeper->keyringWait = wait;
        // Each row of a table starts with empty lists, so its counts hold only its own notices.
        statuses.clear();
        problems.clear();
    }

    QString Path() const { return SavedPassword::FilePath(settings); }
    bool FileExists() const { return QFile::exists(Path()); }
    QString InFile() const { return SavedPassword::LoadSaved(settings); }
    // Returns void because ASSERT_TRUE needs it; a failure leaves only this helper and not the
    // calling test.
    void WriteFile(const QString& password) {
        ASSERT_TRUE(SavedPassword::Save(Path(), password, settings.passwordFileKey, nullptr));
    }

    QTemporaryDir dir;
    Settings settings;
    // Owned by `keeper`, and valid only until the next Make.
    ScriptedKeyring* keyring = nullptr;
    std::unique_ptr<PasswordKeeper> keeper;
    QStringList statuses, problems;
};

} // namespace

TEST_F(PasswordKeeping, SavingMovesAnOldFileIntoTheKeyringOnlyOnceTheKeyringConfirmedTheWrite) {
    WriteFile(QStringLiteral("old"));
    // A wait far longer than the 100 ms below, so the fall back to the file cannot come in between
    // and overwrite "old".
    Make(5s);
    keyring->silent = true;
    keeper->Save(QStringLiteral("new"));
    QTest::qWait(100);
    EXPECT_EQ(InFile(), QStringLiteral("old")) << "the file stays while the keyring has not answered";

    keyring->Release();
    QTRY_VERIFY(!FileExists());
    EXPECT_EQ(keyring->entry, QStringLiteral("new"));
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(PasswordKeeping, WhenNoKeyringAnswersTheFileHoldsThePasswordAndTheStatusLineSaysSoOnce) {
    struct Case {
        const char* name;
        Answer answer;
        bool silent;
    };
    // The first two rows refuse, so the file is written on the answer. In the third the keyring
    // says nothing, and the file is written when the 300 ms run out.
    for (const Case& c : {Case{"no Secret Service", Answer::Unavailable, false},
                          Case{"unlock prompt dismissed", Answer::Locked, false},
                          Case{"no answer in time", Answer::Done, true}}) {
        SCOPED_TRACE(c.name);
        WriteFile(QStringLiteral("old"));
        Make();
        // Scripted after Make, which creates the keyring, and before Save, which calls it.
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        keeper->Save(QStringLiteral("abcdefgh"));
        QTRY_COMPARE(statuses, QStringList{kSavedInFile});
        // Today's file: the 24-byte ciphertext of an 8-character password and CR LF.
        EXPECT_EQ(QFile(Path()).size(), 26);
        EXPECT_EQ(InFile(), QStringLiteral("abcdefgh"));
        // Twice the wait is 600 ms. If the time limit still fired after an early refusal, a second
        // notice would show up here.
        QTest::qWait(2 * keeper->keyringWait.count());
        EXPECT_EQ(statuses.size(), 1);
        EXPECT_TRUE(problems.isEmpty());
        if (c.silent) {
            // A keyring that confirms the write after all takes over from the file.
            keyring->Release();
            QTRY_VERIFY(!FileExists());
            EXPECT_EQ(keyring->entry, QStringLiteral("abcdefgh"));
        }
    }
}

TEST_F(PasswordKeeping, StartUpReadsTheKeyringFirstThenTheFileAndWaitsAtMostTheLimit) {
    struct Case {
        const char* name;
        std::optional<QString> entry;
        Answer answer;
        bool silent;
        Settings::PasswordPlace place;
        const char* loaded;
        const char* status;
    };
    // The trailing underscore keeps the fixture's `keyring` visible.
    const auto keyring_ = Settings::PasswordPlace::Keyring;
    const auto file = Settings::PasswordPlace::File;
    // The keyring holds "k" and the file "f", so the loaded text tells where it came from. A
    // locked, missing or silent keyring gives "f" here, and only silence is worth a status
    // message.
    for (const Case& c : {
             Case{"in the keyring", QStringLiteral("k"), Answer::Done, false, keyring_, "k", nullptr},
             Case{"not in the keyring", std::nullopt, Answer::Done, false, keyring_, "f", nullptr},
             Case{"no keyring", QStringLiteral("k"), Answer::Unavailable, false, keyring_, "f", nullptr},
             Case{"locked keyring", QStringLiteral("k"), Answer::Locked, false, keyring_, "f", nullptr},
             Case{"silent keyring", QStringLiteral("k"), Answer::Done, true, keyring_, "f", "silent"},
             Case{"the file by setting", QStringLiteral("k"), Answer::Done, false, file, "f", nullptr},
         }) {
        SCOPED_TRACE(c.name);
        settings.passwordStore = c.place;
        WriteFile(QStringLiteral("f"));
        Make();
        keyring->entry = c.entry;
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(keeper->Load(), QString::fromLatin1(c.loaded));
        // The limit is 300 ms; the 2 seconds on top allow for a slow machine.
        EXPECT_LT(waited.elapsed(), keeper->keyringWait.count() + 2000);
        // The row's status text is only a flag; the message compared is the same for any row that
        // has one.
        EXPECT_EQ(statuses, c.status ? QStringList{kKeyringSilent} : QStringList{});
        EXPECT_EQ(keyring->calls, c.place == file ? QStringList{} : QStringList{QStringLiteral("Read")});
    }
}

TEST_F(PasswordKeeping, ForgettingRemovesTheKeyringEntryAndTheFile) {
    struct Case {
        const char* name;
        Answer answer;
        bool problem;
    };
    // With no keyring there is nothing to remove, so that is no problem. A locked one may still
    // hold the entry, and the user has to be told.
    for (const Case& c :
         {Case{"keyring answers", Answer::Done, false}, Case{"no keyring", Answer::Unavailable, false},
          Case{"keyring stays locked", Answer::Locked, true}}) {
        SCOPED_TRACE(c.name);
        WriteFile(QStringLiteral("f"));
        Make();
        keyring->entry = QStringLiteral("k");
        keyring->answer = c.answer;
        keeper->Forget();
        // Checked without waiting: the file goes at once, whatever the keyring answers later.
        EXPECT_FALSE(FileExists());
        QTRY_COMPARE(keyring->calls, QStringList{QStringLiteral("Remove")});
        // Gives the keyring's answer time to arrive, so that a late notice is counted too.
        QTest::qWait(50);
        if (c.answer == Answer::Done) {
            EXPECT_FALSE(keyring->entry);
        }
        // An ASSERT, because problems[0] below needs the entry to exist.
        ASSERT_EQ(problems.size(), c.problem ? 1 : 0);
        if (c.problem) {
            EXPECT_TRUE(problems[0].contains(QStringLiteral("the keyring"))) << problems[0].toStdString();
        }
    }
}

TEST_F(PasswordKeeping, TheFileSettingKeepsTodaysBehaviourAndNeverTouchesTheKeyring) {
    settings.passwordStore = Settings::PasswordPlace::File;
    Make();
    keeper->Save(QStringLiteral("abcd"));
    // 4 characters and 12 more bytes make 16, already whole blocks; CR LF makes 18.
    EXPECT_EQ(QFile(Path()).size(), 18) << "written at once";
    EXPECT_EQ(InFile(), QStringLiteral("abcd"));
    keeper->Forget();
    EXPECT_FALSE(FileExists());
    // Long enough for a delayed keyring call or fall back to show itself.
    QTest::qWait(2 * keeper->keyringWait.count());
    EXPECT_TRUE(keyring->calls.isEmpty());
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(PasswordKeeping, AForgetAfterASaveTheKeyringHasNotAnsweredLeavesNoFile) {
    Make();
    keyring->silent = true;
    keeper->Save(QStringLiteral("first"));
    keeper->Forget();
    // The save's fall back would be due after 300 ms. By 600 ms it has had its chance to bring
    // back the file that Forget removed.
    QTest::qWait(2 * keeper->keyringWait.count());
    EXPECT_FALSE(FileExists()) << "the silent save's fall back came after the forget";
    EXPECT_TRUE(statuses.isEmpty());
    keyring->Release();
    // The list is compared in order: the removal has to follow the write, or the late write would
    // leave "first" in the keyring.
    QTRY_COMPARE(keyring->calls, (QStringList{QStringLiteral("Write"), QStringLiteral("Remove")}));
    QTest::qWait(50);
    EXPECT_FALSE(keyring->entry);
    EXPECT_FALSE(FileExists());
}

TEST_F(PasswordKeeping, AnUnattendedLoadNeverWaitsForAnUnlockPrompt) {
    using Refusal = PasswordKeeper::Refusal;
    struct Case {
        const char* name;
        bool locked;
        Answer answer;
        bool silent;
        Refusal refusal;
        const char* password;
    };
    // In the three refused rows the file holds "f", yet the password comes back empty: unlike
    // Load, an unattended read does not fall back to the file when a keyring is there but locked
    // or silent. Only "no keyring" gives "f". The first two rows differ in when the lock is
    // noticed, by IsLocked or by the read itself.
    for (const Case& c :
         {Case{"locked, found without a prompt", true, Answer::Done, false, Refusal::Locked, ""},
          Case{"locked, found by the read", false, Answer::Locked, false, Refusal::Locked, ""},
          Case{"no answer in time", false, Answer::Done, true, Refusal::Silent, ""},
          Case{"in the keyring", false, Answer::Done, false, Refusal::None, "k"},
          Case{"no keyring", false, Answer::Unavailable, false, Refusal::None, "f"}}) {
        SCOPED_TRACE(c.name);
        WriteFile(QStringLiteral("f"));
        Make();
        keyring->entry = QStringLiteral("k");
        keyring->locked = c.locked;
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        QElapsedTimer waited;
        waited.start();
        const PasswordKeeper::Unattended read = keeper->LoadUnattended();
        EXPECT_LT(waited.elapsed(), keeper->keyringWait.count() + 2000);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(read.password, QString::fromLatin1(c.password));
        if (c.locked) {
            EXPECT_EQ(keyring->calls, QStringList{QStringLiteral("IsLocked")}) << "no read, so no prompt";
        }
    }
}

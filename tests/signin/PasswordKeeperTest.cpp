// Where the saved password goes and comes from, against a scripted keyring: the order of keyring and
// file, the move of an old file, the fall back when no keyring answers, and the waits' limits, the file
// and the keyring looked at after every wait has run out.
#include "signin/PasswordKeeper.h"
#include "Eventually.h"
#include "ScriptedKeyring.h"
#include "core/Remembered.h"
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
// The text names 5 seconds even where a test shortens keyringWait to 300 ms, so it is compared as
// a fixed string.
const QString kKeyringSilent = QStringLiteral("The keyring did not answer within 5 seconds.");

// Gives each test its own data folder, and so its own password file. Make builds the keeper under
// test, the scripted keyring decides how and when it answers, and the keeper's notices land in
// statuses and problems for the test to compare.
class PasswordKeeping : public ::testing::Test {
protected:
    void SetUp() override { settings.dataDirectory = dir.path(); }

    // A keeper over a fresh scripted keyring, waiting for it at most `wait`.
    void Make(std::chrono::milliseconds wait = 300ms) {
        keeper.reset();
        auto owned = std::make_unique<ScriptedKeyring>();
        // The keeper takes ownership below; this raw pointer lets a test steer the keyring and is
        // good only until the next Make destroys that keeper.
        keyring = owned.get();
        keeper = std::make_unique<PasswordKeeper>(
            settings, std::move(owned),
            PasswordKeeper::Notices{[this](const QString& text) { statuses << text; },
                                    [this](const QString& text) { problems << text; }});
        keeper->keyringWait = wait;
        // A table-driven test calls Make once a row, so notices from the row before must not count
        // in this one.
        statuses.clear();
        problems.clear();
    }

    QString Path() const { return SavedPassword::FilePath(settings); }
    bool FileExists() const { return QFile::exists(Path()); }
    QString InFile() const { return SavedPassword::LoadSaved(settings); }
    void WriteFile(const QString& password) {
        // A failed ASSERT here leaves only this helper; the calling test runs on, marked as
        // failed.
        ASSERT_TRUE(SavedPassword::Save(Path(), password, settings.passwordFileKey, nullptr));
    }

    // Load's passwords as they arrive.
    QStringList Loaded(const QString& userId = kUser) {
        // The callback can run long after this function has returned, so it shares the list with
        // loads. The returned copy holds just what arrived during the call itself.
        auto arrived = std::make_shared<QStringList>();
        keeper->Load(userId, [arrived](const QString& password) { *arrived << password; });
        loads.push_back(arrived);
        return *arrived;
    }

    static inline const QString kUser = QStringLiteral("demo");
    // One list for each call of Loaded, in call order. Make does not clear it, so a test that
    // loops looks at loads.back().
    std::vector<std::shared_ptr<QStringList>> loads;
    QTemporaryDir dir;
    Settings settings;
    ScriptedKeyring* keyring = nullptr;
    std::unique_ptr<PasswordKeeper> keeper;
    QStringList statuses, problems;
};

} // namespace

TEST_F(PasswordKeeping, SavingMovesAnOldFileIntoTheKeyringOnlyOnceTheKeyringConfirmedTheWrite) {
    WriteFile(QStringLiteral("old"));
    // A limit of 5 seconds keeps the fall back to the file far away from the 100 ms checked below.
    Make(5s);
    keyring->silent = true;
    keeper->Save(kUser, QStringLiteral("new"));
    QTest::qWait(100);
    EXPECT_EQ(InFile(), QStringLiteral("old")) << "the file stays while the keyring has not answered";

    keyring->Release();
    ASSERT_EVENTUALLY(!FileExists());
    EXPECT_EQ(keyring->entry, QStringLiteral("new"));
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(PasswordKeeping, EachSaveEndsInOnePlaceTheKeyringWhereOneIsThereTheFileOnlyWhereNone) {
    // inFile is what the file should hold once the waits are over: "old" means it was left alone,
    // "abcdefgh" that the new password went there, and an empty string that no password can be
    // read from it.
    struct Case {
        const char* name;
        Answer answer;
        bool silent;
        bool there; // the keyring answers a ping: its unlock prompt is open
        const char* inFile;
        bool savedInFileStatus;
        bool problem;
    };
    for (const Case& c : {
             // Two rows differ only in the ping. A silent keyring that does not answer it is given
             // up for the file; one that does may have its prompt open, so the old file stays and
             // nobody is told anything yet.
             Case{"the keyring takes it", Answer::Done, false, true, "", false, false},
             Case{"no Secret Service", Answer::Unavailable, false, false, "abcdefgh", true, false},
             Case{"unlock prompt dismissed", Answer::Locked, false, true, "old", false, true},
             Case{"stopped, answers nothing", Answer::Done, true, false, "abcdefgh", true, false},
             Case{"unlock prompt open", Answer::Done, true, true, "old", false, false},
         }) {
        SCOPED_TRACE(c.name);
        WriteFile(QStringLiteral("old"));
        Make();
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        keyring->there = c.there;
        keeper->Save(kUser, QStringLiteral("abcdefgh"));
        // Every wait has run out, more than once.
        QTest::qWait(4 * keeper->keyringWait.count());
        EXPECT_EQ(InFile(), QString::fromLatin1(c.inFile));
        // Picks the rows where the new password went to the file. "old" starts with another
        // letter, and for the empty string this reads its closing zero byte.
        if (*c.inFile == 'a') {
            // Today's file: the 24-byte ciphertext of an 8-character password and CR LF.
            EXPECT_EQ(QFile(Path()).size(), 26);
        }
        EXPECT_EQ(statuses, c.savedInFileStatus ? QStringList{kSavedInFile} : QStringList{});
        EXPECT_EQ(problems.size(), c.problem ? 1 : 0);
        if (c.answer == Answer::Done && !c.silent) {
            EXPECT_EQ(keyring->entry, QStringLiteral("abcdefgh"));
        }
        // Both silent rows have the answer Done, so Release lets the withheld write succeed. The
        // status count must not change: the move from file to keyring brings no second notice.
        if (c.silent) {
            // A keyring that confirms the write after all takes over from the file.
            keyring->Release();
            ASSERT_EVENTUALLY(!FileExists());
            EXPECT_EQ(keyring->entry, QStringLiteral("abcdefgh"));
            EXPECT_EQ(statuses.size(), c.savedInFileStatus ? 1 : 0);
        }
    }
}

// A keyring stopped for longer than its library waits: the library gives the write up, the keyring
// may still take it once it runs again. Awake, it is asked once more and alone keeps the password.
TEST_F(PasswordKeeping, AKeyringThatWakesAfterItsLibraryGaveUpTheWriteEndsUpTheOnlyPlace) {
    Make();
    keyring->silent = true;
    keyring->there = false;
    keeper->Save(kUser, QStringLiteral("abcdefgh"));
    // Four waits of 300 ms, 1200 ms in all, take the save well past its limit, and with the ping
    // unanswered the file gets the password.
    QTest::qWait(4 * keeper->keyringWait.count());
    EXPECT_EQ(InFile(), QStringLiteral("abcdefgh"));

    keyring->answer = Answer::Unavailable; // the library's own time-out, the keyring still stopped
    keyring->Release();
    QTest::qWait(4 * keeper->keyringWait.count());
    EXPECT_EQ(InFile(), QStringLiteral("abcdefgh")) << "while no keyring answers, the file keeps it";

    // The answer is changed before the ping, so that the keyring accepts the write as soon as it
    // is seen to be there. The test calls Save no second time: the keeper has to notice the
    // keyring and repeat the write by itself.
    keyring->answer = Answer::Done;
    keyring->there = true;
    ASSERT_EVENTUALLY(!FileExists());
    EXPECT_EQ(keyring->entry, QStringLiteral("abcdefgh"));
    // One write was given up and one repeated. Only the first fall back to the file was worth a
    // status text.
    EXPECT_EQ(keyring->calls.count(QStringLiteral("Write")), 2) << keyring->calls.join(" ").toStdString();
    EXPECT_EQ(statuses, QStringList{kSavedInFile});
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(PasswordKeeping, StartUpNeverWaitsAndThePasswordArrivesWhenTheKeyringAnswers) {
    // arrived lists the expected passwords in order, "k" from the keyring and "f" from the file.
    // {f, k} means the file's password stands in when the wait runs out and the keyring's follows
    // once it answers.
    struct Case {
        const char* name;
        std::optional<QString> entry;
        Answer answer;
        bool silent;
        bool there; // what the keyring tells when asked whether it is there
        Settings::PasswordPlace place;
        QStringList arrived;
        const char* status;
    };
    // The underscore keeps this from hiding the fixture's keyring pointer, which the loop needs.
    const auto keyring_ = Settings::PasswordPlace::Keyring;
    const auto file = Settings::PasswordPlace::File;
    const QString k = QStringLiteral("k"), f = QStringLiteral("f");
    for (const Case& c : {
             Case{"in the keyring", k, Answer::Done, false, true, keyring_, {k}, nullptr},
             Case{"not in the keyring", std::nullopt, Answer::Done, false, true, keyring_, {f}, nullptr},
             Case{"no keyring", k, Answer::Unavailable, false, true, keyring_, {f}, nullptr},
             Case{"locked keyring", k, Answer::Locked, false, true, keyring_, {f}, nullptr},
             Case{
                 "silent keyring, answering later", k, Answer::Done, true, false, keyring_, {f, k}, "silent"},
             // Its unlock prompt open: neither silent nor a reason for the file.
             Case{"keyring there, answering later", k, Answer::Done, true, true, keyring_, {k}, nullptr},
             Case{"the file by setting", k, Answer::Done, false, true, file, {f}, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        settings.passwordStore = c.place;
        // No user id is passed along with this file, yet a load for kUser is expected to find its
        // password.
        WriteFile(f);
        Make();
        keyring->entry = c.entry;
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        keyring->there = c.there;
        QElapsedTimer waited;
        waited.start();
        // This holds for the file setting as well: even a password that needs no keyring comes
        // through the event loop.
        EXPECT_TRUE(Loaded().isEmpty()) << "nothing arrives inside the call";
        EXPECT_LT(waited.elapsed(), 100);
        // 600 ms against a limit of 300 ms: the fall back to the file has happened before Release
        // lets the keyring answer.
        QTest::qWait(2 * keeper->keyringWait.count());
        if (c.silent)
            keyring->Release();
        ASSERT_EVENTUALLY_EQ(*loads.back(), c.arrived);
        EXPECT_EQ(statuses, c.status ? QStringList{kKeyringSilent} : QStringList{});
        // Besides its one read, a keyring slow to answer is only asked whether it is there.
        EXPECT_EQ(keyring->calls.count(QStringLiteral("Read")), c.place == file ? 0 : 1);
        // The calls without the pings: Read, Answers, Answers gives 3 - 2 = 1. Anything above 1
        // would be a further request, such as a write that moves the file's password into the
        // keyring during a mere load.
        EXPECT_EQ(keyring->calls.size() - keyring->calls.count(QStringLiteral("Answers")),
                  c.place == file ? 0 : 1)
            << keyring->calls.join(' ').toStdString();
    }
}

TEST_F(PasswordKeeping, EachUserIdHasItsOwnPasswordAndTheFileIsReadOnlyForTheOneThatSavedIt) {
    settings.passwordStore = Settings::PasswordPlace::File;
    Make();
    // Saved through the keeper and not with WriteFile, because the file has to be tied to the user
    // id "seller".
    keeper->Save(QStringLiteral("seller"), QStringLiteral("sellers"));
    Loaded(QStringLiteral("seller"));
    Loaded(QStringLiteral("other"));
    ASSERT_EVENTUALLY_EQ(*loads[0], QStringList{QStringLiteral("sellers")});
    // No event marks a password that does not come, so the event loop gets 50 ms in which a wrong
    // one could arrive.
    QTest::qWait(50);
    EXPECT_TRUE(loads[1]->isEmpty());
    EXPECT_TRUE(keeper->LoadUnattended(QStringLiteral("other")).password.isEmpty());
    EXPECT_EQ(keeper->LoadUnattended(QStringLiteral("seller")).password, QStringLiteral("sellers"));
    // Forgetting another user's password leaves this one's file.
    keeper->Forget(QStringLiteral("other"));
    EXPECT_TRUE(FileExists());

    settings.passwordStore = Settings::PasswordPlace::Keyring;
    Make();
    keyring->entry = QStringLiteral("k");
    Loaded(QStringLiteral("other"));
    // Waits until the keyring has been asked; before that, an empty list would prove nothing.
    ASSERT_EVENTUALLY_EQ(keyring->calls, QStringList{QStringLiteral("Read")});
    QTest::qWait(50);
    EXPECT_TRUE(loads.back()->isEmpty()) << "neither the keyring's entry of demo nor seller's file";
}

TEST_F(PasswordKeeping, ForgettingRemovesTheKeyringEntryAndTheFile) {
    // A missing keyring is no problem, as it holds nothing to forget. A locked one still has the
    // entry, so the user must hear of it.
    struct Case {
        const char* name;
        Answer answer;
        bool problem;
    };
    for (const Case& c :
         {Case{"keyring answers", Answer::Done, false}, Case{"no keyring", Answer::Unavailable, false},
          Case{"keyring stays locked", Answer::Locked, true}}) {
        SCOPED_TRACE(c.name);
        WriteFile(QStringLiteral("f"));
        Make();
        keyring->entry = QStringLiteral("k");
        keyring->answer = c.answer;
        keeper->Forget(kUser);
        // Checked before the event loop runs again: the file goes inside Forget, whatever the
        // keyring answers later.
        EXPECT_FALSE(FileExists());
        ASSERT_EVENTUALLY_EQ(keyring->calls, QStringList{QStringLiteral("Remove")});
        QTest::qWait(50);
        if (c.answer == Answer::Done) {
            EXPECT_FALSE(keyring->entry);
        }
        ASSERT_EQ(problems.size(), c.problem ? 1 : 0);
        if (c.problem) {
            EXPECT_TRUE(problems[0].contains(QStringLiteral("the keyring"))) << problems[0].toStdString();
        }
    }
}

TEST_F(PasswordKeeping, TheFileSettingKeepsTodaysBehaviourAndNeverTouchesTheKeyring) {
    settings.passwordStore = Settings::PasswordPlace::File;
    Make();
    keeper->Save(kUser, QStringLiteral("abcd"));
    // No event loop runs between Save and this line, so the write must happen inside the call.
    // Four characters make 18 bytes where eight make 26.
    EXPECT_EQ(QFile(Path()).size(), 18) << "written at once";
    EXPECT_EQ(InFile(), QStringLiteral("abcd"));
    keeper->Forget(kUser);
    EXPECT_FALSE(FileExists());
    // Gives a delayed call to the keyring time to show up in calls.
    QTest::qWait(2 * keeper->keyringWait.count());
    EXPECT_TRUE(keyring->calls.isEmpty());
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(PasswordKeeping, AForgetAfterASaveTheKeyringHasNotAnsweredLeavesNoFile) {
    Make();
    keyring->silent = true;
    keyring->there = false;
    keeper->Save(kUser, QStringLiteral("first"));
    keeper->Forget(kUser);
    QTest::qWait(2 * keeper->keyringWait.count());
    EXPECT_FALSE(FileExists()) << "the silent save's fall back came after the forget";
    EXPECT_TRUE(statuses.isEmpty());
    keyring->Release();
    // The order matters: with Remove first, the late write would leave "first" in the keyring
    // after the user had it forgotten.
    ASSERT_EVENTUALLY_EQ(keyring->calls, (QStringList{QStringLiteral("Write"), QStringLiteral("Remove")}));
    QTest::qWait(50);
    EXPECT_FALSE(keyring->entry);
    EXPECT_FALSE(FileExists());
}

TEST_F(PasswordKeeping, AnUnattendedLoadNeverWaitsForAnUnlockPrompt) {
    using Refusal = PasswordKeeper::Refusal;
    // locked is what the keyring tells without a prompt, answer is how a read ends, and file says
    // whether a file with "f" exists. Where file is true but password is empty, the keeper must
    // refuse and not fall back to "f", which may be older than the keyring's password.
    struct Case {
        const char* name;
        bool locked;
        Answer answer;
        bool silent;
        bool file;
        Refusal refusal;
        const char* password;
    };
    for (const Case& c :
         {Case{"locked, found without a prompt", true, Answer::Done, false, true, Refusal::Locked, ""},
          Case{"locked, found by the read", false, Answer::Locked, false, true, Refusal::Locked, ""},
          Case{"no answer in time", false, Answer::Done, true, true, Refusal::Silent, ""},
          Case{"in the keyring", false, Answer::Done, false, true, Refusal::None, "k"},
          Case{"no keyring", false, Answer::Unavailable, false, true, Refusal::None, "f"},
          Case{"no keyring, no file", false, Answer::Unavailable, false, false, Refusal::NoKeyring, ""}}) {
        SCOPED_TRACE(c.name);
        // The row before may have left its file, and the last row needs there to be none.
        QFile::remove(Path());
        if (c.file)
            WriteFile(QStringLiteral("f"));
        Make();
        keyring->entry = QStringLiteral("k");
        keyring->locked = c.locked;
        keyring->answer = c.answer;
        keyring->silent = c.silent;
        QElapsedTimer waited;
        waited.start();
        const PasswordKeeper::Unattended read = keeper->LoadUnattended(kUser);
        // Unlike Load, this call blocks until it has a result. The bound is the 300 ms limit plus
        // 2 seconds for a slow machine.
        EXPECT_LT(waited.elapsed(), keeper->keyringWait.count() + 2000);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(read.password, QString::fromLatin1(c.password));
        if (c.locked) {
            EXPECT_EQ(keyring->calls, QStringList{QStringLiteral("IsLocked")}) << "no read, so no prompt";
        }
    }
}

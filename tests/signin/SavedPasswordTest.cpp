/*
 * Checks the saved-password file in a temporary folder, from its exact size and permissions to
 * what is read back. FileContent and PasswordFrom convert between password and bytes, while Save
 * and Load do the same by way of the file. Round trips use one key; other tests plant missing,
 * damaged or oversized content. Trouble in reading shows as empty or meaningless text, and trouble
 * in writing as false with a message.
 */
#include "signin/SavedPassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tolvam;

namespace {

const QByteArray kKey = QByteArrayLiteral("#%z407&*Wq61958!k?x");

class SavedPasswordFile : public ::testing::Test {
protected:
    // Empty for a file that cannot be opened as well as for an empty one.
    QByteArray Content() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Puts raw bytes in place without Save, replacing what was there.
    void Write(const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("qlux.pwd"));
};

} // namespace

TEST_F(SavedPasswordFile, IsTheCiphertextPaddedToWholeBlocksThenCrLf) {
    struct Case {
        QString password;
        qint64 size;
    };
    // The size is the length plus 12, rounded up to a multiple of 8, plus 2. Empty: 12 becomes 16,
    // then 18. Eight characters: 20 becomes 24, then 26. The last has 27 characters: 39 becomes
    // 40, then 42, which also shows one byte per character, since UTF-8 would take 29 bytes and
    // end at 50.
    for (const Case& c :
         {Case{QString(), 18}, Case{QStringLiteral("abcd"), 18}, Case{QStringLiteral("abcdefgh"), 26},
          Case{QStringLiteral("p\u00e4ssw\u00f6rd with spaces & more"), 42}}) {
        SCOPED_TRACE(c.password.toStdString());
        ASSERT_TRUE(SavedPassword::Save(path, c.password, kKey, nullptr));
        EXPECT_EQ(QFile(path).size(), c.size);
        EXPECT_TRUE(Content().endsWith("\r\n"));
        EXPECT_EQ(SavedPassword::Load(path, kKey), c.password);
    }
}

TEST_F(SavedPasswordFile, CiphertextHoldingCrOrLfComesBackIntact) {
    // The ciphertext starts with random bytes: save until one of them holds CR or LF before its end.
    const QString password = QStringLiteral("secret12");
    int tries = 0;
    QByteArray content;
    // With 24 bytes of ciphertext, about one save in six holds a CR or LF, so the limit of 2000
    // only guards against an endless loop. The closing CR LF is cut off before looking, as it
    // would match every time.
    do {
        ASSERT_LT(++tries, 2000);
        ASSERT_TRUE(SavedPassword::Save(path, password, kKey, nullptr));
        content = Content();
    } while (!content.chopped(2).contains('\r') && !content.chopped(2).contains('\n'));
    EXPECT_EQ(SavedPassword::Load(path, kKey), password);
}

TEST_F(SavedPasswordFile, TwoSavesOfOnePasswordDifferAndBothReadBack) {
    const QByteArray first = SavedPassword::FileContent(QStringLiteral("hunter2"), kKey);
    const QByteArray second = SavedPassword::FileContent(QStringLiteral("hunter2"), kKey);
    // The random bytes at the start make the ciphertexts differ under the same key.
    EXPECT_NE(first, second);
    EXPECT_EQ(SavedPassword::PasswordFrom(first, kKey), QStringLiteral("hunter2"));
    EXPECT_EQ(SavedPassword::PasswordFrom(second, kKey), QStringLiteral("hunter2"));
}

// The format has no means of telling a wrong key, so the test asks only that the password does not
// come out.
TEST_F(SavedPasswordFile, AnotherKeyGivesMeaninglessTextAndNoError) {
    ASSERT_TRUE(SavedPassword::Save(path, QStringLiteral("hunter2"), kKey, nullptr));
    EXPECT_NE(SavedPassword::Load(path, QByteArrayLiteral("another key")), QStringLiteral("hunter2"));
}

TEST_F(SavedPasswordFile, MissingEmptyOrDamagedFilesGiveNoError) {
    EXPECT_EQ(SavedPassword::Load(path, kKey), QString());
    Write("");
    EXPECT_EQ(SavedPassword::Load(path, kKey), QString());
    Write("\r\n");
    EXPECT_EQ(SavedPassword::Load(path, kKey), QString());
    // Five bytes before CR LF are less than one 8-byte block.
    Write("short\r\n");
    SavedPassword::Load(path, kKey); // meaningless or empty, but no crash and no error
}

TEST_F(SavedPasswordFile, IsReplacedWholeAndReadableByItsOwnerOnly) {
    // The old content is longer than the new and readable by others, so leftover bytes or
    // inherited permissions would show below.
    Write(QByteArray(100, 'x'));
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ASSERT_TRUE(SavedPassword::Save(path, QStringLiteral("abcd"), kKey, nullptr));
    EXPECT_EQ(Content().size(), 18);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SavedPasswordFile, ForgetDeletesTheFileAndToleratesItsAbsence) {
    ASSERT_TRUE(SavedPassword::Save(path, QStringLiteral("abcd"), kKey, nullptr));
    EXPECT_TRUE(SavedPassword::Forget(path, nullptr));
    EXPECT_FALSE(QFile::exists(path));
    // A file that is already gone counts as forgotten.
    EXPECT_TRUE(SavedPassword::Forget(path, nullptr));
}

TEST_F(SavedPasswordFile, AFileThatCannotBeWrittenIsReportedNotThrown) {
    QString error;
    EXPECT_FALSE(SavedPassword::Save(dir.filePath(QStringLiteral("no-such-folder/qlux.pwd")),
                                     QStringLiteral("x"), kKey, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SavedPasswordFile, AFileOver4KiBIsNoSavedPasswordAndIsLeftAlone) {
    struct Case {
        const char* name;
        QByteArray content;
        bool read;
    };
    // A password of n bytes makes a file of n + 12 rounded up to whole blocks, plus CR LF.
    const QString largest(4076, QLatin1Char('a'));  // 4088 + 2 bytes
    const QString tooLarge(4084, QLatin1Char('a')); // 4096 + 2 bytes
    for (const Case& c : {Case{"largest that fits", SavedPassword::FileContent(largest, kKey), true},
                          Case{"two bytes over", SavedPassword::FileContent(tooLarge, kKey), false},
                          Case{"a megabyte of something else", QByteArray(1 << 20, 'x'), false}}) {
        SCOPED_TRACE(c.name);
        Write(c.content);
        EXPECT_EQ(SavedPassword::Load(path, kKey).isEmpty(), !c.read);
        // Load must neither delete nor shorten a file it refuses, which may belong to something
        // else.
        EXPECT_EQ(Content(), c.content);
    }
    // Confirms that the two passwords really lie on either side of the limit.
    EXPECT_EQ(SavedPassword::FileContent(largest, kKey).size(), 4090);
    EXPECT_EQ(SavedPassword::FileContent(tooLarge, kKey).size(), 4098);
}

// What the program keeps between runs ("remembered.ini"): the owner's alone, each site's origin as it
// is, and a file written the earlier way still read.
#include "core/Remembered.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tolvam;

namespace {

// Checks a store of remembered values through its getters and through the file it leaves on disk,
// permissions and raw text included. The fixture gives each test a temporary folder of its own.
// One test starts without a file, so that each setter in turn has to create it; the other plants
// an old one before the store is constructed on that folder.
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

class RememberedFile : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("remembered.ini")); }
    // A file that cannot be opened gives empty text, which would pass a check that something is
    // absent; the test therefore also looks for text that must be present.
    QByteArray Text() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Qt may report the current user's rights beside the owner's. They are masked out so that the
    // rest compares equal to kOwnerOnly; group and other bits stay visible.
    QFileDevice::Permissions Mode() const {
        return QFile::permissions(Path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    QTemporaryDir dir;
};

TEST_F(RememberedFile, IsWrittenForItsOwnerAloneWhicheverValueComesFirst) {
    const std::function<void(Remembered&)> writes[] = {
        [](Remembered& r) { r.SetLastUserId(QStringLiteral("seller")); },
        [](Remembered& r) { r.SetPasswordFileUser(QStringLiteral("seller")); },
        [](Remembered& r) { r.SetSiteCharset(QStringLiteral("http://127.0.0.1:8080"), "utf-8"); },
    };
    for (const auto& write : writes) {
        // Without this the second and third setters would find the file the first one made.
        QFile::remove(Path());
        Remembered remembered(dir.path());
        write(remembered);
        // The store is still alive here, so the setter itself must have put the file on disk, not
        // the destructor.
        ASSERT_TRUE(QFile::exists(Path()));
        EXPECT_EQ(Mode(), kOwnerOnly);
    }
}

TEST_F(RememberedFile, KeepsEachOriginAsItIsAndReadsTheEarlierEncodedKeys) {
    // As earlier versions wrote it: world-readable, the origins encoded twice.
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[charsets]\nhttp%253A%252F%252F127.0.0.1%253A33509=utf-8\n"
               "http%253A%252F%252F127.0.0.1%253A40000=iso-8859-2\n[signIn]\nlastUserId=seller\n");
    file.close();
    // Set explicitly, whatever the process's default mode, so that the owner-only mode found at
    // the end is a change the store made.
    ASSERT_TRUE(QFile::setPermissions(Path(), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QString first = QStringLiteral("http://127.0.0.1:33509");
    const QString second = QStringLiteral("http://127.0.0.1:40000");
    Remembered remembered(dir.path());
    EXPECT_EQ(remembered.SiteCharset(first), "utf-8");
    EXPECT_EQ(remembered.SiteCharset(QStringLiteral("HTTP://127.0.0.1:33509")), "utf-8");
    EXPECT_EQ(remembered.LastUserId(), QStringLiteral("seller"));

    remembered.SetSiteCharset(first, "windows-1252");
    remembered.SetSiteCharset(QStringLiteral("http://[::1]:8080"), "utf-8");
    EXPECT_EQ(remembered.SiteCharset(first), "windows-1252");
    EXPECT_EQ(remembered.SiteCharset(second), "iso-8859-2") << "an earlier site not declared since";
    EXPECT_EQ(remembered.SiteCharset(QStringLiteral("http://[::1]:8080")), "utf-8");
    EXPECT_EQ(remembered.SiteCharset(QStringLiteral("http://127.0.0.1:1")), QByteArray());
    EXPECT_EQ(remembered.LastUserId(), QStringLiteral("seller"));
    EXPECT_EQ(Mode(), kOwnerOnly);
    const QByteArray text = Text();
    // The origin now stands right of the equals sign, as a value, with its colons and slashes
    // unescaped.
    EXPECT_TRUE(text.contains("=http://127.0.0.1:33509\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("33509=")) << "the earlier key went: " << text.toStdString();
}

} // namespace

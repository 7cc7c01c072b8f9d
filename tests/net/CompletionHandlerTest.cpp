/*
 * Sends form posts through a real Transport to a loopback server and checks what
 * HandleStateChanged makes of the answers: the records in the cache file, the status messages, the
 * refusal flag and the login warning. Transport's StateChanged signal drives the handler, which
 * sets requestDone and so ends the wait in Post. The cache file is written apart from that path,
 * so a test calls Finish on the cache before it looks at the file.
 */
#include "net/CompletionHandler.h"
#include "LoopbackServer.h"
#include "ScriptedDesktop.h"
#include "TestHelpers.h"
#include "net/NetTexts.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tolvam;
using tolvam::testing::ReadFile;
using namespace std::chrono_literals;

namespace {

// A form post answered by the loopback server, with the completion handler wired as the main window
// wires it; records the status line's messages.
class CompletionHandling : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&inet, &Transport::StateChanged, [this](int state) {
            // The cache is looked up through the pointer at each signal, so a test can put another
            // ResponseCache in place after SetUp.
            HandleStateChanged(inet, state,
                               {desktop, nullptr, [this](const QString& text) { statuses << text; },
                                requestDone, refused, *cache});
        });
    }

    // The file once its writer, which works off the poster's path, has finished.
    QByteArray CacheFile() {
        cache->Finish();
        return ReadFile(cacheFile);
    }

    void Post(const QByteArray& answer) {
        server.body = answer;
        inet.Execute(server.Url(QStringLiteral("/aw-cgi/eBayISAPI.dll")), "x=1");
        // Lowered before the wait, because a test that posts several times still has it true from
        // the post before.
        requestDone = false;
        inet.WaitForResponse(requestDone);
    }

    static QString Retrieving(int n) {
        return NetTexts::kRetrievingBefore + QString::number(n) + NetTexts::kRetrievingAfter;
    }

    // The order of these members matters: cacheFile is built from dir, and cache from cacheFile.
    QTemporaryDir dir;
    QString cacheFile = dir.filePath(QStringLiteral("cache.htm"));
    std::unique_ptr<ResponseCache> cache = std::make_unique<ResponseCache>(cacheFile);
    LoopbackServer server;
    Transport inet{60s};
    tolvam::testing::ScriptedDesktop desktop;
    QStringList statuses;
    bool requestDone = false;
    bool refused = false;
};

// Keeps only the permission bits. A file that cannot be examined gives 0, which does not pass for
// 0600.
unsigned PosixMode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

} // namespace

TEST(ResponseCacheRecord, IsTypeEightThenTheLengthLittleEndianThenTheBytes) {
    EXPECT_EQ(ResponseCache::Record(""), QByteArray("\x08\x00\x00\x00", 4));
    // The length is given because the bytes include zeros: 4 of header and 3 of text. The literal
    // is split because a hex escape takes in all the hex digits that follow, and a, b and c are
    // hex digits. In the last check 1024 is 0x0400, stored as 00 04.
    EXPECT_EQ(ResponseCache::Record("abc"), QByteArray("\x08\x00\x03\x00"
                                                       "abc",
                                                       7));
    EXPECT_EQ(ResponseCache::Record(QByteArray(1024, 'z')).left(4), QByteArray("\x08\x00\x00\x04", 4));
}

TEST_F(CompletionHandling, WritesTheResponseIn1024BytePiecesAndReportsEachOne) {
    QByteArray answer;
    for (int i = 0; i < 2500; ++i)
        answer += char('a' + i % 26);
    Post(answer);

    EXPECT_TRUE(requestDone);
    EXPECT_EQ(statuses,
              QStringList({Retrieving(1), Retrieving(2), Retrieving(3), NetTexts::kRetrievalComplete}));
    // 2500 bytes make pieces of 1024, 1024 and 452, then an empty closing record. Four headers of
    // 4 bytes account for the 16 extra bytes.
    const QByteArray expected = ResponseCache::Record(answer.mid(0, 1024)) +
                                ResponseCache::Record(answer.mid(1024, 1024)) +
                                ResponseCache::Record(answer.mid(2048)) + ResponseCache::Record("");
    EXPECT_EQ(expected.size(), 2500 + 16);
    EXPECT_EQ(CacheFile(), expected);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(CompletionHandling, AnEmptyResponseWritesOnlyTheClosingRecord) {
    Post("");
    EXPECT_TRUE(requestDone);
    EXPECT_EQ(statuses, QStringList({NetTexts::kRetrievalComplete}));
    EXPECT_EQ(CacheFile(), QByteArray("\x08\x00\x00\x00", 4));
}

TEST_F(CompletionHandling, WarnsOnceWhenTheWholeResponseSaysNotValid) {
    struct Case {
        const char* name;
        QList<int> phraseAt; // offsets of "not valid" in a 3000-byte response
        bool refused;
    };
    // The pieces end at 1024 and 2048, and the phrase is 9 bytes long. At 1020 it has 4 bytes in
    // the first piece and 5 in the second; at 1016 it has 8 and 1; at 2045 it has 3 and 6; at 2991
    // it ends with the response. The loop does not lower refused, so the case that expects false
    // comes first.
    const QList<Case> cases = {
        {"nowhere", {}, false},
        {"inside the first piece", {10}, true},
        {"in several pieces", {10, 20, 2100}, true},
        {"split over the first two pieces", {1020}, true},
        {"its last byte alone in the next piece", {1016}, true},
        {"split over the last two pieces", {2045}, true},
        {"at the very end", {2991}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.boxes.clear();
        statuses.clear();
        QByteArray answer(3000, '.');
        for (int at : c.phraseAt)
            answer.replace(at, 9, "not valid");
        Post(answer);

        EXPECT_EQ(refused, c.refused);
        EXPECT_TRUE(requestDone);
        QStringList expected = {Retrieving(1), Retrieving(2), Retrieving(3)};
        if (c.refused) {
            ASSERT_EQ(desktop.boxes.size(), 1u);
            EXPECT_EQ(desktop.boxes[0].text, NetTexts::kLoginFailedText);
            EXPECT_EQ(desktop.boxes[0].title, NetTexts::kLoginFailedTitle);
            EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::Critical);
            EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::Ok);
            expected << NetTexts::kLoginFailedStatus;
        } else {
            EXPECT_TRUE(desktop.boxes.empty());
        }
        // The refusal is reported after the last piece and before the completion message, and once
        // even where the phrase occurs three times.
        EXPECT_EQ(statuses, expected << NetTexts::kRetrievalComplete);
        // The cache file holds the response as it came, whatever it says.
        EXPECT_EQ(CacheFile().size(), 3000 + 16);
    }
}

TEST_F(CompletionHandling, NotValidInAnotherCaseDoesNotCount) {
    QByteArray answer(100, '.');
    answer.replace(10, 9, "Not valid");
    answer.replace(40, 9, "NOT VALID");
    Post(answer);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_FALSE(refused);
}

TEST_F(CompletionHandling, ReplacesAnOlderLongerCacheFileWholeAndKeepsItPrivate) {
    {
        // 5000 bytes against the 108 of the new contents, so any remainder of the old file would
        // show.
        QFile old(cacheFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'o'));
    }
    ::chmod(QFile::encodeName(cacheFile).constData(), 0644);
    Post(QByteArray(100, 'n'));
    EXPECT_EQ(CacheFile(), ResponseCache::Record(QByteArray(100, 'n')) + ResponseCache::Record(""));
    // The old file was made readable by others above, so its mode must not be carried over.
    EXPECT_EQ(PosixMode(cacheFile), 0600u);
}

TEST_F(CompletionHandling, ANewCacheFileIsPrivate) {
    Post("x");
    cache->Finish();
    EXPECT_EQ(PosixMode(cacheFile), 0600u);
}

TEST_F(CompletionHandling, AnUnwritableCacheFileStillCompletesThePost) {
    // The parent folder does not exist, so the file cannot be created.
    cacheFile = dir.filePath(QStringLiteral("missing-folder/cache.htm"));
    cache = std::make_unique<ResponseCache>(cacheFile);
    Post("x");
    cache->Finish();
    EXPECT_FALSE(QFile::exists(cacheFile));
    EXPECT_TRUE(requestDone);
    EXPECT_EQ(statuses.last(), NetTexts::kRetrievalComplete);
}

TEST_F(CompletionHandling, OtherStatesChangeNothing) {
    // The handler is called directly, with no post under way, so anything that changes comes from
    // these states alone.
    for (int state : {0, 1, 8, Transport::kError})
        HandleStateChanged(inet, state,
                           {desktop, nullptr, [this](const QString& text) { statuses << text; }, requestDone,
                            refused, *cache});
    // Lets any pending write finish first, so that a file made late would still be seen.
    cache->Finish();
    EXPECT_FALSE(QFile::exists(cacheFile));
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_FALSE(requestDone);
}

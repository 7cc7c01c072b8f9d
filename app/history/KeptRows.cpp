/*
 * Keeps feedback rows as lines of JSON in a file beside the history database and later moves them
 * into that database. Appending turns rows into lines, and reading turns lines back into rows;
 * both go through a lock on the file itself, so separate writers and readers take turns. Moving
 * them in holds that one lock from the first read until the file is emptied, and a row the history
 * already holds is not counted again.
 */
#include "history/KeptRows.h"

#include "history/FeedbackHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace tolvam::KeptRows {
namespace {

const QString kFileName = QStringLiteral("history-kept.jsonl");
// Another writer holds the lock for one append or one pass into the history: a short wait.
constexpr std::chrono::milliseconds kLockWait{2000};
// With a wait of 2000 ms, this allows roughly 100 tries before giving up.
constexpr std::chrono::milliseconds kLockRetry{20};

// An open file descriptor with the file's lock, both let go when it goes.
class LockedFile {
public:
    // A failed open and a lock not gained in time both leave the descriptor at -1, so callers have
    // one check to make. The mode 0600 matters just when the flags create the file: it is then
    // readable and writable by its owner alone.
    LockedFile(const QString& path, int flags)
        : fd_(::open(QFile::encodeName(path).constData(), flags, 0600)) {
        if (fd_ < 0)
            return;
        const auto until = std::chrono::steady_clock::now() + kLockWait;
        // Non-blocking, because a plain flock could wait without end; the time is checked after a
        // try, so at least one is made.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (std::chrono::steady_clock::now() >= until) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            QThread::msleep(kLockRetry.count());
        }
    }
    ~LockedFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// Compact JSON escapes line breaks inside a title or comment, so a row stays on one line and '\n'
// can separate rows.
QByteArray Line(const FeedbackAttempt& row) {
    const QJsonObject object{{QStringLiteral("time"), HistoryTimeText(row.time)},
                             {QStringLiteral("userId"), row.userId},
                             {QStringLiteral("partner"), row.partner},
                             {QStringLiteral("itemNumber"), row.itemNumber},
                             {QStringLiteral("transactionId"), row.transactionId},
                             {QStringLiteral("title"), row.title},
                             {QStringLiteral("comment"), row.comment},
                             {QStringLiteral("outcome"), OutcomeText(row.outcome)},
                             {QStringLiteral("failureText"), row.failureText}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Needs a known outcome and a valid time; other fields that are missing or not strings become
// empty texts.
std::optional<FeedbackAttempt> RowOf(const QByteArray& line) {
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
    const std::optional<FeedbackOutcome> outcome = OutcomeFromText(text("outcome"));
    FeedbackAttempt row;
    row.time = HistoryTimeFromText(text("time"));
    if (!outcome || !row.time.isValid())
        return std::nullopt;
    row.outcome = *outcome;
    row.userId = text("userId");
    row.partner = text("partner");
    row.itemNumber = text("itemNumber");
    row.transactionId = text("transactionId");
    row.title = text("title");
    row.comment = text("comment");
    row.failureText = text("failureText");
    return row;
}

// One write may take fewer bytes than asked, so it goes on from where the last one stopped.
bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0)
            return false;
        done += written;
    }
    return true;
}

QByteArray ReadAll(int fd) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// The text after the last '\n' is an empty piece, which RowOf turns down like any line it cannot
// use.
QList<FeedbackAttempt> RowsOf(const QByteArray& bytes) {
    QList<FeedbackAttempt> rows;
    for (const QByteArray& line : bytes.split('\n'))
        if (const std::optional<FeedbackAttempt> row = RowOf(line))
            rows.append(*row);
    return rows;
}

} // namespace

// For example, /data/history.sqlite gives /data/history-kept.jsonl.
QString PathBeside(const QString& historyFile) {
    return QFileInfo(historyFile).dir().filePath(kFileName);
}

bool Append(const QString& path, const QList<FeedbackAttempt>& rows) {
    if (rows.isEmpty())
        return true;
    QByteArray lines;
    for (const FeedbackAttempt& row : rows)
        lines += Line(row);
    // The file is opened before the lock is gained, so its length may change in between; O_APPEND
    // puts the bytes at whatever the end is by then.
    const LockedFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC);
    return file.fd() >= 0 && WriteAll(file.fd(), lines);
}

// Without O_CREAT a missing file stays missing and gives an empty list, as does a lock not gained.
QList<FeedbackAttempt> Read(const QString& path) {
    const LockedFile file(path, O_RDONLY | O_CLOEXEC);
    return file.fd() >= 0 ? RowsOf(ReadAll(file.fd())) : QList<FeedbackAttempt>();
}

WrittenIn WriteInto(FeedbackHistory& history, const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    // Held for the whole pass: rows appended meanwhile wait, and are not emptied away unwritten.
    const LockedFile file(path, O_RDWR | O_CLOEXEC);
    if (file.fd() < 0)
        return {};
    WrittenIn result;
    for (const FeedbackAttempt& row : RowsOf(ReadAll(file.fd()))) {
        const FeedbackHistory::WriteResult written = history.WriteNew(row);
        if (!written.reason.IsEmpty()) {
            // Rows written already stay in the file too; the next pass finds them held and skips them.
            result.reason = written.reason.words;
            return result;
        }
        // Three rows read, one of them held already, count as 2.
        result.rows += written.heldAlready ? 0 : 1;
    }
    // Emptied rather than removed: a writer waiting for the lock has this same file open, and its
    // rows would vanish with a removed one.
    if (::ftruncate(file.fd(), 0) != 0)
        result.reason = Words::Plain(QString::fromLocal8Bit(std::strerror(errno)));
    return result;
}

} // namespace tolvam::KeptRows

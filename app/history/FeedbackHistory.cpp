#include "history/FeedbackHistory.h"

#include "history/HistoryFile.h"
#include "history/HistoryTexts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace tolvam {
namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// SQLite's primary result codes for a file that is not, or no longer, a database.
constexpr int kSqliteCorrupt = 11;
// Between two tries of an open that found the file held by another program.
constexpr int kBusyRetryMs = 20;
constexpr int kSqliteNotADatabase = 26;

QString NewConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("tolvam-history-%1").arg(next++);
}

// How many connections of this program have each file open. SQLite's locks on a file belong to the
// program, not to a connection: closing any descriptor of the file, as reading its first bytes does,
// drops them all, and another program that then closes the file last deletes the write-ahead log
// this one still writes into (its rows are lost when it ends without closing). So a file open here
// is not read past SQLite: SQLite has taken it as a database already.
class OpenHere {
public:
    static bool Any(const QString& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = counts_.find(Key(path));
        return it != counts_.end() && it->second > 0;
    }
    static void Add(const QString& path, int change) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const QString key = Key(path);
        if ((counts_[key] += change) <= 0)
            counts_.erase(key);
    }

private:
    static QString Key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
    static inline std::mutex mutex_;
    static inline std::map<QString, int> counts_;
};

bool IsBrokenFile(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The columns are NOT NULL; Qt binds a null QString as NULL.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QString(0, QChar())) : QVariant(text);
}

FeedbackAttempt ReadAttempt(const QSqlQuery& query) {
    const auto text = [&](HistoryColumn column) { return query.value(static_cast<int>(column)).toString(); };
    FeedbackAttempt attempt;
    attempt.time = HistoryTimeFromText(text(HistoryColumn::Time));
    attempt.userId = text(HistoryColumn::UserId);
    attempt.partner = text(HistoryColumn::Partner);
    attempt.itemNumber = text(HistoryColumn::ItemNumber);
    attempt.transactionId = text(HistoryColumn::TransactionId);
    attempt.title = text(HistoryColumn::Title);
    attempt.comment = text(HistoryColumn::Comment);
    attempt.outcome = OutcomeFromText(text(HistoryColumn::Outcome)).value_or(FeedbackOutcome::CouldNotBeLeft);
    ReadStoredFailure(text(HistoryColumn::FailureText), attempt);
    return attempt;
}

} // namespace

FeedbackHistory::FeedbackHistory(QString filePath, std::vector<SchemaMigration> migrations)
    : filePath_(std::move(filePath)), migrations_(std::move(migrations)),
      connectionName_(NewConnectionName()), unavailableReason_(Words(HistoryTexts::kNotOpened)) {}

FeedbackHistory::~FeedbackHistory() {
    Disconnect();
}

FeedbackHistory::OpenResult FeedbackHistory::Open() {
    // Two programs opening a new file at the same moment would both set it up: opening is taken in
    // turns. Without the turn (a folder that cannot hold the lock) the open is simply tried.
    QLockFile turn(filePath_ + QStringLiteral(".lock"));
    turn.tryLock(kBusyTimeoutMs);
    OpenResult result;
    OpenStep step = OpenFile();
    // Some of SQLite's set-up steps answer "locked" (SQLITE_BUSY or SQLITE_LOCKED) at once instead of
    // waiting for the other program: they are tried again for as long as a write would wait.
    const QDeadlineTimer patience(kBusyTimeoutMs);
    while (step.reason.busy && !patience.hasExpired()) {
        Disconnect();
        QThread::msleep(kBusyRetryMs);
        step = OpenFile();
    }
    if (step.brokenFile) {
        // Random bytes or a damaged file: kept aside for whoever wants to look at it, and a new
        // history started, so that the run records from now on.
        Disconnect();
        result.setAsidePath = HistoryFile::SetAside(filePath_, QDateTime::currentDateTimeUtc());
        if (result.setAsidePath.isEmpty())
            step.reason =
                Words(HistoryTexts::kCannotSetAside, {Words::Plain(QDir::toNativeSeparators(filePath_))});
        else
            step = OpenFile();
    }
    if (!step.reason.IsEmpty()) {
        Disconnect();
        unavailableReason_ = step.reason.words;
        result.state = OpenState::Unavailable;
        result.reason = step.reason.words;
        result.message = result.reason.Text();
        return result;
    }
    open_ = true;
    if (result.setAsidePath.isEmpty()) {
        result.state = OpenState::Opened;
    } else {
        result.state = OpenState::StartedAfresh;
        result.message = HistoryTexts::kSetAside.arg(QDir::toNativeSeparators(filePath_),
                                                     QDir::toNativeSeparators(result.setAsidePath));
    }
    return result;
}

FeedbackHistory::OpenStep FeedbackHistory::OpenFile() {
    if (!QSqlDatabase::isDriverAvailable(kDriver))
        return {Words(HistoryTexts::kNoDriver)};
    if (!OpenHere::Any(filePath_) && !HistoryFile::MayBeDatabase(filePath_))
        return {Words::Plain(QStringLiteral("file is not a database")), true};
    Words prepared = HistoryFile::PreparePrivate(filePath_);
    if (!prepared.IsEmpty())
        return {std::move(prepared)};

    QSqlDatabase database = QSqlDatabase::addDatabase(kDriver, connectionName_);
    database.setDatabaseName(filePath_);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!database.open())
        return {ErrorReason(database.lastError())};
    OpenHere::Add(filePath_, 1);
    countedOpen_ = true;

    // SQLite reads the file only when asked something: this is where random bytes show.
    {
        QSqlQuery probe(database);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
            const QSqlError error = probe.lastError();
            return {ErrorReason(error), IsBrokenFile(error)};
        }
    }
    // WAL: readers never wait for the writer, and a write appends instead of rewriting pages. With
    // WAL, synchronous=NORMAL syncs at checkpoints only: a power cut may lose the last rows, never the
    // file, and a write costs microseconds instead of a disk flush on the path of every post.
    // Only a file that is not in WAL yet is switched: the switch needs the file to itself, and SQLite
    // answers "locked" at once, without waiting, while another program has it open.
    {
        QSqlQuery journal(database);
        if (!journal.exec(QStringLiteral("PRAGMA journal_mode")) || !journal.next())
            return {ErrorReason(journal.lastError())};
        if (journal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 &&
            (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !journal.next()))
            return {ErrorReason(journal.lastError())};
        const QString mode = journal.value(0).toString();
        if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return {Words(HistoryTexts::kNotWal, {Words::Plain(mode)})};
    }
    HistoryReason failure = ExecuteAll(database, {QStringLiteral("PRAGMA synchronous = NORMAL")});
    if (failure.IsEmpty())
        failure = MigrateSchema(database, migrations_);
    if (!failure.IsEmpty())
        return {std::move(failure)};
    // SQLite made its companions with the database's mode; files left by an older run are narrowed.
    HistoryFile::PreparePrivate(filePath_);

    insert_ = std::make_unique<QSqlQuery>(database);
    if (!insert_->prepare(InsertAttemptSql()))
        return {ErrorReason(insert_->lastError())};
    leftBefore_ = std::make_unique<QSqlQuery>(database);
    leftBefore_->setForwardOnly(true);
    if (!leftBefore_->prepare(SelectLatestLeft({}, {}, {}).sql))
        return {ErrorReason(leftBefore_->lastError())};
    return {};
}

void FeedbackHistory::Disconnect() {
    open_ = false;
    insert_.reset();
    leftBefore_.reset();
    if (!QSqlDatabase::contains(connectionName_))
        return;
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
    if (std::exchange(countedOpen_, false))
        OpenHere::Add(filePath_, -1);
}

QString FeedbackHistory::Record(const FeedbackAttempt& attempt) {
    const HistoryReason reason = Write(attempt).reason;
    return reason.IsEmpty() ? QString() : reason.words.Text();
}

void FeedbackHistory::SetBusyTimeout(int milliseconds) {
    if (!open_)
        return;
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    ExecuteAll(database, {QStringLiteral("PRAGMA busy_timeout = %1").arg(milliseconds)});
}

FeedbackHistory::WriteResult FeedbackHistory::Write(const FeedbackAttempt& attempt) {
    if (!open_)
        return {unavailableReason_};
    const QDateTime time = attempt.time.isValid() ? attempt.time : QDateTime::currentDateTimeUtc();
    const QVariantList values = {Text(HistoryTimeText(time)), Text(attempt.userId),
                                 Text(attempt.partner),       Text(attempt.itemNumber),
                                 Text(attempt.transactionId), Text(attempt.title),
                                 Text(attempt.comment),       Text(OutcomeText(attempt.outcome)),
                                 Text(StoredFailure(attempt))};
    for (int i = 0; i < values.size(); ++i)
        insert_->bindValue(i, values[i]);
    if (!insert_->exec())
        return {ErrorReason(insert_->lastError())};
    insert_->finish();
    return {};
}

FeedbackHistory::WriteResult FeedbackHistory::WriteNew(const FeedbackAttempt& attempt) {
    if (!open_)
        return {unavailableReason_};
    QSqlQuery same = Run(SelectSameAttempt(attempt), true);
    if (same.lastError().isValid())
        return {ErrorReason(same.lastError())};
    if (same.next())
        return {{}, true};
    same.finish();
    return Write(attempt);
}

QSqlQuery FeedbackHistory::Run(const BoundStatement& statement, bool forwardOnly) const {
    if (!open_)
        return QSqlQuery();
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(statement.sql))
        return query;
    for (int i = 0; i < statement.values.size(); ++i)
        query.bindValue(i, statement.values[i]);
    query.exec();
    return query;
}

bool FeedbackHistory::SearchIndexReady(const HistoryFilter& filter) const {
    if (!open_ || !UsesSearchIndex(filter))
        return false;
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    {
        QSqlQuery behind(database);
        if (!behind.exec(SearchIndexBehindSql()) || !behind.next())
            return false;
        if (!behind.value(0).toBool())
            return true;
    }
    // The rows written since the last search join the index in one transaction: a few milliseconds
    // after a run, once. Should that fail (a full disk), the search reads the rows instead.
    if (!ExecuteAll(database, {QStringLiteral("BEGIN IMMEDIATE")}).IsEmpty())
        return false;
    if (!ExecuteAll(database, CatchUpSearchIndexSql()).IsEmpty()) {
        ExecuteAll(database, {QStringLiteral("ROLLBACK")});
        return false;
    }
    return ExecuteAll(database, {QStringLiteral("COMMIT")}).IsEmpty();
}

QList<FeedbackAttempt> FeedbackHistory::Attempts(const HistoryFilter& filter) const {
    QList<FeedbackAttempt> attempts;
    QSqlQuery query = Run(SelectAttempts(filter, SearchIndexReady(filter)), true);
    while (query.isActive() && query.next())
        attempts << ReadAttempt(query);
    return attempts;
}

int FeedbackHistory::Count(const HistoryFilter& filter) const {
    QSqlQuery query = Run(CountAttempts(filter, SearchIndexReady(filter)), true);
    return query.isActive() && query.next() ? query.value(0).toInt() : -1;
}

QSqlQuery FeedbackHistory::Select(const HistoryFilter& filter) const {
    return Run(SelectAttempts(filter, SearchIndexReady(filter)), false);
}

std::optional<EarlierFeedback> FeedbackHistory::LeftBefore(const QString& userId, const QString& itemNumber,
                                                           const QString& transactionId) const {
    if (!open_)
        return std::nullopt;
    const BoundStatement statement = SelectLatestLeft(userId, itemNumber, transactionId);
    for (int i = 0; i < statement.values.size(); ++i)
        leftBefore_->bindValue(i, statement.values[i]);
    std::optional<EarlierFeedback> earlier;
    if (leftBefore_->exec() && leftBefore_->next())
        earlier = EarlierFeedback{HistoryTimeFromText(leftBefore_->value(0).toString()),
                                  leftBefore_->value(1).toString()};
    leftBefore_->finish();
    return earlier;
}

} // namespace tolvam

#pragma once

#include "TestHelpers.h"
#include "history/FeedbackHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

// Failures show texts as text.

namespace tolvam::testing {

// One attempt whose every field tells which one it is.
inline FeedbackAttempt Attempt(int n, FeedbackOutcome outcome = FeedbackOutcome::Left) {
    FeedbackAttempt attempt;
    attempt.time = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).addSecs(60 * n);
    attempt.userId = QStringLiteral("seller1");
    attempt.partner = QStringLiteral("partner%1").arg(n);
    attempt.itemNumber = QStringLiteral("1000%1").arg(n);
    attempt.transactionId = QStringLiteral("T%1").arg(n);
    attempt.title = QStringLiteral("Title %1").arg(n);
    attempt.comment = QStringLiteral("Thanks %1").arg(n);
    attempt.outcome = outcome;
    if (outcome != FeedbackOutcome::Left)
        attempt.failureText = QStringLiteral("HTTP status 500");
    return attempt;
}

inline unsigned PosixMode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777u;
}

// A history file in a fresh folder.
class HistoryFolder : public ::testing::Test {
protected:
    QString Path(const QString& name = QStringLiteral("history.sqlite")) const { return dir.filePath(name); }

    // Opens a history at the default path and expects it to be usable.
    std::unique_ptr<FeedbackHistory>
    OpenHistory(std::vector<SchemaMigration> migrations = HistoryMigrations()) {
        auto history = std::make_unique<FeedbackHistory>(Path(), std::move(migrations));
        const FeedbackHistory::OpenResult opened = history->Open();
        EXPECT_EQ(opened.state, FeedbackHistory::OpenState::Opened) << opened.message.toStdString();
        return history;
    }

    QTemporaryDir dir;
};

} // namespace tolvam::testing

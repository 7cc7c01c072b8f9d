#include "history/RunHistory.h"

#include "core/ErrorReport.h"
#include "core/Language.h"
#include "core/TransactionList.h"
#include "core/TransactionRow.h"
#include "history/HistoryTexts.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace tolvam {

RunHistory::RunHistory(const QString& filePath)
    : history_(filePath),
      registration_(BackgroundWrites::Register([this](Deadline deadline) { FinishAtEnd(deadline); })) {}

RunHistory::~RunHistory() {
    registration_.reset();
    FinishAtEnd(BackgroundWrites::EndDeadline());
}

void RunHistory::FinishAtEnd(Deadline deadline) {
    // No window or run is left to tell it: the rows are listed, and the terminal (if any) says where.
    if (const QString told = FinishPosts(deadline); !told.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(told));
}

FeedbackHistory::OpenResult RunHistory::Open() {
    FeedbackHistory::OpenResult opened = history_.Open();
    if (history_.IsOpen())
        writer_ = std::make_unique<HistoryWriter>(history_.FilePath());
    return opened;
}

FeedbackHistory& RunHistory::Store() {
    if (writer_)
        writer_->Finish(BackgroundWrites::EndDeadline());
    return history_;
}

QString RunHistory::ReportFile() const {
    return QFileInfo(history_.FilePath()).dir().filePath(ErrorReportTexts::kReportFile);
}

void RunHistory::RecordPost(const TransactionRow& transaction, const QString& userId, const QString& comment,
                            const PostResult& result) {
    FeedbackAttempt attempt =
        AttemptOf(transaction, userId, comment, result, QDateTime::currentDateTimeUtc());
    if (writer_) {
        writer_->Record(std::move(attempt));
        return;
    }
    if (notOpen_.reason.isEmpty())
        notOpen_.reason = history_.Record(attempt); // why the file could not be opened
    notOpen_.rows.append(std::move(attempt));
}

QString RunHistory::FinishPosts(Deadline deadline) {
    HistoryWriter::Unwritten unwritten = std::exchange(notOpen_, HistoryWriter::Unwritten());
    if (writer_) {
        writer_->Finish(deadline);
        unwritten = writer_->TakeUnwritten();
    }
    return unwritten.rows.isEmpty() ? QString() : Tell(unwritten);
}

QString RunHistory::Tell(const HistoryWriter::Unwritten& unwritten) const {
    const QString file = ReportFile();
    QString told = HistoryTexts::kWriteFailed.arg(unwritten.reason);
    if (AppendToErrorReport(file, UnwrittenRowsText(unwritten)))
        told +=
            unwritten.rows.size() == 1
                ? HistoryTexts::kRowListed.arg(QDir::toNativeSeparators(file))
                : HistoryTexts::kRowsListed.arg(unwritten.rows.size()).arg(QDir::toNativeSeparators(file));
    return told;
}

QString UnwrittenRowsText(const HistoryWriter::Unwritten& unwritten) {
    const QLatin1String lineEnd("\r\n");
    QString text =
        HistoryTexts::kWriteFailed.arg(unwritten.reason) + lineEnd + HistoryTexts::kUnwrittenHeading;
    for (const FeedbackAttempt& row : unwritten.rows)
        text += lineEnd + HistoryTimeText(row.time) + QLatin1Char('\t') + row.partner + QLatin1Char('\t') +
                row.itemNumber + QLatin1Char('\t') + OutcomeText(row.outcome);
    return text;
}

int RunHistory::MarkLeftBefore(TransactionList& list, const QString& userId) {
    const FeedbackHistory& history = Store();
    int marked = 0;
    for (int row = 0; row < list.Count(); ++row) {
        const auto earlier = history.LeftBefore(userId, list.Row(row).itemNumber, list.Row(row).transactId);
        list.SetRowLeftBefore(row, earlier ? HistoryDateText(earlier->time) : QString(),
                              earlier ? earlier->comment : QString());
        marked += earlier ? 1 : 0;
    }
    return marked;
}

FeedbackAttempt AttemptOf(const TransactionRow& transaction, const QString& userId, const QString& comment,
                          const PostResult& result, const QDateTime& time) {
    FeedbackAttempt attempt;
    attempt.time = time;
    attempt.userId = userId;
    attempt.partner = transaction.userId;
    attempt.itemNumber = transaction.itemNumber;
    attempt.transactionId = transaction.transactId;
    attempt.title = transaction.title;
    attempt.comment = comment;
    attempt.outcome = result.outcome == Outcome::Left ? FeedbackOutcome::Left
                      : result.refusedBySite          ? FeedbackOutcome::RefusedBySite
                                                      : FeedbackOutcome::CouldNotBeLeft;
    // The English words, and the value they are made from, so that each reader words it in its language.
    if (result.outcome != Outcome::Left && result.failure) {
        attempt.failureText = result.failure->Source();
        attempt.failureCode = result.failure->Said().Code();
    }
    return attempt;
}

QString HistoryDateText(const QDateTime& time) {
    return RowDateText(time);
}

} // namespace tolvam

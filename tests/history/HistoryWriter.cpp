// A second program writing the history, for the test of two processes at once:
//   history_writer FILE TAG COUNT GO_FILE
// opens FILE, prints "ready", waits until GO_FILE exists, then records COUNT attempts whose partner is
// TAG and whose item numbers are 1..COUNT. Exits 0 when every write succeeded, else prints the reason.
#include "history/FeedbackHistory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: history_writer FILE TAG COUNT GO_FILE\n");
        return 2;
    }
    tolvam::FeedbackHistory history(args[1]);
    const tolvam::FeedbackHistory::OpenResult opened = history.Open();
    if (opened.state != tolvam::FeedbackHistory::OpenState::Opened) {
        std::fprintf(stderr, "open: %s\n", qPrintable(opened.message));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(args[4]))
        QThread::msleep(1);

    const int count = args[3].toInt();
    for (int n = 1; n <= count; ++n) {
        tolvam::FeedbackAttempt attempt;
        attempt.time = QDateTime::currentDateTimeUtc();
        attempt.userId = QStringLiteral("seller1");
        attempt.partner = args[2];
        attempt.itemNumber = QString::number(n);
        attempt.transactionId = QStringLiteral("T%1").arg(n);
        attempt.title = QStringLiteral("Item %1").arg(n);
        attempt.comment = QStringLiteral("Thanks");
        const QString failure = history.Record(attempt);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "write %d: %s\n", n, qPrintable(failure));
            return 1;
        }
    }
    return 0;
}

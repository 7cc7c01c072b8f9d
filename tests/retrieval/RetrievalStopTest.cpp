// Esc during a retrieval through the real main window against the simulator: the page in flight
// completes and keeps its rows, no further page is asked for, and the window ends as at a normal end.
#include "SiteFixture.h"
#include "net/Transport.h"
#include "window/TransactionGrid.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace tolvam;
using tolvam::testing::SiteFixture;

namespace {

QString Page(int n) {
    return QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=%1").arg(n);
}

class RetrievalStop : public SiteFixture {};

TEST_F(RetrievalStop, EscDuringPageTwoOfFourKeepsTheRowsAndAsksForNoFurtherPage) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "100", "--per-page", "25", "--latency-ms", "150"}));
    main->show();
    SignIn();
    bool pressed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pressed || main->StatusText() != QStringLiteral("Opening feedback page 2...") ||
            !main->Inet1->FetchingPage())
            return;
        pressed = true;
        QTest::keyClick(main.get(), Qt::Key_Escape);
    });
    poll.start();
    Click("cmdGetFeedback_Click");
    poll.stop();

    ASSERT_TRUE(pressed);
    EXPECT_EQ(SiteTargets().mid(1), (QStringList{Page(1), Page(2)}));
    EXPECT_EQ(main->grid1->RowCount(), 51) << "pages 1 and 2";
    EXPECT_EQ(main->lblFeedbacks->text(), QStringLiteral("50 Feedbacks Retrieved. -- COMPLETE."));
    EXPECT_EQ(main->StatusText(), QStringLiteral("Retrieval stopped."));
    EXPECT_FALSE(main->IsBusy());

    // The next retrieval runs to its end.
    Click("cmdGetFeedback_Click");
    EXPECT_EQ(main->grid1->RowCount(), 101);
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback retrieval complete."));
}

} // namespace

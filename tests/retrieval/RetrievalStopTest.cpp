// Esc during a retrieval through the real main window against the simulator: the page in flight is
// cancelled at once, the rows of the pages before it stay, no further page is asked for, and the
// counter says the list was stopped. A click that would start another operation meanwhile is refused.
#include "SiteFixture.h"
#include "TestHelpers.h"
#include "net/Transport.h"
#include "window/TransactionGrid.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace tolvam;
using tolvam::testing::SiteFixture;

namespace {

QString Page(int n) {
    return QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=%1").arg(n);
}

class RetrievalStop : public SiteFixture {
protected:
    // Runs "Get Feedback" and calls `during` once, while page 2 is being fetched and the site has
    // received the request for it.
    void RetrieveActingDuringPageTwo(const std::function<void()>& during) {
        acted = false;
        bool asking = false; // the question to the simulator serves events: no second one meanwhile
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (acted || asking || main->StatusText() != QStringLiteral("Opening feedback page 2...") ||
                !main->Inet1->FetchingPage())
                return;
            asking = true;
            const bool received = SiteTargets().contains(Page(2));
            asking = false;
            if (!received || acted)
                return;
            acted = true;
            during();
        });
        poll.start();
        Click("cmdGetFeedback_Click");
        poll.stop();
    }

    bool acted = false;
};

TEST_F(RetrievalStop, EscDuringPageTwoCancelsItAndKeepsTheRowsOfPageOne) {
    // Every answer takes a second: page 2 is still on its way when Esc is pressed.
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "100", "--latency-ms", "1000"}, 30));
    main->show();
    SignIn();
    RetrieveActingDuringPageTwo([&] { QTest::keyClick(main.get(), Qt::Key_Escape); });

    ASSERT_TRUE(acted);
    EXPECT_EQ(SiteTargets().mid(1), (QStringList{Page(1), Page(2)}));
    EXPECT_EQ(main->transactions->Count(), 25) << "page 1's rows, none of the cancelled page 2";
    EXPECT_EQ(main->lblFeedbacks->text(), QStringLiteral("25 Feedbacks Retrieved. -- STOPPED."));
    EXPECT_EQ(main->StatusText(), QStringLiteral("Retrieval stopped."));
    EXPECT_TRUE(desktop.boxes.empty()) << "the user's own stop is no failure to report";
    EXPECT_FALSE(main->IsBusy());
    EXPECT_FALSE(main->Inet1->StillExecuting());

    // The next retrieval runs to its end.
    Click("cmdGetFeedback_Click");
    EXPECT_EQ(main->transactions->Count(), 100);
    EXPECT_EQ(main->lblFeedbacks->text(), QStringLiteral("100 Feedbacks Retrieved. -- COMPLETE."));
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback retrieval complete."));
}

TEST_F(RetrievalStop, AnotherOperationClickedDuringAPageFetchIsRefusedAndNeverRunsLater) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--latency-ms", "300"}));
    main->show();
    SignIn();
    const int beepsBefore = desktop.beeps;
    RetrieveActingDuringPageTwo([&] {
        Click("cmdLeaveFeedback_Click", 0);
        Click("cmdGetFeedback_Click");
        Click("cmdLogin_Click");
    });
    ASSERT_TRUE(acted);
    EXPECT_EQ(desktop.beeps - beepsBefore, 3);
    // Served a while longer, nothing held back comes to life.
    QTest::qWait(500);
    EXPECT_EQ(SiteTargets().mid(1), (QStringList{Page(1), Page(2), Page(3)}));
    EXPECT_TRUE(simulator->Feedback().isEmpty());
    EXPECT_EQ(main->transactions->Count(), 30);
    EXPECT_EQ(main->StatusText(), QStringLiteral("Feedback retrieval complete."));
}

} // namespace

// The retrieval driven through the real main window against the auction-site simulator on loopback.
#include "../net/LoopbackServer.h"
#include "Pages.h"
#include "SiteFixture.h"
#include "TestHelpers.h"
#include "Tinyproxy.h"
#include "core/TransactionRow.h"
#include "net/Transport.h"
#include "retrieval/DateReader.h"
#include "retrieval/HtmlText.h"
#include "window/TransactionGrid.h"

#include <QEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

// Readable texts in failure messages.

using namespace tolvam;
using tolvam::testing::SiteFixture;

namespace {

const QString kComplete = QStringLiteral("Feedback retrieval complete.");
const QString kNeedToLogin = QStringLiteral("Need to login...");

QString Page(int n) {
    return QStringLiteral("/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=%1").arg(n);
}

QStringList Pages(int first, int last) {
    QStringList pages;
    for (int n = first; n <= last; ++n)
        pages << Page(n);
    return pages;
}

// Every text the status line shows, in order, as it is painted.
class StatusLog : public QObject {
public:
    explicit StatusLog(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label_->text()))
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

class RetrievalEndToEnd : public SiteFixture {
protected:
    // Opens the window on a simulator with these arguments, signs in unless told not to, and shows the
    // window so that the status line paints.
    void Start(const QStringList& arguments, bool signIn = true, int timeLimitSeconds = 60) {
        ASSERT_NO_FATAL_FAILURE(Open(arguments, timeLimitSeconds));
        main->show();
        statuses = std::make_unique<StatusLog>(main->lblStatus);
        if (signIn)
            SignIn();
        // Asking the simulator what it received counts as a request too: count the sign-in instead.
        signInRequests = signIn ? 1 : 0;
    }

    void Retrieve() { Click("cmdGetFeedback_Click"); }

    // The transaction pages the retrieval asked for.
    QStringList PagesAsked() const { return SiteTargets().mid(signInRequests); }

    // The grid's data rows, one list of six texts each.
    QList<QStringList> Rows() const {
        QList<QStringList> rows;
        for (int r = 0; r < main->transactions->Count(); ++r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << main->transactions->Row(r).Column(c);
            rows << cells;
        }
        return rows;
    }

    // What the grid should show for the simulator's transactions [first, first + count).
    QList<QStringList> Listed(int first, int count) const {
        const QJsonArray all = simulator->Transactions();
        QList<QStringList> rows;
        for (int i = first; i < first + count && i < all.size(); ++i) {
            const QJsonObject t = all[i].toObject();
            rows << QStringList{t["type"].toString(),
                                t["partner"].toString(),
                                DecodeCharacterReferences(t["title"].toString()),
                                t["item"].toString(),
                                t["endTime"].toString(),
                                t["transaction"].toString()};
        }
        return rows;
    }

    QStringList Reports() const {
        QStringList reports;
        for (const auto& box : desktop.boxes)
            if (box.text.startsWith(QStringLiteral("Procedure: ")))
                reports << box.text;
        return reports;
    }

    QString Counter() const { return main->lblFeedbacks->text(); }

    std::unique_ptr<StatusLog> statuses;
    qsizetype signInRequests = 0;
};

TEST_F(RetrievalEndToEnd, SixtyTransactionsAtTwentyFiveAPageFillTheGridInPageOrder) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "60", "--per-page", "25"}));
    Retrieve();
    EXPECT_EQ(PagesAsked(), Pages(1, 4));
    EXPECT_EQ(Rows(), Listed(0, 60));
    EXPECT_EQ(main->transactions->Count(), 60);
    EXPECT_EQ(Counter(), QStringLiteral("60 Feedbacks Retrieved. -- COMPLETE."));
    EXPECT_EQ(main->StatusText(), kComplete);
    EXPECT_FALSE(main->IsBusy());
    EXPECT_TRUE(desktop.boxes.empty());
    const QJsonArray sessions = simulator->Sessions();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(main->session.passToken, sessions[0]["passToken"].toString().toLatin1());
    EXPECT_EQ(main->grid1->CurrentRow(), -1);
    // The status line paints at the display's pace: a text replaced within the same frame may never
    // show, but the last text of every page and of the run always does, and so does the text a page
    // fetch waits with.
    for (const QString& expected : {QStringLiteral("Opening feedback page 1..."),
                                    QStringLiteral("Completed Retrieval of Feedback # 25"),
                                    QStringLiteral("Completed Retrieval of Feedback # 50"),
                                    QStringLiteral("Completed Retrieval of Feedback # 60"),
                                    QStringLiteral("Opening feedback page 4..."),
                                    QStringLiteral("Parsing stage 1 complete."), kComplete})
        EXPECT_TRUE(statuses->texts.contains(expected)) << expected.toStdString();
    EXPECT_EQ(statuses->texts.last(), kComplete);
}

// The next page goes out as soon as the last one has let the retrieval go on: each page's rows go
// into the grid while the next page is in flight, and no page is asked for that a retrieval which
// waited would not have asked for.
TEST_F(RetrievalEndToEnd, EachPagesRowsAreListedWhileTheNextPageIsInFlight) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "60", "--per-page", "25"}));
    QList<bool> nextInFlight;
    QObject::connect(main->transactions, &QAbstractItemModel::rowsInserted,
                     [&] { nextInFlight << main->Inet1->FetchingPage(); });
    Retrieve();
    EXPECT_EQ(nextInFlight, (QList<bool>{true, true, true}));
    EXPECT_EQ(PagesAsked(), Pages(1, 4));
    EXPECT_EQ(Rows(), Listed(0, 60));
}

TEST_F(RetrievalEndToEnd, PagesEndTheRetrievalAsTheirRecordsAndSignInSay) {
    // Request 1 is the sign-in, so page n of the first retrieval is request n + 1 (the test's own
    // questions to the simulator come after the retrieval).
    const struct {
        const char* name;
        QStringList arguments;
        bool signIn;
        int pages;
        int firstListed, listed;
        const char* counter;
        QString status;
        QStringList boxes;
    } cases[] = {
        {"three records, then an empty page 2",
         {"--transactions", "3"},
         true,
         2,
         0,
         3,
         "3 Feedbacks Retrieved. -- COMPLETE.",
         kComplete,
         {}},
        {"pages 1 and 2 empty",
         {"--transactions", "0"},
         true,
         2,
         0,
         0,
         "-- Feedbacks Retrieved -- COMPLETE.",
         kComplete,
         {}},
        {"page 1 empty, two records on page 2",
         {"--transactions", "27", "--fault", "no-records:2"},
         true,
         3,
         25,
         2,
         "2 Feedbacks Retrieved. -- COMPLETE.",
         kComplete,
         {}},
        {"not signed in on page 1",
         {},
         false,
         1,
         0,
         0,
         "-- Feedbacks Retrieved",
         kNeedToLogin,
         {"You must login first."}},
        {"not signed in on page 2",
         {"--transactions", "30", "--fault", "signed-out:3"},
         true,
         2,
         0,
         25,
         "25 Feedbacks Retrieved.",
         kNeedToLogin,
         {"You must login first."}},
        {"the site repeats page 1",
         {"--transactions", "60", "--fault", "repeat-pages"},
         true,
         2,
         0,
         25,
         "25 Feedbacks Retrieved. -- STOPPED.",
         "Stopped: the site repeated page 1.",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Close();
        desktop.boxes.clear();
        ASSERT_NO_FATAL_FAILURE(Start(c.arguments, c.signIn));
        // The busy pointer and the status line's dots stop before a box waits for the user.
        desktop.onBox = [this](const tolvam::testing::ScriptedDesktop::Box&) {
            EXPECT_FALSE(main->IsBusy());
        };
        Retrieve();
        desktop.onBox = nullptr;
        EXPECT_EQ(PagesAsked(), Pages(1, c.pages));
        EXPECT_EQ(Rows(), Listed(c.firstListed, c.listed));
        EXPECT_EQ(Counter(), QString::fromLatin1(c.counter));
        EXPECT_EQ(main->StatusText(), c.status);
        EXPECT_FALSE(main->IsBusy());
        QStringList boxes;
        for (const auto& box : desktop.boxes) {
            boxes << box.text;
            EXPECT_TRUE(box.title.isEmpty() && box.icon == Desktop::Icon::None);
        }
        EXPECT_EQ(boxes, c.boxes);
        if (!c.signIn) {
            EXPECT_EQ(main->session.passToken.size(), 45)
                << "the 45 characters from the sign-in form's pass field";
        }
    }
}

TEST_F(RetrievalEndToEnd, TheFirstRecordLaterThanTheDateBoxEndsTheRetrieval) {
    const struct {
        const char* name;
        int listed; // records before the threshold
    } cases[] = {{"third record", 2}, {"first record", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Close();
        ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "5", "--clock", "2003-04-20 12:00:00"}));
        const QJsonArray all = simulator->Transactions();
        // The box holds the end time of the last record to list (equal is not later), or a day before all.
        const QByteArray lastListed = c.listed > 0 ? all[c.listed - 1]["endTime"].toString().toLatin1() : "";
        const auto limit = c.listed > 0 ? ReadDate(lastListed.left(lastListed.size() - 4))
                                        : std::optional<QDateTime>(QDateTime(QDate(2002, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(limit.has_value());
        main->txtDate->setText(limit->toString(QStringLiteral("M/d/yyyy H:mm:ss")));
        Retrieve();
        EXPECT_EQ(PagesAsked(), Pages(1, 1));
        EXPECT_EQ(Rows(), Listed(0, c.listed));
        EXPECT_EQ(Counter(), c.listed ? QStringLiteral("%1 Feedbacks Retrieved. -- COMPLETE.").arg(c.listed)
                                      : QStringLiteral("-- Feedbacks Retrieved -- COMPLETE."));
        ASSERT_GE(statuses->texts.size(), 2);
        EXPECT_EQ(statuses->texts.mid(statuses->texts.size() - 2),
                  QStringList({"Date threshold reached.", kComplete}));
        EXPECT_FALSE(main->IsBusy());
    }
}

TEST_F(RetrievalEndToEnd, ASiteThatNeverRunsOutOfPagesIsReadForAThousandPages) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "1001", "--per-page", "1"}));
    Retrieve();
    const QStringList pages = PagesAsked();
    ASSERT_EQ(pages.size(), 1000);
    EXPECT_EQ(pages.last(), Page(1000));
    EXPECT_EQ(main->transactions->Count(), 1000);
    EXPECT_EQ(Counter(), QStringLiteral("1000 Feedbacks Retrieved. -- STOPPED."));
    EXPECT_EQ(main->StatusText(),
              QStringLiteral("Stopped: the site still listed transactions after page 1000."));
    EXPECT_FALSE(main->IsBusy());
}

TEST_F(RetrievalEndToEnd, ASecondClickResetsTheGridAndTheCounterBeforeThePageArrives) {
    // Requests: 1 sign-in, 2 and 3 the first retrieval, 4 the second retrieval's page 1 (fails).
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "3", "--fault", "status500:4"}));
    Retrieve();
    ASSERT_EQ(main->transactions->Count(), 3);
    int rowsAtReport = -1;
    QString counterAtReport;
    desktop.onBox = [&](const auto&) {
        if (rowsAtReport < 0) {
            rowsAtReport = main->transactions->Count();
            counterAtReport = Counter();
        }
    };
    Retrieve();
    EXPECT_EQ(rowsAtReport, 0);
    EXPECT_EQ(counterAtReport, QStringLiteral("-- Feedbacks Retrieved"));
    EXPECT_FALSE(main->IsBusy());
}

// A page fetch changes nothing on the site: resuming after a failed one fetches the page again, as often
// as it fails, and every transaction is listed once, in page order.
TEST_F(RetrievalEndToEnd, AFailedDownloadIsReportedAndResumingFetchesThePageAgain) {
    const struct {
        const char* name;
        QStringList faults; // request 3 is page 2
        QStringList pagesAsked;
    } cases[] = {
        {"once", {"--fault", "status500:3"}, {Page(1), Page(2), Page(2), Page(3), Page(4)}},
        {"twice",
         {"--fault", "status500:3", "--fault", "status500:4"},
         {Page(1), Page(2), Page(2), Page(2), Page(3), Page(4)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Close();
        desktop.boxes.clear();
        ASSERT_NO_FATAL_FAILURE(Start(QStringList{"--transactions", "60"} + c.faults));
        Retrieve();
        const QStringList reports = Reports();
        ASSERT_EQ(reports.size(), c.pagesAsked.count(Page(2)) - 1);
        for (const QString& report : reports) {
            // The transport words the failure; the report names the procedure and the point reached.
            EXPECT_TRUE(report.startsWith(QStringLiteral("Procedure: cmdGetFeedback\r\nError: ")))
                << report.toStdString();
            EXPECT_TRUE(report.endsWith(QStringLiteral("Status Point:Opening feedback page 2...")))
                << report.toStdString();
        }
        EXPECT_EQ(PagesAsked(), c.pagesAsked);
        EXPECT_EQ(Rows(), Listed(0, 60));
        EXPECT_EQ(Counter(), QStringLiteral("60 Feedbacks Retrieved. -- COMPLETE."));
        EXPECT_EQ(main->StatusText(), kComplete);
    }
}

// A site that lists one transaction twice: it is listed, and so posted, once.
TEST_F(RetrievalEndToEnd, ATransactionListedTwiceBySiteIsListedOnce) {
    ASSERT_NO_FATAL_FAILURE(Start({}, false));
    const sitesim::Transaction first{"Seller", "pat", "Lamp", "123", "555", {2003, 4, 20, 10, 0, 0}};
    const sitesim::Transaction second{"Buyer", "kim", "Vase", "124", "556", {2003, 4, 21, 10, 0, 0}};
    sitesim::TransactionsPageModel model;
    model.userId = "demo";
    model.passValue = "Xq.Ab3";
    model.awaitingCount = 3;
    model.records = {&first, &second, &first};
    LoopbackServer other;
    other.bodies[Page(1).toLatin1()] = QByteArray::fromStdString(sitesim::TransactionsPage(model));
    model.page = 2;
    model.records.clear();
    other.body = QByteArray::fromStdString(sitesim::TransactionsPage(model));
    settings.feedbackHost = other.HostAndPort();
    Retrieve();
    ASSERT_EQ(Rows().size(), 2);
    EXPECT_EQ(Rows()[0][kColumnItem], QStringLiteral("123"));
    EXPECT_EQ(Rows()[1][kColumnItem], QStringLiteral("124"));
    EXPECT_EQ(Counter(), QStringLiteral("2 Feedbacks Retrieved. -- COMPLETE."));
    EXPECT_TRUE(Reports().isEmpty());
}

// A record whose transaction id could not be cut (the report resumed) is not listed: it would go out
// with the previous record's id, posted for the wrong transaction.
TEST_F(RetrievalEndToEnd, ARecordWhoseIdsWereNotReadIsNotListed) {
    ASSERT_NO_FATAL_FAILURE(Start({}, false));
    const sitesim::Transaction first{"Seller", "pat", "Lamp", "123", "555", {2003, 4, 20, 10, 0, 0}};
    const sitesim::Transaction second{"Buyer", "kim", "Vase", "124", "556", {2003, 4, 21, 10, 0, 0}};
    sitesim::TransactionsPageModel model;
    model.userId = "demo";
    model.passValue = "Xq.Ab3";
    model.awaitingCount = 2;
    model.records = {&first, &second};
    QByteArray page = QByteArray::fromStdString(sitesim::TransactionsPage(model));
    // The page ends inside the second record's id: no double quote closes it.
    const QByteArray cut = "value=\"556";
    page.truncate(page.lastIndexOf(cut) + cut.size());
    LoopbackServer other;
    other.bodies[Page(1).toLatin1()] = page;
    model.page = 2;
    model.records.clear();
    other.body = QByteArray::fromStdString(sitesim::TransactionsPage(model));
    settings.feedbackHost = other.HostAndPort();
    Retrieve();
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("The transaction id of the record")))
        << reports[0].toStdString();
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0][kColumnItem], QStringLiteral("123"));
    EXPECT_EQ(Rows()[0][kColumnTransactId], QStringLiteral("555"));
    EXPECT_EQ(Counter(), QStringLiteral("1 Feedbacks Retrieved. -- COMPLETE."));
}

// "Get Feedback" reads the box before anything is asked of the site.
TEST_F(RetrievalEndToEnd, AnUnreadableDateIsToldBeforeTheSiteIsAsked) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "3"}));
    const struct {
        const char* box;
        bool fetched;
    } cases[] = {{"13/45/26", false},  {"2/30/2003", false}, {"   ", false},
                 {"yesterday", false}, {"", true},           {"4/20/2099", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        desktop.boxes.clear();
        const qsizetype asked = SiteTargets().size();
        main->txtDate->setText(QString::fromLatin1(c.box));
        Retrieve();
        if (c.fetched) {
            EXPECT_TRUE(desktop.boxes.empty());
            EXPECT_GT(SiteTargets().size(), asked);
            EXPECT_EQ(main->transactions->Count(), 3);
            continue;
        }
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text,
                  QStringLiteral("The date %1 cannot be read. Write it as month/day/year (4/20/2003), as "
                                 "year-month-day (2003-04-20) or with the month's name (Apr 20, 2003), or "
                                 "choose All.")
                      .arg(QString::fromLatin1(c.box)));
        EXPECT_EQ(desktop.boxes[0].icon, Desktop::Icon::Exclamation);
        EXPECT_EQ(desktop.boxes[0].buttons, Desktop::Buttons::Ok);
        EXPECT_EQ(SiteTargets().size(), asked) << "nothing was fetched";
        EXPECT_FALSE(main->IsBusy());
    }
}

// The box is read again for every record: a date made unreadable while the retrieval runs is reported.
TEST_F(RetrievalEndToEnd, AnUnreadableDateBoxIsReportedAndResumingEndsAsAtTheThreshold) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "3"}));
    // Typed while the first page is asked for (the retrieval serves the waiting input before it).
    QTimer::singleShot(0, main.get(), [this] { main->txtDate->setText(QStringLiteral("2/30/2003")); });
    Retrieve();
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(
        reports[0].contains(QStringLiteral("Error: The date box holds \"2/30/2003\", which is not a date")))
        << reports[0].toStdString();
    EXPECT_EQ(PagesAsked(), Pages(1, 1));
    EXPECT_EQ(main->transactions->Count(), 0);
    EXPECT_EQ(Counter(), QStringLiteral("-- Feedbacks Retrieved -- COMPLETE."));
    EXPECT_EQ(main->StatusText(), kComplete);
}

TEST_F(RetrievalEndToEnd, APageWithoutThePassFieldIsReported) {
    ASSERT_NO_FATAL_FAILURE(Start({}, false));
    LoopbackServer other;
    other.body = "<html><body>Service temporarily unavailable</body></html>";
    settings.feedbackHost = other.HostAndPort();
    desktop.answers = {Desktop::Answer::Ok, Desktop::Answer::Ok, Desktop::Answer::No};
    EXPECT_THROW(Retrieve(), tolvam::testing::ProgramEnded);
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(
        QStringLiteral("Procedure: cmdGetFeedback\r\nError: The page has no pass field (name=\"pass)")))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("Status Point:Feedback page retrieved.")));
    EXPECT_EQ(desktop.clipboard, reports[0]);
}

TEST_F(RetrievalEndToEnd, APageThatNeverComesEndsByTheTimeLimit) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "3", "--fault", "hang:2"}, true, 1));
    desktop.answers = {Desktop::Answer::Ok, Desktop::Answer::Ok, Desktop::Answer::No};
    EXPECT_THROW(Retrieve(), tolvam::testing::ProgramEnded);
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], QStringLiteral("Procedure: cmdGetFeedback\r\nError: The request timed out after 1 "
                                         "seconds.Status Point:Opening feedback page 1..."));
}

TEST_F(RetrievalEndToEnd, AClickDuringARetrievalBeeps) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "3", "--fault", "status500:2"}));
    const int beepsBefore = desktop.beeps; // the sign-in beeps when it completes
    int beepsDuringReport = -1;
    desktop.onBox = [&](const auto&) {
        if (beepsDuringReport < 0) {
            Retrieve();
            beepsDuringReport = desktop.beeps;
        }
    };
    Retrieve();
    EXPECT_EQ(beepsDuringReport, beepsBefore + 1);
    // Page 1 again after the report (its first fetch failed), then the empty page 2.
    EXPECT_EQ(PagesAsked(), QStringList({Page(1), Page(1), Page(2)}))
        << "the refused click downloads nothing";
}

TEST_F(RetrievalEndToEnd, TitlesShowDecodedAndIdsStayAsTheSiteWroteThem) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "25", "--seed", "7"}));
    Retrieve();
    const QList<QStringList> rows = Rows();
    ASSERT_EQ(rows.size(), 25);
    EXPECT_EQ(rows, Listed(0, 25));
    bool sawReference = false;
    for (const QJsonValue& t : simulator->Transactions())
        sawReference = sawReference || t["title"].toString().contains(QLatin1Char('&'));
    EXPECT_TRUE(sawReference) << "the seed should give a title with a character reference";
    for (const QStringList& row : rows)
        EXPECT_FALSE(row[2].contains(QStringLiteral("&quot;")) || row[2].contains(QStringLiteral("&amp;")));
}

} // namespace

// The window reaches a site through the proxy that http_proxy names: settings that name a host only a
// proxy can reach, and a real proxy that hands requests on to the simulator.
TEST_F(RetrievalEndToEnd, ARetrievalReachesTheSiteThroughTheProxyOfTheEnvironment) {
    ASSERT_NO_FATAL_FAILURE(Open({"--transactions", "30", "--per-page", "25"}));
    Tinyproxy proxy(simulator->Port());
    ASSERT_TRUE(proxy.Running()) << proxy.Problem().toStdString();
    main.reset();
    {
        QSettings ini(dir.filePath(QStringLiteral("tolvam.ini")), QSettings::IniFormat);
        for (const char* key : {"site/signInHost", "site/feedbackHost", "site/itemViewHost"})
            ini.setValue(QLatin1String(key), QStringLiteral("auction.invalid"));
    }
    const QByteArray before = qgetenv("http_proxy");
    qputenv("http_proxy", proxy.Address().toLatin1());
    settings = Settings::Load(dir.path());
    main = std::make_unique<frmMain>(desktop, settings);
    SignIn();
    Retrieve();
    qputenv("http_proxy", before);
    EXPECT_EQ(Rows(), Listed(0, 30));
    EXPECT_EQ(main->StatusText(), kComplete);
    const QStringList proxied = proxy.Requests();
    // The sign-in and three pages, the last one empty.
    EXPECT_EQ(proxied.size(), 4) << proxied.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(SiteTargets().size(), proxied.size());
    EXPECT_TRUE(
        proxied.last().startsWith(QStringLiteral("GET http://auction.invalid/aw-cgi/eBayISAPI.dll?")));
}

TEST_F(RetrievalEndToEnd, AUtf8SiteIsShownWhole) {
    ASSERT_NO_FATAL_FAILURE(Start({"--transactions", "60", "--charset", "utf-8"}));
    Retrieve();
    EXPECT_EQ(Rows(), Listed(0, 60));
    bool cafe = false;
    for (const QStringList& row : Rows())
        cafe = cafe || row[2].contains(QStringLiteral("Caf\u00e9"));
    EXPECT_TRUE(cafe);
}

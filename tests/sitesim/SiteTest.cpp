// The site's rules without sockets: sign-in and sessions, the feedback checks, reset, determinism,
// bad requests and the fault plan.
#include "Site.h"
#include "CutReader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace sitesim;

namespace {

// A GET names its command as the first part of the query, as in PagePath; a POST names it in the
// MfcISAPICommand field of the body.
const std::string kIsapi = "/aw-cgi/eBayISAPI.dll";

// Values go in as they are, so a caller with special characters encodes them first. The ru value
// brings its own ampersands: split at them, the body has fields named "amp;pass" and "amp;userid"
// before the real userid and pass at the end, and the site must not take the one for the other.
std::string SignInBody(const std::string& user, const std::string& password) {
    return "MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://127.0.0.1/aw-cgi/"
           "eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid=" +
           user + "&pass=" + password;
}

std::string PagePath(int n) {
    return kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=" + std::to_string(n);
}

// Form encoding by byte: a space becomes a plus, and a byte outside the plain set becomes a
// percent sign and two hex digits. "j&o=e x" gives "j%26o%3De+x".
std::string Encode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The Cookie header that sends back the session a sign-in answer set.
std::string SessionCookie(const SimResponse& signIn) {
    // "session=ab; Path=/; HttpOnly" becomes "session=ab". An answer without a cookie gives an
    // empty string, which Get and Post take as no cookie.
    return signIn.setCookie.substr(0, signIn.setCookie.find(';'));
}

// The tests fill this by position, so the order of the members matters: two strings swapped would
// still compile and be posted under the wrong names. The rating comes last so that it can be left
// out.
struct FeedbackFields {
    std::string user, pass, item, partner, comment, transaction, rating = "positive";
};

std::string FeedbackBody(const FeedbackFields& f) {
    return "MfcISAPICommand=LeaveMultipleFeedback&userid=" + Encode(f.user) + "&pass=" + Encode(f.pass) +
           "&confirm1=0&i1=" + Encode(f.item) + "&ouser1=" + Encode(f.partner) +
           "&which1=" + Encode(f.rating) + "&comment1=" + Encode(f.comment) +
           "&transactid1=" + Encode(f.transaction);
}

// GoogleTest builds a new fixture for each test, so each starts with a fresh site: no sessions, no
// feedback and an empty request log. Handle is called directly, and its answer is checked as a
// value.
class SimSite : public ::testing::Test {
protected:
    // Five transactions at three a page give page 1 three records and page 2 two; the counts in
    // the fixture's tests rest on this. The fixed seed and clock keep the content the same from
    // run to run.
    static SiteConfig Config() {
        SiteConfig c;
        c.seed = 11;
        c.transactions = 5;
        c.perPage = 3;
        c.clock = *ParseClock("2003-04-20 12:00:00");
        return c;
    }

    SimResponse Get(const std::string& target, const std::string& cookie = "") {
        return site.Handle({"GET", target, cookie, ""});
    }
    SimResponse Post(const std::string& target, const std::string& body, const std::string& cookie = "") {
        return site.Handle({"POST", target, cookie, body});
    }
    // Signs in and returns the Cookie header to send.
    std::string SignIn() { return SessionCookie(Post(kIsapi, SignInBody("demo", "demo"))); }
    // The fields of the first record on page 1, as the program would post them.
    FeedbackFields FirstRecord(const std::string& cookie) {
        // Token and record come from the same page. at(0) throws when the page has no record, so a
        // test stops here and does not go on with empty fields.
        const std::string page = Get(PagePath(1), cookie).body;
        const cutreader::Row row = cutreader::ReadRecords(page).at(0);
        return {"demo",   cutreader::ReadPassToken(page).token, row.item,
                row.user, "Great buyer, fast payment!",         row.transactId};
    }
    nlohmann::json Feedback() { return nlohmann::json::parse(Get("/_sim/feedback").body); }

    Site site{Config()};
};

} // namespace

TEST_F(SimSite, RightCredentialsGiveAWelcomePageAndASessionCookie) {
    const SimResponse r = Post(kIsapi, SignInBody("demo", "demo"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.setCookie.rfind("session=", 0), 0u);
    EXPECT_NE(r.setCookie.find("; Path=/; HttpOnly"), std::string::npos);
    EXPECT_EQ(r.body.find("not valid"), std::string::npos);
}

TEST_F(SimSite, WrongCredentialsGiveTheNotValidPageAndNoCookie) {
    const std::pair<const char*, const char*> cases[] = {
        {"demo", "wrong"}, {"someone", "demo"}, {"demo", ""}, {"Demo", "demo"}, {"", ""}};
    for (const auto& [user, password] : cases) {
        const SimResponse r = Post(kIsapi, SignInBody(user, password));
        EXPECT_EQ(r.status, 200) << user << "/" << password;
        EXPECT_TRUE(r.setCookie.empty());
        EXPECT_NE(r.body.find("not valid"), std::string::npos);
    }
}

TEST_F(SimSite, SignInValuesAreFormDecoded) {
    SiteConfig config = Config();
    // Both values hold characters with a meaning in a form. The password goes out as
    // "p%2Bw%25d+%26%3D", and only a site that splits the body before it decodes gets the eight
    // characters back.
    config.user = "j&o=e x";
    config.password = "p+w%d &=";
    Site custom(config);
    const SimResponse r =
        custom.Handle({"POST", kIsapi, "", SignInBody(Encode(config.user), Encode(config.password))});
    EXPECT_FALSE(r.setCookie.empty());
}

TEST_F(SimSite, PagesWithoutAValidSessionAreTheSignInForm) {
    for (const std::string& cookie : {std::string(), std::string("session=0123"), std::string("other=1")}) {
        const SimResponse r = Get(PagePath(1), cookie);
        EXPECT_EQ(r.status, 200);
        EXPECT_FALSE(cutreader::ReadPassToken(r.body).signedIn) << cookie;
        EXPECT_NE(r.body.find("type=\"password\" name=\"pass\""), std::string::npos);
    }
}

TEST_F(SimSite, SignOutEndsTheSession) {
    const std::string cookie = SignIn();
    const SimResponse r = Post(kIsapi, "MfcISAPICommand=SignOut", cookie);
    EXPECT_EQ(r.status, 200);
    // Max-Age=0 makes a browser drop the cookie. The next line sends it all the same, to show that
    // the session has ended on the site too and not just in the browser.
    EXPECT_NE(r.setCookie.find("Max-Age=0"), std::string::npos);
    EXPECT_FALSE(cutreader::ReadPassToken(Get(PagePath(1), cookie).body).signedIn);
}

TEST_F(SimSite, SessionCookieIsFoundAmongOtherCookies) {
    const std::string cookie = SignIn();
    const SimResponse r = Get(PagePath(1), "a=1; " + cookie + "; b=2");
    EXPECT_TRUE(cutreader::ReadPassToken(r.body).signedIn);
}

TEST_F(SimSite, FeedbackIsRecordedAndTheTransactionLeavesThePages) {
    const std::string cookie = SignIn();
    const FeedbackFields fields = FirstRecord(cookie);
    const SimResponse r = Post(kIsapi, FeedbackBody(fields), cookie);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.find("not valid"), std::string::npos);

    const nlohmann::json recorded = Feedback();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]["userid"], "demo");
    EXPECT_EQ(recorded[0]["item"], fields.item);
    EXPECT_EQ(recorded[0]["partner"], fields.partner);
    EXPECT_EQ(recorded[0]["transaction"], fields.transaction);
    EXPECT_EQ(recorded[0]["comment"], "Great buyer, fast payment!");
    EXPECT_EQ(recorded[0]["rating"], "positive");

    // Four transactions remain. Page 1 fills up again to three with one from page 2, which is left
    // with one, so a reader that posts while it turns the pages would skip a record.
    const auto rows = cutreader::ReadRecords(Get(PagePath(1), cookie).body);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        EXPECT_NE(row.transactId, fields.transaction);
    }
    EXPECT_EQ(cutreader::ReadRecords(Get(PagePath(2), cookie).body).size(), 1u);

    const SimResponse again = Post(kIsapi, FeedbackBody(fields), cookie);
    EXPECT_EQ(again.status, 409);
    EXPECT_NE(again.body.find("already been left"), std::string::npos);
}

TEST_F(SimSite, FeedbackMismatchesAreRefusedWithTheirReason) {
    const std::string cookie = SignIn();
    const FeedbackFields good = FirstRecord(cookie);
    // The second record of the same page. Its item and partner exist on the site but belong to
    // another transaction, so the cases below meet the checks for a match and not those for an
    // unknown value.
    const FeedbackFields other = [&] {
        const auto rows = cutreader::ReadRecords(Get(PagePath(1), cookie).body);
        return FeedbackFields{"demo",          good.pass, rows.at(1).item,
                              rows.at(1).user, "x",       rows.at(1).transactId};
    }();
    struct Case {
        const char* name;
        FeedbackFields fields;
        int status;
        const char* reason;
    };
    // Copies the good record and lets the case change one field, so that a refusal can be put down
    // to that field. change takes its argument by reference; by value the edit would be lost.
    auto with = [&](auto change) {
        FeedbackFields f = good;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"user", with([](auto& f) { f.user = "someone"; }), 403, "not the member who is signed in"},
        {"pass", with([](auto& f) { f.pass += "x"; }), 403, "pass token does not match"},
        {"pass without dot", with([](auto& f) { f.pass = f.pass.substr(1); }), 403,
         "pass token does not match"},
        {"transaction", with([](auto& f) { f.transaction = "1"; }), 404, "No transaction with this id"},
        {"item of another", with([&](auto& f) { f.item = other.item; }), 400, "item number does not belong"},
        {"partner of another", with([&](auto& f) { f.partner = other.partner; }), 400,
         "partner does not belong"},
        {"rating", with([](auto& f) { f.rating = "glowing"; }), 400, "rating must be"},
    };
    for (const Case& c : cases) {
        const SimResponse r = Post(kIsapi, FeedbackBody(c.fields), cookie);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.body.find(c.reason), std::string::npos) << c.name;
        // "not valid" is what the site says to a failed sign-in or an ended session; a refusal for
        // another reason must avoid the phrase, or it would be read as one of those.
        EXPECT_EQ(r.body.find("not valid"), std::string::npos) << c.name;
    }
    EXPECT_TRUE(Feedback().empty());

    const SimResponse noSession = Post(kIsapi, FeedbackBody(good));
    EXPECT_EQ(noSession.status, 403);
    const SimResponse missing = Post(kIsapi, "MfcISAPICommand=LeaveMultipleFeedback&userid=demo", cookie);
    EXPECT_EQ(missing.status, 400);
    EXPECT_NE(missing.body.find("missing: pass"), std::string::npos);
    EXPECT_TRUE(Feedback().empty());
}

TEST_F(SimSite, PassTokenBelongsToItsSession) {
    const std::string first = SignIn();
    const FeedbackFields fromFirst = FirstRecord(first);
    // The first session stays open while the second begins. Its token is refused under the second
    // cookie, and that post uses nothing up, so the same record can still be accepted under the
    // first.
    const std::string second = SignIn();
    EXPECT_NE(first, second);
    EXPECT_EQ(Post(kIsapi, FeedbackBody(fromFirst), second).status, 403);
    EXPECT_EQ(Post(kIsapi, FeedbackBody(fromFirst), first).status, 200);
}

TEST_F(SimSite, ResetRestoresTheInitialState) {
    const std::string cookie = SignIn();
    const std::string pageBefore = Get(PagePath(1), cookie).body;
    ASSERT_EQ(Post(kIsapi, FeedbackBody(FirstRecord(cookie)), cookie).status, 200);

    EXPECT_EQ(Post("/_sim/reset", "").status, 200);
    EXPECT_TRUE(Feedback().empty());
    EXPECT_FALSE(cutreader::ReadPassToken(Get(PagePath(1), cookie).body).signedIn) << "sessions end";
    const nlohmann::json log = nlohmann::json::parse(Get("/_sim/requests").body);
    // The three are the feedback query, the page and the request for the log itself, which is
    // logged before it is answered. The reset is not among them.
    ASSERT_EQ(log.size(), 3u) << "the count starts again after the reset";
    EXPECT_EQ(log[0]["n"], 1);
    // The reset starts the sequence of session values over, so the first sign-in after it repeats
    // the first one of the test. The old cookie is valid again, which the next line needs.
    EXPECT_EQ(SignIn(), cookie) << "the same cookie is issued again";
    EXPECT_EQ(Get(PagePath(1), cookie).body, pageBefore);
}

TEST_F(SimSite, SameSeedGivesTheSameSite) {
    Site twin(Config());
    const SimResponse a = Post(kIsapi, SignInBody("demo", "demo"));
    const SimResponse b = twin.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")});
    EXPECT_EQ(a.setCookie, b.setCookie);
    const std::string cookie = SessionCookie(a);
    EXPECT_EQ(Get(PagePath(1), cookie).body, twin.Handle({"GET", PagePath(1), cookie, ""}).body);

    SiteConfig otherSeed = Config();
    otherSeed.seed = 12;
    Site other(otherSeed);
    EXPECT_NE(other.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")}).setCookie, a.setCookie);
    EXPECT_NE(other.Catalog().front().transactionId, site.Catalog().front().transactionId);
}

TEST_F(SimSite, RequestLogHoldsEveryRequestAsReceived) {
    // %C3 decoded is a lone byte that is not valid UTF-8, which a JSON text cannot carry. The log
    // keeps the body as it came, still encoded, so the answer can be parsed.
    Post(kIsapi, SignInBody("demo", "pa%C3ss"), "x=1");
    Get("/nowhere?a=b");
    const nlohmann::json log = nlohmann::json::parse(Get("/_sim/requests").body);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0]["n"], 1);
    EXPECT_EQ(log[0]["method"], "POST");
    EXPECT_EQ(log[0]["target"], kIsapi);
    EXPECT_EQ(log[0]["cookie"], "x=1");
    EXPECT_EQ(log[0]["body"], SignInBody("demo", "pa%C3ss"));
    EXPECT_EQ(log[1]["target"], "/nowhere?a=b");
    EXPECT_EQ(log[2]["target"], "/_sim/requests");
}

TEST_F(SimSite, BadRequestsGetAnErrorPage) {
    // Signed in, so that no case ends at the sign-in form, which comes with status 200 and would
    // hide the error.
    const std::string cookie = SignIn();
    // A malformed request gives 400, and a well-formed one for something the site does not have
    // gives 404. The long row of nines is above what a signed 64-bit number holds, so it must be
    // refused and not wrap round to some valid page. A GET of the reset hook is refused because
    // the hook takes a POST.
    const struct {
        const char* method;
        std::string target;
        std::string body;
        int status;
    } cases[] = {
        {"GET", kIsapi, "", 400},
        {"GET", kIsapi + "?NoSuchCommand", "", 400},
        {"GET", kIsapi + "?GetAndShowTransactions&item=0&nflw=1", "", 400},
        {"GET", kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=0", "", 400},
        {"GET", kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=-1", "", 400},
        {"GET", kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=abc", "", 400},
        {"GET", kIsapi + "?GetAndShowTransactions&item=0&nflw=1&page=99999999999999999999", "", 400},
        {"POST", kIsapi, "", 400},
        {"POST", kIsapi, "MfcISAPICommand=Nonsense", 400},
        {"POST", kIsapi, "%%%&&&===", 400},
        {"PUT", kIsapi, "x", 400},
        {"GET", "/_sim/reset", "", 400},
        {"GET", "/ws/eBayISAPI.dll?ViewItem&item=1", "", 404},
        {"GET", "/ws/eBayISAPI.dll", "", 400},
        {"GET", "/no/such/page", "", 404},
    };
    for (const auto& c : cases) {
        const SimResponse r = site.Handle({c.method, c.target, cookie, c.body});
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.target;
        EXPECT_NE(r.body.find("<html>"), std::string::npos);
    }
}

TEST_F(SimSite, ItemPageNamesTheItem) {
    const Transaction t = site.Catalog().at(2);
    const SimResponse r = Get("/ws/eBayISAPI.dll?ViewItem&item=" + t.item);
    EXPECT_EQ(r.status, 200);
    EXPECT_NE(r.body.find(t.title), std::string::npos);
}

TEST(SimSiteFaults, RequestNumbersSelectTheFaults) {
    SiteConfig config;
    config.clock = *ParseClock("2003-04-20");
    // A fault written as kind:n strikes the request with that number, counted from 1. The same
    // sign-in is sent five times, so a difference between the answers comes from the plan and not
    // from the request.
    ASSERT_TRUE(config.faults.Add("hang:1"));
    ASSERT_TRUE(config.faults.Add("status500:2"));
    ASSERT_TRUE(config.faults.Add("reset:3"));
    ASSERT_TRUE(config.faults.Add("huge:4"));
    Site site(config);
    const SimRequest signIn{"POST", kIsapi, "", SignInBody("demo", "demo")};

    const SimResponse hang = site.Handle(signIn);
    EXPECT_EQ(hang.delivery, Delivery::Hang);
    EXPECT_TRUE(hang.setCookie.empty()) << "a withheld request has no effect";

    const SimResponse error = site.Handle(signIn);
    EXPECT_EQ(error.status, 500);
    EXPECT_TRUE(error.setCookie.empty()) << "a request answered 500 has no effect";

    // The cut answer still carries its cookie: the site did the work and the client loses only
    // part of the answer, so a repeat of such a request may find its effect already there.
    const SimResponse cut = site.Handle(signIn);
    EXPECT_EQ(cut.delivery, Delivery::CutMidBody);
    EXPECT_FALSE(cut.setCookie.empty()) << "a cut answer's request takes effect";

    const SimResponse huge = site.Handle(signIn);
    EXPECT_EQ(huge.delivery, Delivery::Huge);
    EXPECT_EQ(huge.status, 200);

    const SimResponse normal = site.Handle(signIn);
    EXPECT_EQ(normal.delivery, Delivery::Normal);
    EXPECT_EQ(normal.status, 200);
}

TEST(SimSiteFaults, RepeatPagesShowsPageOneForEveryNumber) {
    SiteConfig config;
    config.clock = *ParseClock("2003-04-20");
    ASSERT_TRUE(config.faults.Add("repeat-pages"));
    Site site(config);
    const std::string cookie = SessionCookie(site.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")}));
    const std::string first = site.Handle({"GET", PagePath(1), cookie, ""}).body;
    EXPECT_EQ(cutreader::ReadRecords(first).size(), 25u);
    // Even page 50 repeats the first page byte for byte, so a reader that goes on until a page is
    // empty would not end.
    for (int n : {2, 3, 50}) {
        EXPECT_EQ(site.Handle({"GET", PagePath(n), cookie, ""}).body, first) << n;
    }
}

TEST(SimSiteFaults, ASignedOutRequestSeesNoSessionAndAnEmptyListingShowsNoRecord) {
    SiteConfig config;
    config.clock = *ParseClock("2003-04-20");
    ASSERT_TRUE(config.faults.Add("signed-out:2"));
    ASSERT_TRUE(config.faults.Add("no-records:3"));
    Site site(config);
    // This sign-in is request 1, so the faults fall on the two page requests after it.
    const std::string cookie = SessionCookie(site.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")}));
    const std::string signedOut = site.Handle({"GET", PagePath(1), cookie, ""}).body;
    EXPECT_FALSE(cutreader::ReadPassToken(signedOut).signedIn);
    const std::string empty = site.Handle({"GET", PagePath(1), cookie, ""}).body;
    EXPECT_TRUE(cutreader::ReadPassToken(empty).signedIn);
    EXPECT_TRUE(cutreader::ReadRecords(empty).empty());
    // Request 4 has no fault and the same cookie works again: neither the signed-out answer nor
    // the empty listing ended the session or removed a record.
    EXPECT_EQ(cutreader::ReadRecords(site.Handle({"GET", PagePath(1), cookie, ""}).body).size(), 25u);
}

TEST_F(SimSite, HooksListTheTransactionsAwaitingFeedbackAndTheSessions) {
    const std::string cookie = SignIn();
    const nlohmann::json listed = nlohmann::json::parse(Get("/_sim/transactions").body);
    ASSERT_EQ(listed.size(), 5u);
    const std::string page = Get(PagePath(1), cookie).body;
    const std::vector<cutreader::Row> rows = cutreader::ReadRecords(page);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(listed[i]["item"], rows[i].item);
        EXPECT_EQ(listed[i]["transaction"], rows[i].transactId);
    }
    const nlohmann::json sessions = nlohmann::json::parse(Get("/_sim/sessions").body);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["user"], "demo");
    EXPECT_EQ(sessions[0]["passToken"], cutreader::ReadPassToken(page).token);
}

TEST(SimSiteFaults, SplitNotValidMovesThePhraseOntoThePieceBoundary) {
    SiteConfig config;
    config.clock = *ParseClock("2003-04-20");
    ASSERT_TRUE(config.faults.Add("split-not-valid"));
    Site site(config);
    const SimResponse r = site.Handle({"POST", kIsapi, "", SignInBody("demo", "nope")});
    // The phrase is nine characters long and so lies at offsets 1020 to 1028. The exact offset
    // matters: the phrase merely being present would not show that it was moved.
    EXPECT_EQ(r.body.find("not valid"), 1020u);
}

TEST(SimSiteFaults, SessionEndsAfterNFeedbacksAndLaterPostsAreAnsweredNotValid) {
    SiteConfig config;
    config.clock = *ParseClock("2003-04-20");
    config.transactions = 5;
    ASSERT_TRUE(config.faults.Add("session-ends:2"));
    Site site(config);
    const auto signIn = [&] {
        return SessionCookie(site.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")}));
    };
    const std::string cookie = signIn();
    const std::string page = site.Handle({"GET", PagePath(1), cookie, ""}).body;
    const std::string pass = cutreader::ReadPassToken(page).token;
    const std::vector<cutreader::Row> rows = cutreader::ReadRecords(page);
    ASSERT_EQ(rows.size(), 5u);
    const auto post = [&](const std::string& session, std::size_t row) {
        return site.Handle(
            {"POST", kIsapi, session,
             FeedbackBody({"demo", pass, rows[row].item, rows[row].user, "Thanks", rows[row].transactId})});
    };
    const auto recorded = [&] {
        return nlohmann::json::parse(site.Handle({"GET", "/_sim/feedback", "", ""}).body);
    };

    for (std::size_t row : {0u, 1u}) {
        const SimResponse accepted = post(cookie, row);
        EXPECT_EQ(accepted.status, 200);
        EXPECT_EQ(accepted.body.find("not valid"), std::string::npos);
    }
    // These two come after the second accepted feedback. Status 200 makes them look accepted, and
    // the phrase in the body alone gives the refusal away.
    for (std::size_t row : {2u, 3u}) {
        const SimResponse refused = post(cookie, row);
        EXPECT_EQ(refused.status, 200) << "answered as a site answers a lapsed session";
        EXPECT_NE(refused.body.find("not valid"), std::string::npos);
    }
    EXPECT_EQ(recorded().size(), 2u) << "a refused post records nothing";
    EXPECT_FALSE(cutreader::ReadPassToken(site.Handle({"GET", PagePath(1), cookie, ""}).body).signedIn);

    // Signed in again, the member goes on with the pass token of the pages already read.
    const std::string again = signIn();
    // Rows 2 and 3 are posted a second time and go through, so the refusals left their
    // transactions open. Three are accepted in this session, one more than the plan's two: the
    // fault does not strike again after the new sign-in. The token was read under the ended
    // session; while its own session is still open, another one refuses it, as
    // PassTokenBelongsToItsSession shows.
    for (std::size_t row : {2u, 3u, 4u}) {
        const SimResponse accepted = post(again, row);
        EXPECT_EQ(accepted.status, 200) << row;
        EXPECT_EQ(accepted.body.find("not valid"), std::string::npos);
    }
    EXPECT_EQ(recorded().size(), 5u);
}

// --comment-limit: a comment of more characters than the limit is refused with a 4xx page giving the
// site's reason and recorded nowhere; one at the limit is taken. Characters are code points of the
// charset posts are read in: "é" is one in Windows-1252 (one byte) and in UTF-8 (two bytes).
TEST(SimSiteCommentLimit, ACommentPastTheLimitIsRefusedAndOneAtItIsTaken) {
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "utf-8" : "windows-1252");
        SiteConfig config;
        config.clock = *ParseClock("2003-04-20");
        config.transactions = 3;
        config.commentLimit = 10;
        config.utf8 = utf8;
        Site site(config);
        const std::string cookie =
            SessionCookie(site.Handle({"POST", kIsapi, "", SignInBody("demo", "demo")}));
        const std::string page = site.Handle({"GET", PagePath(1), cookie, ""}).body;
        const std::string pass = cutreader::ReadPassToken(page).token;
        const std::vector<cutreader::Row> rows = cutreader::ReadRecords(page);
        ASSERT_EQ(rows.size(), 3u);
        const std::string e = utf8 ? "\xC3\xA9" : "\xE9";
        const auto post = [&](std::size_t row, const std::string& comment) {
            return site.Handle({"POST", kIsapi, cookie,
                                FeedbackBody({"demo", pass, rows[row].item, rows[row].user, comment,
                                              rows[row].transactId})});
        };
        const SimResponse refused = post(0, "Caf" + e + " 123456");
        EXPECT_EQ(refused.status, 400);
        EXPECT_NE(refused.body.find("The comment is longer than the 10 characters this site takes."),
                  std::string::npos);
        EXPECT_EQ(refused.body.find("not valid"), std::string::npos);
        EXPECT_EQ(post(1, "Caf" + e + " 12345").status, 200) << "ten characters";
        const auto recorded = nlohmann::json::parse(site.Handle({"GET", "/_sim/feedback", "", ""}).body);
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0]["transaction"], rows[1].transactId);
    }
}

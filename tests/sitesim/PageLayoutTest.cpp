// The simulator's pages read through the program's cuts: hand-written records for a small seed, every
// record of a full-size site, the sign-in form and the rejected sign-in page.
#include "CutReader.h"
#include "Pages.h"
#include "Site.h"

#include <gtest/gtest.h>

#include <set>

using namespace sitesim;

namespace {

// A fixed clock keeps the generated end times the same on each run.
const char* const kClock = "2003-04-20 12:00:00";

// The texts are compared as they stand in the page, with entities undecoded and Windows-1252 bytes
// left as single bytes.
struct Expected {
    const char *type, *user, *title, *item, *endTime, *transactId;
    cutreader::Moment endDate;
};

// Signs in while it is constructed and sends the resulting cookie with each page request. It calls
// the site directly, so these tests need no process and no socket.
class SignedInSite {
public:
    explicit SignedInSite(SiteConfig config) : site_(std::move(config)) {
        // The return address holds "&amp;pass=" and "&amp;userid=", which split off as fields
        // named "amp;pass" and "amp;userid". They do not hide the real userid and pass at the end.
        const SimResponse r = site_.Handle(
            {"POST", "/aw-cgi/eBayISAPI.dll", "",
             "MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://127.0.0.1/aw-cgi/"
             "eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid=demo&pass=demo"});
        // Keeps the name=value part of the header and drops the attributes after the first
        // semicolon.
        cookie_ = r.setCookie.substr(0, r.setCookie.find(';'));
    }
    std::string Page(int n) {
        return site_
            .Handle({"GET",
                     "/aw-cgi/eBayISAPI.dll?GetAndShowTransactions&item=0&nflw=1&page=" + std::to_string(n),
                     cookie_, ""})
            .body;
    }
    Site& site() { return site_; }

private:
    Site site_;
    std::string cookie_;
};

// Five transactions at three a page give one full page and one of two records, so page 3 is the
// first past the end.
SiteConfig SmallSite() {
    SiteConfig c;
    c.seed = 11;
    c.transactions = 5;
    c.perPage = 3;
    c.clock = *ParseClock(kClock);
    return c;
}

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves this
// helper, not the calling test, so a second call still runs.
void ExpectRows(const std::vector<cutreader::Row>& rows, const std::vector<Expected>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        EXPECT_EQ(rows[i].type, expected[i].type);
        EXPECT_EQ(rows[i].user, expected[i].user);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].item, expected[i].item);
        EXPECT_EQ(rows[i].endTime, expected[i].endTime);
        EXPECT_EQ(rows[i].transactId, expected[i].transactId);
        EXPECT_EQ(rows[i].endDate, expected[i].endDate);
    }
}

} // namespace

// Seed 11 happens to show most of what the pages vary: ids with dots, dashes and underscores, both
// date forms, PST and PDT, upper-case tags, entities and a Windows-1252 byte in titles.
TEST(SimPageLayout, SmallSeedReadsAsTheHandWrittenRecords) {
    SignedInSite site(SmallSite());

    // These rows depend on what the generator yields for seed 11, so a change to the generated
    // catalogue means writing them anew. &quot; stays as it is, because the reader cuts text and
    // decodes nothing. The end dates carry no zone, though the end-time text does.
    ExpectRows(cutreader::ReadRecords(site.Page(1)),
               {
                   {"Buyer",
                    "ace_jones",
                    "Lot of 3 Hot Wheels Redline cars (lot)",
                    "2709661067",
                    "Jan-30-03 17:58:39 PST",
                    "844925298",
                    {2003, 1, 30, 17, 58, 39}},
                   {"Seller",
                    "the-sale",
                    "Sealed Caf\xE9 au lait bowls, set of 4, no reserve",
                    "2644061290",
                    "2/1/2003 00:46:51 PST",
                    "727750567",
                    {2003, 2, 1, 0, 46, 51}},
                   {"Buyer",
                    "mr-store",
                    "L@@K Pyrex &quot;Gooseberry&quot; 2-qt casserole dish 100%",
                    "2616210606",
                    "Feb-16-03 08:56:50 PST",
                    "413981463",
                    {2003, 2, 16, 8, 56, 50}},
               });
    // Continues the order of page 1, from oldest to newest. The last two dates lie on either side
    // of the change to PDT on 6 April 2003.
    ExpectRows(cutreader::ReadRecords(site.Page(2)),
               {
                   {"Seller",
                    "ace.jones",
                    "Handmade Caf\xE9 au lait bowls, set of 4 ~ excellent",
                    "3635764378",
                    "3/19/2003 04:46:26 PST",
                    "650441410",
                    {2003, 3, 19, 4, 46, 26}},
                   {"Seller",
                    "lucky_jones59",
                    "Handmade Singer 221 Featherweight sewing machine",
                    "2953601791",
                    "4/9/2003 13:37:34 PDT",
                    "455524432",
                    {2003, 4, 9, 13, 37, 34}},
               });
}

TEST(SimPageLayout, PagesPastTheLastAreSignedInPagesWithoutRecords) {
    SignedInSite site(SmallSite());
    const std::string first = site.Page(1);
    // Covers the first page past the end, the one after it and a very large number.
    for (int n : {3, 4, 1000000}) {
        const std::string page = site.Page(n);
        const cutreader::PassCut pass = cutreader::ReadPassToken(page);
        EXPECT_TRUE(pass.signedIn) << n;
        // The token belongs to the sign-in and not to the page, so a token read on one page equals
        // that of another.
        EXPECT_EQ(pass.token, cutreader::ReadPassToken(first).token) << n;
        EXPECT_TRUE(cutreader::ReadRecords(page).empty()) << n;
    }
}

TEST(SimPageLayout, EveryRecordOfAFullSizeSiteReadsBackAsGenerated) {
    SiteConfig config;
    // Only the clock is set here; the other settings keep their defaults, on which the counts
    // below depend.
    config.clock = *ParseClock(kClock);
    SignedInSite site(config); // 60 transactions, 25 a page
    const std::vector<Transaction> catalog = site.site().Catalog();
    ASSERT_EQ(catalog.size(), 60u);

    std::vector<cutreader::Row> rows;
    std::size_t smallestPage = SIZE_MAX;
    for (int n = 1; n <= 3; ++n) {
        const std::string page = site.Page(n);
        ASSERT_TRUE(cutreader::ReadPassToken(page).signedIn);
        const auto pageRows = cutreader::ReadRecords(page);
        // 60 records at 25 a page leave 10 for the third.
        EXPECT_EQ(pageRows.size(), n < 3 ? 25u : 10u);
        rows.insert(rows.end(), pageRows.begin(), pageRows.end());
        // The last page is left out of the size check, as it holds fewer than half the records of
        // a full one.
        if (n < 3) {
            smallestPage = std::min(smallestPage, page.size());
        }
    }
    EXPECT_GT(smallestPage, 20000u) << "a full transactions page is tens of kilobytes";
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(rows.size(), catalog.size());

    const std::int64_t clock = ToSeconds(config.clock);
    std::set<std::string> forms, types, separators;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Transaction& t = catalog[i];
        SCOPED_TRACE(t.transactionId);
        EXPECT_EQ(rows[i].type, t.type);
        EXPECT_EQ(rows[i].user, t.partner);
        EXPECT_EQ(rows[i].title, t.title);
        EXPECT_EQ(rows[i].item, t.item);
        EXPECT_EQ(rows[i].endTime, t.EndTimeText());
        EXPECT_EQ(rows[i].transactId, t.transactionId);
        const auto& d = rows[i].endDate;
        // Both sides are turned into seconds, so the parsed date is compared with the generated
        // time itself and not just with its text.
        EXPECT_EQ(ToSeconds({d.year, d.month, d.day, d.hour, d.minute, d.second}), ToSeconds(t.endTime));
        EXPECT_LT(ToSeconds(t.endTime), clock);
        // End times lie within the 90 days before the clock, here from 2003-01-20 12:00:00 on.
        EXPECT_GE(ToSeconds(t.endTime), clock - 90 * 86400);
        if (i > 0) {
            // The comparison is strict: two transactions with the same end time would fail it.
            EXPECT_LT(ToSeconds(catalog[i - 1].endTime), ToSeconds(t.endTime)) << "oldest first";
        }
        forms.insert(t.namedDateForm ? "named" : "numeric");
        types.insert(t.type);
        for (char c : std::string(".-_")) {
            if (t.partner.find(c) != std::string::npos) {
                separators.insert(std::string(1, c));
            }
        }
    }
    // These counts show that the catalogue really held both date forms, both types and the three
    // separators. Without them the loop could pass on data that lacks a case.
    EXPECT_EQ(forms.size(), 2u);
    EXPECT_EQ(types.size(), 2u);
    EXPECT_EQ(separators.size(), 3u);
}

TEST(SimPageLayout, SignInFormPageIsNotASignedInPage) {
    // The three pages do contain a pass field; without one ReadPassToken would throw instead of
    // reporting a visitor who is not signed in.
    for (const std::string& page :
         {SignInFormPage(""), SignInFormPage("Please sign in."), SignInFailedPage(false)}) {
        const cutreader::PassCut pass = cutreader::ReadPassToken(page);
        EXPECT_FALSE(pass.signedIn);
        // With no dot in the cut, the token remains the full 45 characters starting at the field
        // name.
        EXPECT_EQ(pass.token.size(), 45u);
        EXPECT_EQ(pass.token.rfind("name=\"pass\"", 0), 0u);
    }
}

TEST(SimPageLayout, RejectedSignInPhraseLiesInOnePieceUnlessSplit) {
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "normal");
        const std::string page = SignInFailedPage(split);
        const std::size_t at = page.find("not valid");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(page.find("not valid", at + 1), std::string::npos) << "exactly once";
        // The offsets are constants because the place of the phrase matters, so editing the text
        // before it on the page means adjusting them.
        EXPECT_EQ(at, split ? kNotValidOffsetSplit : kNotValidOffsetNormal);
        // The phrase has 9 characters, so its last one is at offset at + 8. It straddles when its
        // two ends fall into different 1024-byte pieces: from 1020 it runs to 1028, which gives
        // pieces 0 and 1.
        const bool straddles = at / 1024 != (at + 8) / 1024;
        EXPECT_EQ(straddles, split);
        // Keeps the page longer than two pieces, so the phrase is not in the last one.
        EXPECT_GT(page.size(), 2048u);
        EXPECT_LT(page.size(), 8192u);
    }
}

TEST(SimPageLayout, NoOtherPageCarriesTheRejectedSignInPhrase) {
    SiteConfig config = SmallSite();
    Site site(config);
    Transaction t = site.Catalog().front();
    for (const std::string& page :
         {HomePage(), WelcomePage("demo"), SignedOutPage(), FeedbackLeftPage(t, "positive"), ItemPage(t),
          MemberPage("demo"), ErrorPage(403, "x")}) {
        EXPECT_EQ(page.find("not valid"), std::string::npos);
        // The pass field must be absent too, since its presence is what ReadPassToken starts from.
        EXPECT_EQ(page.find("name=\"pass"), std::string::npos);
    }
}

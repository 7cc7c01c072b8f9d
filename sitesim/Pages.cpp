/*
 * Builds the simulated site's pages as complete strings. A page function creates an Html buffer,
 * lets Head open the document, adds its own lines and returns through Finish, which writes the
 * footer and moves the text out; StyleSheet alone returns a plain literal. No state outlives a
 * call, so a page depends only on its arguments and on constants. Line and Head add text as given,
 * so any escaping has to happen before the text reaches them. The sign-in failure page also pads
 * itself so that a phrase lands at a fixed byte offset.
 */
#include "Pages.h"

#include "FormCodec.h"
#include "Texts.h"

#include <stdexcept>

namespace sitesim {
namespace {

// The site writes CR LF line ends, as the program's record marker expects.
class Html {
public:
    Html& operator<<(const std::string& text) {
        out_ += text;
        return *this;
    }
    Html& operator<<(const char* text) {
        out_ += text;
        return *this;
    }
    // Adds the text unchanged and ends the line. A caller may pass markup that a later call
    // closes, so the order of calls is the order of the nesting.
    Html& Line(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
        return *this;
    }
    std::string& Text() { return out_; }

private:
    std::string out_;
};

const char* const kFont = "<font face=\"Arial, Helvetica\" size=\"2\">";
const char* const kFontUpper = "<FONT FACE=\"Arial, Helvetica\" SIZE=\"2\">";

// Takes the whole query, command first. Callers that append fields write the ampersand in its
// escaped form, since the result is placed in an HTML attribute.
std::string Isapi(const std::string& query) {
    return std::string(texts::kIsapiPath) + "?" + query;
}

// Neither argument is escaped here: both must already be fit for HTML. Passing an href from the
// helpers below through HtmlEscape again would escape its ampersands twice and change the address.
std::string Link(const std::string& href, const std::string& text) {
    return "<a href=\"" + href + "\">" + text + "</a>";
}

std::string FeedbackProfileHref(const std::string& userId) {
    return Isapi(std::string(texts::kCmdViewFeedback) + "&amp;userid=" + HtmlEscape(userId));
}

std::string ItemHref(const std::string& item) {
    return std::string(texts::kItemViewPath) + "?" + texts::kCmdViewItem + "&amp;item=" + item;
}

std::string TransactionsHref(int page) {
    return Isapi(std::string(texts::kCmdTransactions) +
                 "&amp;item=0&amp;nflw=1&amp;page=" + std::to_string(page));
}

// Opens the document and leaves the body open for Foot to close. The title is inserted as HTML,
// which is why MemberPage escapes the user name before calling. Everything written here comes
// before the phrase in SignInFailedPage, so a longer head uses up part of that page's padding.
void Head(Html& h, const std::string& title) {
    h.Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    h.Line("<html><head>");
    h.Line(texts::kMetaCharset1252);
    h.Line("<title>" + std::string(texts::kSiteName) + ": " + title + "</title>");
    h.Line("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + std::string(texts::kStylesheetPath) +
           "\">");
    h.Line("</head>");
    h.Line("<body>");
    h.Line("<table class=\"top\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr>");
    h.Line("<td class=\"logo\"><a href=\"/\"><span class=\"l1\">e</span><span class=\"l2\">B</span>"
           "<span class=\"l3\">a</span><span class=\"l4\">y</span></a></td>");
    h.Line("<td class=\"nav\" align=\"right\">" + Link("/", "home") + " | " +
           Link(Isapi(texts::kCmdMyEbay), "my eBay") + " | " + Link(Isapi(texts::kCmdSignInForm), "sign in") +
           " | " + Link("/help/", "help") + "</td>");
    h.Line("</tr></table>");
}

void Foot(Html& h) {
    h.Line("<div class=\"foot\">");
    h.Line("<p>" + Link("/", "Home") + " | " + Link("/help/about.html", "About eBay") + " | " +
           Link("/help/announce.html", "Announcements") + " | " +
           Link("/help/safeharbor.html", "SafeHarbor") + " | " + Link("/help/policies.html", "Policies") +
           " | " + Link("/help/sitemap.html", "Site Map") + " | " + Link("/help/", "Help") + "</p>");
    h.Line("<p class=\"legal\">Copyright &copy; 1995-2003 eBay Inc. All Rights Reserved. Designated "
           "trademarks and "
           "brands belong to their owners. Use of this Web site constitutes acceptance "
           "of the "
           "eBay User Agreement and Privacy Policy. This is a simulated site for testing; nothing here is "
           "real.</p>");
    h.Line("</div>");
    h.Line("</body></html>");
}

// Bulk that a real page carries around its content: the browse column and the feedback rules.
void Sidebar(Html& h) {
    static const char* const kCategories[] = {"Antiques",
                                              "Art",
                                              "Books",
                                              "Business &amp; Industrial",
                                              "Cameras &amp; Photo",
                                              "Cell Phones",
                                              "Clothing",
                                              "Coins",
                                              "Collectibles",
                                              "Computers",
                                              "Consumer Electronics",
                                              "Crafts",
                                              "Dolls &amp; Bears",
                                              "DVDs &amp; Movies",
                                              "eBay Motors",
                                              "Entertainment Memorabilia",
                                              "Gift Certificates",
                                              "Health &amp; Beauty",
                                              "Home &amp; Garden",
                                              "Jewelry",
                                              "Music",
                                              "Musical Instruments",
                                              "Pottery &amp; Glass",
                                              "Real Estate",
                                              "Sporting Goods",
                                              "Sports Memorabilia",
                                              "Stamps",
                                              "Tickets",
                                              "Toys &amp; Hobbies",
                                              "Travel",
                                              "Video Games",
                                              "Everything Else"};
    // Writes one cell of a row that the caller has opened; TransactionsPage adds the main cell and
    // closes the row and the table.
    h.Line("<td class=\"side\" valign=\"top\" width=\"170\">");
    h.Line("<div class=\"box\"><div class=\"boxhead\">Feedback Forum</div><ul>");
    h.Line("<li>" + Link("/help/feedback/overview.html", "Feedback overview") + "</li>");
    h.Line("<li>" + Link("/help/feedback/faq.html", "Frequently asked questions") + "</li>");
    h.Line("<li>" + Link("/help/feedback/reply.html", "Reply to feedback received") + "</li>");
    h.Line("<li>" + Link("/help/feedback/follow-up.html", "Follow up to feedback left") + "</li>");
    h.Line("<li>" + Link("/help/feedback/mutual.html", "Mutual feedback withdrawal") + "</li>");
    h.Line("</ul></div>");
    h.Line("<div class=\"box\"><div class=\"boxhead\">Browse categories</div><ul>");
    int number = 0;
    for (const char* category : kCategories) {
        ++number;
        // Address and count are computed from the position, so the page is the same on each run:
        // the first category gets /category/137 and the count 7919 + 1200 = 9119, the twelfth gets
        // 95028 % 90000 + 1200 = 6228. Inserting a category in the middle changes the numbers of
        // those after it.
        h.Line("<li><a href=\"/category/" + std::to_string(number * 37 + 100) + "\">" + category +
               "</a> <span class=\"n\">(" + std::to_string((number * 7919) % 90000 + 1200) + ")</span></li>");
    }
    h.Line("</ul></div>");
    h.Line("</td>");
}

// Fixed text, but two statements depend on other code: the 80-character limit matches the
// maxlength of the comment field in AppendRecord, and "oldest first" holds only if the caller
// fills the model's records in that order, since they are written as they come.
void FeedbackRules(Html& h) {
    h.Line("<div class=\"rules\">");
    h.Line("<p><b>Before you leave feedback:</b></p>");
    h.Line("<ul>");
    h.Line("<li>Feedback can be left for at most 90 days following the end of the listing.</li>");
    h.Line("<li>Once left, you cannot take back the feedback you leave; it becomes part of the member's "
           "permanent "
           "record.</li>");
    h.Line(
        "<li>If you have a problem with a transaction, try to resolve it with the other party before leaving "
        "feedback. Most problems are misunderstandings that a friendly e-mail clears up.</li>");
    h.Line("<li>Keep your comments factual and avoid personal remarks. Comments are limited to 80 "
           "characters.</li>");
    h.Line("<li>You are responsible for your own words: feedback that is libellous or profane may be "
           "removed, and "
           "repeated abuse can lead to the suspension of your account.</li>");
    h.Line("</ul>");
    h.Line("<p>Transactions appear below oldest first. Choose a rating, write a short comment and press "
           "<i>Leave Feedback</i> for each one; transactions you have rated disappear from this list.</p>");
    h.Line("</div>");
}

// Writes one transaction as a form of its own, so each submit button posts a single feedback. That
// is why the field names can keep the suffix 1 on every record, and why the radio buttons named
// which1 do not affect those of other records. The two case flags vary the spelling of tags and of
// two labels independently, giving four combinations of markup for the same data.
void AppendRecord(Html& h, const Transaction& t, int number, const std::string& userId,
                  const std::string& pass) {
    // Tag case varies per record, as on the real pages; the title's closing FONT tag is always written
    // in capitals, since readers strip exactly that spelling from the title.
    const std::string a = t.upperCaseLinks ? "<A HREF=\"" : "<a href=\"";
    const std::string aEnd = t.upperCaseLinks ? "</A>" : "</a>";
    const std::string font = t.upperCaseFonts ? kFontUpper : kFont;
    const std::string fontEnd = t.upperCaseFonts ? "</FONT>" : "</font>";
    // The number runs on from the model's firstNumber, so shading does not restart on each page:
    // one that starts at 26 opens with an even row.
    const std::string row = number % 2 ? "<tr class=\"odd\">" : "<tr class=\"even\">";
    const std::string label = "<td class=\"lbl\" valign=\"top\" width=\"16%\">" + font;
    const std::string typeAnchor = t.type == "Seller" ? "seller" : "buyer";
    const std::string profile = FeedbackProfileHref(t.partner);
    const std::string partner = HtmlEscape(t.partner);

    h.Line("<!-- transaction " + std::to_string(number) + " -->");
    h.Line("<form method=\"post\" action=\"" + std::string(texts::kIsapiPath) + "\">");
    h.Line("<table class=\"txn\" width=\"100%\" border=\"0\" cellpadding=\"4\" cellspacing=\"0\">");
    // The line ends straight after the colon, so CR LF stands between the type and its closing
    // anchor tag. Joining this line with the next would remove that break from every record.
    h.Line(row + label + "<b>" + a + "/help/feedback/roles.html#" + typeAnchor + "\">" + t.type + ":");
    h.Line(aEnd + "</b>" + fontEnd + "</td>");
    h.Line("<td valign=\"top\">" + font + a + profile + "\">" + partner + aEnd + " (" + a + profile + "\">" +
           std::to_string(t.partnerScore) + aEnd + ")" + fontEnd + "</td></tr>");
    h.Line(row + label + (t.upperCaseFonts ? "Item Title:" : "Item title:") + fontEnd + "</td>");
    h.Line("<td valign=\"top\">" + a + ItemHref(t.item) + "\">" + font + t.title + "</FONT>" + aEnd +
           " <font size=\"1\" color=\"#666666\">(#" + t.item + ")</font></td></tr>");
    h.Line(row + label + (t.upperCaseLinks ? "End Time:" : "End time:") + fontEnd + "</td>");
    h.Line("<td valign=\"top\">" + font + t.EndTimeText() + fontEnd + "</td></tr>");
    h.Line(row + label + "Rating:" + fontEnd + "</td>");
    h.Line("<td valign=\"top\">" + font +
           "<input type=\"radio\" name=\"which1\" value=\"positive\" checked> Positive &nbsp; "
           "<input type=\"radio\" name=\"which1\" value=\"neutral\"> Neutral &nbsp; "
           "<input type=\"radio\" name=\"which1\" value=\"negative\"> Negative" +
           fontEnd + "</td></tr>");
    h.Line(row + label + "Comment:" + fontEnd + "</td>");
    h.Line("<td valign=\"top\"><input type=\"text\" name=\"comment1\" size=\"60\" maxlength=\"80\"> "
           "<input type=\"submit\" value=\"Leave Feedback\"></td></tr>");
    h.Line("</table>");
    h.Line("<input type=\"hidden\" name=\"MfcISAPICommand\" value=\"" + std::string(texts::kCmdFeedbackPost) +
           "\">");
    h.Line("<input type=\"hidden\" name=\"userid\" value=\"" + HtmlEscape(userId) + "\">");
    h.Line("<input type=\"hidden\" name=\"pass\" value=\"" + pass + "\">");
    h.Line("<input type=\"hidden\" name=\"confirm1\" value=\"0\">");
    h.Line("<input type=\"hidden\" name=\"i1\" value=\"" + t.item + "\">");
    h.Line("<input type=\"hidden\" name=\"ouser1\" value=\"" + partner + "\">");
    h.Line(t.upperCaseLinks
               ? "<INPUT TYPE=\"hidden\" NAME=\"transactid1\" VALUE=\"" + t.transactionId + "\">"
               : "<input type=\"hidden\" name=\"transactid1\" value=\"" + t.transactionId + "\">");
    h.Line("</form>");
}

// The current page is bold and the others are links, followed by a next link unless this is the
// last page. On page 2 of 3 the result is a link to 1, a bold 2, a link to 3 and a next link to 3.
// For page 1 of 0 the loop does not run and just the leading text remains.
void Pager(Html& h, int page, int totalPages) {
    std::string line =
        "<p class=\"pager\">Page " + std::to_string(page) + " of " + std::to_string(totalPages) + ": ";
    for (int p = 1; p <= totalPages; ++p) {
        line += p == page ? "<b>" + std::to_string(p) + "</b>" : Link(TransactionsHref(p), std::to_string(p));
        line += " ";
    }
    if (page < totalPages) {
        line += Link(TransactionsHref(page + 1), "Next &gt;");
    }
    h.Line(line + "</p>");
}

// Shared by the plain sign-in page and the failure page, so both post the same fields to the same
// command. A change here affects both, but not the phrase's offset in the failure page, as the
// form comes after it there.
void SignInForm(Html& h) {
    h.Line("<form method=\"post\" action=\"" + std::string(texts::kIsapiPath) + "\">");
    h.Line("<input type=\"hidden\" name=\"MfcISAPICommand\" value=\"" + std::string(texts::kCmdSignInPost) +
           "\">");
    h.Line("<input type=\"hidden\" name=\"siteid\" value=\"0\">");
    h.Line("<input type=\"hidden\" name=\"co_partnerId\" value=\"2\">");
    h.Line("<input type=\"hidden\" name=\"UsingSSL\" value=\"0\">");
    h.Line("<input type=\"hidden\" name=\"ru\" value=\"" + Isapi(texts::kCmdMyEbay) + "\">");
    h.Line("<table class=\"signin\" cellpadding=\"4\">");
    h.Line("<tr><td align=\"right\"><b>User ID</b></td><td><input type=\"text\" name=\"userid\" size=\"25\" "
           "maxlength=\"64\"></td></tr>");
    // The password input names the field "pass" with no "." close behind it: that is how a reader tells
    // this page from a signed-in one.
    h.Line(
        "<tr><td align=\"right\"><b>Password</b></td><td><input type=\"password\" name=\"pass\" size=\"25\" "
        "maxlength=\"64\"></td></tr>");
    h.Line("<tr><td></td><td><input type=\"submit\" value=\"Sign In\"></td></tr>");
    h.Line("</table>");
    h.Line("</form>");
}

// Has to be the last step of a page: it adds the footer and then moves the buffer out, after which
// the Html object must not be read for its content. Returning h.Text() without the move would copy
// the whole page.
std::string Finish(Html& h) {
    Foot(h);
    return std::move(h.Text());
}

} // namespace

// The rules are tied to the class names written by the page functions, such as odd and even for
// record rows and msg and ok for boxes; a class renamed on one side only loses its styling. The
// text bypasses Html::Line, so each rule line carries its own CR LF.
std::string StyleSheet() {
    return "body { font-family: Arial, Helvetica, sans-serif; font-size: 13px; margin: 8px 16px; color: "
           "#222; "
           "background: #fff; }\r\n"
           "a { color: #0033cc; } a:visited { color: #663399; }\r\n"
           "table.top { border-bottom: 3px solid #ffcc00; margin-bottom: 10px; }\r\n"
           "td.logo a { text-decoration: none; font: bold 42px 'Times New Roman', serif; letter-spacing: "
           "-3px; }\r\n"
           ".l1 { color: #e53238; } .l2 { color: #0064d2; } .l3 { color: #f5af02; } .l4 { color: #86b817; "
           "}\r\n"
           "td.nav { font-size: 12px; vertical-align: bottom; padding-bottom: 4px; }\r\n"
           "h1 { font-size: 20px; color: #333399; margin: 4px 0 10px; }\r\n"
           "td.side { padding-right: 12px; }\r\n"
           ".box { border: 1px solid #99b; margin-bottom: 10px; }\r\n"
           ".boxhead { background: #ccccff; font-weight: bold; padding: 3px 6px; }\r\n"
           ".box ul { list-style: none; margin: 4px; padding: 0; font-size: 12px; }\r\n"
           ".box li { margin: 2px 0; } .n { color: #888; font-size: 11px; }\r\n"
           ".rules { background: #ffffee; border: 1px solid #ddc; padding: 4px 10px; margin-bottom: 10px; "
           "}\r\n"
           "table.txn { border: 1px solid #ccd; margin-bottom: 8px; }\r\n"
           "tr.odd { background: #eef2ff; } tr.even { background: #ffffff; }\r\n"
           "td.lbl { color: #333; white-space: nowrap; }\r\n"
           ".pager { font-weight: bold; margin: 12px 0; }\r\n"
           ".msg { border: 2px solid #cc0000; background: #fff4f4; padding: 8px 12px; }\r\n"
           ".ok { border: 2px solid #339933; background: #f4fff4; padding: 8px 12px; }\r\n"
           ".foot { border-top: 1px solid #ccc; margin-top: 20px; font-size: 11px; color: #666; }\r\n"
           ".legal { font-size: 10px; }\r\n";
}

std::string HomePage() {
    Html h;
    Head(h, "The World's Online Marketplace");
    h.Line("<h1>Welcome to eBay</h1>");
    h.Line("<p>" + Link(Isapi(texts::kCmdSignInForm), "Sign in") +
           " to leave feedback for your trading partners, "
           "or go straight to " +
           Link(TransactionsHref(1), "your transactions awaiting feedback") + ".</p>");
    return Finish(h);
}

// Renders a prepared model: which records belong on the page, their numbering and the page count
// are decided by the caller. The layout is a table with one row of two cells, the sidebar and the
// content. The records are pointers that are dereferenced without a check, so they must be
// non-null and stay valid during the call.
std::string TransactionsPage(const TransactionsPageModel& m) {
    Html h;
    Head(h, "Leave Feedback for Your Transactions");
    h.Line("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr>");
    Sidebar(h);
    h.Line("<td valign=\"top\">");
    h.Line("<h1>Leave Feedback</h1>");
    h.Line("<form method=\"post\" action=\"" + std::string(texts::kIsapiPath) + "\" class=\"who\">");
    h.Line("Hello <b>" + HtmlEscape(m.userId) + "</b>!");
    h.Line("<input type=\"hidden\" name=\"MfcISAPICommand\" value=\"" + std::string(texts::kCmdSignOut) +
           "\">");
    h.Line("<input type=\"hidden\" name=\"userid\" value=\"" + HtmlEscape(m.userId) + "\">");
    h.Line("<input type=\"hidden\" name=\"pass\" value=\"" + m.passValue + "\">");
    h.Line("<input type=\"submit\" value=\"Sign Out\">");
    h.Line("</form>");
    FeedbackRules(h);
    // An empty list is a normal case and names the model's page number; the total count is left
    // out. The pager below is written either way, so the user can still move to another page.
    if (m.records.empty()) {
        h.Line("<p class=\"ok\">There are no transactions awaiting your feedback on page " +
               std::to_string(m.page) + ". " + Link(TransactionsHref(1), "Back to page 1") + "</p>");
    } else {
        // The range is inclusive, hence the minus one: 25 records from number 26 give "26 to 50".
        // An empty list would give a last number below the first, which is why it has its own
        // branch.
        const int last = m.firstNumber + static_cast<int>(m.records.size()) - 1;
        h.Line("<p>Transactions " + std::to_string(m.firstNumber) + " to " + std::to_string(last) + " of " +
               std::to_string(m.awaitingCount) + " awaiting your feedback.</p>");
        int number = m.firstNumber;
        for (const Transaction* t : m.records) {
            AppendRecord(h, *t, number++, m.userId, m.passValue);
        }
    }
    Pager(h, m.page, m.totalPages);
    h.Line("</td></tr></table>");
    return Finish(h);
}

// An empty notice leaves out the message box. A given one is escaped, so callers pass plain text
// and markup in it is shown, not interpreted.
std::string SignInFormPage(const std::string& notice) {
    Html h;
    Head(h, "Sign In");
    h.Line("<h1>Sign In</h1>");
    if (!notice.empty()) {
        h.Line("<p class=\"msg\">" + HtmlEscape(notice) + "</p>");
    }
    h.Line("<p>New to eBay? " + Link("/help/register.html", "Register") +
           " - it is free and takes a minute.</p>");
    SignInForm(h);
    h.Line("<p>" + Link("/help/forgot-id.html", "Forgot your User ID?") + " | " +
           Link("/help/forgot-password.html", "Forgot your password?") + "</p>");
    h.Line("<p>Keep your password to yourself: eBay will never ask for it by e-mail.</p>");
    return Finish(h);
}

// Places the phrase kNotValid at a chosen byte offset from the start of the body, by measuring
// what is written so far and filling the gap with a comment. Nothing may be added between the
// padding and the message, and the text before them may grow only until the check below throws.
std::string SignInFailedPage(bool splitAtPieceBoundary) {
    Html h;
    Head(h, "Sign In Error");
    h.Line("<h1>Sign In</h1>");
    const std::string message = texts::kSignInFailedMessage;
    // Offset of the phrase from the start of its own line: the 15 bytes of the opening tag plus
    // its position in the message. The tag must be the same as the one written below, and the
    // message has to contain the phrase, or the sum has no meaning.
    const std::size_t phraseInMessage =
        std::string("<p class=\"msg\">").size() + message.find(texts::kNotValid);
    const std::size_t target = splitAtPieceBoundary ? kNotValidOffsetSplit : kNotValidOffsetNormal;
    // An HTML comment of the right length puts the phrase where the fault (or its absence) wants it.
    const std::size_t before = h.Text().size() + phraseInMessage;
    // The comment costs 11 bytes besides its dots, so a phrase that would fall at 900 with a
    // target of 1000 gets 1000 - 900 - 11 = 89 dots. At an exact fit the count is zero; one byte
    // more would wrap the unsigned subtraction around, which the check prevents.
    const std::size_t frame = std::string("<!--  -->\r\n").size();
    if (before + frame > target) {
        throw std::logic_error("sign-in error page header too long for its padding");
    }
    h.Line("<!-- " + std::string(target - before - frame, '.') + " -->");
    h.Line("<p class=\"msg\">" + message + "</p>");
    h.Line(
        "<p>Remember that your User ID and password are case-sensitive. If you have forgotten them, use the "
        "links below the form.</p>");
    SignInForm(h);
    h.Line("<p>" + Link("/help/forgot-id.html", "Forgot your User ID?") + " | " +
           Link("/help/forgot-password.html", "Forgot your password?") + "</p>");
    return Finish(h);
}

std::string WelcomePage(const std::string& userId) {
    Html h;
    Head(h, "My eBay");
    h.Line("<h1>Welcome back, " + HtmlEscape(userId) + "!</h1>");
    h.Line("<p class=\"ok\">You are now signed in.</p>");
    h.Line("<ul><li>" + Link(TransactionsHref(1), "Leave feedback for your transactions") + "</li>");
    h.Line("<li>" + Link(FeedbackProfileHref(userId), "See the feedback you have received") + "</li></ul>");
    return Finish(h);
}

std::string SignedOutPage() {
    Html h;
    Head(h, "Signed Out");
    h.Line("<h1>You have signed out</h1>");
    h.Line("<p>" + Link(Isapi(texts::kCmdSignInForm), "Sign in again") + "</p>");
    return Finish(h);
}

// Has the same heading as the transactions page, so a reader has to look at the message or the
// title to tell them apart.
std::string SessionEndedPage() {
    Html h;
    Head(h, "Session Ended");
    h.Line("<h1>Leave Feedback</h1>");
    h.Line(std::string("<p class=\"msg\">") + texts::kSessionEndedMessage + "</p>");
    h.Line("<p>" + Link(Isapi(texts::kCmdSignInForm), "Sign in again") + "</p>");
    return Finish(h);
}

std::string FeedbackLeftPage(const Transaction& t, const std::string& rating) {
    Html h;
    Head(h, "Feedback Left");
    h.Line("<h1>Thank you</h1>");
    h.Line("<p class=\"ok\">Your " + HtmlEscape(rating) + " feedback for <b>" + HtmlEscape(t.partner) +
           "</b> (item #" + t.item + ", " + t.title + ") has been recorded.</p>");
    h.Line("<p>" + Link(TransactionsHref(1), "Leave feedback for more transactions") + "</p>");
    return Finish(h);
}

std::string ItemPage(const Transaction& t) {
    Html h;
    Head(h, t.title + " (item " + t.item + ")");
    h.Line("<h1>" + t.title + "</h1>");
    h.Line("<table class=\"txn\" cellpadding=\"4\">");
    h.Line("<tr><td class=\"lbl\">Item number</td><td>" + t.item + "</td></tr>");
    // The partner is escaped separately for its two places: the helper does it for the address,
    // this line for the visible text.
    h.Line("<tr><td class=\"lbl\">" + t.type + "</td><td>" +
           Link(FeedbackProfileHref(t.partner), HtmlEscape(t.partner)) + "</td></tr>");
    h.Line("<tr><td class=\"lbl\">Ended</td><td>" + t.EndTimeText() + "</td></tr>");
    h.Line("</table>");
    return Finish(h);
}

// The name is not looked up, so any string gets a page. It is escaped in both places because
// neither Head nor Line does it.
std::string MemberPage(const std::string& userId) {
    Html h;
    Head(h, "Feedback Profile for " + HtmlEscape(userId));
    h.Line("<h1>Feedback Profile for " + HtmlEscape(userId) + "</h1>");
    h.Line("<p>This member's feedback comments are not shown on this site.</p>");
    return Finish(h);
}

// The status is only printed here; setting it on the answer is left to the caller. The reason is
// escaped, so callers pass plain text.
std::string ErrorPage(int status, const std::string& reason) {
    Html h;
    Head(h, "Problem with your request");
    h.Line("<h1>Problem with your request (" + std::to_string(status) + ")</h1>");
    h.Line("<p class=\"msg\">" + HtmlEscape(reason) + "</p>");
    h.Line("<p>" + Link(TransactionsHref(1), "Back to your transactions") + " | " +
           Link(Isapi(texts::kCmdSignInForm), "Sign in") + "</p>");
    return Finish(h);
}

} // namespace sitesim

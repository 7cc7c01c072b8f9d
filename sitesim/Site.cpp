/*
 * Answers the simulated site's requests from state held in memory: the catalog, the sessions, the
 * feedback left and a log of requests. Handle takes the mutex, numbers and logs the request, lets
 * the fault plan step in, routes by path and command, and re-encodes HTML when the site speaks
 * UTF-8. The helpers below it take no lock and rely on Handle holding it. Sign-in creates the
 * session that the transactions page and the feedback post look up by cookie, and the page's
 * hidden pass value carries the token the post must return. RecordEncoding completes a log entry
 * after Handle has returned.
 */
#include "Site.h"

#include "Pages.h"
#include "Rng.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace sitesim {
namespace {

SimResponse Html(std::string body, int status = 200) {
    SimResponse r;
    r.status = status;
    r.contentType = texts::kContentTypeHtml;
    r.body = std::move(body);
    return r;
}

// Encode leaves this content type alone, so texts must be put through JsonText or Cp1252ToUtf8
// before they get here.
SimResponse Json(const nlohmann::json& value) {
    SimResponse r;
    r.contentType = texts::kContentTypeJson;
    // Text the program sent is recorded as it came; bytes that are no UTF-8 show as U+FFFD.
    r.body = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return r;
}

// Takes one draw per character, so the lengths and order of the calls decide what later calls on
// the same generator return. The size must leave out the alphabet's closing NUL.
std::string RandomText(Rng& rng, const char* alphabet, std::size_t alphabetSize, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += alphabet[rng.Below(alphabetSize)];
    }
    return text;
}

// Page numbers from 1 to a billion; anything else is a bad request.
int PageNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) {
        return 0;
    }
    int n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return 0;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

// "/a?b=1?c" gives "/a" and "b=1?c", as only the first "?" splits. Without one, the npos length
// makes the whole target the path and the query is empty.
void SplitTarget(const std::string& target, std::string& path, std::string& query) {
    const std::size_t q = target.find('?');
    path = target.substr(0, q);
    query = q == std::string::npos ? std::string() : target.substr(q + 1);
}

// Works on its own copy, so the request log still shows the cookie that was really sent.
SimRequest WithoutCookie(SimRequest request) {
    request.cookieHeader.clear();
    return request;
}

// The command of a query is its first part, a bare name: "GetAndShowTransactions&..." gives
// "GetAndShowTransactions".
std::string FirstName(const FormFields& fields) {
    return fields.empty() ? std::string() : fields.front().first;
}

} // namespace

// The HTTP server also calls this directly for requests its library rejects. Those answers bypass
// Handle, so they are not numbered, logged or re-encoded.
SimResponse ErrorResponse(int status, const std::string& reason) {
    return Html(ErrorPage(status, reason), status);
}

Site::Site(SiteConfig config) : config_(std::move(config)) {
    std::lock_guard<std::mutex> lock(mutex_);
    ResetLocked();
}

// Returns a copy, so the caller can read it after the lock is gone and while requests go on
// changing the site.
std::vector<Transaction> Site::Catalog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return catalog_;
}

// The caller must hold the mutex. Restarting the request and sign-in counters matters as much as
// clearing the lists: fault numbers count from 1 again, and the first sign-in after a reset draws
// the same cookie and token as the first one before it.
void Site::ResetLocked() {
    requestCount_ = 0;
    log_.clear();
    catalog_ = GenerateCatalog(config_.seed, config_.transactions, config_.clock);
    // Runs parallel to the catalog: entry i tells whether transaction i has its feedback, so both
    // must always be replaced together.
    feedbackLeft_.assign(catalog_.size(), false);
    sessions_.clear();
    endedSessions_.clear();
    sessionsIssued_ = 0;
    feedback_.clear();
}

// Turns one of the site's own Windows-1252 texts into the bytes a client sends back for it, for
// comparing with posted fields.
std::string Site::Wire(const std::string& text) const {
    return config_.utf8 ? Cp1252ToUtf8(text) : text;
}

// Counts characters rather than bytes, so the comment limit means the same in both encodings. In
// UTF-8 "é" is C3 A9: C3 counts, A9 masked with C0 gives 80 and is skipped, which makes one.
std::size_t Site::Characters(const std::string& wire) const {
    if (!config_.utf8) {
        return wire.size(); // one byte a character
    }
    std::size_t count = 0;
    for (const char byte : wire) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0; // not a continuation byte
    }
    return count;
}

std::string Site::JsonText(const std::string& wire) const {
    return config_.utf8 ? wire : Cp1252ToUtf8(wire);
}

// Takes the body as Windows-1252, so it must run just once per answer. It comes before the server
// cuts or pads the body, so those sizes are measured on the converted bytes.
void Site::Encode(SimResponse& response) const {
    if (!config_.utf8 || response.contentType != texts::kContentTypeHtml) {
        return;
    }
    response.contentType = texts::kContentTypeHtmlUtf8;
    response.body = Cp1252ToUtf8(response.body);
    // The page names its charset in its own markup too. That has to change along with the header,
    // or the two would contradict each other.
    const std::string declared = texts::kMetaCharset1252;
    const std::size_t at = response.body.find(declared);
    if (at != std::string::npos) {
        response.body.replace(at, declared.size(), texts::kMetaCharsetUtf8);
    }
}

// Called by the server once it has decided on compression, when Handle has already released the
// lock and other requests may have been logged behind this one. A number that is not in the log,
// as after a reset, is ignored. Withheld requests never get here and keep the empty defaults.
void Site::RecordEncoding(std::uint64_t number, const std::string& acceptEncoding, bool compressed) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The request is among the last ones logged.
    for (auto entry = log_.rbegin(); entry != log_.rend(); ++entry) {
        if (entry->number == number) {
            entry->acceptEncoding = acceptEncoding;
            entry->compressed = compressed;
            return;
        }
    }
}

SimResponse Site::Handle(const SimRequest& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint64_t number = ++requestCount_;
    // Logged before routing, so hung and failed requests show up as well, and a request for the
    // log lists itself.
    log_.push_back({number, request, std::string(), false});
    SimResponse response = HandleLocked(request, number);
    response.number = number;
    Encode(response);
    return response;
}

// A hang or an injected 500 ends here, before routing, so such a request changes nothing but the
// counter and the log. The other faults still route it: a feedback post whose answer is cut
// halfway has been recorded all the same. The simulator's own paths use up request numbers too.
SimResponse Site::HandleLocked(const SimRequest& request, std::uint64_t number) {
    const FaultPlan& faults = config_.faults;
    if (faults.hang.count(number)) {
        SimResponse r;
        r.delivery = Delivery::Hang;
        return r;
    }
    if (faults.status500.count(number)) {
        return ErrorResponse(500, texts::kReasonInjected);
    }
    // Set anew for every routed request and read by HandleTransactionsPage. A member can carry it
    // because the mutex is held throughout.
    listNothing_ = faults.noRecords.count(number) > 0;
    SimResponse response = Route(faults.signedOut.count(number) ? WithoutCookie(request) : request);
    if (faults.huge.count(number)) {
        response.delivery = Delivery::Huge;
    }
    // Comes after the huge fault, so a request listed for both is cut and not padded.
    if (faults.reset.count(number)) {
        response.delivery = Delivery::CutMidBody;
    }
    return response;
}

SimResponse Site::Route(const SimRequest& request) {
    std::string path, query;
    SplitTarget(request.target, path, query);
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";

    // The test hooks come first and need no session.
    if (path == texts::kSimRequestsPath || path == texts::kSimFeedbackPath || path == texts::kSimResetPath ||
        path == texts::kSimTransactionsPath || path == texts::kSimSessionsPath) {
        if (path == texts::kSimResetPath) {
            if (!post) {
                return ErrorResponse(400, texts::kReasonBadMethod);
            }
            // Also drops the log entry of this very request, so the next request is number 1.
            ResetLocked();
            return Json({{"reset", true}});
        }
        if (!get) {
            return ErrorResponse(400, texts::kReasonBadMethod);
        }
        if (path == texts::kSimTransactionsPath) {
            return TransactionsJson();
        }
        if (path == texts::kSimSessionsPath) {
            return SessionsJson();
        }
        return path == texts::kSimRequestsPath ? RequestsJson() : FeedbackJson();
    }
    if (path == texts::kHomePath || path == texts::kStylesheetPath) {
        if (!get) {
            return ErrorResponse(400, texts::kReasonBadMethod);
        }
        if (path == texts::kHomePath) {
            return Html(HomePage());
        }
        SimResponse css;
        css.contentType = texts::kContentTypeCss;
        css.body = StyleSheet();
        return css;
    }
    if (path == texts::kItemViewPath) {
        if (!get) {
            return ErrorResponse(400, texts::kReasonBadMethod);
        }
        return HandleItemPage(DecodeForm(query));
    }
    if (path != texts::kIsapiPath) {
        return ErrorResponse(404, texts::kReasonNotFound);
    }
    // A post names its command in a form field and its query is ignored. A GET names it as the
    // first part of the query.
    if (post) {
        const FormFields form = DecodeForm(request.body);
        const std::string command = FieldValue(form, texts::kFieldCommand).value_or("");
        if (command == texts::kCmdSignInPost) {
            return HandleSignIn(form);
        }
        if (command == texts::kCmdFeedbackPost) {
            return HandleFeedback(request, form);
        }
        if (command == texts::kCmdSignOut) {
            return HandleSignOut(request);
        }
        return ErrorResponse(400, texts::kReasonUnknownCommand);
    }
    if (!get) {
        return ErrorResponse(400, texts::kReasonBadMethod);
    }
    const FormFields fields = DecodeForm(query);
    const std::string command = FirstName(fields);
    if (command == texts::kCmdTransactions) {
        return HandleTransactionsPage(request, fields);
    }
    if (command == texts::kCmdSignInForm) {
        return Html(SignInFormPage(""));
    }
    if (command == texts::kCmdMyEbay) {
        const Session* session = FindSession(request);
        return Html(session ? WelcomePage(session->user) : SignInFormPage("Please sign in to see My eBay."));
    }
    if (command == texts::kCmdViewFeedback) {
        return Html(MemberPage(FieldValue(fields, texts::kFieldUserId).value_or("")));
    }
    return ErrorResponse(400, texts::kReasonUnknownCommand);
}

// Tells a session closed by the fault from a cookie the site never issued or one that was signed
// out.
bool Site::InEndedSession(const SimRequest& request) const {
    const auto cookie = CookieValue(request.cookieHeader, texts::kSessionCookie);
    return cookie && endedSessions_.count(*cookie) > 0;
}

// Keeps the ended sessions instead of dropping them: their cookies are still recognised, and the
// next sign-in takes over their pass token.
void Site::EndSessions() {
    endedSessions_.insert(sessions_.begin(), sessions_.end());
    sessions_.clear();
}

// The pointer leads into the session map, so it must not be used once that session is erased or
// EndSessions has run.
const Site::Session* Site::FindSession(const SimRequest& request) const {
    const auto cookie = CookieValue(request.cookieHeader, texts::kSessionCookie);
    if (!cookie) {
        return nullptr;
    }
    const auto found = sessions_.find(*cookie);
    return found == sessions_.end() ? nullptr : &found->second;
}

SimResponse Site::HandleSignIn(const FormFields& form) {
    const auto user = FieldValue(form, texts::kFieldUserId);
    const auto password = FieldValue(form, texts::kFieldPass);
    if (!user || !password) {
        // Names the field that is missing, or the user field when both are.
        return ErrorResponse(400, std::string(texts::kReasonMissingField) +
                                      (user ? texts::kFieldPass : texts::kFieldUserId));
    }
    // The configured user is held as Windows-1252 and the password as UTF-8, as a command line
    // gives it, so each is converted for the opposite mode. A rejected sign-in is an ordinary page
    // with status 200 and does not advance the counter below.
    if (*user != Wire(config_.user) ||
        *password != (config_.utf8 ? config_.password : Utf8ToCp1252(config_.password))) {
        return Html(SignInFailedPage(config_.faults.splitNotValid));
    }
    // Cookies and pass tokens look random but follow from the seed and the number of sign-ins so far.
    const std::uint64_t issued = ++sessionsIssued_;
    Rng rng(Rng::Mix(config_.seed ^ Rng::Mix(issued + 0x5E5510Full)));
    static const char kHex[] = "0123456789abcdef";
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The order of these draws is part of the result: cookie, token, then prefix. Moving one would
    // change the values that a seed gives.
    const std::string cookie = RandomText(rng, kHex, 16, 32);
    Session session;
    session.user = *user;
    session.passToken = "." + RandomText(rng, kAlnum, 62, 12);
    // The prefix holds letters only, so the first "." in the value is where the token starts. The
    // whole value has 15 characters and the token the last 13.
    session.passValue = RandomText(rng, kLetters, 52, 2) + session.passToken;
    // After the session-ends fault the member signs in again and goes on with the pages already read.
    for (const auto& [endedCookie, ended] : endedSessions_) {
        if (ended.user == *user) {
            session.passToken = ended.passToken;
            session.passValue = ended.passValue;
        }
    }
    sessions_[cookie] = session;

    SimResponse r = Html(WelcomePage(*user));
    r.setCookie = std::string(texts::kSessionCookie) + "=" + cookie + "; Path=/; HttpOnly";
    return r;
}

// The session is erased and not moved to the ended ones, so a later feedback post with this cookie
// gets a 403 instead of the session-ended page. Without a cookie the answer is the same page.
SimResponse Site::HandleSignOut(const SimRequest& request) {
    if (const auto cookie = CookieValue(request.cookieHeader, texts::kSessionCookie)) {
        sessions_.erase(*cookie);
    }
    SimResponse r = Html(SignedOutPage());
    r.setCookie = std::string(texts::kSessionCookie) + "=; Path=/; HttpOnly; Max-Age=0";
    return r;
}

SimResponse Site::HandleTransactionsPage(const SimRequest& request, const FormFields& query) {
    const int page = PageNumber(FieldValue(query, texts::kFieldPage).value_or(""));
    if (page < 1) {
        return ErrorResponse(400, texts::kReasonBadPage);
    }
    const Session* session = FindSession(request);
    if (!session) {
        return Html(SignInFormPage("Please sign in to see your transactions awaiting feedback."));
    }
    // Gathered afresh for each request, so the pages close up as feedback is left: once a record
    // on page 1 is done, the first of page 2 moves onto page 1.
    std::vector<const Transaction*> awaiting;
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        if (!feedbackLeft_[i]) {
            awaiting.push_back(&catalog_[i]);
        }
    }
    // Must be above 0, since the page count divides by it.
    const std::size_t perPage = static_cast<std::size_t>(config_.perPage);
    TransactionsPageModel model;
    model.userId = session->user;
    model.passValue = session->passValue;
    model.page = config_.faults.repeatPages ? 1 : page;
    model.awaitingCount = static_cast<int>(awaiting.size());
    // Rounds up: 51 records at 25 a page give (51 + 24) / 25 = 3 pages. With no records it is
    // still 1.
    model.totalPages = std::max<int>(1, static_cast<int>((awaiting.size() + perPage - 1) / perPage));
    const std::size_t first = static_cast<std::size_t>(model.page - 1) * perPage;
    model.firstNumber = static_cast<int>(first) + 1;
    // A page past the last one gets no records but is still a normal page. With the no-records
    // fault the list is empty too, while the counts above still say what is waiting.
    for (std::size_t i = first; !listNothing_ && i < awaiting.size() && i < first + perPage; ++i) {
        model.records.push_back(awaiting[i]);
    }
    return Html(TransactionsPage(model));
}

// The checks run in a fixed order and the first to fail decides the answer. Nothing is changed
// until all of them have passed.
SimResponse Site::HandleFeedback(const SimRequest& request, const FormFields& form) {
    const Session* session = FindSession(request);
    if (!session && InEndedSession(request)) {
        return Html(SessionEndedPage());
    }
    if (!session) {
        return ErrorResponse(403, texts::kReasonNoSession);
    }
    const char* const required[] = {texts::kFieldUserId,       texts::kFieldPass,     texts::kFieldFbItem,
                                    texts::kFieldFbPartner,    texts::kFieldFbRating, texts::kFieldFbComment,
                                    texts::kFieldFbTransaction};
    // Only presence counts, so an empty comment passes. The dereferences below rely on this check.
    for (const char* name : required) {
        if (!FieldValue(form, name)) {
            return ErrorResponse(400, std::string(texts::kReasonMissingField) + name);
        }
    }
    const std::string user = *FieldValue(form, texts::kFieldUserId);
    const std::string pass = *FieldValue(form, texts::kFieldPass);
    const std::string item = *FieldValue(form, texts::kFieldFbItem);
    const std::string partner = *FieldValue(form, texts::kFieldFbPartner);
    const std::string rating = *FieldValue(form, texts::kFieldFbRating);
    const std::string comment = *FieldValue(form, texts::kFieldFbComment);
    const std::string transaction = *FieldValue(form, texts::kFieldFbTransaction);

    if (user != session->user) {
        return ErrorResponse(403, texts::kReasonWrongUser);
    }
    // The form must send the token from its "." on; the full hidden value with its two letters is
    // refused.
    if (pass != session->passToken) {
        return ErrorResponse(403, texts::kReasonWrongPass);
    }
    std::size_t index = 0;
    while (index < catalog_.size() && catalog_[index].transactionId != transaction) {
        ++index;
    }
    if (index == catalog_.size()) {
        return ErrorResponse(404, texts::kReasonNoTransaction);
    }
    const Transaction& t = catalog_[index];
    if (item != t.item) {
        return ErrorResponse(400, texts::kReasonWrongItem);
    }
    if (partner != Wire(t.partner)) {
        return ErrorResponse(400, texts::kReasonWrongPartner);
    }
    if (feedbackLeft_[index]) {
        return ErrorResponse(409, texts::kReasonAlreadyLeft);
    }
    if (rating != "positive" && rating != "neutral" && rating != "negative") {
        return ErrorResponse(400, texts::kReasonBadRating);
    }
    // A limit of 0 or less switches the check off.
    if (config_.commentLimit > 0 && Characters(comment) > static_cast<std::size_t>(config_.commentLimit)) {
        return ErrorResponse(400, texts::kReasonCommentTooLong + std::to_string(config_.commentLimit) +
                                      texts::kReasonCommentTooLongEnd);
    }
    feedbackLeft_[index] = true;
    feedback_.push_back({user, item, partner, transaction, comment, rating});
    SimResponse left = Html(FeedbackLeftPage(t, rating));
    // Only the sessions of the first N feedbacks end; those signed in later do not.
    if (feedback_.size() == config_.faults.sessionEndsAfter) {
        EndSessions();
    }
    return left;
}

// Needs no session, and finds items whose feedback has already been left as well.
SimResponse Site::HandleItemPage(const FormFields& query) const {
    if (FirstName(query) != texts::kCmdViewItem) {
        return ErrorResponse(400, texts::kReasonUnknownCommand);
    }
    const std::string item = FieldValue(query, texts::kFieldItem).value_or("");
    for (const Transaction& t : catalog_) {
        if (t.item == item) {
            return Html(ItemPage(t));
        }
    }
    return ErrorResponse(404, texts::kReasonNoItem);
}

SimResponse Site::RequestsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const LoggedRequest& entry : log_) {
        list.push_back({{"n", entry.number},
                        {"method", JsonText(entry.request.method)},
                        {"target", JsonText(entry.request.target)},
                        {"cookie", JsonText(entry.request.cookieHeader)},
                        {"body", JsonText(entry.request.body)},
                        {"acceptEncoding", entry.acceptEncoding},
                        {"compressed", entry.compressed}});
    }
    return Json(list);
}

SimResponse Site::FeedbackJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const FeedbackRecord& f : feedback_) {
        list.push_back({{"userid", JsonText(f.userId)},
                        {"item", JsonText(f.item)},
                        {"partner", JsonText(f.partner)},
                        {"transaction", JsonText(f.transaction)},
                        {"comment", JsonText(f.comment)},
                        {"rating", JsonText(f.rating)}});
    }
    return Json(list);
}

// Lists what still awaits feedback. Catalog texts are Windows-1252 in both modes, so they are
// always converted here, unlike the received texts that go through JsonText.
SimResponse Site::TransactionsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < catalog_.size(); ++i) {
        if (feedbackLeft_[i]) {
            continue;
        }
        const Transaction& t = catalog_[i];
        list.push_back({{"type", t.type},
                        {"partner", Cp1252ToUtf8(t.partner)},
                        {"title", Cp1252ToUtf8(t.title)},
                        {"item", t.item},
                        {"endTime", t.EndTimeText()},
                        {"transaction", t.transactionId}});
    }
    return Json(list);
}

// Shows live sessions only; those ended by the fault are left out.
SimResponse Site::SessionsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [cookie, session] : sessions_) {
        list.push_back({{"user", JsonText(session.user)}, {"passToken", session.passToken}});
    }
    return Json(list);
}

} // namespace sitesim

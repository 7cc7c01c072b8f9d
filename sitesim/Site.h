#pragma once

#include "Catalog.h"
#include "CivilTime.h"
#include "Faults.h"
#include "FormCodec.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sitesim {

struct SiteConfig {
    std::string user = "demo";
    // UTF-8 text, as the command line gives it: a password a Windows-1252 site could not hold may be a
    // UTF-8 site's. Compared in the site's charset.
    std::string password = "demo";
    int transactions = 60;
    int perPage = 25;
    std::uint64_t seed = 1;
    CivilTime clock;
    FaultPlan faults;
    // Pages in UTF-8 and posts read as UTF-8, instead of Windows-1252.
    bool utf8 = false;
    // The most characters a feedback comment may have; 0 for no limit. A longer one is refused.
    int commentLimit = 0;
};

// One request as it arrived, independent of the HTTP library.
struct SimRequest {
    std::string method; // "GET", "HEAD", "POST", ...
    std::string target; // path and query exactly as sent
    std::string cookieHeader;
    std::string body;
};

struct SimResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    std::string setCookie; // the Set-Cookie header's value, when not empty
    Delivery delivery = Delivery::Normal;
    std::uint64_t number = 0; // the request's number, as /_sim/requests lists it
};

struct FeedbackRecord {
    std::string userId, item, partner, transaction, comment, rating;
};

// The simulated site without sockets: sessions, pages, the feedback checks, the request log and the
// fault plan. Thread-safe; every request is handled under one lock, so requests are numbered in the
// order they are handled.
class Site {
public:
    explicit Site(SiteConfig config);

    SimResponse Handle(const SimRequest& request);

    // What request `number` accepted (its Accept-Encoding header) and whether its answer went out
    // compressed, for /_sim/requests.
    void RecordEncoding(std::uint64_t number, const std::string& acceptEncoding, bool compressed);

    // The transactions as generated (feedback left or not), for tests.
    std::vector<Transaction> Catalog() const;

private:
    struct Session {
        std::string user;
        std::string passValue; // the hidden field's value
        std::string passToken; // what the program posts back: passValue from its first "."
    };
    struct LoggedRequest {
        std::uint64_t number;
        SimRequest request;
        std::string acceptEncoding;
        bool compressed = false;
    };

    void ResetLocked();
    // The site's own text (Windows-1252) as it goes on the wire, and wire text as UTF-8 for JSON.
    std::string Wire(const std::string& text) const;
    std::string JsonText(const std::string& wire) const;
    // The characters of wire text as the site counts them: code points in its character set.
    std::size_t Characters(const std::string& wire) const;
    // An HTML answer in the site's character set.
    void Encode(SimResponse& response) const;
    SimResponse HandleLocked(const SimRequest& request, std::uint64_t number);
    SimResponse Route(const SimRequest& request);
    SimResponse HandleSignIn(const FormFields& form);
    SimResponse HandleSignOut(const SimRequest& request);
    SimResponse HandleFeedback(const SimRequest& request, const FormFields& form);
    SimResponse HandleTransactionsPage(const SimRequest& request, const FormFields& query);
    SimResponse HandleItemPage(const FormFields& query) const;
    SimResponse RequestsJson() const;
    SimResponse FeedbackJson() const;
    SimResponse TransactionsJson() const;
    SimResponse SessionsJson() const;
    const Session* FindSession(const SimRequest& request) const;
    bool InEndedSession(const SimRequest& request) const;
    // The session-ends fault: the sessions signed in now end, remembered by cookie.
    void EndSessions();

    const SiteConfig config_;
    mutable std::mutex mutex_;
    std::uint64_t requestCount_ = 0;
    std::vector<LoggedRequest> log_;
    std::vector<Transaction> catalog_;
    std::vector<bool> feedbackLeft_;
    std::map<std::string, Session> sessions_;
    std::map<std::string, Session> endedSessions_; // by cookie, ended by the session-ends fault
    std::uint64_t sessionsIssued_ = 0;
    std::vector<FeedbackRecord> feedback_;
    bool listNothing_ = false; // the request being handled has the no-records fault
};

// Answers with a status and the site's error page for it.
SimResponse ErrorResponse(int status, const std::string& reason);

} // namespace sitesim

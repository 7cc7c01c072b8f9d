/*
 * Turns the program's arguments into an Options value or a one-line error, and holds the usage
 * text. ParseCommandLine walks the arguments once from left to right: it handles the flags and the
 * two-value --tls itself and looks up each other name in a table of setters. A setter checks its
 * text, writes straight into the result's options and returns false to refuse, which ends the
 * parsing with an error. Options set before that stay set, so a caller has to look at the error
 * first.
 */
#include "CommandLine.h"

#include <arpa/inet.h>
#include <cctype>
#include <functional>
#include <map>

namespace sitesim {
namespace {

// Accepts plain decimal digits only: a sign, a space, an empty text or a value above max gives
// nothing. The max passed in must be at least 9, or max - digit below could wrap around.
std::optional<std::uint64_t> Number(const std::string& text, std::uint64_t max) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t n = 0;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // above 0x7F can have.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests the limit before multiplying, so n cannot overflow even with max at UINT64_MAX.
        // With max 65535, the last digit of "65536" meets n = 6553 against (65535 - 6) / 10 = 6552
        // and is refused, while "65535" compares 6553 with 6553 and passes.
        if (n > (max - digit) / 10) {
            return std::nullopt;
        }
        n = n * 10 + digit;
    }
    return n;
}

} // namespace

// Decides from the text alone, without a name lookup: apart from the exact word "localhost", only
// numeric addresses can pass.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost") {
        return true;
    }
    unsigned char addr[16];
    if (inet_pton(AF_INET, host.c_str(), addr) == 1) {
        return addr[0] == 127;
    }
    if (inet_pton(AF_INET6, host.c_str(), addr) == 1) {
        for (int i = 0; i < 15; ++i) {
            if (addr[i] != 0) {
                return false;
            }
        }
        return addr[15] == 1;
    }
    return false;
}

// Stops at the first bad argument. A repeated option overwrites its earlier value, except --fault,
// where each value is handed to the same plan.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;

    // Makes a setter for a whole number within min and max. The field is captured by reference so
    // that the setter writes into the options, while the bounds are copied because they end with
    // this call. A refused value leaves the field alone, and max must fit an int for the cast
    // below.
    auto intSetter = [](int& field, std::uint64_t min, std::uint64_t max) {
        return [&field, min, max](const std::string& v) {
            const auto n = Number(v, max);
            if (!n || *n < min) {
                return false;
            }
            field = static_cast<int>(*n);
            return true;
        };
    };
    // With allowEmpty false, an empty value as in "--user=" is refused. Only --password permits
    // it, so "--password=" sets an empty password.
    auto textSetter = [](std::string& field, bool allowEmpty) {
        return [&field, allowEmpty](const std::string& v) {
            if (v.empty() && !allowEmpty) {
                return false;
            }
            field = v;
            return true;
        };
    };

    // The setters refer to fields of the local result, so this table must not outlive the call.
    const std::map<std::string, std::function<bool(const std::string&)>> valued = {
        {"--host",
         [&o](const std::string& v) {
             // Stores a numeric address for "localhost", so each host that is accepted is a
             // literal address. The check below runs on the text as given.
             o.host = v == "localhost" ? "127.0.0.1" : v;
             return IsLoopbackHost(v);
         }},
        {"--port", intSetter(o.port, 0, 65535)},
        {"--port-file", textSetter(o.portFile, false)},
        {"--user", textSetter(o.user, false)},
        {"--password", textSetter(o.password, true)},
        {"--transactions", intSetter(o.transactions, 0, 100000)},
        {"--per-page", intSetter(o.perPage, 1, 10000)},
        {"--seed",
         [&o](const std::string& v) {
             // Takes the full 64-bit range, which is why this does not use intSetter.
             const auto n = Number(v, UINT64_MAX);
             if (n) {
                 o.seed = *n;
             }
             return n.has_value();
         }},
        {"--latency-ms", intSetter(o.latencyMs, 0, 600000)},
        {"--comment-limit", intSetter(o.commentLimit, 0, 1000000)},
        {"--clock",
         [&o](const std::string& v) {
             o.clock = ParseClock(v);
             return o.clock.has_value();
         }},
        {"--fault", [&o](const std::string& v) { return o.faults.Add(v); }},
        {"--charset",
         [&o](const std::string& v) {
             o.charset = v;
             return v == "windows-1252" || v == "utf-8";
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Parsing goes on after --help, so a bad argument later on still yields an error alongside
        // the help flag.
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name == "--gzip") {
            o.gzip = true;
            continue;
        }
        if (name == "--tls") {
            // Both files must follow as separate arguments: with --tls at index 0, at least three
            // arguments are needed. The "--tls=..." form is not matched here and ends as an
            // unknown argument.
            if (i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty()) {
                result.error = "--tls needs a certificate file and a key file";
                return result;
            }
            o.tlsCertificate = args[++i];
            o.tlsKey = args[++i];
            continue;
        }
        std::optional<std::string> value;
        // Splits at the first "=", so the value may contain more of them: "--password=a=b" gives
        // the value "a=b".
        const std::size_t eq = name.find('=');
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const auto option = valued.find(name);
        if (option == valued.end()) {
            // Reports the argument as typed, because name may already have lost its "=value" part.
            result.error = "unknown argument: " + args[i];
            return result;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = "missing value for " + name;
                return result;
            }
            // The next argument is taken whatever it looks like: "--user --gzip" sets the user to
            // "--gzip" and does not turn on compression.
            value = args[++i];
        }
        if (!option->second(*value)) {
            result.error = name == "--host" ? "refusing to bind to a non-loopback address: " + *value
                                            : "bad value for " + name + ": " + *value;
            return result;
        }
    }
    return result;
}

// Defaults, ranges and fault forms are written out by hand here, so a change to Options, to the
// setter table or to the accepted faults needs the same change in this text. It is a raw string:
// line breaks and quotes print as they stand, and a closing parenthesis directly before a double
// quote would end it.
std::string HelpText() {
    return R"(usage: auction-sim [--host 127.0.0.1] [--port N] [--port-file PATH] [--user ID] [--password PW]
                   [--transactions N] [--per-page K] [--seed S] [--latency-ms MS] [--clock TIME]
                   [--fault FAULT]... [--tls CERT KEY] [--gzip] [--charset CHARSET]
                   [--comment-limit N]

A simulated auction site on loopback for tests, benchmarks and the demo. It serves the sign-in post,
the transactions pages, the feedback post and the item pages, and runs until SIGTERM or SIGINT (exit 0).

  --host H           loopback address to bind: 127.x.x.x, ::1 or localhost (default 127.0.0.1);
                     any other address is refused
  --port N           port to bind; 0 (the default) picks a free one
  --port-file PATH   write the bound port number there (one line)
  --user ID          the member's user id (default demo)
  --password PW      the member's password (default demo)
  --transactions N   transactions awaiting feedback (default 60)
  --per-page K       transactions on one page (default 25)
  --seed S           seed of the generated transactions, ids, cookies and pass tokens (default 1);
                     the same seed and clock give the same site
  --latency-ms MS    delay every answer but the test hooks' by MS milliseconds (default 0)
  --clock TIME       the site's "now", "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; end times lie in the
                     90 days before it (default: the local time at start)
  --fault FAULT      inject a fault; may be repeated. N counts every request the simulator receives,
                     /_sim/ requests included, from 1 (POST /_sim/reset starts the count again):
                       status500:N      request N is answered 500 and has no effect
                       reset:N          request N takes effect, its answer is cut off mid-body
                                        by closing the connection
                       hang:N           request N is never answered and has no effect
                       huge:N           request N takes effect and is answered with a 50 MiB body
                       signed-out:N     request N is handled as if it carried no session cookie
                       no-records:N     a transactions page asked for by request N lists nothing
                       session-ends:N   after N accepted feedbacks the signed-in sessions end: every
                                        later feedback post in them is answered 200 with a page
                                        saying the session is not valid; signing in again gives a
                                        session that does not end, with the same pass token
                       split-not-valid  the wrong-password page has "not valid" straddling byte 1024
                       repeat-pages     every transactions page number shows page 1
  --tls CERT KEY     serve HTTPS with the certificate chain CERT and private key KEY (PEM files)
  --gzip             compress answers with gzip when the request accepts it
  --charset CHARSET  windows-1252 (the default) or utf-8: the pages' character set, declared in
                     their Content-Type header and meta tag, and the one form posts are read in
  --comment-limit N  refuse a feedback whose comment has more than N characters (code points in the
                     charset posts are read in) with a 400 error page saying so, as a site does;
                     0 (the default) takes any length
  --help             this text

On start it prints "listening on HOST:PORT" on standard output. Bad arguments: one line on standard
error and exit 2; a port that cannot be bound: exit 1. Requests too malformed to read, or with bodies
over 1 MiB, are answered 400 or 413 by the HTTP layer and not counted.

A request in proxy form ("GET http://auction.invalid/path HTTP/1.1", as a proxy passes it on) is
served as the same path would be: a proxy configured with this simulator as its upstream reaches it
by any host name.

Test hooks: GET /_sim/requests (every request received: n, method, target, cookie, body,
acceptEncoding, compressed),
GET /_sim/feedback (feedback recorded: userid, item, partner, transaction, comment, rating),
GET /_sim/transactions (those awaiting feedback in page order: type, partner, title as the page writes
it, item, endTime, transaction), GET /_sim/sessions (signed-in sessions: user, passToken),
POST /_sim/reset (back to the initial state: transactions, sessions, logs, request count).
)";
}

} // namespace sitesim

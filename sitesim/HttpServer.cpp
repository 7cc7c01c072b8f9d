#include "HttpServer.h"

#include "Texts.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <zlib.h>

namespace sitesim {
namespace {

constexpr std::size_t kWriteBlock = 64 * 1024;
constexpr std::size_t kThreads = 64;
constexpr std::size_t kMaxRequestBody = 1024 * 1024;

// The bytes of an answer: the page, then (for the huge fault) an HTML comment that fills the body up
// to its declared size.
class BodySource {
public:
    BodySource(std::string page, std::uint64_t total)
        : page_(std::move(page)), total_(std::max<std::uint64_t>(total, page_.size())) {}

    std::uint64_t Size() const { return total_; }

    void Fill(std::uint64_t offset, char* out, std::size_t length) const {
        static const char kOpen[] = "\r\n<!--";
        static const char kClose[] = "-->\r\n";
        static const char kFill[] = " padding";
        const std::uint64_t padStart = page_.size();
        const std::uint64_t padLength = total_ - padStart;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint64_t at = offset + i;
            if (at < padStart) {
                out[i] = page_[at];
                continue;
            }
            const std::uint64_t p = at - padStart;
            if (padLength < sizeof kOpen - 1 + sizeof kClose - 1) {
                out[i] = ' ';
            } else if (p < sizeof kOpen - 1) {
                out[i] = kOpen[p];
            } else if (p >= padLength - (sizeof kClose - 1)) {
                out[i] = kClose[p - (padLength - (sizeof kClose - 1))];
            } else {
                out[i] = kFill[p % (sizeof kFill - 1)];
            }
        }
    }

private:
    std::string page_;
    std::uint64_t total_;
};

// gzip of the whole body; empty when zlib fails.
std::string Gzip(const std::string& body) {
    z_stream stream{};
    constexpr int kGzipWindowBits = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return {};
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

bool AcceptsGzip(const std::string& acceptEncoding) {
    return acceptEncoding.find("gzip") != std::string::npos;
}

// The path and query of a target in proxy form ("http://host:port/path?query"), as a proxy passes a
// request on; any other target as it is.
std::string OriginForm(const std::string& target) {
    const std::size_t scheme = target.find("://");
    if (scheme == std::string::npos || target.find('/') < scheme) {
        return target;
    }
    const std::size_t path = target.find('/', scheme + 3);
    return path == std::string::npos ? "/" : target.substr(path);
}

} // namespace

HttpServer::HttpServer(Site& site, const ServerOptions& options)
    : site_(site), latency_(options.latencyMs), gzip_(options.gzip),
      server_(options.tlsCertificate.empty() ? std::make_unique<httplib::Server>()
                                             : std::make_unique<httplib::SSLServer>(
                                                   options.tlsCertificate.c_str(), options.tlsKey.c_str())) {
    httplib::Server& server = *server_;
    // Each open connection holds a worker while it is kept alive; a withheld answer holds one for good.
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // Address reuse for quick restarts, but not port sharing: a second simulator on a taken port must fail.
    // No Nagle delay (accepted connections inherit it): an answer goes out in several writes, and each
    // one after the first would otherwise wait for the client's delayed acknowledgement, 40 ms a page.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });
    server.set_keep_alive_max_count(1000);
    server.set_payload_max_length(kMaxRequestBody);
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    server.Options(".*", handler);
    // Requests the library rejects itself (malformed, too large) still get an HTML page.
    // Our own answers carry a content type already (their body comes from a provider, so it looks empty).
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Content-Type")) {
            const SimResponse page = ErrorResponse(res.status, texts::kReasonUnreadable);
            res.set_content(page.body, page.contentType.c_str());
        }
    });
}

int HttpServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        return server_->bind_to_any_port(host);
    }
    return server_->bind_to_port(host.c_str(), port) ? port : -1;
}

bool HttpServer::Listen() {
    return server_->listen_after_bind();
}

void HttpServer::Shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
}

void HttpServer::DelayUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, delay, [this] { return stopping_; });
}

void HttpServer::Serve(const httplib::Request& req, httplib::Response& res) {
    SimRequest request;
    request.method = req.method;
    request.target = OriginForm(req.target);
    request.cookieHeader = req.get_header_value("Cookie");
    request.body = req.body;
    const SimResponse answer = site_.Handle(request);

    if (answer.delivery == Delivery::Hang) {
        // Never answered, not even at shutdown: the process exits around this worker.
        ++hanging_;
        std::unique_lock<std::mutex> lock(mutex_);
        withheld_.wait(lock, [] { return false; });
    }
    // The test hooks answer at once: a test watches the program's requests as they arrive.
    if (latency_.count() > 0 && request.target.rfind(texts::kSimPathPrefix, 0) != 0) {
        DelayUnlessStopping(latency_);
    }

    res.status = answer.status;
    if (!answer.setCookie.empty()) {
        res.set_header("Set-Cookie", answer.setCookie);
    }
    const std::string acceptEncoding = req.get_header_value("Accept-Encoding");
    std::string packed;
    if (gzip_ && answer.delivery == Delivery::Normal && AcceptsGzip(acceptEncoding)) {
        packed = Gzip(answer.body);
    }
    site_.RecordEncoding(answer.number, acceptEncoding, !packed.empty());
    if (!packed.empty()) {
        res.set_header("Content-Encoding", "gzip");
        res.set_header("Vary", "Accept-Encoding");
        const auto body = std::make_shared<std::string>(std::move(packed));
        res.set_content_provider(body->size(), answer.contentType.c_str(),
                                 [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     return sink.write(body->data() + offset,
                                                       std::min(length, body->size() - offset));
                                 });
        return;
    }
    const auto source = std::make_shared<BodySource>(
        answer.body, answer.delivery == Delivery::Huge ? kHugeBodyBytes : answer.body.size());
    const std::uint64_t total = source->Size();
    const std::uint64_t stopAt = answer.delivery == Delivery::CutMidBody ? total / 2 : total;
    res.set_content_provider(
        static_cast<std::size_t>(total), answer.contentType.c_str(),
        [source, stopAt](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset >= stopAt) {
                return false; // the library then closes the connection mid-body
            }
            const std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>({length, kWriteBlock, stopAt - offset}));
            std::unique_ptr<char[]> block(new char[n]);
            source->Fill(offset, block.get(), n);
            return sink.write(block.get(), n);
        });
}

} // namespace sitesim

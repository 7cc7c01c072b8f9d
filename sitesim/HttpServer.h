#pragma once

#include "Site.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace sitesim {

// How the server speaks: plain HTTP or HTTPS, compressed answers or not.
struct ServerOptions {
    int latencyMs = 0;
    std::string tlsCertificate; // PEM files; both empty for plain HTTP
    std::string tlsKey;
    bool gzip = false;
};

// The HTTP wiring: hands every request to the Site, then delays, cuts, pads or withholds the answer
// as the fault plan says. Every body goes out through a content provider of known length, so a 50 MiB
// body is streamed, not held; with gzip, a request that accepts it gets its answer compressed whole
// (the faults' cut and padded bodies are sent as they are).
class HttpServer {
public:
    HttpServer(Site& site, const ServerOptions& options);
    // False when the TLS certificate or key could not be loaded.
    bool Ready() const { return server_->is_valid(); }

    // The bound port, or -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves until Shutdown(); runs on the caller's thread.
    bool Listen();
    // Stops accepting and wakes every delayed answer. Safe from any thread.
    void Shutdown();
    bool IsRunning() const { return server_->is_running(); }
    // Requests still withheld by hang faults.
    int HangingRequests() const { return hanging_.load(); }

private:
    void Serve(const httplib::Request& req, httplib::Response& res);
    // Waits for the given time or until Shutdown(), whichever comes first.
    void DelayUnlessStopping(std::chrono::milliseconds delay);

    Site& site_;
    const std::chrono::milliseconds latency_;
    const bool gzip_;
    std::unique_ptr<httplib::Server> server_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable withheld_; // never signalled
    bool stopping_ = false;
    std::atomic<int> hanging_{0};
};

} // namespace sitesim

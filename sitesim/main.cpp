// auction-sim: the simulated auction site for tests, benchmarks and the demo (see --help).
#include "CommandLine.h"
#include "FormCodec.h"
#include "HttpServer.h"
#include "Site.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitCannotServe = 1;

// Written beside and renamed over, so a reader polling the file never sees half a number.
bool WritePortFile(const std::string& path, int port) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string DisplayHost(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

} // namespace

int main(int argc, char** argv) {
    const sitesim::ParseResult parsed =
        sitesim::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "auction-sim: " << parsed.error << " (see --help)" << std::endl;
        return kExitBadArguments;
    }
    const sitesim::Options& options = parsed.options;
    if (options.help) {
        std::cout << sitesim::HelpText();
        return 0;
    }

    // Signals go to the main thread only, which waits for them; every thread started later inherits
    // the mask. A client that hangs up mid-answer must not kill the process.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    sitesim::SiteConfig config;
    // The command line's text is UTF-8; the site keeps its member's user id in Windows-1252, and the
    // password as given, so that a UTF-8 site's member may have one Windows-1252 cannot carry.
    config.user = sitesim::Utf8ToCp1252(options.user);
    config.password = options.password;
    config.transactions = options.transactions;
    config.perPage = options.perPage;
    config.seed = options.seed;
    config.clock = options.clock ? *options.clock : sitesim::LocalNow();
    config.faults = options.faults;
    config.utf8 = options.charset == "utf-8";
    config.commentLimit = options.commentLimit;
    sitesim::Site site(config);
    sitesim::HttpServer server(site,
                               {options.latencyMs, options.tlsCertificate, options.tlsKey, options.gzip});
    if (!server.Ready()) {
        std::cerr << "auction-sim: cannot load the TLS certificate " << options.tlsCertificate << " or key "
                  << options.tlsKey << std::endl;
        return kExitCannotServe;
    }

    const int port = server.Bind(options.host, options.port);
    if (port < 0) {
        std::cerr << "auction-sim: cannot bind " << DisplayHost(options.host) << ":" << options.port
                  << std::endl;
        return kExitCannotServe;
    }
    std::promise<void> listenerDone;
    std::future<void> finished = listenerDone.get_future();
    std::thread listener([&server, &listenerDone] {
        server.Listen();
        listenerDone.set_value();
    });

    // Announce only once the server runs, so that a stop request can never come before it.
    while (!server.IsRunning() &&
           finished.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    if (finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        listener.join();
        std::cerr << "auction-sim: the server did not start" << std::endl;
        return kExitCannotServe;
    }
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::cerr << "auction-sim: cannot write the port file " << options.portFile << std::endl;
        server.Shutdown();
        listener.join();
        return kExitCannotServe;
    }
    std::cout << "listening on " << DisplayHost(options.host) << ":" << port << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Shutdown();

    // Connections kept alive by clients end within the library's keep-alive time-out; a withheld
    // answer never does. Neither may delay the exit.
    if (server.HangingRequests() == 0 &&
        finished.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
        listener.join();
        return 0;
    }
    std::fflush(nullptr);
    _exit(0);
}

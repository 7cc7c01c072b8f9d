#pragma once

#include "CivilTime.h"
#include "Faults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sitesim {

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string portFile;
    std::string user = "demo";
    std::string password = "demo";
    int transactions = 60;
    int perPage = 25;
    std::uint64_t seed = 1;
    int latencyMs = 0;
    std::optional<CivilTime> clock; // the site's "now"; the machine's local time when not given
    FaultPlan faults;
    // HTTPS with this certificate chain and private key (PEM files); plain HTTP when empty.
    std::string tlsCertificate;
    std::string tlsKey;
    // Compress answers with gzip when the request accepts it.
    bool gzip = false;
    // The pages' character set and the one posts are read in: "windows-1252" or "utf-8".
    std::string charset = "windows-1252";
    // The most characters a feedback comment may have; 0 (the default) for no limit.
    int commentLimit = 0;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error; // one line; empty when the arguments were good
};

// The arguments after the program name. Accepts "--name value" and "--name=value".
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// True for an address on this machine's loopback: 127.0.0.0/8, ::1 or "localhost".
bool IsLoopbackHost(const std::string& host);

std::string HelpText();

} // namespace sitesim

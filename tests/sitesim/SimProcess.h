#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// auction-sim started as a child process on a free loopback port, for end-to-end tests.
class SimProcess {
public:
    // Starts build/bin/auction-sim with "--port 0" and the given arguments, and waits for its
    // "listening on" line.
    explicit SimProcess(const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    int port() const { return port_; }
    const std::string& listenLine() const { return listenLine_; }

    // Sends the signal and waits for the exit; returns the exit code, or -1 when it did not exit
    // normally within a generous limit.
    int Stop(int signal);

    struct Outcome {
        int exitCode = -1;
        std::string out, err;
    };
    // Runs the simulator with these arguments until it exits by itself.
    static Outcome Run(const std::vector<std::string>& args);

    static std::string Binary();

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    int port_ = -1;
    std::string listenLine_;
};

// Plain socket helpers, for what an HTTP client library would hide (cut bodies, withheld answers).
namespace raw {
int Connect(int port);
void Send(int fd, const std::string& text);
std::string ReadToEnd(int fd);
// One response on a kept-alive connection: the head and a body of Content-Length bytes.
std::string ReadResponse(int fd);
std::size_t ContentLength(const std::string& response);
std::string Body(const std::string& response);
} // namespace raw

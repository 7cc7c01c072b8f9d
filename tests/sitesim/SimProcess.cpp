/*
 * Starts the simulator as a child process, either kept running as a server for the life of an
 * object or run to its end with both outputs captured, and talks to a server over loopback
 * sockets. The constructor reads the child's stdout up to the first newline and takes the port
 * from that line. Stop reaps the child and clears the pid, which keeps the destructor from
 * signalling it again. The raw helpers work on a descriptor that comes from Connect and that the
 * caller closes.
 */
#include "SimProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto kExitLimit = std::chrono::seconds(60);

// The pointers refer into binary and args, so both must outlive the returned vector unchanged;
// execv needs the closing null.
std::vector<char*> Argv(const std::string& binary, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// Reads until end of file. An interrupted read is repeated; another error, such as the receive
// limit set in Connect running out, ends the loop and yields the text read so far.
std::string ReadAll(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

// Polls because waitpid has no timeout. Past the limit the child is killed and reaped, so no
// zombie stays; this and death by a signal both give -1.
int WaitForExit(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kExitLimit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

} // namespace

std::string SimProcess::Binary() {
    return AUCTION_SIM_PATH;
}

SimProcess::SimProcess(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--port", "0"};
    all.insert(all.end(), args.begin(), args.end());
    const std::string binary = Binary();
    std::vector<char*> argv = Argv(binary, all);
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("pipe");
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    // If the parent kept this write end, the read below would not see end of file when the child
    // dies early.
    close(out[1]);
    stdout_ = out[0];
    // The first line tells the port; reading it is how we know the server is bound.
    char c;
    while (read(stdout_, &c, 1) == 1 && c != '\n') {
        listenLine_ += c;
    }
    const std::size_t colon = listenLine_.rfind(':');
    // "listening on host:4567" gives 4567; with another line, or none, port_ stays -1.
    if (listenLine_.rfind("listening on ", 0) == 0 && colon != std::string::npos) {
        port_ = std::atoi(listenLine_.c_str() + colon + 1);
    }
}

SimProcess::~SimProcess() {
    // After Stop pid_ is -1, and kill with -1 would signal every process the user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int status;
        waitpid(pid_, &status, 0);
    }
    if (stdout_ >= 0) {
        close(stdout_);
    }
}

int SimProcess::Stop(int signal) {
    kill(pid_, signal);
    const int code = WaitForExit(pid_);
    pid_ = -1;
    return code;
}

SimProcess::Outcome SimProcess::Run(const std::vector<std::string>& args) {
    const std::string binary = Binary();
    std::vector<char*> argv = Argv(binary, args);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        throw std::runtime_error("pipe");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Outcome outcome;
    // Both pipes are drained at once: a child that fills one blocks until it is read, and reading
    // them in turn could wait forever.
    std::thread errReader([&] { outcome.err = ReadAll(err[0]); });
    outcome.out = ReadAll(out[0]);
    errReader.join();
    close(out[0]);
    close(err[0]);
    outcome.exitCode = WaitForExit(pid);
    return outcome;
}

namespace raw {

int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    timeval limit{60, 0}; // a failsafe only: answers come in milliseconds
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("connect");
    }
    return fd;
}

void Send(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that ends the
        // program.
        const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            throw std::runtime_error("send");
        }
        sent += static_cast<std::size_t>(n);
    }
}

std::string ReadToEnd(int fd) {
    return ReadAll(fd);
}

std::size_t ContentLength(const std::string& response) {
    const std::size_t at = response.find("Content-Length: ");
    return at == std::string::npos ? 0 : std::strtoul(response.c_str() + at + 16, nullptr, 10);
}

std::string Body(const std::string& response) {
    const std::size_t end = response.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : response.substr(end + 4);
}

std::string ReadResponse(int fd) {
    std::string text;
    char c;
    // Byte by byte, so that nothing past the head is taken before its length is known. A close or
    // timeout returns the part received.
    while (text.find("\r\n\r\n") == std::string::npos) {
        if (recv(fd, &c, 1, 0) != 1) {
            return text;
        }
        text += c;
    }
    std::size_t remaining = ContentLength(text);
    char buf[4096];
    while (remaining > 0) {
        const ssize_t n = recv(fd, buf, std::min(remaining, sizeof buf), 0);
        if (n <= 0) {
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
        remaining -= static_cast<std::size_t>(n);
    }
    return text;
}

} // namespace raw

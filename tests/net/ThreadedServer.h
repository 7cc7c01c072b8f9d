#pragma once

#include <QByteArray>
#include <QUrl>
#include <atomic>
#include <thread>

// A server for one HTTP request on a thread of its own, so that a test can keep its own thread from
// serving events and still see what has reached the site: the whole request (a post's body included)
// or not. It answers 200 "ok" and closes the connection.
class ThreadedServer {
public:
    ThreadedServer();
    ~ThreadedServer();
    ThreadedServer(const ThreadedServer&) = delete;
    ThreadedServer& operator=(const ThreadedServer&) = delete;

    QUrl Url(const char* path) const;
    // Whether the whole request arrives within `ms`, this thread serving nothing meanwhile.
    bool WholeRequestWithin(int ms) const;

private:
    void Serve();

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> whole_{false};
    std::thread thread_;
};

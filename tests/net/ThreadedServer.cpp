#include "ThreadedServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kAcceptMs = 10000;

// Reads what arrives within a few seconds at most; false when the peer went or nothing came.
bool ReadMore(int socket, QByteArray& into) {
    pollfd ready{socket, POLLIN, 0};
    if (poll(&ready, 1, kAcceptMs) <= 0)
        return false;
    char buffer[4096];
    const ssize_t n = read(socket, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    into.append(buffer, qsizetype(n));
    return true;
}

} // namespace

ThreadedServer::ThreadedServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener_, 1) == 0 &&
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ThreadedServer::~ThreadedServer() {
    thread_.join();
    close(listener_);
}

QUrl ThreadedServer::Url(const char* path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(path)));
}

bool ThreadedServer::WholeRequestWithin(int ms) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!whole_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return whole_;
}

void ThreadedServer::Serve() {
    pollfd ready{listener_, POLLIN, 0};
    if (port_ == 0 || poll(&ready, 1, kAcceptMs) <= 0)
        return;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0)
        return;
    QByteArray request;
    qsizetype headerEnd = -1;
    while ((headerEnd = request.indexOf("\r\n\r\n")) < 0 && ReadMore(connection, request)) {
    }
    if (headerEnd >= 0) {
        qsizetype length = 0;
        const QByteArray headers = request.left(headerEnd).toLower();
        const qsizetype at = headers.indexOf("content-length:");
        if (at >= 0)
            length = headers.mid(at + 15, headers.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        while (request.size() - headerEnd - 4 < length && ReadMore(connection, request)) {
        }
        whole_ = request.size() - headerEnd - 4 >= length;
        static const char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        if (write(connection, kAnswer, sizeof kAnswer - 1) < 0) {
        }
    }
    close(connection);
}

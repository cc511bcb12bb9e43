// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the look-up tests: answers each
// GET from a route function, keeps connections alive, can answer late or
// drop the connection without an answer. Never reaches beyond loopback.

#include <QByteArray>
#include <QList>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pinwright::testing {

// Runs a loopback server on one background thread, so that client code can be tested against real
// sockets. The constructor binds a port and starts the thread; each request head is then recorded
// and passed to the route, whose LocalReply decides between an answer, a late answer and a closed
// connection. Connections are served one after another, so a second client waits until the first
// has closed. The recorded requests are shared with the test thread under a mutex, while the stop
// flag and connection count are atomic.
struct LocalReply {
    QByteArray body;
    int status = 200;
    std::chrono::milliseconds delay{0};
    bool drop = false; // close the connection without answering
};

class LocalHttpServer {
public:
    using Route = std::function<LocalReply(const QByteArray& target)>;

    // Throws when no listening socket can be set up. The thread starts last, after the socket and
    // port are stored. The route runs on that thread, so data it shares with the test needs its
    // own protection.
    explicit LocalHttpServer(Route route) : route_(std::move(route)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0)
            throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0) {
            ::close(listener_);
            throw std::runtime_error("bind/listen");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    // The order matters: the flag ends the polling loops, the join waits for the thread, and only
    // then is the listener closed, so the thread never polls a closed descriptor.
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    QByteArray hostAndPort() const { return "127.0.0.1:" + QByteArray::number(port_); }

    // Returns a copy, because the server thread may append while the caller reads.
    std::vector<QByteArray> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    std::vector<QByteArray> requestHeads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }
    int connections() const { return connections_; }

private:
    // Waits until fd is readable or the server stops; false on stop.
    bool waitReadable(int fd) {
        while (!stop_) {
            pollfd entry{fd, POLLIN, 0};
            // The 20 ms limit makes the loop look at stop_ regularly, even when nothing arrives. A
            // failed poll simply tries again.
            const int ready = ::poll(&entry, 1, 20);
            if (ready > 0)
                return true;
        }
        return false;
    }

    // Waits a little; true when the client has closed the connection.
    static bool clientGone(int connection) {
        pollfd entry{connection, POLLIN, 0};
        // This wait of up to 10 ms also paces the delay loop in serveConnection.
        if (::poll(&entry, 1, 10) <= 0)
            return false;
        char probe;
        // Peeking leaves the bytes of a following request in the socket. Zero means the client
        // closed; an error counts as gone too.
        return ::recv(connection, &probe, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    void serve() {
        while (waitReadable(listener_)) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++connections_;
            serveConnection(connection);
            ::close(connection);
        }
    }

    void serveConnection(int connection) {
        // Lives as long as the connection: bytes received after one head are kept as the start of
        // the next request.
        QByteArray pending;
        for (;;) {
            qsizetype headEnd;
            while ((headEnd = pending.indexOf("\r\n\r\n")) < 0) {
                if (!waitReadable(connection))
                    return;
                char buffer[4096];
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0)
                    return;
                pending.append(buffer, got);
            }
            const QByteArray head = pending.left(headEnd);
            // The 4 is the length of the blank-line marker "\r\n\r\n". Request bodies are not
            // handled, which is enough for GET.
            pending.remove(0, headEnd + 4);
            const QByteArray requestLine = head.left(head.indexOf("\r\n"));
            // "GET /a HTTP/1.1" gives "/a"; a line without a second word gives an empty target.
            const QByteArray target = requestLine.split(' ').value(1);
            {
                // Recorded before the route runs, so dropped and late requests are listed too, and
                // a client holding its answer finds its request here. The lock ends before the
                // delay, so the accessors are not held up.
                std::lock_guard lock(mutex_);
                targets_.push_back(target);
                heads_.push_back(head);
            }
            const LocalReply reply = route_(target);
            if (reply.drop)
                return;
            const auto until = std::chrono::steady_clock::now() + reply.delay;
            while (std::chrono::steady_clock::now() < until) {
                if (stop_ || clientGone(connection))
                    return;
            }
            // Content-Length tells the client where the body ends, since the connection stays open
            // afterwards.
            const QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) +
                                        " Answer\r\nContent-Type: text/html\r\nContent-Length: " +
                                        QByteArray::number(reply.body.size()) + "\r\n\r\n" +
                                        reply.body;
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test process.
            if (::send(connection, response.constData(), static_cast<size_t>(response.size()),
                       MSG_NOSIGNAL) < 0)
                return;
        }
    }

    Route route_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<QByteArray> targets_;
    std::vector<QByteArray> heads_;
    std::thread thread_;
};

} // namespace pinwright::testing

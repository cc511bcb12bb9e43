// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the look-up tests: answers each
// GET from a route function, keeps connections alive, can answer late or
// drop the connection without an answer. Never reaches beyond loopback.

#include <QByteArray>
#include <QList>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace pinwright::testing {

// The few socket calls that differ between Winsock and POSIX.
namespace local_socket {
#ifdef _WIN32
using Handle = SOCKET;
inline const Handle kInvalid = INVALID_SOCKET;
constexpr int kSendFlags = 0;
// After a poll that said readable, a peek does not wait.
constexpr int kPeekFlags = MSG_PEEK;
inline void Close(Handle socket) {
    ::closesocket(socket);
}
inline int Poll(pollfd* entries, int count, int milliseconds) {
    return ::WSAPoll(entries, static_cast<ULONG>(count), milliseconds);
}
// Winsock is started once for the test program.
inline void Start() {
    // The static runs WSAStartup on the first call and keeps the result, so later servers reuse
    // it, and after a failure each further call throws again.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started)
        throw std::runtime_error("WSAStartup");
}
#else
using Handle = int;
constexpr Handle kInvalid = -1;
// Without this flag, sending to a client that has already hung up raises SIGPIPE, which by default
// ends the whole test program.
constexpr int kSendFlags = MSG_NOSIGNAL;
constexpr int kPeekFlags = MSG_PEEK | MSG_DONTWAIT;
inline void Close(Handle socket) {
    ::close(socket);
}
inline int Poll(pollfd* entries, int count, int milliseconds) {
    return ::poll(entries, static_cast<nfds_t>(count), milliseconds);
}
inline void Start() {}
#endif
} // namespace local_socket

// What a route returns for one request. The status goes out with a fixed reason word, so clients
// must go by the number.
struct LocalReply {
    QByteArray body;
    int status = 200;
    std::chrono::milliseconds delay{0};
    bool drop = false; // close the connection without answering
};

// One thread does all the serving, one connection at a time: a second client waits in the listen
// queue until the first connection ends.
class LocalHttpServer {
public:
    using Route = std::function<LocalReply(const QByteArray& target)>;

    // Once this returns the socket is already listening, so a test can connect to port() at once.
    explicit LocalHttpServer(Route route) : route_(std::move(route)) {
        local_socket::Start();
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ == local_socket::kInvalid)
            throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes),
                     sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below; tests
        // running side by side do not collide.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0) {
            // The destructor does not run when a constructor throws, so the socket is closed here.
            local_socket::Close(listener_);
            throw std::runtime_error("bind/listen");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    // The order matters: the flag ends the polling loops, the join waits for a running route to
    // return, and only then is the listener closed, as the thread polls it until that point.
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        local_socket::Close(listener_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    QByteArray hostAndPort() const { return "127.0.0.1:" + QByteArray::number(port_); }

    std::vector<QByteArray> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    // Heads and targets are appended together under one lock, so entry i of both belongs to the
    // same request.
    std::vector<QByteArray> requestHeads() const {
        std::lock_guard lock(mutex_);
        return heads_;
    }
    // Counts accepted connections, not requests: two requests over one kept-alive connection give
    // 1 here and two targets.
    int connections() const { return connections_; }

private:
    // Waits until fd is readable or the server stops; false on stop.
    bool waitReadable(local_socket::Handle fd) {
        while (!stop_) {
            pollfd entry{fd, POLLIN, 0};
            // The short timeout brings the loop back to stop_ while nothing arrives; a poll error
            // is retried the same way.
            const int ready = local_socket::Poll(&entry, 1, 20);
            if (ready > 0)
                return true;
        }
        return false;
    }

    // Waits a little; true when the client has closed the connection.
    static bool clientGone(local_socket::Handle connection) {
        pollfd entry{connection, POLLIN, 0};
        if (local_socket::Poll(&entry, 1, 10) <= 0)
            return false;
        char probe;
        // Peeking leaves the byte queued, so a request sent early is still there for the next
        // recv. Zero means an orderly close, a negative result an error.
        return ::recv(connection, &probe, 1, local_socket::kPeekFlags) <= 0;
    }

    void serve() {
        while (waitReadable(listener_)) {
            const local_socket::Handle connection = ::accept(listener_, nullptr, nullptr);
            if (connection == local_socket::kInvalid)
                continue;
            ++connections_;
            serveConnection(connection);
            local_socket::Close(connection);
        }
    }

    void serveConnection(local_socket::Handle connection) {
        // Holds bytes read past the current head. A second request that arrived in the same recv
        // is found here on the next turn without waiting on the socket.
        QByteArray pending;
        for (;;) {
            qsizetype headEnd;
            while ((headEnd = pending.indexOf("\r\n\r\n")) < 0) {
                if (!waitReadable(connection))
                    return;
                char buffer[4096];
                const auto got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0)
                    return;
                pending.append(buffer, got);
            }
            const QByteArray head = pending.left(headEnd);
            pending.remove(0, headEnd + 4);
            const QByteArray requestLine = head.left(head.indexOf("\r\n"));
            // "GET /a?x=1 HTTP/1.1" gives "/a?x=1"; value() yields an empty target when the line
            // has no second part.
            const QByteArray target = requestLine.split(' ').value(1);
            {
                // Recorded before the route runs, so dropped requests are listed too. The lock
                // ends before the route is called, which lets a route call targets() without
                // deadlock.
                std::lock_guard lock(mutex_);
                targets_.push_back(target);
                heads_.push_back(head);
            }
            // Runs on the server's thread, so state a route shares with the test needs its own
            // synchronisation.
            const LocalReply reply = route_(target);
            if (reply.drop)
                return;
            const auto until = std::chrono::steady_clock::now() + reply.delay;
            while (std::chrono::steady_clock::now() < until) {
                if (stop_ || clientGone(connection))
                    return;
            }
            // The connection stays open after the answer, so Content-Length, counted in bytes, is
            // what tells the client where the body ends.
            const QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) +
                                        " Answer\r\nContent-Type: text/html\r\nContent-Length: " +
                                        QByteArray::number(reply.body.size()) + "\r\n\r\n" +
                                        reply.body;
            if (::send(connection, response.constData(), static_cast<int>(response.size()),
                       local_socket::kSendFlags) < 0)
                return;
        }
    }

    Route route_;
    local_socket::Handle listener_ = local_socket::kInvalid;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    // Guards targets_ and heads_, which the serving thread appends to while tests copy them.
    mutable std::mutex mutex_;
    std::vector<QByteArray> targets_;
    std::vector<QByteArray> heads_;
    std::thread thread_;
};

} // namespace pinwright::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/http_client.h"

#include <chrono>
#include <memory>

class QObject;
class QThread;

namespace pinwright {

struct HttpTimeouts {
    // Until the request is sent: the connection made (and TLS set up).
    std::chrono::milliseconds connect{10000};
    // The whole request, answer included.
    std::chrono::milliseconds total{30000};
};

// HttpClient over QNetworkAccessManager, the map's network stack too. The
// manager lives on a thread of the client's own, so a request may be asked
// from any thread (the calling one waits for the answer) and one client keeps
// its connections alive from one request to the next. Only http and https
// addresses are fetched; redirections are followed up to five times, never
// from https to http.
class QtHttpClient : public HttpClient {
public:
    explicit QtHttpClient(HttpTimeouts timeouts = {});
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    Result<HttpReply> get(const QString& url) override;
    // Aborts the request within some 20 ms of `cancel` being set, whether
    // the server is silent or data flows.
    Result<HttpReply> getCancellable(const QString& url, const std::atomic<bool>& cancel) override;

    // Replies larger than this are abandoned as failures.
    static constexpr qsizetype kMaxBodyBytes = 16 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

private:
    Result<HttpReply> perform(const QString& url, const std::atomic<bool>* cancel);

    HttpTimeouts timeouts_;
    std::unique_ptr<QThread> thread_;
    // Lives on thread_; the parent of the network manager.
    QObject* home_ = nullptr;
};

} // namespace pinwright

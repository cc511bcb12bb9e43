#pragma once

#include "base/ports/http_client.h"

#include <chrono>
#include <memory>

namespace pinwright {

struct HttpTimeouts {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{30000};
};

// HttpClient over libcurl. One object keeps one connection cache, so the
// requests of one run reuse the connection to the same host. Not for use
// from two threads at once.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpTimeouts timeouts = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Result<HttpReply> get(const QString& url) override;
    // Stops the transfer as soon as libcurl reports progress after `cancel`
    // was set: at once while data flows, within about a second while the
    // server is silent.
    Result<HttpReply> getCancellable(const QString& url, const std::atomic<bool>& cancel) override;

    // Replies larger than this are abandoned as failures.
    static constexpr qsizetype kMaxBodyBytes = 16 * 1024 * 1024;

private:
    Result<HttpReply> perform(const QString& url, const std::atomic<bool>* cancel);

    struct Handle;
    std::unique_ptr<Handle> handle_;
    HttpTimeouts timeouts_;
};

} // namespace pinwright

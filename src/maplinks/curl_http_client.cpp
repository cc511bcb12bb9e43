/*
 * Fetches web pages over HTTP with libcurl, blocking the caller until the transfer ends. Both
 * public calls go through perform(), which sets up the client's one easy handle again, collects
 * the body through a callback and returns status and body or a failure text. Since the handle is
 * shared, a client may run only one request at a time. The cancel flag may be set from another
 * thread.
 */
#include "maplinks/curl_http_client.h"

#include <curl/curl.h>
#include <mutex>
#include <utility>

namespace pinwright {

namespace {

// call_once also makes clients built at the same time on other threads wait until the global
// set-up is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<QByteArray*>(target);
    const size_t bytes = size * count;
    // The size is tested before appending, so the body never grows past the limit; exactly the
    // limit is still accepted.
    if (body->size() + static_cast<qsizetype>(bytes) > CurlHttpClient::kMaxBodyBytes)
        return 0; // makes curl stop with a write error
    body->append(data, static_cast<qsizetype>(bytes));
    return bytes;
}

// Progress callback: a non-zero answer makes curl abort the transfer.
int stopWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

} // namespace

// Owns the curl handle and frees it with the client. It stays null if curl_easy_init() fails,
// which perform() reports.
struct CurlHttpClient::Handle {
    CURL* easy = nullptr;
    ~Handle() {
        if (easy)
            curl_easy_cleanup(easy);
    }
};

CurlHttpClient::CurlHttpClient(HttpTimeouts timeouts)
    : handle_(std::make_unique<Handle>()), timeouts_(timeouts) {
    initialiseCurlOnce();
    handle_->easy = curl_easy_init();
}

// Defined here because unique_ptr needs the complete Handle type to delete it.
CurlHttpClient::~CurlHttpClient() = default;

Result<HttpReply> CurlHttpClient::get(const QString& url) {
    return perform(url, nullptr);
}

// The flag is read until the call returns, so it must live that long. A cancelled transfer comes
// back as a failure.
Result<HttpReply> CurlHttpClient::getCancellable(const QString& url,
                                                 const std::atomic<bool>& cancel) {
    return perform(url, &cancel);
}

Result<HttpReply> CurlHttpClient::perform(const QString& url, const std::atomic<bool>* cancel) {
    CURL* easy = handle_->easy;
    if (!easy)
        return Result<HttpReply>::failure(QStringLiteral("HTTP 通信の準備ができませんでした。"));
    // Options are set afresh for every request; the handle keeps its
    // connection cache between requests.
    curl_easy_reset(easy);
    const QByteArray address = url.toUtf8();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so a server cannot send the client on to a file
    // or FTP address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect makes the transfer fail.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    // Time-outs without signals, so the client may run off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    QByteArray body;
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    if (cancel) {
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
        // The cast only satisfies curl's void pointer; the callback reads the flag as const.
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
        // curl calls the progress function only when NOPROGRESS is off, and the reset above turned
        // it on.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode result = curl_easy_perform(easy);
    // errorText is local, while the handle lives on and must not keep a pointer to it.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    // Only transfer errors end here. An HTTP error such as 404 is a normal reply, and the caller
    // must check its status.
    if (result != CURLE_OK) {
        // libcurl's own words, for whoever reads a log.
        return Result<HttpReply>::failure(
            QStringLiteral("HTTP 通信に失敗しました (%1)")
                .arg(QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(result))));
    }
    // curl writes a long here, so the variable must be one. After redirects it is the status of
    // the last response.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return HttpReply{static_cast<int>(status), std::move(body)};
}

} // namespace pinwright

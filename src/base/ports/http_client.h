#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace pinwright {

struct HttpResponse {
    bool ok = false; // a complete response arrived (any status)
    int status = 0;  // HTTP status code when ok
    QByteArray body; // raw response body
    QString error;   // what went wrong when !ok
};

// Synchronous HTTP GET with connect and total time-outs.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const QString& url) = 0;
    // The same, run on a worker thread while another thread may set
    // `cancel`: the request in flight then ends soon as a failure. A client
    // that cannot stop a request leaves the flag to the caller.
    virtual HttpResponse getCancellable(const QString& url, const std::atomic<bool>& cancel) {
        (void)cancel;
        return get(url);
    }
};

} // namespace pinwright

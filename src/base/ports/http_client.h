// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>
#include <atomic>

namespace pinwright {

// A complete HTTP response, whatever its status.
struct HttpReply {
    int status = 0;  // HTTP status code
    QByteArray body; // raw response body
};

// Synchronous HTTP GET with connect and total time-outs. A request gives the
// reply, or the reason why none arrived (no connection, time-out, aborted).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Result<HttpReply> get(const QString& url) = 0;
    // The same, run on a worker thread while another thread may set
    // `cancel`: the request in flight then ends soon as a failure. A client
    // that cannot stop a request leaves the flag to the caller.
    virtual Result<HttpReply> getCancellable(const QString& url, const std::atomic<bool>& cancel) {
        (void)cancel;
        return get(url);
    }
};

} // namespace pinwright

#pragma once

#include <QByteArray>
#include <QString>

namespace pinwright {

struct HttpResponse {
    bool ok = false;    // a complete response arrived (any status)
    int status = 0;     // HTTP status code when ok
    QByteArray body;    // raw response body
    QString error;      // what went wrong when !ok
};

// Synchronous HTTP GET with connect and total time-outs.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const QString& url) = 0;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/http_client.h"

#include <QString>
#include <optional>

namespace pinwright {

// Looks mapcodes up at the map service's send-to-mobile page: one GET per
// point, the code cut out of the "find" field of the reply.
class MapcodeLookup {
public:
    // host: the service's host name, optionally with ":port".
    MapcodeLookup(HttpClient& http, QString host);

    // The page's address for a WGS 84 point.
    QString addressFor(double lat, double lon) const;
    // The address asked for a point as the grid holds it: addressFor after
    // the datum step that fetch takes.
    QString requestAddressFor(double lat, double lon) const;

    // The mapcode of the point; nothing when the request or the reply fails.
    std::optional<QString> lookUp(double lat, double lon);

    // The mapcode in a reply of the page; nothing for a failed request or a
    // reply without one.
    static std::optional<QString> MapcodeOfReply(const Result<HttpReply>& reply);

private:
    HttpClient& http_;
    QString host_;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/tile_freshness.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace pinwright {

namespace {

// Works out how long a received tile may be used before the server is asked again. A usable
// max-age is taken first, Expires only without one, and the result is raised to the minimum life
// if it is earlier, unreadable or absent.
std::optional<qint64> maxAgeOf(const QByteArray& cacheControl) {
    for (const QByteArray& part : cacheControl.split(',')) {
        const QByteArray directive = part.trimmed().toLower();
        if (!directive.startsWith("max-age="))
            continue;
        bool ok = false;
        const qint64 seconds = directive.mid(8).trimmed().toLongLong(&ok);
        if (ok && seconds >= 0)
            return seconds;
    }
    return std::nullopt;
}

// An HTTP date (RFC 9110 IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT").
QDateTime httpDate(const QByteArray& text) {
    // Text in another form gives an invalid date, which TileExpiry() turns into the minimum.
    QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                             QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    date.setTimeSpec(Qt::UTC);
    return date;
}

} // namespace

QDateTime TileExpiry(const QDateTime& received, const QByteArray& cacheControl,
                     const QByteArray& expires) {
    const QDateTime minimum = received.addSecs(kMinimumTileLifeSeconds);
    QDateTime server;
    if (const std::optional<qint64> maxAge = maxAgeOf(cacheControl))
        server = received.addSecs(*maxAge);
    else if (!expires.isEmpty())
        server = httpDate(expires);
    // With a minimum of 604800 seconds, max-age=3600 still gives seven days, while max-age=2592000
    // gives thirty.
    if (server.isValid() && server > minimum)
        return server;
    return minimum;
}

} // namespace pinwright

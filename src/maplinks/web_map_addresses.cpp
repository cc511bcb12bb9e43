#include "maplinks/web_map_addresses.h"

#include "maplinks/url_text.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

// A signed decimal number as a capture group.
#define PW_NUMBER "([-+]?\\d+(?:\\.\\d+)?)"

std::optional<SiteReading> reading(const GeoPoint& point, const char* shape) {
    if (!IsOnEarth(point))
        return std::nullopt;
    return SiteReading{point, QString::fromUtf8(shape)};
}

// The two numbers captured by the pattern, as latitude and longitude.
std::optional<SiteReading> capturedPair(const QString& text, const QRegularExpression& pattern,
                                        const char* shape) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return reading({match.captured(1).toDouble(), match.captured(2).toDouble()}, shape);
}

// A "lat,lon" parameter value.
std::optional<SiteReading> pairParameter(const QString& text, const char* key, const char* shape) {
    const std::optional<QString> value = QueryValue(text, QString::fromLatin1(key));
    if (!value)
        return std::nullopt;
    const std::optional<GeoPoint> point = LatLonPair(*value);
    if (!point)
        return std::nullopt;
    return reading(*point, shape);
}

template <typename... Readers> std::optional<SiteReading> firstOf(Readers&&... readers) {
    std::optional<SiteReading> found;
    ((found = found ? found : readers()), ...);
    return found;
}

} // namespace

// Google Maps. The documented addresses are those of Google's "Maps URLs"
// guide (developers.google.com/maps/documentation/urls): "query=lat,lng"
// with "api=1", and "@lat,lng,zoomz" for the map view; "q=" and "ll=" are
// the older maps.google.* parameters. A place page's address bar shows the
// map centre after "@" and, inside "data=", the place's own pin as
// "!3d<lat>!4d<lng>" (observed on place pages, not documented); the pin is
// the point the user looked at, so it wins over the centre.
std::optional<SiteReading> ReadGoogleMapsAddress(const QString& text) {
    static const QRegularExpression site(
        QStringLiteral(
            "(?:^|[/.\\s])(?:google\\.[a-z]{2,3}(?:\\.[a-z]{2})?/maps|maps\\.google\\.)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!site.match(text).hasMatch())
        return std::nullopt;
    static const QRegularExpression pin(QStringLiteral("!3d" PW_NUMBER "!4d" PW_NUMBER));
    static const QRegularExpression place(
        QStringLiteral("/maps/(?:place|search)/" PW_NUMBER ",[\\s+]*" PW_NUMBER "(?![\\d.])"));
    static const QRegularExpression centre(
        QStringLiteral("/@" PW_NUMBER "," PW_NUMBER "(?:,[\\d.]+[zma])?"));
    return firstOf([&] { return capturedPair(text, pin, "Google Maps !3d!4d"); },
                   [&] { return pairParameter(text, "q", "Google Maps q="); },
                   [&] { return pairParameter(text, "query", "Google Maps query="); },
                   [&] { return pairParameter(text, "ll", "Google Maps ll="); },
                   [&] { return capturedPair(text, place, "Google Maps /place/"); },
                   [&] { return capturedPair(text, centre, "Google Maps @"); });
}

// OpenStreetMap. The site's permalinks (wiki.openstreetmap.org, "Browsing"
// and "Permalink") put the map view in the fragment "#map=zoom/lat/lon" and
// a marker in "mlat=" and "mlon="; the marker is the point.
std::optional<SiteReading> ReadOpenStreetMapAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("openstreetmap.org")) &&
        !NamesDomain(text, QStringLiteral("osm.org")))
        return std::nullopt;
    static const QRegularExpression view(
        QStringLiteral("#map=\\d+(?:\\.\\d+)?/" PW_NUMBER "/" PW_NUMBER));
    return firstOf(
        [&]() -> std::optional<SiteReading> {
            const std::optional<GeoPoint> marker =
                LatLonParameters(text, QStringLiteral("mlat"), QStringLiteral("mlon"));
            return marker ? reading(*marker, "OpenStreetMap mlat/mlon") : std::nullopt;
        },
        [&] { return capturedPair(text, view, "OpenStreetMap #map="); });
}

// GSI Maps (地理院地図, maps.gsi.go.jp): the map view is the fragment
// "#zoom/lat/lon/" followed by the layer settings, as the site's help on
// sharing the address shows; JGD2011, which agrees with WGS 84 to well
// under a metre.
std::optional<SiteReading> ReadGsiMapsAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("maps.gsi.go.jp")))
        return std::nullopt;
    static const QRegularExpression view(
        QStringLiteral("#\\d+(?:\\.\\d+)?/" PW_NUMBER "/" PW_NUMBER "(?:/|$|&|\\s)"));
    return capturedPair(text, view, "地理院地図 #zoom/lat/lon");
}

// Apple Maps. Apple's "Map Links" reference (developer.apple.com/library/
// archive/featuredarticles/iPhoneURLScheme_Reference/MapLinks/MapLinks.html)
// gives "ll=lat,lon" for the location shown and "q=" for the search, which may itself be "lat,lon";
// the newer maps.apple.com place addresses carry "coordinate=lat,lon".
std::optional<SiteReading> ReadAppleMapsAddress(const QString& text) {
    if (!NamesDomain(text, QStringLiteral("maps.apple.com")))
        return std::nullopt;
    return firstOf([&] { return pairParameter(text, "coordinate", "Apple Maps coordinate="); },
                   [&] { return pairParameter(text, "q", "Apple Maps q="); },
                   [&] { return pairParameter(text, "ll", "Apple Maps ll="); });
}

// Bing Maps. Its "Create a custom map URL" guide
// (learn.microsoft.com/en-us/bingmaps/articles/create-a-custom-map-url)
// gives the centre as "cp=lat~lon" (its example: bing.com/maps/default.aspx
// ?cp=47.677797~-122.122013) and a pushpin as "sp=point.lat_lon_title"; the
// pin wins.
std::optional<SiteReading> ReadBingMapsAddress(const QString& text) {
    static const QRegularExpression site(QStringLiteral("(?:^|[/.\\s])bing\\.com/maps"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (!site.match(text).hasMatch())
        return std::nullopt;
    static const QRegularExpression pushpin(
        QStringLiteral("(?:^|[?&])sp=point\\." PW_NUMBER "_" PW_NUMBER));
    static const QRegularExpression centre(QStringLiteral("(?:^|[?&])cp=" PW_NUMBER "~" PW_NUMBER));
    return firstOf([&] { return capturedPair(text, pushpin, "Bing Maps sp=point."); },
                   [&] { return capturedPair(text, centre, "Bing Maps cp="); });
}

#undef PW_NUMBER

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numeric_value.h"
#include "coords/arc_units.h"
#include "coords/datum.h"
#include "coords/dms_text.h"
#include "coords/great_circle.h"
#include "maplinks/coordinate_ranges.h"
#include "maplinks/marked_dms_text.h"
#include "maplinks/number_tokens.h"
#include "maplinks/service_datum.h"
#include "maplinks/site_recognisers.h"

namespace pinwright {

namespace {

// Pairs closer than this are one point written twice.
constexpr double kSamePointMeters = 1.0;

// The pairs of the text as the classic reading sees its numbers: each
// number in a latitude or longitude range, in degrees or milliseconds of
// arc; a latitude and a longitude, in either order, make a pair, and a
// later value of the same kind replaces an unpaired earlier one.
std::vector<GeoPoint> pairsOf(const QString& text) {
    std::vector<GeoPoint> pairs;
    // 0: not yet found (no value in the ranges is 0).
    double lat = 0;
    double lon = 0;
    for (const QString& token : AllNumberTokens(text)) {
        const double x = NumericValue(token);
        if (IsLatitudeDegrees(x))
            lat = x;
        else if (IsLongitudeDegrees(x))
            lon = x;
        else if (IsLatitudeMsec(x))
            lat = MsecTextToDeg(token);
        else if (IsLongitudeMsec(x))
            lon = MsecTextToDeg(token);
        if (lat != 0 && lon != 0) {
            pairs.push_back({lat, lon});
            lat = 0;
            lon = 0;
        }
    }
    return pairs;
}

// The pairs of degree–minute–second text marked with ° ' and ", as the
// classic reading's marked form reads each value: the digits before a "°"
// up to the next double quote, a latitude or a longitude by its range alone.
std::vector<GeoPoint> markedPairs(const QString& text) {
    std::vector<GeoPoint> pairs;
    double lat = 0;
    double lon = 0;
    for (qsizetype degree = text.indexOf(QChar(0x00B0)); degree > 0;
         degree = text.indexOf(QChar(0x00B0), degree + 1)) {
        qsizetype start = degree;
        while (start > 0 && (text.at(start - 1).isDigit() || text.at(start - 1) == u'.'))
            --start;
        qsizetype end = text.indexOf(u'"', degree);
        const qsizetype next = text.indexOf(QChar(0x00B0), degree + 1);
        if (end < 0 || (next >= 0 && end > next))
            end = next >= 0 ? next : text.size();
        QString value = text.mid(start, end - start);
        value.replace(QChar(0x00B0), u'/');
        value.replace(u'\'', u'/');
        const double degrees = ParseDegreeText(value);
        if (IsLatitudeDegrees(degrees))
            lat = degrees;
        else if (IsLongitudeDegrees(degrees))
            lon = degrees;
        if (lat != 0 && lon != 0) {
            pairs.push_back({lat, lon});
            lat = 0;
            lon = 0;
        }
    }
    return pairs;
}

bool isNear(const GeoPoint& a, const GeoPoint& b) {
    return GreatCircleMeters(a.lat, a.lon, b.lat, b.lon) <= kSamePointMeters;
}

} // namespace

// Two or more pairs more than a metre apart on a line that no site shape
// reads (numbers, or marked degree–minute–second values): the classic reading would take the last
// latitude and the last longitude, which may belong to different points, so none is taken. The
// pairs are listed as the classic reading would have brought each to WGS 84.
std::optional<Recognition> RecogniseSeveralPairs(const PastedText& pasted) {
    // Marked text is read without service rules, as the classic reading's
    // marked form reads it.
    const QString marked = WithPlainDmsMarks(pasted.text);
    const bool isMarked = HasDmsMarks(marked);
    const QString text = isMarked ? marked : QString(pasted.text).remove(QStringLiteral("m2"));
    const std::vector<GeoPoint> pairs = isMarked ? markedPairs(text) : pairsOf(text);
    if (pairs.size() < 2)
        return std::nullopt;
    const ServiceDatum service =
        isMarked ? ServiceDatum{DatumId::Wgs84, 0} : ServiceDatumOf(text, pasted.gooMapDomain);
    std::vector<GeoPoint> points;
    for (GeoPoint pair : pairs) {
        pair.lon += service.lonOffset;
        TransformDatum(pair.lat, pair.lon, service.datum, DatumDirection::ToWgs84);
        bool known = false;
        for (const GeoPoint& point : points)
            known = known || isNear(point, pair);
        if (!known)
            points.push_back(pair);
    }
    if (points.size() < 2)
        return std::nullopt;
    Recognition found;
    found.kind = RecognitionKind::SeveralPoints;
    found.points = std::move(points);
    found.shape = QStringLiteral("several pairs");
    found.source = QStringLiteral("緯度経度の文字列");
    found.description = QStringLiteral("複数の地点を含む文字列");
    return found;
}

} // namespace pinwright

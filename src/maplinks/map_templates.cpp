// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/map_templates.h"

#include "base/number_format.h"
#include "coords/arc_units.h"
#include "coords/datum.h"
#include "coords/dms_text.h"

#include <functional>
#include <utility>

namespace pinwright {

namespace {

constexpr int kFixedFields = 4;
constexpr double kLongitudeNudge = 0.00004;

} // namespace

std::optional<MapEntry> ParseMapEntry(const QString& line) {
    QString fields[kFixedFields];
    qsizetype start = 0;
    for (QString& field : fields) {
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0)
            return std::nullopt;
        field = line.mid(start, comma - start);
        start = comma + 1;
    }
    return MapEntry{fields[0], fields[1], fields[2], fields[3], line.mid(start)};
}

std::vector<MapEntry> ParseMapEntries(const QStringList& lines) {
    std::vector<MapEntry> entries;
    for (const QString& line : lines)
        if (auto entry = ParseMapEntry(line))
            entries.push_back(std::move(*entry));
    return entries;
}

QStringList MapListNames(const std::vector<MapEntry>& entries) {
    QStringList names;
    for (const MapEntry& entry : entries)
        if (!entry.isComment())
            names << entry.name;
    return names;
}

const MapEntry* MapEntryAt(const std::vector<MapEntry>& entries, int listIndex) {
    if (listIndex < 0)
        return nullptr;
    int ordinal = 0;
    for (const MapEntry& entry : entries) {
        if (entry.isComment())
            continue;
        if (ordinal == listIndex)
            return &entry;
        ++ordinal;
    }
    return nullptr;
}

QString FillMapTemplate(const QString& urlTemplate, double lat, double lon) {
    // Each placeholder with the text that replaces it, in replacement order.
    const std::pair<const char16_t*, std::function<QString()>> placeholders[] = {
        {u"<i>", [&] { return FormatFixed(lat, 6); }},
        {u"<k>", [&] { return FormatFixed(lon, 6); }},
        {u"<k+4>", [&] { return FormatFixed(lon + kLongitudeNudge, 6); }},
        {u"<i.4>", [&] { return FormatFixed(lat, 4); }},
        {u"<k.4>", [&] { return FormatFixed(lon, 4); }},
        {u"<i6>", [&] { return DegToDmsText(lat, QStringLiteral("/")); }},
        {u"<k6>", [&] { return DegToDmsText(lon, QStringLiteral("/")); }},
        {u"<i6.>", [&] { return DegToDmsText(lat, QStringLiteral(".")); }},
        {u"<k6.>", [&] { return DegToDmsText(lon, QStringLiteral(".")); }},
        {u"<iMSEC>", [&] { return DegToMsecText(lat); }},
        {u"<kMSEC>", [&] { return DegToMsecText(lon); }},
        {u"<iSEC>", [&] { return DegToSecText(lat); }},
        {u"<kSEC>", [&] { return DegToSecText(lon); }},
    };
    QString address = urlTemplate;
    for (const auto& [placeholder, text] : placeholders) {
        const QString key = QString::fromUtf16(placeholder);
        if (address.contains(key))
            address.replace(key, text());
    }
    return address;
}

QString MapUrl(double lat, double lon, const MapEntry& entry, QString* datumError) {
    // An unknown key leaves the coordinates as they are; the caller may say so.
    const Status moved = TransformDatum(lat, lon, entry.datum, QStringLiteral("BtoM"));
    if (!moved && datumError)
        *datumError = moved.errorText();
    return FillMapTemplate(entry.urlTemplate, lat, lon);
}

} // namespace pinwright

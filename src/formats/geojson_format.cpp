// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/format_texts.h"
#include "formats/interop_dates.h"
#include "formats/interop_formats.h"
#include "formats/interop_points.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace pinwright {

namespace {

// GeoJSON (RFC 7946): Point and MultiPoint features are places. Google
// Takeout's saved places are a FeatureCollection of this kind whose names
// are in properties.location.name.

QString FirstText(const QJsonObject& object, std::initializer_list<const char*> keys) {
    // Keys are tried in the order given, so the list is a ranking. A value that is empty or no
    // string counts as absent: {"name": "", "title": "Pier"} asked for name, then title, gives
    // "Pier".
    for (const char* key : keys) {
        const QJsonValue value = object.value(QString::fromUtf8(key));
        if (value.isString() && !value.toString().isEmpty())
            return value.toString();
    }
    return {};
}

// What the properties of one feature say, kept apart from its geometry because every position of a
// MultiPoint gets the same texts. An unset date or symbol means that none was found or that it
// could not be read.
struct FeatureTexts {
    QString name;
    QString description;
    std::optional<QDateTime> date;
    std::optional<int> symbol;
};

// Missing or wrongly typed members need no checks here: toObject() turns them into an empty
// object, in which FirstText finds nothing.
FeatureTexts TextsOf(const QJsonObject& properties, int year, LocalTimeCache& localTimes) {
    FeatureTexts texts;
    // Takeout has written the place in "location" (names in lower case) and,
    // in older exports, in "Location" (with "Business Name").
    const QJsonObject location = properties.value(QLatin1String("location")).toObject();
    const QJsonObject oldLocation = properties.value(QLatin1String("Location")).toObject();
    // The feature's own properties win over "location", and that over "Location". Each later
    // source is asked only while the name is still empty; the description below follows the same
    // order.
    texts.name = FirstText(properties, {"name", "名称", "title", "Title"});
    if (texts.name.isEmpty())
        texts.name = FirstText(location, {"name"});
    if (texts.name.isEmpty())
        texts.name = FirstText(oldLocation, {"Business Name"});
    texts.description = FirstText(properties, {"description", "説明", "Comment"});
    if (texts.description.isEmpty())
        texts.description = FirstText(location, {"address"});
    if (texts.description.isEmpty())
        texts.description = FirstText(oldLocation, {"Address"});
    // A date without a zone is taken as local time here, while the GPX reader passes
    // ZonelessTime::Utc for the same case.
    const QString date = FirstText(properties, {"date", "日付", "time", "Published"});
    if (!date.isEmpty())
        texts.date = ReadTimestamp(date, ZonelessTime::Local, year, localTimes);
    const QJsonValue symbol = properties.value(QLatin1String("symbol"));
    if (symbol.isDouble()) {
        // JSON numbers arrive as doubles, and converting one that does not fit an int is
        // undefined, so the range is checked before the cast. 3.0 becomes 3; 3.5 and 2147483648
        // leave the symbol unset.
        const double value = symbol.toDouble();
        if (value == std::trunc(value) && std::fabs(value) < 2147483648.0)
            texts.symbol = int(value);
    } else if (symbol.isString()) {
        texts.symbol = SymbolFromText(symbol.toString());
    }
    return texts;
}

// Turns features into found points. One reader serves the whole document: texts_ holds the texts
// of the current feature and is replaced by the next readFeature. The collector is only referenced
// and has to outlive the reader.
class FeatureReader {
public:
    FeatureReader(PointCollector& collector) : collector_(collector) {}

    void readFeature(const QJsonObject& feature) {
        const int year = collector_.options().readAt.date().year();
        // The texts have to be set before the geometry is walked, since readPosition copies them
        // into each point it finds.
        texts_ = TextsOf(feature.value(QLatin1String("properties")).toObject(), year,
                         collector_.localTimes());
        readGeometry(feature.value(QLatin1String("geometry")), 0);
    }

    // Walks a geometry and either hands its positions on or counts why it gives none. `depth` is
    // the number of GeometryCollections around it and bounds the recursion on deeply nested input.
    void readGeometry(const QJsonValue& value, int depth) {
        if (collector_.stopped())
            return;
        const QJsonObject geometry = value.toObject();
        const QString type = geometry.value(QLatin1String("type")).toString();
        const QJsonValue coordinates = geometry.value(QLatin1String("coordinates"));
        if (type == u"Point") {
            readPosition(coordinates);
        } else if (type == u"MultiPoint") {
            const QJsonArray positions = coordinates.toArray();
            // Without this an empty MultiPoint would run the loop below zero times and leave no
            // trace in the report.
            if (positions.isEmpty())
                ++collector_.skipped().noPosition;
            for (const QJsonValue& position : positions)
                readPosition(position);
        } else if (type == u"GeometryCollection" && depth < 8) {
            // Collections at depths 0 to 7 are opened. One at depth 8 falls through to the next
            // branch and is counted as a single shape, whatever it contains.
            for (const QJsonValue& member : geometry.value(QLatin1String("geometries")).toArray())
                readGeometry(member, depth + 1);
        } else if (type == u"LineString" || type == u"MultiLineString" || type == u"Polygon" ||
                   type == u"MultiPolygon" || type == u"GeometryCollection") {
            ++collector_.skipped().shapes;
        } else {
            ++collector_.skipped().noPosition; // null or no geometry
        }
    }

private:
    void readPosition(const QJsonValue& value) {
        const QJsonArray position = value.toArray();
        // Only the first two elements are looked at, so a third one such as an altitude is
        // accepted and ignored.
        if (position.size() < 2 || !position.at(0).isDouble() || !position.at(1).isDouble()) {
            ++collector_.skipped().noPosition;
            return;
        }
        // GeoJSON puts the longitude first: [139.7, 35.6] is latitude 35.6, longitude 139.7.
        // Swapping the two would still give plausible numbers for many places.
        const double lon = position.at(0).toDouble();
        const double lat = position.at(1).toDouble();
        // Takeout writes places it has no position for at 0,0.
        if (lon == 0 && lat == 0) {
            ++collector_.skipped().noPosition;
            return;
        }
        FoundPoint found;
        // The texts are copied, not moved, because the next position of the same MultiPoint needs
        // them again.
        found.name = texts_.name;
        found.description = texts_.description;
        found.date = texts_.date;
        found.symbol = texts_.symbol;
        found.latitude = lat;
        found.longitude = lon;
        collector_.add(std::move(found));
    }

    PointCollector& collector_;
    FeatureTexts texts_;
};

qint64 LineAt(const QByteArray& bytes, qsizetype offset) {
    return QByteArrayView(bytes).first(qBound<qsizetype>(0, offset, bytes.size())).count('\n') + 1;
}

// The whole document is parsed before the first point goes to the sink, so a syntax error delivers
// no points at all. It also means that the input is held in memory, unlike in the GPX reader.
Result<FormatReport> ReadGeoJson(QIODevice& input, const ReadOptions& options,
                                 const PointSink& sink) {
    QByteArray bytes = input.readAll();
    // The parser gets the bytes after the byte order mark and counts its error offset from there.
    // `bom` is added back below wherever that offset is used on `bytes`.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.sliced(bom), &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser names an input that stops early by what was left open,
        // and not always rightly; an error at the very end is a truncation.
        qsizetype end = bytes.size();
        // Trailing white space is left out, so that a final line feed does not hide a truncation.
        // For {"a":1 and a line feed, 7 bytes, `end` is 6, and an error at offset 6 or later
        // counts as an early end.
        while (end > 0 && QChar::isSpace(uchar(bytes.at(end - 1))))
            --end;
        const bool atEnd = bom + error.offset >= end;
        const QString reason =
            atEnd ? kFileEndsEarlyReason
                  : QStringLiteral("JSON の形式が正しくありません（%1）").arg(error.errorString());
        return Result<FormatReport>::failure(
            ReadErrorText(options.fileName, LineAt(bytes, bom + error.offset), reason));
    }
    // The parsed document does not refer to the text, so its memory is released before the points
    // are walked. The error branch above still needs the bytes to find the line.
    bytes.clear();
    // A root that is an array gives an empty object here and so ends in the "not GeoJSON" error
    // below.
    const QJsonObject root = document.object();
    const QString type = root.value(QLatin1String("type")).toString();
    PointCollector collector(options, sink);
    FeatureReader reader(collector);
    if (type == u"FeatureCollection") {
        for (const QJsonValue& feature : root.value(QLatin1String("features")).toArray()) {
            if (collector.stopped())
                break;
            // A member of "features" that is no object becomes an empty one and is counted as
            // having no position, so it does not end the read.
            reader.readFeature(feature.toObject());
        }
    } else if (type == u"Feature") {
        reader.readFeature(root);
    } else if (root.contains(QLatin1String("coordinates")) ||
               root.contains(QLatin1String("geometries"))) {
        // A bare geometry has no properties, so its points carry empty texts and neither date nor
        // symbol.
        reader.readGeometry(root, 0);
    } else {
        return Result<FormatReport>::failure(
            ReadErrorText(options.fileName, 0, QStringLiteral("GeoJSON ではありません")));
    }
    return collector.takeReport();
}

// Features are written one at a time inside the collection's brackets, so
// that large pages stream.
class GeoJsonWriter final : public PointWriter {
public:
    // The opening is written at once. A constructor has no status to return, so a failure here is
    // kept in failed_ and reported by the next point written or by finish().
    GeoJsonWriter(QIODevice& output, const WriteOptions& options)
        : output_(output), options_(options) {
        put("{\"type\":\"FeatureCollection\",\"features\":[");
    }

    // A point without a usable coordinate is passed over with success, so that it does not end the
    // whole write; finish() turns the skipped ones into a warning.
    Status write(const Point& point) override {
        const auto coordinate = CoordinateOf(point, report_.skipped);
        if (!coordinate)
            return {};
        // Name and date are written even when empty, while symbol and description appear only when
        // there is something to say. These are keys that TextsOf looks for, so the file can be
        // read back.
        QJsonObject properties{{QStringLiteral("name"), point.name},
                               {QStringLiteral("date"), point.date}};
        if (auto symbol = SymbolFromText(point.symbol))
            properties.insert(QStringLiteral("symbol"), *symbol);
        if (!point.description.isEmpty())
            properties.insert(QStringLiteral("description"), point.description);
        const QJsonObject feature{
            {QStringLiteral("type"), QStringLiteral("Feature")},
            {QStringLiteral("geometry"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                         {QStringLiteral("coordinates"),
                          QJsonArray{coordinate->longitude, coordinate->latitude}}}},
            {QStringLiteral("properties"), properties}};
        // The separator depends on the points written, not on the calls made. If the first point
        // is skipped, the second still starts with a plain line feed and only the third gets a
        // comma; a leading comma would be invalid JSON.
        put(report_.points == 0 ? "\n" : ",\n");
        put(QJsonDocument(feature).toJson(QJsonDocument::Compact));
        ++report_.points;
        if (failed_)
            return Status::failure(WriteErrorText());
        return {};
    }

    // Closes the array and the collection, so it has to come after the last point; without it the
    // output is not complete JSON.
    Result<FormatReport> finish() override {
        put("\n]}\n");
        if (failed_)
            return Result<FormatReport>::failure(WriteErrorText());
        if (report_.skipped.total() > 0)
            report_.warnings << SkippedWhileWritingText(options_.fileName, report_.skipped);
        return report_;
    }

private:
    // After the first short or failed write nothing more is sent, and failed_ is never reset, so
    // an earlier failure still reaches finish().
    void put(QByteArrayView bytes) {
        if (!failed_ && output_.write(bytes.data(), bytes.size()) != bytes.size())
            failed_ = true;
    }

    QString WriteErrorText() const { return FileLineText(options_.fileName, 0, kNotWrittenReason); }

    QIODevice& output_;
    WriteOptions options_;
    FormatReport report_;
    bool failed_ = false;
};

class GeoJsonFormat final : public PointFormat {
public:
    QString id() const override { return QStringLiteral("geojson"); }
    QString displayName() const override { return QStringLiteral("GeoJSON"); }
    QStringList extensions() const override {
        return {QStringLiteral("geojson"), QStringLiteral("json")};
    }
    // Only 95 is above FormatTable::kSureSniff and decides without the extension. A bare
    // {"type":"Point"} gives 40 and other objects 10, so they are read as GeoJSON only under a
    // matching extension; 0 rules the format out even then.
    int sniff(QByteArrayView head) const override {
        if (head.startsWith(QByteArrayView("\xEF\xBB\xBF")))
            head = head.sliced(3);
        head = head.trimmed();
        if (!head.startsWith('{'))
            return 0;
        if (head.contains(QByteArrayView("\"FeatureCollection\"")) ||
            head.contains(QByteArrayView("\"Feature\"")))
            return 95;
        return head.contains(QByteArrayView("\"type\"")) ? 40 : 10;
    }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadGeoJson(input, options, sink);
    }
    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<GeoJsonWriter>(output, options)};
    }
};

} // namespace

// The class is local to this file, so other code gets the format through this function and the
// PointFormat interface.
std::unique_ptr<PointFormat> MakeGeoJsonFormat() {
    return std::make_unique<GeoJsonFormat>();
}

} // namespace pinwright

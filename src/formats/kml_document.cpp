// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/kml_document.h"

#include "formats/format_texts.h"
#include "formats/interop_dates.h"
#include "formats/interop_points.h"
#include "formats/xml_input.h"
#include "formats/xml_point_writer.h"

#include <QXmlStreamReader>
#include <vector>

namespace pinwright {

namespace {

// Reads and writes KML as a stream. ReadKmlDocument walks all elements and hands each Placemark to
// ReadPlacemark, which gathers name, date, symbol and geometry, and only at the closing tag sends
// one point per coordinate to the PointCollector. The helpers share one QXmlStreamReader, and each
// must consume its element up to the end tag, or the depth counts of its caller go wrong.
// KmlWriter stores date and symbol as Data elements in the form ReadExtendedData looks for, so
// both survive a round trip.
struct LonLat {
    double lon = 0;
    double lat = 0;
};

// The first tuple of a coordinates element: "lon,lat[,alt]"; tuples are
// separated by blanks.
std::optional<LonLat> FirstTuple(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // For "139.7,35.6,0 140,36" this stops at the blank, leaving "139.7,35.6,0": longitude 139.7,
    // latitude 35.6, altitude ignored. With a blank after the comma, as in "139.7, 35.6", the
    // latitude is empty and the tuple gives nothing.
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    const QStringView tuple = QStringView(trimmed).left(end);
    const qsizetype comma = tuple.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const QStringView rest = tuple.mid(comma + 1);
    const qsizetype secondComma = rest.indexOf(u',');
    bool lonOk = false;
    bool latOk = false;
    LonLat result;
    result.lon = tuple.left(comma).toDouble(&lonOk);
    result.lat = (secondComma < 0 ? rest : rest.left(secondComma)).toDouble(&latOk);
    if (!lonOk || !latOk)
        return std::nullopt;
    return result;
}

// Reads a Point element up to its end: its coordinate, if it has one.
std::optional<LonLat> ReadKmlPoint(QXmlStreamReader& xml) {
    std::optional<LonLat> result;
    // Siblings such as altitudeMode are skipped whole, so the loop ends at the end tag of Point
    // itself. Names are compared without their prefix.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"coordinates")
            result = FirstTuple(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
    return result;
}

// Reads ExtendedData up to its end: the Data named "date" and "symbol".
void ReadExtendedData(QXmlStreamReader& xml, FoundPoint& found, int year,
                      LocalTimeCache& localTimes) {
    // Starts at 1 because the start tag of ExtendedData is already read; its end tag brings the
    // count to 0. The value element is not counted, since readElementText also consumes its end
    // tag. Other elements only deepen the count, so a Data nested in them is still found.
    int depth = 1;
    QString dataName;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"Data") {
                // Remembered for the value element that follows as a child. A Data without a name
                // attribute gives an empty name, which matches neither case.
                dataName = xml.attributes().value(QLatin1String("name")).toString();
                ++depth;
            } else if (xml.name() == u"value") {
                const QString value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (dataName == u"symbol") {
                    // Text that is no whole number leaves the symbol as it was, so the collector
                    // can fall back to the default.
                    if (auto symbol = SymbolFromText(value))
                        found.symbol = symbol;
                } else if (dataName == u"date") {
                    // Taken as local time when it has no zone, since KmlWriter puts the page's
                    // date here as it stands. It replaces a date already found in TimeStamp.
                    if (auto date = ReadTimestamp(value, ZonelessTime::Local, year, localTimes))
                        found.date = date;
                }
            } else {
                ++depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
}

// Reads a Placemark up to its end and hands its points to the collector.
void ReadPlacemark(QXmlStreamReader& xml, PointCollector& collector) {
    FoundPoint found;
    found.line = xml.lineNumber();
    // The year of the import completes dates written without one.
    const int year = collector.options().readAt.date().year();
    // Points are held back until the Placemark ends because its name, date or ExtendedData may
    // come after the geometry.
    std::vector<LonLat> points;
    int geometries = 0;
    int depth = 1; // 1: children of the Placemark; deeper: inside MultiGeometry
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        // Only the end tags of MultiGeometry and of the Placemark itself arrive here; the other
        // branches consume theirs.
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (depth == 1 && name == u"name") {
            found.name = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (depth == 1 && name == u"description") {
            found.description =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (depth == 1 && name == u"TimeStamp") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"when") {
                    // Applies only while no date is set, so the first usable "when" counts and a
                    // date from ExtendedData wins whichever element comes first.
                    if (auto date =
                            ReadTimestamp(xml.readElementText(QXmlStreamReader::SkipChildElements),
                                          ZonelessTime::Utc, year, collector.localTimes());
                        date && !found.date)
                        found.date = date;
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (depth == 1 && name == u"ExtendedData") {
            ReadExtendedData(xml, found, year, collector.localTimes());
        } else if (name == u"Point") {
            ++geometries;
            if (auto point = ReadKmlPoint(xml))
                points.push_back(*point);
            else
                ++collector.skipped().noPosition;
        } else if (name == u"MultiGeometry") {
            // Not skipped but entered: its children run through this same loop one level deeper,
            // where a nested name or description no longer matches and is skipped.
            ++depth;
        } else if (name == u"LineString" || name == u"LinearRing" || name == u"Polygon" ||
                   name == u"Model") {
            ++geometries;
            ++collector.skipped().shapes;
            xml.skipCurrentElement();
        } else if (name == u"Track" || name == u"MultiTrack") {
            // Matches gx:Track and gx:MultiTrack, because name() leaves out the prefix. A
            // MultiTrack counts as one track, however many it holds.
            ++geometries;
            ++collector.skipped().tracks;
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    // A Placemark cut off by broken XML sends none of its points; ReadKmlDocument reports the
    // error.
    if (xml.hasError())
        return;
    // A Point without a usable coordinate was counted above and raised geometries, so it is not
    // counted twice.
    if (geometries == 0)
        ++collector.skipped().noPosition;
    for (qsizetype i = 0; i < qsizetype(points.size()); ++i) {
        // All points of one MultiGeometry share name, date, symbol and description. With three
        // points, the first two get copies and the last takes the original's texts by move, which
        // is also the whole cost for the usual single point.
        FoundPoint copy = i + 1 < qsizetype(points.size()) ? found : std::move(found);
        copy.latitude = points[i].lat;
        copy.longitude = points[i].lon;
        if (!collector.add(std::move(copy)))
            return;
    }
}

class KmlWriter final : public XmlPointWriter {
public:
    KmlWriter(QIODevice& output, const WriteOptions& options) : XmlPointWriter(output, options) {
        QXmlStreamWriter& xml = this->xml();
        // Called before the root is started, so the declaration lands on the kml element. Both kml
        // and Document stay open for the Placemarks that follow.
        xml.writeDefaultNamespace(QStringLiteral("http://www.opengis.net/kml/2.2"));
        xml.writeStartElement(QStringLiteral("kml"));
        xml.writeStartElement(QStringLiteral("Document"));
        const QString title = documentTitle();
        if (!title.isEmpty())
            writeUserText(QStringLiteral("name"), title);
    }

private:
    void writePoint(const Point& point, const CoordinateToWrite& coordinate) override {
        QXmlStreamWriter& xml = this->xml();
        xml.writeStartElement(QStringLiteral("Placemark"));
        writeUserText(QStringLiteral("name"), point.name);
        if (!point.description.isEmpty())
            writeUserText(QStringLiteral("description"), point.description);
        xml.writeStartElement(QStringLiteral("ExtendedData"));
        writeData(QStringLiteral("date"), point.date);
        writeData(QStringLiteral("symbol"), point.symbol);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Point"));
        // KML wants longitude first, as in "139.700000,35.600000". The texts come from
        // CoordinateOf and hold nothing that would need cleaning, unlike the user's texts.
        xml.writeTextElement(QStringLiteral("coordinates"),
                             coordinate.longitudeText + u',' + coordinate.latitudeText);
        xml.writeEndElement();
        xml.writeEndElement();
    }

    void writeData(const QString& name, const QString& value) {
        xml().writeStartElement(QStringLiteral("Data"));
        xml().writeAttribute(QStringLiteral("name"), name);
        writeUserText(QStringLiteral("value"), value);
        xml().writeEndElement();
    }
};

} // namespace

Result<FormatReport> ReadKmlDocument(QIODevice& input, const ReadOptions& options,
                                     const PointSink& sink) {
    QXmlStreamReader xml(&input);
    if (!EnterXmlRoot(xml, u"kml")) {
        // Tells broken XML from well-formed XML with another root, which is refused as not being
        // KML.
        if (xml.hasError())
            return Result<FormatReport>::failure(XmlReadErrorText(xml, options.fileName));
        return Result<FormatReport>::failure(ReadErrorText(
            options.fileName, xml.lineNumber(), QStringLiteral("KML ファイルではありません")));
    }
    PointCollector collector(options, sink);
    // Visits start tags at every depth, so Folders need no recursion. An XML error also makes
    // atEnd() true and ends the loop.
    while (!collector.stopped() && !xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Placemark")
            ReadPlacemark(xml, collector);
    }
    // After the sink has stopped, the rest of the file does not matter and the report is returned
    // as a success. Otherwise an error fails the read, though points of earlier Placemarks may
    // already be with the sink.
    if (xml.hasError() && !collector.stopped())
        return Result<FormatReport>::failure(XmlReadErrorText(xml, options.fileName));
    return collector.takeReport();
}

std::unique_ptr<PointWriter> MakeKmlDocumentWriter(QIODevice& output, const WriteOptions& options) {
    return std::make_unique<KmlWriter>(output, options);
}

int SniffKml(QByteArrayView head) {
    // The namespace raises the score to 100; a bare "<kml" still gets 90, as files without the
    // namespace are read too.
    if (!head.contains(QByteArrayView("<kml")))
        return 0;
    return head.contains(QByteArrayView("opengis.net/kml")) ? 100 : 90;
}

} // namespace pinwright

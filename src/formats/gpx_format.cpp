// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/format_texts.h"
#include "formats/interop_dates.h"
#include "formats/interop_formats.h"
#include "formats/interop_points.h"
#include "formats/xml_input.h"
#include "formats/xml_point_writer.h"

#include <QXmlStreamReader>

namespace pinwright {

namespace {

// GPX 1.0 and 1.1: waypoints and route points are places; track points are
// a route walked and are only counted.

void ReadPinwrightSymbol(QXmlStreamReader& xml, std::optional<int>& symbol) {
    // The reader stands on the start of the enclosing element, which is the 1. The loop ends once
    // that element's end is consumed, so the caller goes on with its next sibling. In
    // <extensions><a><pw:symbol>5</pw:symbol></a></extensions> the depth goes 1, 2 at <a>, 1 at
    // </a>, 0.
    int depth = 1;
    // atEnd() is also true after a parse error, which ends the loop on a broken file whose end
    // tags never come.
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"symbol" && xml.namespaceUri() == kPinwrightGpxNamespace) {
                // readElementText consumes the end tag as well, so the depth must not be raised
                // for this element. A text that is no symbol leaves the value found before it.
                if (auto value =
                        SymbolFromText(xml.readElementText(QXmlStreamReader::SkipChildElements)))
                    symbol = value;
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

// Reads one wpt or rtept element, up to and including its end.
void ReadGpxPoint(QXmlStreamReader& xml, PointCollector& collector) {
    FoundPoint found;
    // Line and attributes belong to the current start tag and have to be taken before the reader
    // moves on to the children.
    found.line = xml.lineNumber();
    bool latOk = false;
    bool lonOk = false;
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        found.latitude = attributes.value(QLatin1String("lat")).trimmed().toDouble(&latOk);
        found.longitude = attributes.value(QLatin1String("lon")).trimmed().toDouble(&lonOk);
    }
    // The three sources are kept apart because their elements may come in any order; which one
    // counts is decided after the last child.
    std::optional<int> extensionSymbol;
    std::optional<int> symSymbol;
    std::optional<int> typeSymbol;
    QString desc;
    QString cmt;
    const int year = collector.options().readAt.date().year();
    while (xml.readNextStartElement()) {
        // The name is a view into the reader's current token, so it is compared before the branch
        // reads the element's content, and not used after that.
        const QStringView name = xml.name();
        if (name == u"name") {
            found.name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (name == u"desc") {
            desc = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (name == u"cmt") {
            cmt = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (name == u"time") {
            found.date = ReadTimestamp(xml.readElementText(QXmlStreamReader::SkipChildElements),
                                       ZonelessTime::Utc, year, collector.localTimes());
        } else if (name == u"sym") {
            symSymbol = SymbolFromText(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == u"type") {
            typeSymbol = SymbolFromText(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == u"extensions" || xml.namespaceUri() == kPinwrightGpxNamespace) {
            // GPX 1.0 has no extensions element; its private elements stand
            // directly in the point.
            if (name == u"symbol") {
                // An element named symbol gets here only by its namespace, so it is Pinwright's
                // own, standing directly in the point. Other elements of this branch are searched
                // for one at any depth.
                if (auto value =
                        SymbolFromText(xml.readElementText(QXmlStreamReader::SkipChildElements)))
                    extensionSymbol = value;
            } else {
                ReadPinwrightSymbol(xml, extensionSymbol);
            }
        } else {
            // Unknown elements have to be consumed whole, or readNextStartElement would go on with
            // their children as if they belonged to the point.
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement returns false for an error just as for the end of the point. A point
    // cut off like this is dropped, and ReadGpx reports the error.
    if (xml.hasError())
        return;
    if (!latOk || !lonOk) {
        ++collector.skipped().noPosition;
        return;
    }
    // Pinwright's own symbol wins over sym, and sym over type. The test is for presence, not for
    // the value, so an extension symbol of 0 still wins.
    found.symbol = extensionSymbol ? extensionSymbol : symSymbol ? symSymbol : typeSymbol;
    found.description = desc.isEmpty() ? cmt : desc;
    collector.add(std::move(found));
}

// Points go to the sink while the XML is still being parsed, so a file broken in the middle has
// already delivered the points before the break when the error is returned.
Result<FormatReport> ReadGpx(QIODevice& input, const ReadOptions& options, const PointSink& sink) {
    QXmlStreamReader xml(&input);
    // The root is refused for two reasons that need different messages: the XML itself is broken,
    // or it is well formed but is not GPX.
    if (!EnterXmlRoot(xml, u"gpx")) {
        if (xml.hasError())
            return Result<FormatReport>::failure(XmlReadErrorText(xml, options.fileName));
        return Result<FormatReport>::failure(ReadErrorText(
            options.fileName, xml.lineNumber(), QStringLiteral("GPX ファイルではありません")));
    }
    PointCollector collector(options, sink);
    // stopped() is asked first so that nothing more is read once the collector has enough. The
    // route loop asks it too, as one route can hold many points.
    while (!collector.stopped() && xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"wpt") {
            ReadGpxPoint(xml, collector);
        } else if (name == u"rte") {
            while (!collector.stopped() && xml.readNextStartElement()) {
                if (xml.name() == u"rtept")
                    ReadGpxPoint(xml, collector);
                else
                    xml.skipCurrentElement();
            }
        } else if (name == u"trk") {
            collector.skipped().tracks += CountElementsInside(xml, u"trkpt");
        } else {
            xml.skipCurrentElement();
        }
    }
    // After a stop the rest of the file does not matter, so an error is reported only when the
    // collector still wanted points.
    if (xml.hasError() && !collector.stopped())
        return Result<FormatReport>::failure(XmlReadErrorText(xml, options.fileName));
    return collector.takeReport();
}

// Writes GPX 1.1. The constructor leaves the gpx element open, and each writePoint adds one
// complete wpt inside it.
class GpxWriter final : public XmlPointWriter {
public:
    GpxWriter(QIODevice& output, const WriteOptions& options) : XmlPointWriter(output, options) {
        QXmlStreamWriter& xml = this->xml();
        // QXmlStreamWriter puts namespaces declared before a start element on that element. All
        // three thus stand once on the root, and the points can use the pw prefix without
        // declaring it again.
        xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));
        xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                           QStringLiteral("xsi"));
        xml.writeNamespace(QString::fromUtf16(kPinwrightGpxNamespace), QStringLiteral("pw"));
        xml.writeStartElement(QStringLiteral("gpx"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
        xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("Pinwright"));
        xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                           QStringLiteral("schemaLocation"),
                           QStringLiteral("http://www.topografix.com/GPX/1/1 "
                                          "http://www.topografix.com/GPX/1/1/gpx.xsd"));
        // The metadata element is written in any case and is simply empty when there is no title.
        xml.writeStartElement(QStringLiteral("metadata"));
        const QString title = documentTitle();
        if (!title.isEmpty())
            writeUserText(QStringLiteral("name"), title);
        xml.writeEndElement();
    }

private:
    // The GPX schema fixes the order of the children of wpt: time, name, desc, then extensions.
    // Moving one of the calls below would make the file invalid for strict readers.
    void writePoint(const Point& point, const CoordinateToWrite& coordinate) override {
        QXmlStreamWriter& xml = this->xml();
        xml.writeStartElement(QStringLiteral("wpt"));
        xml.writeAttribute(QStringLiteral("lat"), coordinate.latitudeText);
        // The schema's longitudes end before 180; 180 and -180 are one meridian.
        xml.writeAttribute(QStringLiteral("lon"), coordinate.longitude >= 180
                                                      ? QStringLiteral("-180.000000")
                                                      : coordinate.longitudeText);
        // A page date that gives no timestamp leaves the element out, since an empty time would
        // not be valid.
        const QString time = UtcTimestampOfPageDate(point.date);
        if (!time.isEmpty())
            xml.writeTextElement(QStringLiteral("time"), time);
        writeUserText(QStringLiteral("name"), point.name);
        if (!point.description.isEmpty())
            writeUserText(QStringLiteral("desc"), point.description);
        // The number goes into an extension in Pinwright's namespace, the source that ReadGpxPoint
        // ranks first, so it survives a round trip.
        if (auto symbol = SymbolFromText(point.symbol)) {
            xml.writeStartElement(QStringLiteral("extensions"));
            xml.writeTextElement(QString::fromUtf16(kPinwrightGpxNamespace),
                                 QStringLiteral("symbol"), QString::number(*symbol));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
};

class GpxFormat final : public PointFormat {
public:
    QString id() const override { return QStringLiteral("gpx"); }
    QString displayName() const override { return QStringLiteral("GPX"); }
    QStringList extensions() const override { return {QStringLiteral("gpx")}; }
    // The tag is searched for anywhere in the head because an XML declaration or comments may come
    // before it. Both 90 and 100 are above FormatTable::kSureSniff, so GPX is recognised under any
    // file name; 0 rules it out even for .gpx.
    int sniff(QByteArrayView head) const override {
        if (!head.contains(QByteArrayView("<gpx")))
            return 0;
        return head.contains(QByteArrayView("topografix.com/GPX")) ? 100 : 90;
    }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadGpx(input, options, sink);
    }
    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {std::make_unique<GpxWriter>(output, options)};
    }
};

} // namespace

std::unique_ptr<PointFormat> MakeGpxFormat() {
    return std::make_unique<GpxFormat>();
}

} // namespace pinwright

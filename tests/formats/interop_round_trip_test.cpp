// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_text.h"
#include "interop_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Points as a page holds them, with the texts that formats like to mangle:
// commas, quotes, markup characters, characters outside the BMP, both
// hemispheres and the ends of the ranges.
PointList PagePoints() {
    return {
        PagePoint("東京駅", "35.681236", "139.767125", "2024/05/01 13:45:00", "17"),
        PagePoint("新宿，西口 \"南\" <&> 'x'", "35.690921", "139.700258", "2023/12/31 23:59:59",
                  "3"),
        PagePoint("🗼 Tower", "-33.856784", "-151.215297", "2009/03/01 11:15:30", "0"),
        PagePoint("North edge", "90.000000", "179.999999", "1999/01/01 00:00:00", "65535"),
        PagePoint("South edge", "-90.000000", "-180.000000", "2038/01/19 12:14:07", "1"),
        PagePoint("", "0.000001", "0.000001", "2024/02/29 09:00:00", "-1"),
    };
}

struct FormatCase {
    const char* id;
    bool keepsDateAndSymbol;
};

class RoundTrip : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override { UseJapanTime(); }
};

std::unique_ptr<PointFormat> FormatById(const QString& id) {
    for (auto make :
         {MakeGpxFormat, MakeKmlFormat, MakeKmzFormat, MakeGeoJsonFormat, MakeCsvFormat}) {
        auto format = make();
        if (format->id() == id)
            return format;
    }
    return nullptr;
}

TEST_P(RoundTrip, PointsComeBackWithNamesAndSixDecimals) {
    const auto format = FormatById(QString::fromLatin1(GetParam().id));
    ASSERT_TRUE(format);
    const PointList points = PagePoints();
    QByteArray bytes;
    const auto written = WritePoints(*format, points, bytes);
    ASSERT_TRUE(written) << written.errorText().toStdString();
    EXPECT_EQ(written->points, int(points.size()));
    EXPECT_TRUE(written->warnings.isEmpty());
    EXPECT_GT(format->sniff(QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 4096))), 50);

    const auto read = ReadBytes(*format, bytes);
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    ASSERT_EQ(read.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& before = points[i];
        const Point& after = read.points[i];
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.latitude, before.latitude) << before.name.toStdString();
        // The GPX schema has no longitude 180; -180 is the same meridian.
        EXPECT_EQ(after.longitude, before.longitude) << before.name.toStdString();
        if (GetParam().keepsDateAndSymbol) {
            EXPECT_EQ(after.date, before.date) << before.name.toStdString();
            EXPECT_EQ(after.symbol, before.symbol) << before.name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFormats, RoundTrip,
                         ::testing::Values(FormatCase{"gpx", true}, FormatCase{"kml", true},
                                           FormatCase{"kmz", true}, FormatCase{"geojson", true},
                                           FormatCase{"csv", true}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(RoundTripShiftJis, CsvInShiftJisComesBack) {
    UseJapanTime();
    const auto csv = MakeCsvFormat();
    WriteOptions options;
    options.encoding = QStringLiteral("shift_jis");
    PointList points = PagePoints();
    points.erase(points.begin() + 2); // the tower has no Shift-JIS form
    QByteArray bytes;
    ASSERT_TRUE(WritePoints(*csv, points, bytes, options));
    const auto read = ReadBytes(*csv, bytes);
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(read.points[i].name, points[i].name);
        EXPECT_EQ(read.points[i].latitude, points[i].latitude);
        EXPECT_EQ(read.points[i].date, points[i].date);
    }
}

// Runs a program and gives its standard output; skips the test when the
// program is not installed.
QByteArray RunTool(const QString& program, const QStringList& arguments, bool& found) {
    found = !QStandardPaths::findExecutable(program).isEmpty();
    if (!found)
        return {};
    QProcess process;
    // Times shown in UTC, whatever the local time of the test is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray WriteToFile(const PointFormat& format, const QString& path) {
    QByteArray bytes;
    EXPECT_TRUE(WritePoints(format, PagePoints(), bytes));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return bytes;
}

// gpsbabel, an independent reader, reads what Pinwright writes as the same points.
class IndependentReaders : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { UseJapanTime(); }
    QTemporaryDir dir;
};

TEST_P(IndependentReaders, GpsbabelReadsTheSamePoints) {
    const QString id = QString::fromLatin1(GetParam());
    const QString path = dir.filePath(QStringLiteral("out.") + id);
    WriteToFile(*FormatById(id), path);
    bool found = false;
    const QByteArray output =
        RunTool(QStringLiteral("gpsbabel"),
                {QStringLiteral("-i"), id, QStringLiteral("-f"), path, QStringLiteral("-o"),
                 QStringLiteral("unicsv"), QStringLiteral("-F"), QStringLiteral("-")},
                found);
    if (!found)
        GTEST_SKIP() << "gpsbabel is not installed";

    const QString text = QString::fromUtf8(output);
    CsvRecordReader records(text, u',');
    QStringList header;
    qint64 line = 0;
    ASSERT_TRUE(records.next(header, line));
    const int latColumn = header.indexOf(QStringLiteral("Latitude"));
    const int lonColumn = header.indexOf(QStringLiteral("Longitude"));
    const int nameColumn = header.indexOf(QStringLiteral("Name"));
    const int dateColumn = header.indexOf(QStringLiteral("Date"));
    const int timeColumn = header.indexOf(QStringLiteral("Time"));
    ASSERT_GE(latColumn, 0) << text.toStdString();
    ASSERT_GE(lonColumn, 0);
    ASSERT_GE(nameColumn, 0);

    const PointList points = PagePoints();
    QStringList fields;
    size_t index = 0;
    while (records.next(fields, line)) {
        if (fields.size() < header.size())
            continue;
        ASSERT_LT(index, points.size()) << text.toStdString();
        const Point& expected = points[index++];
        EXPECT_DOUBLE_EQ(fields[latColumn].toDouble(), LatitudeOf(expected));
        // The GPX written says -180 for 180; both are one meridian.
        EXPECT_DOUBLE_EQ(std::fmod(fields[lonColumn].toDouble() + 540, 360),
                         std::fmod(LongitudeOf(expected) + 540, 360));
        if (!expected.name.isEmpty()) {
            EXPECT_EQ(fields[nameColumn], expected.name);
        }
        if (dateColumn >= 0 && timeColumn >= 0) {
            // gpsbabel shows UTC; the page's dates are Japan's local time.
            const QDateTime utc =
                QDateTime::fromString(fields[dateColumn] + u' ' + fields[timeColumn],
                                      QStringLiteral("yyyy/MM/dd HH:mm:ss"));
            EXPECT_EQ(utc.addSecs(9 * 3600).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
                      expected.date);
        }
    }
    EXPECT_EQ(index, points.size()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(GpxAndKml, IndependentReaders, ::testing::Values("gpx", "kml"),
                         [](const auto& info) { return std::string(info.param); });

// Python's json, csv and zipfile modules read the GeoJSON, CSV and KMZ.
TEST(PythonReaders, ReadTheSamePoints) {
    UseJapanTime();
    QTemporaryDir dir;
    const QString script = QStringLiteral(R"(
import csv, json, sys, zipfile, xml.etree.ElementTree as ET
geo = json.load(open(sys.argv[1], encoding="utf-8"))
for f in geo["features"]:
    lon, lat = f["geometry"]["coordinates"]
    print("geojson|%s|%.6f|%.6f|%s|%s" % (f["properties"]["name"], lat, lon,
          f["properties"]["date"], f["properties"]["symbol"]))
with open(sys.argv[2], encoding="utf-8-sig", newline="") as handle:
    for row in csv.DictReader(handle):
        print("csv|%s|%s|%s|%s|%s" % (row["name"], row["lat"], row["lon"], row["date"], row["symbol"]))
ns = {"k": "http://www.opengis.net/kml/2.2"}
kml = ET.fromstring(zipfile.ZipFile(sys.argv[3]).read("doc.kml"))
for p in kml.iter("{http://www.opengis.net/kml/2.2}Placemark"):
    lon, lat = p.find("k:Point/k:coordinates", ns).text.split(",")
    print("kmz|%s|%s|%s" % (p.find("k:name", ns).text or "", lat, lon))
)");
    const QString geojson = dir.filePath(QStringLiteral("out.geojson"));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    const QString kmz = dir.filePath(QStringLiteral("out.kmz"));
    WriteToFile(*MakeGeoJsonFormat(), geojson);
    WriteToFile(*MakeCsvFormat(), csv);
    WriteToFile(*MakeKmzFormat(), kmz);
    bool found = false;
    const QByteArray output = RunTool(QStringLiteral("python3"),
                                      {QStringLiteral("-c"), script, geojson, csv, kmz}, found);
    if (!found)
        GTEST_SKIP() << "python3 is not installed";

    QStringList expected;
    for (const char* kind : {"geojson", "csv", "kmz"}) {
        for (const Point& point : PagePoints()) {
            QStringList fields{QString::fromLatin1(kind), point.name, point.latitude,
                               point.longitude};
            if (QByteArrayView(kind) != "kmz")
                fields << point.date << point.symbol;
            expected << fields.join(u'|');
        }
    }
    EXPECT_EQ(QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts), expected);
}

} // namespace

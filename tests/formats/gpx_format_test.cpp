// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop_test_support.h"

#include <QXmlStreamReader>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

// Checks reading, writing and recognising GPX. Input goes through ReadBytes, which returns the
// points together with the result, its skip counts and warnings; one test calls the format
// directly to stop it midway. Output is looked at with an XML reader, as raw bytes or by reading
// it back. GPX times are in UTC while points hold local dates, so the time zone is set to Japan
// before each test.
class GpxFormatTest : public ::testing::Test {
protected:
    void SetUp() override { UseJapanTime(); }
    std::unique_ptr<PointFormat> gpx = MakeGpxFormat();
};

TEST_F(GpxFormatTest, PhoneGpx11GivesWaypointsAndRoutePointsAndCountsTheRest) {
    const auto read = ReadBytes(*gpx, FixtureBytes("phone.gpx"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    // Waypoints and route points end up in one list. Track parts give no points and are only
    // counted.
    EXPECT_EQ(NamesOf(read.points),
              (QStringList{"東京駅", "大阪駅", "札幌駅", "京都駅", "奈良公園"}));
    EXPECT_EQ(read.result->points, 5);
    // Each reason has its own count, so a position that is out of range or not a number is kept
    // apart from one that is absent.
    EXPECT_EQ(read.result->skipped.tracks, 3);
    EXPECT_EQ(read.result->skipped.outOfRange, 2); // lat 91.5 and "nan"
    EXPECT_EQ(read.result->skipped.noPosition, 1); // no lat attribute
    EXPECT_EQ(read.result->skipped.shapes, 0);

    // The symbol is taken from the first source that has a code: the extension, then a numeric sym
    // or type, and 1 if nothing fits. The points checked here go through these cases one after
    // another.
    const Point& tokyo = read.points.at(0);
    EXPECT_EQ(tokyo.latitude, "35.681236");
    EXPECT_EQ(tokyo.longitude, "139.767125");
    EXPECT_EQ(tokyo.scale, "6259");
    EXPECT_EQ(tokyo.date, "2024/05/01 13:45:00"); // 04:45 UTC in Japan
    EXPECT_EQ(tokyo.symbol, "17");                // the extension wins over sym
    EXPECT_EQ(tokyo.description, "丸の内側");

    const Point& osaka = read.points.at(1);
    EXPECT_EQ(osaka.date, "2024/05/02 19:30:15"); // fractions of a second dropped
    EXPECT_EQ(osaka.symbol, "5");                 // numeric sym
    EXPECT_EQ(osaka.description, "コメント");     // cmt when there is no desc

    const Point& sapporo = read.points.at(2);
    // A waypoint without a time gets the read time from the options instead of an empty date.
    EXPECT_EQ(sapporo.date, "2008/05/01 13:45:00"); // the read time
    EXPECT_EQ(sapporo.symbol, "1");                 // default; "Waypoint" is no code
    EXPECT_EQ(read.points.at(4).symbol, "8");       // numeric type
}

TEST_F(GpxFormatTest, Gpx10ReadsTimeCmtDescAndSym) {
    const auto read = ReadBytes(*gpx, FixtureBytes("old_receiver.gpx"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    ASSERT_EQ(read.points.size(), 2u);
    EXPECT_EQ(read.points[0].name, "FUJI");
    // GPX 1.0 has no extensions element and uses another namespace, yet the same fields must be
    // filled from it.
    EXPECT_EQ(read.points[0].description, "Mt. Fuji");
    EXPECT_EQ(read.points[0].date, "2009/03/01 11:15:30");
    EXPECT_EQ(read.points[0].symbol, "12");
    EXPECT_EQ(read.points[1].latitude, "-33.856784");
    EXPECT_EQ(read.points[1].description, "Sydney");
    EXPECT_EQ(read.result->skipped.tracks, 1);
}

TEST_F(GpxFormatTest, TokyoDatumInputIsMovedToWgs84) {
    const QByteArray gpxText = "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
                               "<wpt lat=\"35.678\" lon=\"139.770\"><name>a</name></wpt></gpx>";
    ReadOptions options = Options();
    // GPX itself is defined in WGS 84, so the shift must be asked for; the file says nothing about
    // the older datum.
    options.tokyoDatum = true;
    const auto read = ReadBytes(*gpx, gpxText, options);
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.points.size(), 1u);
    // About +0.0032° in latitude and -0.0032° in longitude around Tokyo.
    EXPECT_NEAR(LatitudeOf(read.points[0]), 35.678 + 0.00323, 0.0002);
    // The tolerance of 0.0002 degrees is about a sixteenth of the shift, so a result that was not
    // moved, or moved the wrong way, falls outside it.
    EXPECT_NEAR(LongitudeOf(read.points[0]), 139.770 - 0.00322, 0.0002);
}

TEST_F(GpxFormatTest, BrokenInputIsRefusedNamingFileAndLine) {
    const struct {
        const char* what;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"mismatched tags",
         "<gpx version=\"1.1\">\n<wpt lat=\"1\" lon=\"2\">\n<name>a</nam>\n</wpt></gpx>",
         "「trip.gpx」の 3 行目: XML の形式が正しくありません"},
        {"truncated", "<gpx version=\"1.1\">\n<wpt lat=\"1\" lon=\"2\"><name>a</name>",
         "「trip.gpx」の 2 行目: ファイルが途中で終わっています"},
        {"not gpx", "<kml>\n</kml>", "「trip.gpx」の 1 行目: GPX ファイルではありません"},
        {"empty", "", "「trip.gpx」"},
        {"entity expansion",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY a \"aaaaaaaaaa\">\n"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n"
         "<gpx><wpt lat=\"1\" lon=\"2\"><name>&b;</name></wpt></gpx>",
         "実体（ENTITY）を宣言した XML は読みません"},
        {"parameter entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY % p \"<!ENTITY q 'x'>\"> %p;]>\n"
         "<gpx><wpt lat=\"1\" lon=\"2\"><name>&q;</name></wpt></gpx>",
         "実体（ENTITY）を宣言した XML は読みません"},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
         "<gpx><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>",
         "実体（ENTITY）を宣言した XML は読みません"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*gpx, c.bytes, Options(QStringLiteral("trip.gpx")));
        ASSERT_FALSE(read.result) << c.what;
        // The entity rows hold only the reason, which may stand anywhere in the message; other
        // rows give its beginning with the file name.
        EXPECT_TRUE(read.result.errorText().startsWith(QString::fromUtf8(c.expected)) ||
                    read.result.errorText().contains(QString::fromUtf8(c.expected)))
            << c.what << ": " << read.result.errorText().toStdString();
        // Nothing may reach the sink before the error. The truncated row has a position and a
        // complete name, but its waypoint is never closed, so it does not count as a point.
        EXPECT_TRUE(read.points.empty()) << c.what;
    }
}

TEST_F(GpxFormatTest, AnEnormousNameIsCutWithAWarning) {
    // Far above the limit of 4096 characters to which names are cut. The point itself is kept, and
    // a single warning tells of the cut.
    const QByteArray longName(100000, 'x');
    const QByteArray gpxText =
        "<gpx>\n<wpt lat=\"35\" lon=\"135\"><name>" + longName + "</name></wpt>\n</gpx>";
    const auto read = ReadBytes(*gpx, gpxText, Options(QStringLiteral("big.gpx")));
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].name.size(), 4096);
    ASSERT_EQ(read.result->warnings.size(), 1);
    EXPECT_TRUE(read.result->warnings[0].startsWith("「big.gpx」の 2 行目: 名前が長すぎる"))
        << read.result->warnings[0].toStdString();
}

TEST_F(GpxFormatTest, DeeplyNestedExtensionsDoNotExhaustTheStack) {
    // A reader that called itself once per level would need 200000 stack frames here, so unknown
    // elements have to be skipped without recursion.
    QByteArray nested;
    for (int i = 0; i < 200000; ++i)
        nested += "<x>";
    for (int i = 0; i < 200000; ++i)
        nested += "</x>";
    // The nesting is placed both in a waypoint's extensions and in a track, so each place where
    // content is passed over is put to the test.
    const QByteArray gpxText = "<gpx><wpt lat=\"35\" lon=\"135\"><extensions>" + nested +
                               "</extensions></wpt><trk>" + nested + "</trk></gpx>";
    const auto read = ReadBytes(*gpx, gpxText);
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    // The waypoint around the nested elements must still come out whole.
    EXPECT_EQ(read.points.size(), 1u);
}

TEST_F(GpxFormatTest, TheSinkCanStopTheReading) {
    QBuffer buffer;
    buffer.setData(FixtureBytes("phone.gpx"));
    buffer.open(QIODevice::ReadOnly);
    int delivered = 0;
    // The sink returns true for the first point (1 < 2) and false for the second (2 < 2), so the
    // reading ends there, although the fixture has five points.
    const auto result = gpx->read(buffer, Options(), [&](Point&&) { return ++delivered < 2; });
    ASSERT_TRUE(result);
    EXPECT_EQ(delivered, 2);
    // Stopping is a success and not an error, and the point at which the sink said stop is counted
    // too.
    EXPECT_EQ(result->points, 2);
}

TEST_F(GpxFormatTest, WritesGpx11WithUtcTimeAndTheSymbolExtension) {
    // The first name has characters that XML must escape, and the second point has no date, so it
    // must be written without a time element.
    PointList points{
        PagePoint("東京駅 <&>", "35.681236", "139.767125", "2024/05/01 13:45:00", "17"),
        PagePoint("日付なし", "-33.856784", "151.215297", "", "3")};
    points[0].description = "丸の内側";
    QByteArray bytes;
    WriteOptions options;
    // The name in the metadata comes from this path without its folder and extension.
    options.fileName = QStringLiteral("/tmp/旅行.gpx");
    const auto written = WritePoints(*gpx, points, bytes, options);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->points, 2);

    // Checked with an XML reader: the structure the GPX 1.1 schema asks for.
    QXmlStreamReader xml(bytes);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"gpx");
    EXPECT_EQ(xml.namespaceUri(), u"http://www.topografix.com/GPX/1/1");
    EXPECT_EQ(xml.attributes().value(QLatin1String("version")), u"1.1");
    EXPECT_FALSE(xml.attributes().value(QLatin1String("creator")).isEmpty());
    // Collects the names of the elements after the root in the order they were opened. The schema
    // prescribes a sequence, with time before name and extensions last, so the order is part of
    // the check.
    QStringList order;
    // The loop also ends when the text is malformed, which is why the error is looked at
    // afterwards.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            order << xml.name().toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(order, (QStringList{"metadata", "name", "wpt", "time", "name", "desc", "extensions",
                                  "symbol", "wpt", "name", "extensions", "symbol"}));
    // 13:45 in Japan is nine hours ahead of UTC, hence 04:45.
    EXPECT_TRUE(bytes.contains("<time>2024-05-01T04:45:00Z</time>"));
    // The XML reader's name() drops the prefix, so the prefix and its namespace are checked in the
    // bytes.
    EXPECT_TRUE(bytes.contains("<pw:symbol>17</pw:symbol>"));
    EXPECT_TRUE(bytes.contains("xmlns:pw=\"https://pinwright.example/gpx/1\""));
    EXPECT_TRUE(bytes.contains("<name>旅行</name>"));
}

TEST_F(GpxFormatTest, WriterLeavesOutPointsWithoutAUsableCoordinate) {
    // Points a and d are written. b has no latitude and c lies beyond 90 degrees, so each goes
    // into a different count.
    const PointList points{
        PagePoint("a", "35.0", "135.0", "", "1"), PagePoint("b", "", "135.0", "", "1"),
        PagePoint("c", "95.0", "135.0", "", "1"), PagePoint("d", "35.0", "180.0", "", "1")};
    QByteArray bytes;
    const auto written = WritePoints(*gpx, points, bytes);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->points, 2);
    EXPECT_EQ(written->skipped.noPosition, 1);
    EXPECT_EQ(written->skipped.outOfRange, 1);
    // One warning covers both points that were left out.
    EXPECT_EQ(written->warnings.size(), 1);
    // The schema's longitudes stop short of 180; the same meridian is -180.
    EXPECT_TRUE(bytes.contains("lon=\"-180.000000\""));
}

TEST_F(GpxFormatTest, ControlCharactersInNamesDoNotBreakTheXml) {
    // The text is split after each escape because a hexadecimal escape takes in every hex digit
    // that follows: "\x01b" in one piece would be the single character 0x1B.
    const PointList points{PagePoint(QStringLiteral("a\x01"
                                                    "b\x1F"
                                                    "c"),
                                     "35", "135", "", "1")};
    QByteArray bytes;
    // XML 1.0 does not allow these two characters even when escaped, so the writer has to drop
    // them. Reading the output back shows that it is well formed and that the letters survive.
    ASSERT_TRUE(WritePoints(*gpx, points, bytes));
    const auto read = ReadBytes(*gpx, bytes);
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].name, "abc");
}

TEST_F(GpxFormatTest, SniffsGpxContent) {
    // The first 400 bytes are enough for full certainty.
    EXPECT_EQ(gpx->sniff(FixtureBytes("phone.gpx").first(400)), 100);
    // A root without a namespace must still score above 50, as older files may lack it.
    EXPECT_GT(gpx->sniff("<?xml version=\"1.0\"?><gpx version=\"1.0\">"), 50);
    // Other XML scores 0, so a KML file is not claimed merely for being XML.
    EXPECT_EQ(gpx->sniff("<kml xmlns=\"http://www.opengis.net/kml/2.2\">"), 0);
    EXPECT_EQ(gpx->sniff("name,lat,lon"), 0);
    EXPECT_EQ(gpx->id(), "gpx");
    EXPECT_EQ(gpx->extensions(), QStringList{"gpx"});
}

} // namespace

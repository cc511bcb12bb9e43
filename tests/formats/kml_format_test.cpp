// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/kmz_archive.h"
#include "interop_test_support.h"

#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace pinwright;
using namespace pinwright::interop_test;

namespace {

struct ZipEntry {
    QString name;
    QByteArray bytes;
};

QByteArray MakeZip(const std::vector<ZipEntry>& entries) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QuaZip zip(&buffer);
    zip.setAutoClose(false);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const ZipEntry& entry : entries) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name)));
        file.write(entry.bytes);
        file.close();
    }
    zip.close();
    return buffer.data();
}

class KmlFormatTest : public ::testing::Test {
protected:
    void SetUp() override { UseJapanTime(); }
    std::unique_ptr<PointFormat> kml = MakeKmlFormat();
    std::unique_ptr<PointFormat> kmz = MakeKmzFormat();
};

TEST_F(KmlFormatTest, MyMapsExportGivesEveryPointInFoldersAndMultiGeometry) {
    const auto read = ReadBytes(*kml, FixtureBytes("my_maps.kml"));
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    EXPECT_EQ(NamesOf(read.points), (QStringList{"東京駅", "二つの入口", "二つの入口"}));
    EXPECT_EQ(read.result->skipped.shapes, 3);     // LineString twice, Polygon
    EXPECT_EQ(read.result->skipped.noPosition, 1); // Placemark without geometry
    EXPECT_EQ(read.result->skipped.outOfRange, 1);
    EXPECT_EQ(read.result->skipped.tracks, 0);

    const Point& station = read.points.at(0);
    EXPECT_EQ(station.latitude, "35.681236");
    EXPECT_EQ(station.longitude, "139.767125");
    EXPECT_EQ(station.description, "丸の内側<br>駐車場あり & 24時間"); // CDATA kept as text
    EXPECT_EQ(station.date, "2008/05/01 13:45:00");
    EXPECT_EQ(station.symbol, "1");
    EXPECT_EQ(read.points.at(1).latitude, "35.689500");
    EXPECT_EQ(read.points.at(2).longitude, "139.692000");
}

TEST_F(KmlFormatTest, GoogleEarthTracksCountAsTracks) {
    const QByteArray text =
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
        "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">"
        "<Document><Placemark><name>drive</name><gx:Track><when>2024-05-01T00:00:00Z</when>"
        "<gx:coord>139 35 0</gx:coord></gx:Track></Placemark>"
        "<Placemark><name>t</name><TimeStamp><when>2024-05-01T04:45:00Z</when></TimeStamp>"
        "<Point><coordinates>135,35</coordinates></Point></Placemark></Document></kml>";
    const auto read = ReadBytes(*kml, text);
    ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
    EXPECT_EQ(read.result->skipped.tracks, 1);
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].date, "2024/05/01 13:45:00");
}

TEST_F(KmlFormatTest, BrokenKmlIsRefusedNamingFileAndLine) {
    const struct {
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"<kml>\n<Document>\n<Placemark><name>a</Placemark>", "「x.kml」の 3 行目: XML の形式"},
        {"<kml>\n<Document>\n<Placemark>", "「x.kml」の 3 行目: ファイルが途中で終わっています"},
        {"<gpx/>", "「x.kml」の 1 行目: KML ファイルではありません"},
        {"<!DOCTYPE kml [<!ENTITY lol \"lol\">]><kml/>", "実体（ENTITY）を宣言した XML"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*kml, c.bytes, Options(QStringLiteral("x.kml")));
        ASSERT_FALSE(read.result) << c.expected;
        EXPECT_TRUE(read.result.errorText().contains(QString::fromUtf8(c.expected)))
            << read.result.errorText().toStdString();
    }
}

TEST_F(KmlFormatTest, WritesAKml22DocumentWithLonLatPoints) {
    PointList points{PagePoint("東京駅", "35.681236", "139.767125", "2024/05/01 13:45:00", "17")};
    points[0].description = "<b>太字</b>";
    QByteArray bytes;
    ASSERT_TRUE(WritePoints(*kml, points, bytes));
    QXmlStreamReader xml(bytes);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"kml");
    EXPECT_EQ(xml.namespaceUri(), u"http://www.opengis.net/kml/2.2");
    EXPECT_TRUE(bytes.contains("<coordinates>139.767125,35.681236</coordinates>"));

    const auto read = ReadBytes(*kml, bytes);
    ASSERT_TRUE(read.result);
    ASSERT_EQ(read.points.size(), 1u);
    EXPECT_EQ(read.points[0].description, "<b>太字</b>");
    EXPECT_EQ(read.points[0].date, "2024/05/01 13:45:00");
    EXPECT_EQ(read.points[0].symbol, "17");
}

TEST_F(KmlFormatTest, KmzReadsDocKmlElseTheFirstKmlAtTheRoot) {
    const QByteArray myMaps = FixtureBytes("my_maps.kml");
    const QByteArray other =
        "<kml><Placemark><name>other</name><Point><coordinates>135,35</coordinates></Point>"
        "</Placemark></kml>";
    const struct {
        std::vector<ZipEntry> entries;
        QString firstName;
    } cases[] = {
        {{{"images/icon.png", "png"}, {"other.kml", other}, {"doc.kml", myMaps}}, "東京駅"},
        {{{"files/doc.kml", myMaps}, {"Places.KML", other}}, "other"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*kmz, MakeZip(c.entries), Options(QStringLiteral("a.kmz")));
        ASSERT_TRUE(read.result) << read.result.errorText().toStdString();
        ASSERT_FALSE(read.points.empty());
        EXPECT_EQ(read.points[0].name, c.firstName);
    }
}

TEST_F(KmlFormatTest, KmzErrorsNameTheArchiveAndTheEntry) {
    const QByteArray good = MakeZip({{"doc.kml", FixtureBytes("my_maps.kml")}});
    const QByteArray brokenKml = MakeZip({{"doc.kml", "<kml>\n<Placemark>\n</kml>"}});
    const struct {
        const char* what;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"not a zip", "this is not a zip archive", "「a.kmz」: ZIP（KMZ）の形式が正しくない"},
        {"truncated", good.first(good.size() / 2), "「a.kmz」: ZIP（KMZ）の形式が正しくない"},
        {"no kml", MakeZip({{"readme.txt", "hello"}, {"sub/x.kml", "<kml/>"}}),
         "「a.kmz」: KMZ の中に KML ファイル"},
        {"broken kml", brokenKml, "「a.kmz の doc.kml」の 3 行目: XML の形式"},
    };
    for (const auto& c : cases) {
        const auto read = ReadBytes(*kmz, c.bytes, Options(QStringLiteral("a.kmz")));
        ASSERT_FALSE(read.result) << c.what;
        EXPECT_TRUE(read.result.errorText().startsWith(QString::fromUtf8(c.expected)))
            << c.what << ": " << read.result.errorText().toStdString();
    }
}

TEST_F(KmlFormatTest, KmzWhoseKmlInflatesBeyondTheCapIsRefused) {
    // 4 MiB of blanks inside a valid KML deflate to a few kilobytes.
    QByteArray bomb = "<kml><Placemark><name>x</name>";
    bomb += QByteArray(4 << 20, ' ');
    bomb += "<Point><coordinates>135,35</coordinates></Point></Placemark></kml>";
    const QByteArray archive = MakeZip({{"doc.kml", bomb}});
    ASSERT_LT(archive.size(), 64 * 1024);

    QBuffer buffer;
    buffer.setData(archive);
    buffer.open(QIODevice::ReadOnly);
    int points = 0;
    const auto result = ReadKmzArchive(
        buffer, Options(QStringLiteral("bomb.kmz")), [&](Point&&) { return ++points > 0; },
        1 << 20);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.errorText(),
              "「bomb.kmz」: doc.kml は展開すると 1 MiB を超えるため読みません");
    EXPECT_EQ(points, 0);

    // Under a cap it fits, the same archive reads.
    buffer.seek(0);
    const auto fits = ReadKmzArchive(
        buffer, Options(), [&](Point&&) { return ++points > 0; }, 8 << 20);
    ASSERT_TRUE(fits) << fits.errorText().toStdString();
    EXPECT_EQ(points, 1);
}

TEST_F(KmlFormatTest, KmzFromAPipeIsBufferedAndRead) {
    // A sequential device stands for standard input.
    class Pipe : public QBuffer {
    public:
        bool isSequential() const override { return true; }
    };
    Pipe pipe;
    pipe.setData(MakeZip({{"doc.kml", FixtureBytes("my_maps.kml")}}));
    pipe.open(QIODevice::ReadOnly);
    PointList points;
    const auto result = kmz->read(pipe, Options(), [&](Point&& point) {
        points.push_back(point);
        return true;
    });
    ASSERT_TRUE(result) << result.errorText().toStdString();
    EXPECT_EQ(points.size(), 3u);
}

TEST_F(KmlFormatTest, KmzWriterZipsADocKml) {
    const PointList points{PagePoint("東京駅", "35.681236", "139.767125", "", "1")};
    QByteArray bytes;
    ASSERT_TRUE(WritePoints(*kmz, points, bytes));
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    EXPECT_EQ(kmz->sniff(bytes.first(64)), 100);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QuaZip zip(&buffer);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    EXPECT_EQ(zip.getFileNameList(), QStringList{"doc.kml"});
}

TEST_F(KmlFormatTest, Sniffing) {
    EXPECT_EQ(kml->sniff(FixtureBytes("my_maps.kml").first(200)), 100);
    EXPECT_EQ(kml->sniff("<gpx>"), 0);
    EXPECT_EQ(kmz->sniff("PK\x03\x04"), 50);
    EXPECT_EQ(kmz->sniff("<kml>"), 0);
    EXPECT_EQ(kml->id(), "kml");
    EXPECT_EQ(kmz->id(), "kmz");
}

} // namespace

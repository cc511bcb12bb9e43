// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_process.h"

namespace pinwright::testing {
namespace {

TEST_F(CliTest, PointPrintsWhatThePasteBoxWouldAdd) {
    const struct {
        QStringList arguments;
        QByteArray out;
    } cases[] = {
        // A bare pair: WGS84 as written.
        {{"point", "35.681236,139.767125"}, "35.681236,139.767125\n"},
        // Other words beside the pair: the classic reading with its
        // longitude correction of -0.00004, where it finds that place.
        {{"point", "東京駅 35.681236,139.767125"}, "35.681236,139.767085\n"},
        {{"point", "緯度35.681236 経度139.767125"}, "35.681236,139.767085\n"},
        // Where it finds another place (minutes read as degrees), the pair
        // as written.
        {{"point", "N 34° 41.245', E 135° 31.572' 大阪城"}, "34.687417,135.526200\n"},
        // A mapion address drops the correction.
        {{"point", "https://www.mapion.co.jp/m2/35.681236,139.767125,16"},
         "35.681236,139.767125\n"},
        // Milliseconds of arc.
        {{"point", "lat=128452450&lon=503161650"}, "35.681236,139.767085\n"},
        // Marked degrees, minutes and seconds: no correction, no transform.
        {{"point", "35°40'52.4\"N 139°46'1.6\"E"}, "35.681222,139.767111\n"},
        // Several words are one text joined by blanks.
        {{"point", "35°40'52.4\"N", "139°46'1.6\"E"}, "35.681222,139.767111\n"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.out, c.out) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
    }
}

TEST_F(CliTest, PointNamesThePointOnStandardErrorAsThePasteBoxWouldName) {
    const CliRun named = run({"point", "N 34° 41.245', E 135° 31.572' 大阪城"});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(named.out, "34.687417,135.526200\n");
    EXPECT_TRUE(named.errText().split(u'\n').contains(QStringLiteral("名前: 大阪城")))
        << named.errText().toStdString();

    const CliRun bare = run({"point", "34.687417, 135.5262"});
    EXPECT_EQ(bare.out, "34.687417,135.526200\n");
    EXPECT_FALSE(bare.errText().contains(QStringLiteral("名前"))) << bare.errText().toStdString();
}

TEST_F(CliTest, PointWithoutAPointSaysSoAndExitsWithOne) {
    for (const QString& text :
         {QStringLiteral("26.0"), QStringLiteral("東京駅"), QStringLiteral("?MAP=E646N5")}) {
        const CliRun result = run({"point", text});
        EXPECT_EQ(result.exitCode, 1) << text.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.errText().contains(QStringLiteral("見つかりません")))
            << result.errText().toStdString();
    }
    EXPECT_EQ(run({"point"}).exitCode, 2);
}

TEST_F(CliTest, PointReadsTheGooDomainFromTheSettingsAndCreatesNone) {
    const QString text = QStringLiteral("example.org/?35.681236,139.767125");
    EXPECT_EQ(run({"point", text}).out, "35.681236,139.767085\n");
    EXPECT_FALSE(QFile::exists(homePath("maplinks.ini")));

    // With the domain set to example.org, the text is read as Tokyo datum.
    QFile settings(homePath("maplinks.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("GooMapDomain=example.org\r\n");
    settings.close();
    const CliRun tokyo = run({"point", text});
    EXPECT_EQ(tokyo.exitCode, 0);
    EXPECT_NE(tokyo.out, "35.681236,139.767085\n");
    EXPECT_TRUE(tokyo.out.startsWith("35.684")) << tokyo.out.toStdString();
}

} // namespace
} // namespace pinwright::testing

namespace pinwright::testing {
namespace {

TEST_F(CliTest, PointReadsTodaysMapAddressesAndExplainsShortLinks) {
    const CliRun pin = run({"point", "https://www.google.com/maps/place/x/@35.6,139.7,17z/"
                                     "data=!3m1!4b1!8m2!3d35.681236!4d139.767125"});
    EXPECT_EQ(pin.out, "35.681236,139.767125\n");
    EXPECT_EQ(pin.exitCode, 0);

    const CliRun shortLink = run({"point", "https://maps.app.goo.gl/Ab3dEf9hJk"});
    EXPECT_EQ(shortLink.exitCode, 1);
    EXPECT_TRUE(shortLink.out.isEmpty());
    EXPECT_TRUE(shortLink.errText().contains(QStringLiteral("ブラウザ")))
        << shortLink.errText().toStdString();
}

} // namespace
} // namespace pinwright::testing

namespace pinwright::testing {
namespace {

TEST_F(CliTest, PointReadsLineByLineAndListsSeveralPoints) {
    const struct {
        QStringList arguments;
        QStringList listed; // the pairs on standard error, one a line
    } cases[] = {
        // Two pairs on one line.
        {{"point", "35.681236,139.767125 34.687315,135.526201"},
         {"35.681236,139.767085", "34.687315,135.526161"}},
        // Two lines, one point each: as the paste box, each line is a point.
        {{"point", "35.681236,139.767125\n34.687315,135.526201"},
         {"35.681236,139.767125", "34.687315,135.526201"}},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << result.errText().toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        const QStringList errLines = result.errText().split(u'\n', Qt::SkipEmptyParts);
        for (const QString& pair : c.listed)
            EXPECT_TRUE(errLines.contains(pair)) << result.errText().toStdString();
        EXPECT_TRUE(result.errText().contains(QStringLiteral("複数の地点")));
    }
}

TEST_F(CliTest, PointSaysWhatItRecognisedAndWarnsOutsideJapan) {
    const CliRun route = run({"point", "https://www.google.com/maps/dir/35.681236,139.767125/"
                                       "34.687315,135.526201/@35.2,137.6,8z"});
    EXPECT_EQ(route.exitCode, 0);
    EXPECT_EQ(route.out, "34.687315,135.526201\n");
    EXPECT_TRUE(route.errText().contains(QStringLiteral("Google マップの経路: 目的地")))
        << route.errText().toStdString();
    EXPECT_FALSE(route.errText().contains(QStringLiteral("日本の範囲")));

    const CliRun sydney = run({"point", "-33.8568, 151.2153"});
    EXPECT_EQ(sydney.exitCode, 0);
    EXPECT_EQ(sydney.out, "-33.856800,151.215300\n");
    EXPECT_TRUE(sydney.errText().contains(QStringLiteral("日本の範囲")))
        << sydney.errText().toStdString();

    // Beyond the classic ranges, a bare pair is still a point.
    const CliRun corner = run({"point", "48.0,150.0"});
    EXPECT_EQ(corner.exitCode, 0);
    EXPECT_EQ(corner.out, "48.000000,150.000000\n");
    EXPECT_TRUE(corner.errText().contains(QStringLiteral("日本の範囲")));
}

} // namespace
} // namespace pinwright::testing

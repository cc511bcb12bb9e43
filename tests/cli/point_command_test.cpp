#include "cli_process.h"

namespace pinwright::testing {
namespace {

TEST_F(CliTest, PointPrintsWhatThePasteBoxWouldAdd) {
    const struct {
        QStringList arguments;
        QByteArray out;
    } cases[] = {
        // Plain text: WGS84 with the longitude correction of -0.00004.
        {{"point", "35.681236,139.767125"}, "35.681236,139.767085\n"},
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

TEST_F(CliTest, PointWithoutAPointSaysSoAndExitsWithOne) {
    for (const QString& text : {QStringLiteral("26.0"), QStringLiteral("東京駅"),
                                QStringLiteral("48.0,150.0"), QStringLiteral("?MAP=E646N5")}) {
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

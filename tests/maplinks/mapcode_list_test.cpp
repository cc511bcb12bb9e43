// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/local_http_server.h"
#include "maplinks/mapcode_list.h"
#include "maplinks/mapcode_lookup.h"
#include "maplinks/qt_http_client.h"
#include "support/core_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::LocalHttpServer;
using testing::LocalReply;

// Tests writing a mapcode list from end to end: the list writer asks a fetch function for each
// point, MapcodeLookup turns that into a GET through the Qt client, and a loopback server answers.
// The latitude in the request selects the kind of answer, from a normal page to a late reply or a
// dropped connection. The tests then compare the written bytes, the requests the server saw and
// the number of connections. In each test the server and client are created before the lookup that
// uses them.
const QByteArray kPagePath = "/f/mmail/send_mobile/SendMobile_map.html";
// Pushes the field's name beyond the page's first 60 characters.
const QByteArray kHead = "<html><head><title>mobile</title></head><body><form method=\"get\">\n";

QByteArray fieldPage(const QByteArray& code) {
    return kHead + "<input type=\"text\" name=\"find\" value=\"" + code +
           "\">\n</form></body></html>";
}

// Answers by the latitude asked for.
LocalReply serviceReply(const QByteArray& target) {
    // Matching the end of the target works because lat is the last parameter, written with six
    // decimals: 35.5 arrives as "lat=35.500000".
    if (target.endsWith("lat=35.658581"))
        return {fieldPage("49 425 346*24")};
    if (target.endsWith("lat=0.000000"))
        return {kHead + "<p>該当する地点がありません</p>"};
    if (target.endsWith("lat=35.714765"))
        return {"<input name=\"find\" value=\"11 111 111*11\">" + kHead};
    // Here the field comes before kHead, so its name lies within the first 60 characters, unlike
    // in fieldPage.
    if (target.endsWith("lat=35.500000"))
        return {fieldPage("too late"), 200, std::chrono::seconds(5)};
    // The last value sets `drop`: the connection is closed without an answer.
    if (target.endsWith("lat=36.000000"))
        return {{}, 200, {}, true};
    if (target.endsWith("lat=35.689500"))
        return {fieldPage("12 345 678*90")};
    return {"unexpected", 404};
}

// Holds the lookup by reference, so the lookup must outlive the returned function.
MapcodeFetch fetchWith(MapcodeLookup& lookup) {
    return [&lookup](double lat, double lon) { return lookup.lookUp(lat, lon); };
}

// A file that cannot be opened gives "<missing>", so it cannot pass for an empty one where a test
// expects no bytes.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Both limits are well below the 5 s delay of the late reply, so that look-up fails rather than
// waits.
const HttpTimeouts kShortTimeouts{std::chrono::milliseconds(2000), std::chrono::milliseconds(700)};

class MapcodeList : public ::testing::Test {
protected:
    // Qt's networking needs an application object, so it must exist before a test creates its
    // QtHttpClient.
    static void SetUpTestSuite() { testing::EnsureCoreApplication(); }
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("mapcode.txt")); }
};

// Mixes good answers with a blank row, a late reply and a dropped connection. Failed look-ups must
// neither stop the list nor make the result an error; the blank row is asked for as 0.000000 as
// well.
TEST_F(MapcodeList, LooksUpEveryPointAndWritesFourLinesEach) {
    LocalHttpServer server(serviceReply);
    QtHttpClient http(kShortTimeouts);
    MapcodeLookup lookup(http, QString::fromLatin1(server.hostAndPort()));
    const std::vector<MapcodeListPoint> points = {
        {QStringLiteral("東京タワー"), 35.658581, 139.745433},
        {QString(), 0, 0}, // a blank row
        {QStringLiteral("浅草寺"), 35.714765, 139.796655},
        {QStringLiteral("遅い応答"), 35.5, 139.5},
        {QStringLiteral("切断"), 36.0, 140.0},
        {QStringLiteral("都庁"), 35.6895, 139.6917},
    };
    std::vector<std::pair<int, int>> progress;

    const Status result = WriteMapcodeList(path(), points, fetchWith(lookup),
                                           [&](int k, int n) { progress.emplace_back(k, n); });

    ASSERT_TRUE(result.ok()) << result.errorText().toStdString();
    EXPECT_EQ(readFile(path()),
              readFile(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/maplinks/mapcode_expected.txt")));
    const std::vector<QByteArray> expectedTargets = {
        kPagePath + "?lon=139.745433&lat=35.658581", kPagePath + "?lon=0.000000&lat=0.000000",
        kPagePath + "?lon=139.796655&lat=35.714765", kPagePath + "?lon=139.500000&lat=35.500000",
        kPagePath + "?lon=140.000000&lat=36.000000", kPagePath + "?lon=139.691700&lat=35.689500",
    };
    // Each point asked once, in order; the request whose connection was
    // dropped unanswered may be sent once more on a new connection, as HTTP
    // allows for a GET.
    const QByteArray dropped = kPagePath + "?lon=140.000000&lat=36.000000";
    std::vector<QByteArray> asked = server.targets();
    // Counted before std::unique removes repeats. That call merges only neighbouring equals, so a
    // request repeated out of order would still fail the comparison.
    const auto repeats = std::count(asked.begin(), asked.end(), dropped);
    EXPECT_GE(repeats, 1);
    EXPECT_LE(repeats, 2);
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, expectedTargets);
    // Progress counts from 1 and is reported for failed points too.
    EXPECT_EQ(progress,
              (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}));
    for (const QByteArray& head : server.requestHeads())
        EXPECT_TRUE(head.startsWith("GET ")) << head.toStdString();
}

TEST_F(MapcodeList, ReusesTheConnectionAcrossPoints) {
    LocalHttpServer server(serviceReply);
    QtHttpClient http(kShortTimeouts);
    MapcodeLookup lookup(http, QString::fromLatin1(server.hostAndPort()));
    // Four identical points must still give four requests, which shows that they share one
    // connection and not one answer.
    const std::vector<MapcodeListPoint> points(4, {QStringLiteral("塔"), 35.658581, 139.745433});

    ASSERT_TRUE(WriteMapcodeList(path(), points, fetchWith(lookup)).ok());

    EXPECT_EQ(server.targets().size(), 4u);
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(MapcodeList, EmptyPageSendsNothingAndWritesAnEmptyFile) {
    LocalHttpServer server(serviceReply);
    QtHttpClient http(kShortTimeouts);
    MapcodeLookup lookup(http, QString::fromLatin1(server.hostAndPort()));
    // An earlier list is put in place first, so the test shows that its content is removed and the
    // file itself stays.
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old list\r\n");
    old.close();

    ASSERT_TRUE(WriteMapcodeList(path(), {}, fetchWith(lookup)).ok());

    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(readFile(path()), QByteArray());
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(MapcodeList, NoServiceAtAllGivesErrForEveryPoint) {
    int deadPort = 0;
    {
        // Borrows a free port and releases it at the end of the block, leaving a port where
        // nothing listens.
        LocalHttpServer gone([](const QByteArray&) { return LocalReply{}; });
        deadPort = gone.port();
    }
    QtHttpClient http(kShortTimeouts);
    MapcodeLookup lookup(http, QStringLiteral("127.0.0.1:%1").arg(deadPort));

    ASSERT_TRUE(
        WriteMapcodeList(path(), {{QStringLiteral("A"), 35.5, 139.5}}, fetchWith(lookup)).ok());

    // The expected bytes are Shift_JIS. The literal is split after \x8b because a hex escape takes
    // in every hex digit that follows, so the "30" of the minutes would otherwise become part of
    // it. The last line is 35.5 degrees as 35 degrees, 30 minutes and 0.0 seconds.
    const QByteArray expected = "A\r\n\t\x83\x7d\x83\x62\x83\x76\x83\x52\x81\x5b\x83\x68\tERR\r\n"
                                "\t10\x90\x69\x95\x5c\x8e\xa6\t35.500000 139.500000\r\n"
                                "\t\x82\x55\x90\x69\x95\x5c\x8e\xa6\t35\x81\x8b"
                                "30'0.0\"   139\x81\x8b"
                                "30'0.0\"\r\n";
    EXPECT_EQ(readFile(path()), expected);
}

TEST_F(MapcodeList, UnwritableFileIsReportedBeforeAnythingIsSent) {
    LocalHttpServer server(serviceReply);
    QtHttpClient http(kShortTimeouts);
    MapcodeLookup lookup(http, QString::fromLatin1(server.hostAndPort()));
    // The parent folder does not exist, so opening the file must fail. The server seeing no
    // request shows that this is found out before the first look-up.
    const QString inMissingFolder = folder.filePath(QStringLiteral("missing/mapcode.txt"));

    const Status result =
        WriteMapcodeList(inMissingFolder, {{QStringLiteral("A"), 35.5, 139.5}}, fetchWith(lookup));

    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.errorText().contains(QStringLiteral("mapcode.txt")));
    EXPECT_TRUE(server.targets().empty());
}

} // namespace
} // namespace pinwright

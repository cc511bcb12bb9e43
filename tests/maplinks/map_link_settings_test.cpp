// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "maplinks/map_link_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Checks loading maplinks.ini from a folder through real files in temporary folders. The first
// load in an empty folder returns the defaults and writes them out with CR LF line ends, and a
// second load must read that file back to equal settings. The other test writes its own file
// first, to show how single lines are judged.
TEST(MapLinkSettings, MissingFileIsCreatedWithTheDefaults) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("maplinks.ini"));

    EXPECT_EQ(LoadMapLinkSettings(folder.path()), MapLinkSettings{});

    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("GooMapDomain=map.goo.ne.jp\r\n"));
    EXPECT_TRUE(bytes.contains("MapcodeHost=www.mapion.co.jp\r\n"));
    EXPECT_EQ(LoadMapLinkSettings(folder.path()), MapLinkSettings{}) << "reads back the same";
}

// Blanks around key and value are dropped, and comments, unknown keys and lines without "=" do no
// harm. An empty domain is kept as a value, whereas a total timeout of 0 gives way to the default.
TEST(MapLinkSettings, ReadsTheUsersValuesAndKeepsDefaultsForTheRest) {
    QTemporaryDir folder;
    const QStringList lines = {
        QStringLiteral("# コメント"),
        QStringLiteral(" MapcodeHost = 127.0.0.1:8080 "),
        QStringLiteral("GooMapDomain="),
        QStringLiteral("ConnectTimeoutSeconds=3"),
        QStringLiteral("TotalTimeoutSeconds=0"),
        QStringLiteral("Unknown=1"),
        QStringLiteral("no equals sign"),
    };
    ASSERT_TRUE(
        WriteShiftJisLines(folder.filePath(QStringLiteral("maplinks.ini")), lines, LineEnd::CrLf)
            .ok());

    const MapLinkSettings settings = LoadMapLinkSettings(folder.path());

    EXPECT_EQ(settings.mapcodeHost, "127.0.0.1:8080");
    EXPECT_EQ(settings.gooMapDomain, QString()) << "an empty domain switches the marker off";
    EXPECT_EQ(settings.connectTimeoutSeconds, 3);
    EXPECT_EQ(settings.totalTimeoutSeconds, MapLinkSettings{}.totalTimeoutSeconds);
}

} // namespace
} // namespace pinwright

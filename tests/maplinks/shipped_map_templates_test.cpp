// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "maplinks/map_templates.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace pinwright;

// The template file that comes with the program: every service is a web
// address that takes the point in its datum.
TEST(ShippedMapTemplates, EveryServiceBuildsAValidAddressOfThePoint) {
    // The source directory is a string literal joined to the path at compile time, so the test
    // does not depend on the working directory.
    const Result<QStringList> read =
        ReadShiftJisLines(PINWRIGHT_SOURCE_DIR "/data/Mapdata03.txt", LineRule::CrLfOrLf);
    ASSERT_TRUE(read.ok());
    const std::vector<MapEntry> entries = ParseMapEntries(read.value());
    // A line the parser skips makes the counts differ, so a broken or blank line in the data file
    // fails here.
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(read->size())) << "every line is an entry";
    const QStringList names = MapListNames(entries);
    EXPECT_GE(names.size(), 4);
    EXPECT_TRUE(names.contains("地理院地図"));
    EXPECT_TRUE(names.contains("OpenStreetMap"));

    for (int i = 0; i < names.size(); ++i) {
        const MapEntry& entry = *MapEntryAt(entries, i);
        EXPECT_TRUE(entry.datum == "WGS" || entry.datum == "JP") << entry.name.toStdString();
        const QString address = MapUrl(35.681236, 139.767125, entry);
        // Strict mode rejects malformed characters that Qt's default tolerant mode would quietly
        // repair.
        const QUrl url(address, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << address.toStdString();
        EXPECT_EQ(url.scheme(), "https") << address.toStdString();
        EXPECT_FALSE(address.contains(u'<'))
            << "every placeholder filled: " << address.toStdString();
        // Only for WGS must the digits of the input appear unchanged; a JP entry takes the point
        // in another datum, where the numbers differ.
        if (entry.datum == "WGS") {
            EXPECT_TRUE(address.contains("35.681236")) << address.toStdString();
            EXPECT_TRUE(address.contains("139.767125")) << address.toStdString();
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "coords/arc_units.h"
#include "coords/datum.h"
#include "maplinks/map_templates.h"

#include <gtest/gtest.h>

using namespace pinwright;

// Checks the path from a line of the map list to a finished address: a line is split into an
// entry, entries are picked by their position in the visible list, and the entry's template is
// filled with a point. Coordinates go in as WGS 84 and are shifted first when the entry's datum
// asks for it.
TEST(MapTemplates, OnlyTheFirstFourCommasSeparateFields) {
    const auto entry = ParseMapEntry("Google,WGS,a b,c,https://maps.example/?q=<i>,<k>&z=17");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "Google");
    EXPECT_EQ(entry->datum, "WGS");
    EXPECT_EQ(entry->field3, "a b");
    EXPECT_EQ(entry->field4, "c");
    EXPECT_EQ(entry->urlTemplate, "https://maps.example/?q=<i>,<k>&z=17");
    EXPECT_FALSE(entry->isComment());

    EXPECT_FALSE(ParseMapEntry("a,b,c"));
    EXPECT_FALSE(ParseMapEntry(""));
    const auto empty = ParseMapEntry(",,,,");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->urlTemplate, "");
}

// "no entry" has too few commas, so five of six lines remain. Positions count only entries without
// "#": B is at index 3 of the vector but at list position 1. Positions outside the list give
// nullptr.
TEST(MapTemplates, ListPositionsSkipCommentsInFileOrder) {
    const auto entries = ParseMapEntries(
        {"#head,,,,", "A,WGS,,,a", "#mid,WGS,,,m", "no entry", "B,JP,,,b", "#tail,,,,"});
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(MapListNames(entries), (QStringList{"A", "B"}));
    ASSERT_TRUE(MapEntryAt(entries, 1));
    EXPECT_EQ(MapEntryAt(entries, 1)->urlTemplate, "b");
    EXPECT_EQ(MapEntryAt(entries, 2), nullptr);
    EXPECT_EQ(MapEntryAt(entries, -1), nullptr);
}

// Latitude 35.658581 times 3600000 is 128370891.6, and <iMSEC> cuts the fraction off, while <iSEC>
// keeps it as 128370.891600. <k+4> adds 0.00004 degrees: 139.745433 becomes 139.745473.
TEST(MapTemplates, EveryPlaceholderIsFilledInItsForm) {
    struct Case {
        const char* placeholder;
        const char* text;
    };
    // Latitude 35.658581, longitude 139.745433 on WGS 84.
    const Case cases[] = {
        {"<i>", "35.658581"},        {"<k>", "139.745433"},     {"<k+4>", "139.745473"},
        {"<i.4>", "35.6586"},        {"<k.4>", "139.7454"},     {"<i6>", "35/39/30.9"},
        {"<k6>", "139/44/43.6"},     {"<i6.>", "35°39'30.9\""}, {"<k6.>", "139°44'43.6\""},
        {"<iMSEC>", "128370891"},    {"<kMSEC>", "503083558"},  {"<iSEC>", "128370.891600"},
        {"<kSEC>", "503083.558800"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillMapTemplate(QString("[%1]").arg(c.placeholder), 35.658581, 139.745433),
                  QString("[%1]").arg(QString::fromUtf8(c.text)))
            << c.placeholder;
}

// Unknown names, a different case and a lone "<" are copied through unchanged.
TEST(MapTemplates, PlaceholdersAreCaseSensitiveRepeatableAndOtherBracketsStay) {
    EXPECT_EQ(FillMapTemplate("<I>/<i>/<i>/<x>/<iMsec>/<", 1.5, 2.25),
              "<I>/1.500000/1.500000/<x>/<iMsec>/<");
}

TEST(MapTemplates, TheTokyoDatumShiftComesBeforeAnyPlaceholderIsFilled) {
    const MapEntry entry{"JP site", "JP", "", "", "<i>|<iMSEC>|<k>"};
    double lat = 35.658581;
    double lon = 139.745433;
    // Changes lat and lon in place, giving the shifted values from which the expected address is
    // built.
    TransformDatum(lat, lon, "JP", "BtoM");
    // Without a real shift, the comparison below would also hold for a MapUrl that ignored the
    // datum.
    ASSERT_GT(std::abs(lat - 35.658581), 0.001) << "the shift is real";
    EXPECT_EQ(MapUrl(35.658581, 139.745433, entry), QString::number(lat, 'f', 6) + "|" +
                                                        DegToMsecText(lat) + "|" +
                                                        QString::number(lon, 'f', 6));

    const MapEntry wgs{"WGS site", "WGS", "", "", "<i>,<k>"};
    EXPECT_EQ(MapUrl(35.658581, 139.745433, wgs), "35.658581,139.745433");
}

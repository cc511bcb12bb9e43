// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "formats/registered_info.h"
#include "formats/registered_info_rows.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// A device record has no date, so the caller supplies the one that goes into the page line.
const QDateTime kReadAt{QDate(2008, 5, 1), QTime(13, 45, 0)};

// Cells come in the order name, latitude, longitude, symbol. The date and description stay empty,
// as no record field is made from them.
PointList pointsWith(std::initializer_list<std::array<const char*, 4>> rows) {
    PointList points;
    for (const auto& cells : rows) {
        Point point;
        point.name = QString::fromUtf8(cells[0]);
        point.latitude = QString::fromUtf8(cells[1]);
        point.longitude = QString::fromUtf8(cells[2]);
        point.scale = QStringLiteral("6259");
        point.symbol = QString::fromUtf8(cells[3]);
        points.push_back(point);
    }
    return points;
}

} // namespace

// An empty page still gives both markers. One point gives 2 + 536 + 2 = 540 bytes, so the end
// marker starts at offset 538.
TEST(RegisteredInfoRows, EmptyPageAndOnePointImages) {
    EXPECT_EQ(BuildRegisteredInfoImage(pointsWith({})), QByteArray::fromHex("15021502"));
    const QByteArray one = BuildRegisteredInfoImage(pointsWith({{"A", "35.0", "135.0", "3"}}));
    ASSERT_EQ(one.size(), 540);
    EXPECT_EQ(one.first(2), QByteArray::fromHex("1502"));
    EXPECT_EQ(one.sliced(538), QByteArray::fromHex("1502"));
}

// A page holds WGS84 and the device the Tokyo datum, so 35.0, 135.0 is stored as 34.996803,
// 135.002796. The way back is not an exact inverse and gives 35.000001. The tolerance of 5e-7 is
// half a unit of the sixth decimal, the last one a page line shows.
TEST(RegisteredInfoRows, WritesTheTokyoDatumAndReadsBackWithTheKnownDrift) {
    const auto records =
        DecodeRegisteredInfo(BuildRegisteredInfoImage(pointsWith({{"P", "35.0", "135.0", "3"}})));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].latitude, 34.996803, 5e-7);
    EXPECT_NEAR(records[0].longitude, 135.002796, 5e-7);
    EXPECT_EQ(PageLineOfRecord(records[0], FormatDateTime(kReadAt)),
              QStringLiteral("P,35.000001,135.000000,6259,2008/05/01 13:45:00,3,0"));
}

// Blank rows are not skipped, so the number of records equals the number of rows.
TEST(RegisteredInfoRows, EveryRowIsWrittenBlankOnesAsZero) {
    const auto records = DecodeRegisteredInfo(
        BuildRegisteredInfoImage(pointsWith({{"A", "35", "135", "1"}, {"", "", "", ""}})));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].symbol, 0);
    EXPECT_TRUE(records[1].name.isEmpty());
    // Empty coordinate cells count as 0 and are converted from there.
    const RegisteredRecord zero =
        RegisteredRecordFromRow({}, QStringLiteral("0"), QStringLiteral("0"), {});
    // Exact equality is right here, because both values come from the same conversion of 0 and no
    // rounding can separate them.
    EXPECT_EQ(records[1].latitude, zero.latitude);
    EXPECT_EQ(records[1].longitude, zero.longitude);
}

// The name must match as a whole: 我が自宅 merely contains a reserved word and stays. A name that
// already ends in (PC) is no longer reserved, so repeated exports don't append it twice.
TEST(RegisteredInfoRows, ReservedNamesGetPcAppended) {
    const struct {
        const char* cell;
        const char* stored;
    } cases[] = {{"自宅", "自宅(PC)"}, {"会社", "会社(PC)"},     {"自宅(PC)", "自宅(PC)"},
                 {"自宅 ", "自宅 "},   {"我が自宅", "我が自宅"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(RegisteredRecordFromRow(QString::fromUtf8(c.cell), {}, {}, {}).name,
                  QString::fromUtf8(c.stored))
            << c.cell;
    EXPECT_TRUE(IsReservedDeviceName(QStringLiteral("会社")));
    EXPECT_FALSE(IsReservedDeviceName(QStringLiteral("会社(PC)")));
}

// Reading stops at the first character that doesn't belong to a whole number, so 2.9 gives 2.
// Numbers outside 0 to 255 become 0 and don't wrap: cut to a byte, -1 would give 255 and 1000000
// would give 64.
TEST(RegisteredInfoRows, SymbolByteIsTheLeadingNumberOfTheCell) {
    const struct {
        const char* cell;
        int byte;
    } cases[] = {{"3", 3},     {"", 0},    {"6:なし", 6}, {" 5", 5},  {"2.9", 2},
                 {"255", 255}, {"256", 0}, {"-1", 0},     {"abc", 0}, {"1000000", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RegisteredRecordFromRow({}, {}, {}, QString::fromUtf8(c.cell)).symbol, c.byte)
            << c.cell;
}

// A comma would add a field and a line break would split the line, so both are replaced inside
// names. CR and LF each become one space, which is why two spaces stand before the C.
TEST(RegisteredInfoRows, StagingLinesStayInTheLineFormat) {
    EXPECT_EQ(PageNameOfDeviceName(QStringLiteral("A,B\r\nC")), QStringLiteral("A，B  C"));
    const QString line = PageLineOfRecord({5, QStringLiteral("x,y\nz"), 34.996803, 135.002796},
                                          FormatDateTime(kReadAt));
    // With the comma of "x,y" left in, this would be 8.
    EXPECT_EQ(line.split(u',').size(), 7);
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_TRUE(line.endsWith(QStringLiteral(",6259,2008/05/01 13:45:00,5,0")));
}

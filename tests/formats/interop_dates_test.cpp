// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/interop_dates.h"
#include "support/test_time_zone.h"

#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

class InteropDates : public ::testing::Test {
protected:
    void TearDown() override { UseZone("Asia/Tokyo"); }
    static bool UseZone(const char* zone) { return pinwright::testing::UseTimeZone(zone); }
    static QString Local(const char* text, ZonelessTime zoneless = ZonelessTime::Utc) {
        LocalTimeCache cache;
        const auto date = ReadTimestamp(QString::fromUtf8(text), zoneless, 2024, cache);
        return date ? date->toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QStringLiteral("-");
    }
};

TEST_F(InteropDates, TimestampsBecomeLocalTime) {
    ASSERT_TRUE(UseZone("Asia/Tokyo"));
    const struct {
        const char* text;
        ZonelessTime zoneless;
        const char* local;
    } cases[] = {
        {"2024-05-01T04:45:00Z", ZonelessTime::Utc, "2024/05/01 13:45:00"},
        {"2024-12-31T15:00:00Z", ZonelessTime::Utc, "2025/01/01 00:00:00"},
        {"2024-05-01T04:45:00.999Z", ZonelessTime::Utc, "2024/05/01 13:45:00"},
        {"2024-05-01T06:45:00+02:00", ZonelessTime::Utc, "2024/05/01 13:45:00"},
        {"2024-05-01T04:45:00", ZonelessTime::Utc, "2024/05/01 13:45:00"},
        {"2024-05-01T04:45:00", ZonelessTime::Local, "2024/05/01 04:45:00"},
        {" 2024/05/01 13:45:00 ", ZonelessTime::Utc, "2024/05/01 13:45:00"},
        {"5/1 13:45", ZonelessTime::Local, "2024/05/01 13:45:00"},
        {"2024-02-30T00:00:00Z", ZonelessTime::Utc, "-"},
        {"yesterday", ZonelessTime::Utc, "-"},
        {"", ZonelessTime::Utc, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Local(c.text, c.zoneless), QString::fromUtf8(c.local)) << c.text;
}

TEST_F(InteropDates, SummerTimeChangesAreFollowedAcrossTheCache) {
    if (!UseZone("Europe/Berlin"))
        GTEST_SKIP() << "this system's C runtime does not follow Europe/Berlin's summer time by TZ";
    LocalTimeCache cache;
    const struct {
        const char* utc;
        const char* local;
    } cases[] = {
        {"2024-03-31T00:59:59Z", "2024/03/31 01:59:59"},
        {"2024-03-31T01:00:00Z", "2024/03/31 03:00:00"},
        {"2024-03-31T00:45:00Z", "2024/03/31 01:45:00"},
        {"2024-10-27T00:59:59Z", "2024/10/27 02:59:59"},
        {"2024-10-27T01:00:00Z", "2024/10/27 02:00:00"},
        {"1969-12-31T23:59:59Z", "1970/01/01 00:59:59"},
    };
    for (const auto& c : cases) {
        const auto date = ReadTimestamp(QString::fromUtf8(c.utc), ZonelessTime::Utc, 2024, cache);
        ASSERT_TRUE(date) << c.utc;
        EXPECT_EQ(date->toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), QString::fromUtf8(c.local))
            << c.utc;
    }
}

TEST_F(InteropDates, PageDatesBecomeUtcTimestamps) {
    ASSERT_TRUE(UseZone("Asia/Tokyo"));
    EXPECT_EQ(UtcTimestampOfPageDate(QStringLiteral("2024/05/01 13:45:00")),
              "2024-05-01T04:45:00Z");
    EXPECT_EQ(UtcTimestampOfPageDate(QStringLiteral("2025/01/01 08:59:59")),
              "2024-12-31T23:59:59Z");
    EXPECT_EQ(UtcTimestampOfPageDate(QStringLiteral("")), "");
    EXPECT_EQ(UtcTimestampOfPageDate(QStringLiteral("2024/13/01 00:00:00")), "");
    if (!UseZone("Europe/Berlin"))
        GTEST_SKIP() << "this system's C runtime does not follow Europe/Berlin's summer time by TZ";
    EXPECT_EQ(UtcTimestampOfPageDate(QStringLiteral("2024/07/01 12:00:00")),
              "2024-07-01T10:00:00Z");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/date_text.h"
#include "base/number_format.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

constexpr int kYear = 2010;

QString Read(const QString& text) {
    const auto dateTime = ReadDateTimeText(text, kYear);
    return dateTime ? FormatDateTime(*dateTime) : QStringLiteral("<none>");
}

} // namespace

TEST(DateTextTest, DatesTimesAndBothReadInThePattern) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"2008/5/1", "2008/05/01 00:00:00"},
        {"2008/05/01 13:45:00", "2008/05/01 13:45:00"},
        {"  2008-5-1   7:05 ", "2008/05/01 07:05:00"},
        {"2008.12.31 23:59:59", "2008/12/31 23:59:59"},
        {"2008年5月1日", "2008/05/01 00:00:00"},
        {"2008年5月1日 9時30分", "2008/05/01 09:30:00"},
        {"08/5/1", "2008/05/01 00:00:00"},
        {"29/1/1", "2029/01/01 00:00:00"},
        {"30/1/1", "1930/01/01 00:00:00"},
        {"5/1", "2010/05/01 00:00:00"},
        {"5月1日", "2010/05/01 00:00:00"},
        {"2008/2/29", "2008/02/29 00:00:00"},
        {"13:45", "1899/12/30 13:45:00"},
        {"0:00:01", "1899/12/30 00:00:01"},
        {"13時45分10秒", "1899/12/30 13:45:10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(DateTextTest, OtherTextDoesNotRead) {
    const char* const cases[] = {
        "",
        "   ",
        "2008",
        "35.5",
        "35°40'52.4\"",
        "abc",
        "2007/2/29",
        "2008/13/1",
        "2008/4/31",
        "24:00",
        "12:60",
        "2008/5-1",
        "2008/5/1x",
        "5.1",
        "2008/5/1 13",
        "2008/5/1 13:45 x",
        "１２:００",
    };
    for (const char* text : cases)
        EXPECT_EQ(Read(QString::fromUtf8(text)), "<none>") << text;
}

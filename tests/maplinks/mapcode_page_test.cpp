// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/mapcode_page.h"

#include <gtest/gtest.h>
#include <optional>

namespace pinwright {
namespace {

// Filler that pushes the field's name beyond the first 60 characters.
const QString kHead =
    QStringLiteral("<html><head><title>携帯に送る</title></head><body><form>") + QString(40, u' ');

// Cases differ in two kinds of empty result: value="" gives an engaged optional holding an empty
// string, while a missing field, a missing value= or an unclosed quote gives nullopt. With kHead
// in front, the field's name starts well past index 60; the bare input tag has it at index 7 and
// so yields nothing.
TEST(MapcodeFromPage, CutsTheFindFieldsValue) {
    struct Case {
        // Printed when a case fails. EXPECT_EQ does not stop the loop, so one run reports every
        // failing case.
        const char* what;
        QString page;
        std::optional<QString> code;
    } cases[] = {
        {"value after the name", kHead + R"(<input type="text" name="find" value="49 425 346*24">)",
         QStringLiteral("49 425 346*24")},
        {"value before the name",
         kHead + R"(<input type="hidden" value="739 521 445*11" name="find">)",
         QStringLiteral("739 521 445*11")},
        {"punctuation kept", kHead + R"(<input name="find" value=" 1-2, 3 ">)",
         QStringLiteral(" 1-2, 3 ")},
        {"the first value= within 60 characters before the name, whoever's",
         kHead + R"(<input name="x" value="other"><input name="find" value="mine">)",
         QStringLiteral("other")},
        {"empty value", kHead + R"(<input name="find" value="">)", QString()},
        {"no find field", kHead + R"(<input name="found" value="1">)", std::nullopt},
        {"name within the first 60 characters", R"(<input name="find" value="12 345 678*90">)",
         std::nullopt},
        {"no value= after the search start", kHead + R"(<input name="find">)", std::nullopt},
        {"no closing quote", kHead + R"(<input name="find" value="49 425)", std::nullopt},
        {"empty page", QString(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutMapcodeFromPage(c.page), c.code) << c.what;
}

TEST(MapcodeFromPage, SearchStartsExactlySixtyCharactersBeforeTheName) {
    const QString name = QStringLiteral(R"(name="find" value="late")");
    // "value="x"" ends 60 characters before the name: out of reach.
    const QString early = QStringLiteral(R"(value="x")");
    // early is 9 characters long, so 52 dots put the name at index 61 and the search starts at
    // index 1, just past the v of the first value=. The next call has 51 dots: the name is at
    // index 60, the search starts at 0 and x is cut.
    EXPECT_EQ(CutMapcodeFromPage(early + QString(60 - early.size() + 1, u'.') + name), "late");
    // Starting exactly 60 characters before the name, it is found.
    EXPECT_EQ(CutMapcodeFromPage(early + QString(60 - early.size(), u'.') + name), "x");
}

} // namespace
} // namespace pinwright

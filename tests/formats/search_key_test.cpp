// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/search_key.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Two spellings in UTF-8 and whether a search should treat them as equal.
struct KeyCase {
    const char* a;
    const char* b;
    bool same;
};

} // namespace

TEST(SearchKey, WidthKanaAndCaseDoNotMatterButLettersDo) {
    const KeyCase cases[] = {
        {"ｶﾀｶﾅ", "カタカナ", true},
        {"かたかな", "カタカナ", true},
        {"ｶﾞｿﾘﾝｽﾀﾝﾄﾞ", "がそりんすたんど", true}, // voiced marks join their kana
        {"ﾊﾟｰｷﾝｸﾞ", "パーキング", true},
        {"ＡＢＣ１２３", "abc123", true},
        {"Tokyo", "TOKYO", true},
        {"ｔｏｋｙｏ　ﾀﾜｰ", "Tokyo タワー", true}, // ideographic space too
        {"いすゞ", "イスヾ", true},                // iteration mark
        {"カタカナ", "カタカタ", false},
        {"ば", "は", false}, // the voiced mark is part of the letter
        {"東京", "東京都", false},
        {"ゔ", "ヴ", true},
    };
    // Only the keys are compared with each other, so these cases don't fix what a key looks like.
    // The next test does that.
    for (const KeyCase& c : cases)
        EXPECT_EQ(SearchKey(QString::fromUtf8(c.a)) == SearchKey(QString::fromUtf8(c.b)), c.same)
            << c.a << " / " << c.b;
}

TEST(SearchKey, KeysAreKatakanaAndHalfWidthLatin) {
    // Half-width ｴｷ and hiragana まえ both become full-width katakana, while the full-width Ｂ
    // becomes a half-width small b. The space stays.
    EXPECT_EQ(SearchKey(QStringLiteral("ｴｷ まえＢ")), QStringLiteral("エキ マエb"));
    EXPECT_EQ(SearchKey(QString()), QString());
}

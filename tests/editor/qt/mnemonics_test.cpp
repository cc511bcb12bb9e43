// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/mnemonics.h"

#include <gtest/gtest.h>

using namespace pinwright;

// Runs captions through WithMnemonic and WithoutMnemonic by table. The first test goes both ways:
// a key is added after the first word, or ahead of a closing ellipsis or a colon, and taking it
// off again has to give the caption back. The second feeds WithoutMnemonic finished captions,
// including "&&" for a literal "&" and a line break that turns into a space.
TEST(MnemonicsTest, TheKeyGoesAfterTheFirstWordOrBeforeTheEllipsis) {
    struct Case {
        const char* caption;
        char letter;
        const char* shown;
    };
    const Case cases[] = {
        {"新規読込 ファイルから", 'n', "新規読込(&N) ファイルから"},
        {"重複を探す…", 'D', "重複を探す(&D)…"},
        {"バックアップから戻す...", 'B', "バックアップから戻す(&B)..."},
        {"他の形式で書き出し…", 'O', "他の形式で書き出し(&O)…"},
        {"コピー", 'C', "コピー(&C)"},
        {"元に戻す: 並べ替え", 'U', "元に戻す(&U): 並べ替え"},
        {"名称", '\0', "名称"},
        {"ヘルプ(&H)", 'X', "ヘルプ(&H)"},
        {"", 'A', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString shown =
            WithMnemonic(QString::fromUtf8(c.caption), QChar::fromLatin1(c.letter));
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        // Taking out "(&H)" matters for one row: "ヘルプ(&H)" keeps its H, the offered X is ignored,
        // and stripping leaves "ヘルプ".
        EXPECT_EQ(WithoutMnemonic(shown),
                  QString::fromUtf8(c.caption).remove(QStringLiteral("(&H)")));
    }
}

TEST(MnemonicsTest, TheSpokenCaptionHasNoKeyAndNoMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"地図(&M)", "地図"},
        {"&Open", "Open"},
        {"A && B", "A & B"},
        {"ナビに出力\n（SDカード作成）", "ナビに出力 （SDカード作成）"},
        {"新規読込(&N) ファイルから", "新規読込 ファイルから"},
    };
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(caption)), QString::fromUtf8(spoken))
            << caption;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "base/shift_jis_append.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(ShiftJisAppendTest, AppendsTheBytesOfEncodeShiftJisAndNotesWhatChanged) {
    struct Case {
        const char16_t* text;
        bool direct;
        bool lost;
        bool changed;
    };
    for (const Case& c : {
             Case{u"", true, false, false}, Case{u"C:\\ptmp,35.5", true, false, false},
             Case{u"東京駅\uFF61\u2460\u9AD9", true, false, false},
             Case{u"wave\u301Cdash", true, false, true}, // written as the full-width tilde
             Case{u"caf\u00E9", false, true, true}, Case{u"a\U0001F600b", false, true, true},
             Case{u"葛\U000E0100", false, true, true}, // selector dropped
             Case{u"\u00A2", true, false, true},       // twin
         }) {
        const QString text = QString::fromUtf16(c.text);
        const EncodedText encoded = EncodeShiftJis(text);
        QByteArray bytes("x");
        ShiftJisNotes notes;
        AppendShiftJis(bytes, text, notes);
        EXPECT_EQ(bytes, "x" + encoded.bytes) << text.toStdString();
        EXPECT_EQ(notes.lostCharacters, c.lost) << text.toStdString();
        EXPECT_EQ(notes.changed, c.changed) << text.toStdString();
        EXPECT_EQ(EncodesWithoutLoss(text), !c.lost) << text.toStdString();

        QByteArray direct("x");
        ShiftJisNotes directNotes;
        EXPECT_EQ(AppendShiftJisDirect(direct, text, directNotes), c.direct) << text.toStdString();
        EXPECT_EQ(direct, c.direct ? bytes : QByteArray("x")) << text.toStdString();
    }
}

TEST(ShiftJisAppendTest, NotesGatherOverManyTexts) {
    QByteArray bytes;
    ShiftJisNotes notes;
    AppendShiftJis(bytes, u"caf\u00E9", notes);
    AppendShiftJis(bytes, u"東京", notes);
    EXPECT_TRUE(notes.lostCharacters);
    EXPECT_TRUE(notes.changed);
    EXPECT_EQ(bytes, EncodeShiftJis(QStringLiteral("caf\u00E9東京")).bytes);
}

} // namespace
} // namespace pinwright

#include "base/shift_jis.h"
#include "base/shift_jis_append.h"
#include "base/shift_jis_units.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Every UTF-16 unit alone: the unit table gives the converter's bytes.
TEST(ShiftJisUnitsTest, EachUnitAloneEncodesAsTheConverterDoes) {
    int direct = 0;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QString text(QChar{char16_t(u)});
        const EncodedText byTable = EncodeShiftJis(text);
        const EncodedText byConverter = EncodeShiftJisByConverter(text);
        ASSERT_EQ(byTable.bytes, byConverter.bytes) << std::hex << unsigned(u);
        ASSERT_EQ(byTable.lostCharacters, byConverter.lostCharacters) << std::hex << unsigned(u);
        const ShiftJisUnit unit = ShiftJisUnitOf(char16_t(u));
        if (!unit.direct())
            continue;
        ++direct;
        EXPECT_EQ(unit.readsBack(), DecodeShiftJis(byConverter.bytes) == text)
            << std::hex << unsigned(u);
    }
    // Code page 932 has some 7,900 characters; none of them is left out.
    EXPECT_GT(direct, 7800);
    EXPECT_FALSE(ShiftJisUnitOf(0xD800).direct());
    EXPECT_FALSE(ShiftJisUnitOf(0x00E9).direct());
    EXPECT_FALSE(ShiftJisUnitOf(0x200B).direct()); // invisible: "?"
    EXPECT_TRUE(ShiftJisUnitOf(0x301C).direct());  // the wave dash, as its twin
    EXPECT_FALSE(ShiftJisUnitOf(0x301C).readsBack());
}

// The units that have a form of their own, all in one text and in an order
// that puts single bytes between pairs: the bytes of the converter for the
// whole text, and they read back unit for unit.
TEST(ShiftJisUnitsTest, DirectUnitsTogetherEncodeAsTheConverterDoes) {
    QString text;
    QString expectedReadBack;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        if (!ShiftJisUnitOf(char16_t(u)).direct())
            continue;
        text += QChar{char16_t(u)};
        text += QChar{char16_t(u % 0x5F + 0x20)};
    }
    const EncodedText byConverter = EncodeShiftJisByConverter(text);
    EXPECT_FALSE(byConverter.lostCharacters);
    EXPECT_EQ(EncodeShiftJis(text).bytes, byConverter.bytes);
    QByteArray appended("head");
    ShiftJisNotes notes;
    ASSERT_TRUE(AppendShiftJisDirect(appended, text, notes));
    EXPECT_EQ(appended, "head" + byConverter.bytes);
    EXPECT_FALSE(notes.lostCharacters);
    // Twins are among them: the text reads back otherwise.
    EXPECT_TRUE(notes.changed);
    EXPECT_NE(DecodeShiftJis(byConverter.bytes), text);
    EXPECT_EQ(DecodeShiftJis(byConverter.bytes).size(), text.size());
}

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

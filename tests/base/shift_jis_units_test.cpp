// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "base/shift_jis_append.h"
#include "base/shift_jis_units.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <random>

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

bool IsLead(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

QString DecodedDirectly(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    const qsizetype units = DecodeShiftJisDirect(bytes, reinterpret_cast<char16_t*>(text.data()));
    if (units < 0)
        return QStringLiteral("(needs the converter)");
    text.truncate(units);
    return text;
}

// Every single byte and every pair of a lead and a trail byte, each between
// ASCII letters: the table reads what the converter reads, or leaves it to it.
TEST(ShiftJisUnitsTest, EveryByteAndPairDecodesAsTheConverterDoes) {
    int plainPairs = 0;
    for (int lead = 0; lead <= 0xFF; ++lead)
        for (int trail = 0; trail <= 0xFF; ++trail) {
            QByteArray bytes("a");
            bytes += static_cast<char>(lead);
            if (lead >= 0x81)
                bytes += static_cast<char>(trail);
            else if (trail > 0)
                continue;
            bytes += 'z';
            const QString byConverter = DecodeShiftJisByConverter(bytes);
            ASSERT_EQ(DecodeShiftJis(bytes), byConverter) << bytes.toHex().toStdString();
            const QString direct = DecodedDirectly(bytes);
            if (direct == QStringLiteral("(needs the converter)"))
                continue;
            if (IsLead(lead))
                ++plainPairs;
            ASSERT_EQ(direct, byConverter) << bytes.toHex().toStdString();
        }
    // The code page's pairs: some 7,000 characters and more.
    EXPECT_GT(plainPairs, 7000);
    EXPECT_EQ(DecodedDirectly(QByteArray("\x82", 1)), QStringLiteral("(needs the converter)"));
}

// Random bytes, most of them Shift-JIS of plain characters, some not: the
// same text as the converter's.
TEST(ShiftJisUnitsTest, RandomBytesDecodeAsTheConverterDoes) {
    std::mt19937 random(20261217);
    const QByteArray plain = EncodeShiftJis(QStringLiteral("東京タワー,35.658581,ｶﾀｶﾅ①\n")).bytes;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        for (int piece = 0; piece < 8; ++piece) {
            if (random() % 4 == 0)
                bytes += static_cast<char>(random() % 256);
            else
                bytes += plain.mid(random() % plain.size());
        }
        ASSERT_EQ(DecodeShiftJis(bytes), DecodeShiftJisByConverter(bytes))
            << bytes.toHex().toStdString();
    }
}

} // namespace
} // namespace pinwright

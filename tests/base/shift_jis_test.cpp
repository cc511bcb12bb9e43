// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

QByteArray Bytes(std::initializer_list<unsigned char> values) {
    QByteArray bytes;
    for (unsigned char b : values)
        bytes += static_cast<char>(b);
    return bytes;
}

TEST(ShiftJisTest, EncodesAsWindowsDoes) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    for (const Case& c : {
             Case{u"C:\\ptmp", "C:\\ptmp"},  // 0x5C is the backslash
             Case{u"\uFF61", Bytes({0xA1})}, // half-width "｡"
             Case{u"東京駅", Bytes({0x93, 0x8C, 0x8B, 0x9E, 0x89, 0x77})},
             Case{u"\u9AD9", Bytes({0xFB, 0xFC})},                   // IBM extension, ends in 0xFC
             Case{u"\u9AD9\u9AD9", Bytes({0xFB, 0xFC, 0xFB, 0xFC})}, // 0xFC 0xFC across two chars
             Case{u"\u2460", Bytes({0x87, 0x40})},                   // NEC special "①"
         }) {
        const EncodedText encoded = EncodeShiftJis(QString::fromUtf16(c.text));
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_FALSE(encoded.lostCharacters);
    }
}

TEST(ShiftJisTest, MapsTheWellKnownTwins) {
    struct Case {
        char16_t from;
        char16_t twin;
    };
    for (const Case c :
         {Case{0x301C, 0xFF5E}, Case{0x2212, 0xFF0D}, Case{0x2016, 0x2225}, Case{0x00A2, 0xFFE0},
          Case{0x00A3, 0xFFE1}, Case{0x00AC, 0xFFE2}, Case{0x2014, 0x2015}}) {
        const EncodedText encoded = EncodeShiftJis(QString(QChar(c.from)));
        EXPECT_EQ(encoded.bytes, EncodeShiftJis(QString(QChar(c.twin))).bytes) << int(c.from);
        EXPECT_EQ(encoded.bytes.size(), 2);
        EXPECT_FALSE(encoded.lostCharacters) << int(c.from);
    }
    // The wave dash is 0x8160, which reads back as the full-width tilde.
    EXPECT_EQ(EncodeShiftJis(QString(QChar(0x301C))).bytes, Bytes({0x81, 0x60}));
}

TEST(ShiftJisTest, UnmappableCharactersBecomeQuestionMarks) {
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    for (const Case& c : {
             Case{u"caf\u00E9", "caf?"},
             Case{u"a\U0001F600b", "a?b"}, // one character, two UTF-16 units
             Case{u"\u00A5", "?"},
             Case{u"\u9AD9\u00E9", Bytes({0xFB, 0xFC, '?'})},
         }) {
        const EncodedText encoded = EncodeShiftJis(QString::fromUtf16(c.text));
        EXPECT_EQ(encoded.bytes, c.bytes);
        EXPECT_TRUE(encoded.lostCharacters);
        EXPECT_FALSE(encoded.bytes.contains(Bytes({0xFC, 0xFC})));
    }
    const EncodedText loneSurrogate = EncodeShiftJis(QString(QChar(0xD800)) + u'x');
    EXPECT_EQ(loneSurrogate.bytes, "?x");
    EXPECT_TRUE(loneSurrogate.lostCharacters);
}

TEST(ShiftJisTest, InvisibleCharactersBecomeQuestionMarksToo) {
    // Each of them was once left out without a word.
    std::vector<char32_t> invisible = {0x00AD, 0xFEFF};
    for (char32_t c = 0x200B; c <= 0x200F; ++c)
        invisible.push_back(c);
    for (char32_t c = 0x202A; c <= 0x202E; ++c)
        invisible.push_back(c);
    for (char32_t c = 0x2060; c <= 0x206F; ++c)
        invisible.push_back(c);
    for (char32_t c = 0xFFF0; c <= 0xFFF8; ++c)
        invisible.push_back(c);
    for (const char32_t c : invisible) {
        const EncodedText encoded = EncodeShiftJis(QString(QChar(char16_t(c))) + u'x');
        EXPECT_EQ(encoded.bytes, "?x") << std::hex << unsigned(c);
        EXPECT_TRUE(encoded.lostCharacters) << std::hex << unsigned(c);
    }
}

TEST(ShiftJisTest, VariationSelectorsAreDroppedWithTheirBaseKeptAndReported) {
    const QByteArray kuzu = EncodeShiftJis(QStringLiteral("葛")).bytes;
    ASSERT_EQ(kuzu.size(), 2);
    for (const char32_t selector :
         {char32_t(0xFE00), char32_t(0xFE0F), char32_t(0xE0100), char32_t(0xE01EF)}) {
        const char32_t text[] = {U'葛', selector, U'a'};
        const EncodedText encoded = EncodeShiftJis(QString::fromUcs4(text, 3));
        EXPECT_EQ(encoded.bytes, kuzu + "a") << std::hex << unsigned(selector);
        EXPECT_TRUE(encoded.lostCharacters);
    }
}

TEST(ShiftJisTest, WhatIsEncodedReadsBackCharacterForCharacter) {
    // Across mixed text, each character gives exactly one character back.
    const QString text = QString::fromUcs4(U"東京\u00ad駅\u301c\U0001F600\u200b葛\U000E0100 x");
    const EncodedText encoded = EncodeShiftJis(text);
    EXPECT_EQ(DecodeShiftJis(encoded.bytes), QString::fromUcs4(U"東京?駅\uff5e??葛 x"));
    EXPECT_TRUE(encoded.lostCharacters);
}

TEST(ShiftJisTest, LongTextsEncodeAsTheirPartsDo) {
    // Longer than one piece of the encoder, with surrogate pairs and lost
    // characters on both sides of every piece boundary.
    const QString line = QStringLiteral("東京タワー,35.658581,139.745433,6259,a\u301C😀\u00AD,0\n");
    QString text;
    QByteArray expected;
    for (int i = 0; i < 700; ++i) {
        text += line;
        text += QString(i % 5, u'x');
        expected += EncodeShiftJis(line).bytes + QByteArray(i % 5, 'x');
    }
    const EncodedText encoded = EncodeShiftJis(text);
    EXPECT_EQ(encoded.bytes, expected);
    EXPECT_TRUE(encoded.lostCharacters);
    // A pair cut by the piece boundary is still one character: one "?".
    const QString paired = QString(4095, u'あ') + QStringLiteral("😀") + u'あ';
    QByteArray pairedBytes;
    for (int i = 0; i < 4095; ++i)
        pairedBytes += "\x82\xA0";
    pairedBytes += "?\x82\xA0";
    EXPECT_EQ(EncodeShiftJis(paired).bytes, pairedBytes);
}

TEST(ShiftJisTest, DecodesBackslashAndHalfWidthKatakana) {
    EXPECT_EQ(DecodeShiftJis(Bytes({0x5C, 0xA1, 0xB1, 0x81, 0x60})), u"\\\uFF61\uFF71\uFF5E");
}

TEST(ShiftJisTest, SplitsLinesByRule) {
    struct Case {
        const char* text;
        LineRule rule;
        QStringList lines;
    };
    for (const Case& c : {
             Case{"", LineRule::LfOnly, {}},
             Case{"a\nb", LineRule::LfOnly, {"a", "b"}},
             Case{"a\nb\n", LineRule::LfOnly, {"a", "b"}},
             Case{"a\r\nb\r\n", LineRule::LfOnly, {"a\r", "b\r"}},
             Case{"a\r\nb\nc", LineRule::CrLfOrLf, {"a", "b", "c"}},
             Case{"a\rb\r\n", LineRule::CrLfOrLf, {"a\rb"}},
             Case{"\n\nx", LineRule::CrLfOrLf, {"", "", "x"}},
         }) {
        EXPECT_EQ(SplitLines(QString::fromUtf8(c.text), c.rule), c.lines) << c.text;
    }
}

class ShiftJisFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray contents(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(ShiftJisFileTest, WritesLinesWithTheChosenEnd) {
    const QStringList lines{u"東京駅,35.681236"_qs, u"｡"_qs};
    ASSERT_TRUE(WriteShiftJisLines(path("lf"), lines, LineEnd::Lf).ok());
    ASSERT_TRUE(WriteShiftJisLines(path("crlf"), lines, LineEnd::CrLf).ok());
    const QByteArray tokyo = Bytes({0x93, 0x8C, 0x8B, 0x9E, 0x89, 0x77}) + ",35.681236";
    EXPECT_EQ(contents("lf"), tokyo + "\n" + Bytes({0xA1}) + "\n");
    EXPECT_EQ(contents("crlf"), tokyo + "\r\n" + Bytes({0xA1}) + "\r\n");
}

TEST_F(ShiftJisFileTest, ReadsBackWhatItWrote) {
    const QStringList lines{"C:\\ptmp\\tmp0.tmp", u"名前～｡"_qs, ""};
    ASSERT_TRUE(WriteShiftJisLines(path("f"), lines, LineEnd::CrLf).ok());
    const Result<QStringList> read = ReadShiftJisLines(path("f"), LineRule::CrLfOrLf);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), lines);
}

TEST_F(ShiftJisFileTest, ReportsLostCharactersButStillWrites) {
    bool lostCharacters = false;
    const Status result = WriteShiftJisText(path("f"), u"caf\u00E9\n"_qs, &lostCharacters);
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(lostCharacters);
    EXPECT_EQ(contents("f"), "caf?\n");
}

TEST_F(ShiftJisFileTest, FailedWriteKeepsTheOldFileAndExplains) {
    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const Status blocked = WriteShiftJisText(path("taken"), "new");
    EXPECT_FALSE(blocked.ok());
    EXPECT_TRUE(blocked.errorText().contains(u"書き込めません"_qs))
        << blocked.errorText().toStdString();

    // A missing folder: nothing is created, the error names the file.
    const Status missing = WriteShiftJisText(path("nofolder/f.txt"), "new");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.errorText().contains("f.txt"));
    EXPECT_FALSE(QFile::exists(path("nofolder/f.txt")));
}

TEST_F(ShiftJisFileTest, MissingFileIsAReadError) {
    const Result<QStringList> read = ReadShiftJisLines(path("absent.txt"), LineRule::LfOnly);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.valueOr({}).isEmpty());
    EXPECT_TRUE(read.errorText().contains("absent.txt"));
}

} // namespace
} // namespace pinwright

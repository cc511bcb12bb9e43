// SPDX-License-Identifier: GPL-3.0-or-later
//
// The project's code page 932 table against ICU's "windows-932" converter,
// where Qt has ICU (Debian's Qt on Linux): every UTF-16 unit, every pair of
// bytes and random mixtures convert byte for byte alike.

#include "base/code_page_932.h"
#include "base/shift_jis.h"
#include "support/qt_printers.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace pinwright {
namespace {

constexpr const char* kIcuCodePage = "windows-932";

bool IcuAvailable() {
    return QStringDecoder(kIcuCodePage).isValid();
}

QString IcuDecode(const QByteArray& bytes) {
    QStringDecoder decoder(kIcuCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// ICU's bytes for a text, or nothing when ICU has no code page 932 form for
// some of it (an error, its substitute 0xFC 0xFC, or no bytes at all).
std::optional<QByteArray> IcuEncode(const QString& text) {
    QStringEncoder encoder(kIcuCodePage, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.isEmpty() || bytes.contains("\xFC\xFC"))
        return std::nullopt;
    return bytes;
}

QByteArray BytesOfCode(std::uint16_t code) {
    QByteArray bytes;
    if (code >= 0x100)
        bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    return bytes;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

class CodePage932IcuTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IcuAvailable())
            GTEST_SKIP() << "this Qt has no ICU converter for windows-932";
    }
};

// Each unit alone: the table's code is ICU's bytes, and EncodeShiftJis
// writes them without a loss; where ICU has none, the table has none either.
TEST_F(CodePage932IcuTest, EveryUnitEncodesAsIcuDoes) {
    int mapped = 0;
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const char16_t unit = static_cast<char16_t>(u);
        const std::uint16_t code = code_page_932::CodeOf(unit);
        if (QChar::isSurrogate(unit)) {
            ASSERT_EQ(code, code_page_932::kNoCode) << std::hex << unsigned(u);
            continue;
        }
        const QString text(QChar{unit});
        const std::optional<QByteArray> icu = IcuEncode(text);
        if (!icu) {
            ASSERT_EQ(code, code_page_932::kNoCode) << std::hex << unsigned(u);
            ASSERT_TRUE(EncodeShiftJis(text).lostCharacters ||
                        EncodeShiftJis(text).bytes.size() == 2) // a twin
                << std::hex << unsigned(u);
            continue;
        }
        ++mapped;
        ASSERT_NE(code, code_page_932::kNoCode) << std::hex << unsigned(u);
        ASSERT_EQ(BytesOfCode(code), *icu) << std::hex << unsigned(u);
        const EncodedText encoded = EncodeShiftJis(text);
        ASSERT_EQ(encoded.bytes, *icu) << std::hex << unsigned(u);
        ASSERT_FALSE(encoded.lostCharacters) << std::hex << unsigned(u);
    }
    // ASCII, the katakana and some 7,700 characters of two bytes.
    EXPECT_GT(mapped, 7900);
}

// Every two bytes between ASCII letters, lead byte or not: the same text as
// ICU's, unassigned pairs and a lead byte before a byte that is no trail
// byte (0x0A, 0x7F, 0xFD...) included.
TEST_F(CodePage932IcuTest, EveryBytePairDecodesAsIcuDoes) {
    for (int first = 0; first <= 0xFF; ++first)
        for (int second = 0; second <= 0xFF; ++second) {
            const QByteArray bytes =
                QByteArray("a") + static_cast<char>(first) + static_cast<char>(second) + 'z';
            ASSERT_EQ(DecodeShiftJis(bytes), IcuDecode(bytes)) << Hex(bytes).toStdString();
        }
}

// The well-known places where code page 932 differs from plain Shift-JIS,
// and ICU's control bytes, read by both.
TEST_F(CodePage932IcuTest, SpecialPlacesReadAsIcuReadsThem) {
    struct Case {
        const char* bytes;
        const char16_t* text;
    };
    for (const Case& c : {
             Case{"\x5C\x7E", u"\\~"},                  // backslash and tilde, not yen and overline
             Case{"\xA1\xDF", u"\uFF61\uFF9F"},         // single-byte katakana
             Case{"\x81\x60", u"\uFF5E"},               // the full-width tilde
             Case{"\x87\x40", u"\u2460"},               // NEC special "①"
             Case{"\xED\x40\xFA\x5C", u"\u7E8A\u7E8A"}, // NEC-selected IBM and IBM "纊"
             Case{"\x1A\x1C\x7F", u"\u001C\u007F\u001A"},
             Case{"\x85\x40", u"\uFFFD"},   // unassigned pair
             Case{"\x82\x0A", u"\u001A\n"}, // a lead byte before a line feed
         }) {
        const QByteArray bytes(c.bytes);
        EXPECT_EQ(IcuDecode(bytes + 'z'), QString::fromUtf16(c.text) + u'z') << c.bytes;
        EXPECT_EQ(DecodeShiftJis(bytes), QString::fromUtf16(c.text)) << c.bytes;
    }
}

// Texts of random characters that ICU can write, and random bytes ending
// in ASCII: both ways byte for byte and unit for unit alike.
TEST_F(CodePage932IcuTest, RandomTextsAndBytesConvertAsIcuDoes) {
    std::vector<char16_t> writable;
    for (char32_t u = 0; u <= 0xFFFF; ++u)
        if (code_page_932::CodeOf(static_cast<char16_t>(u)) != code_page_932::kNoCode)
            writable.push_back(static_cast<char16_t>(u));
    std::mt19937 random(9320932);
    for (int round = 0; round < 500; ++round) {
        QString text;
        for (int i = 0; i < 64; ++i)
            text += QChar(writable[random() % writable.size()]);
        const std::optional<QByteArray> icu = IcuEncode(text);
        ASSERT_TRUE(icu.has_value());
        const EncodedText encoded = EncodeShiftJis(text);
        ASSERT_EQ(encoded.bytes, *icu) << text.toStdString();
        EXPECT_EQ(DecodeShiftJis(encoded.bytes), IcuDecode(*icu));

        QByteArray bytes;
        for (int i = 0; i < 64; ++i)
            bytes += static_cast<char>(random() % 256);
        bytes += 'z';
        ASSERT_EQ(DecodeShiftJis(bytes), IcuDecode(bytes)) << Hex(bytes).toStdString();
    }
}

} // namespace
} // namespace pinwright

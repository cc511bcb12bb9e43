// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes the code page 932 table (src/base/code_page_932_table.cpp) from the
// "windows-932" converter of ICU, as Qt on Debian reaches it. Run through
// ../generate-code-page-932-table.sh; the output is committed, so that every
// build, on every platform, converts with the same table and needs no ICU.
//
// Checks on the way that ICU's reading of bytes follows the rules the
// decoder of the table implements; any surprise stops the run.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr const char* kCodePage = "windows-932";
constexpr char16_t kUnassignedPair = 0xFFFD;
constexpr char16_t kSubstitute = 0x001A;

bool IsLead(int b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrail(int b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

QString Decode(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

[[noreturn]] void Fail(const char* what, int code) {
    std::fprintf(stderr, "generate_table: %s (0x%X)\n", what, code);
    std::exit(1);
}

// The byte or pair of one UTF-16 unit, or -1 when ICU has none (an error,
// its substitute 0xFC 0xFC, or no bytes at all).
int CodeOf(char16_t unit) {
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QStringView(&unit, 1));
    if (encoder.hasError() || bytes.isEmpty() || bytes == "\xFC\xFC")
        return -1;
    if (bytes.size() == 1 && !IsLead(static_cast<unsigned char>(bytes[0])))
        return static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2 && IsLead(static_cast<unsigned char>(bytes[0])) &&
        IsTrail(static_cast<unsigned char>(bytes[1])))
        return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    Fail("a unit gives bytes that are not one character", unit);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_table OUTPUT.cpp\n");
        return 2;
    }
    if (!QStringDecoder(kCodePage).isValid())
        Fail("this Qt has no windows-932 converter (no ICU)", 0);

    // Single bytes, each between ASCII letters. ICU's code page reads the
    // control bytes 0x1A, 0x1C and 0x7F as U+001C, U+007F and U+001A (and
    // writes them back so); the table keeps that.
    std::vector<char16_t> singles(256, 0);
    for (int b = 0; b < 256; ++b) {
        if (IsLead(b))
            continue;
        const QString text = Decode(QByteArray("a") + char(b) + 'z');
        if (text.size() != 3 || text[0] != u'a' || text[2] != u'z')
            Fail("a single byte does not read as one character", b);
        singles[b] = text[1].unicode();
    }

    // Pairs: a trail byte gives a character or the mark of an unassigned
    // pair; any other byte after a lead reads as the substitute for the
    // lead alone and then as itself.
    std::vector<char16_t> pairs;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead))
            continue;
        for (int next = 0; next < 256; ++next) {
            const QByteArray bytes = QByteArray("a") + char(lead) + char(next) + 'z';
            const QString text = Decode(bytes);
            const int code = (lead << 8) | next;
            if (IsTrail(next)) {
                if (text.size() != 3 || text[0] != u'a' || text[2] != u'z' ||
                    text[1].isSurrogate() || text[1] == QChar(kSubstitute))
                    Fail("a pair does not read as one character", code);
                pairs.push_back(text[1].unicode());
            } else {
                const QString expected =
                    QString(QChar(u'a')) + QChar(kSubstitute) + QChar(singles[next]) + u'z';
                if (text != expected)
                    Fail("a lead before a byte that is no trail reads otherwise", code);
            }
        }
    }

    // Encoding: the first code that reads as a unit is its code, unless ICU
    // says otherwise; those others are listed.
    std::vector<int> firstCode(0x10000, -1);
    for (int b = 0; b < 256; ++b)
        if (!IsLead(b) && firstCode[singles[b]] < 0)
            firstCode[singles[b]] = b;
    std::size_t index = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead))
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            if (!IsTrail(trail))
                continue;
            const char16_t unit = pairs[index++];
            if (unit != kUnassignedPair && firstCode[unit] < 0)
                firstCode[unit] = (lead << 8) | trail;
        }
    }
    std::map<int, int> exceptions;
    for (int unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const int code = CodeOf(static_cast<char16_t>(unit));
        if (code != firstCode[unit])
            exceptions[unit] = code;
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        Fail("cannot write the output", 0);
    QTextStream out(&file);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "//\n"
           "// Code page 932 (Shift-JIS as Windows has it, with the NEC and IBM\n"
           "// extensions), written by scripts/generate-code-page-932-table.sh from\n"
           "// ICU's \"windows-932\" converter. Do not edit; run the script again.\n"
           "\n"
           "#include \"base/code_page_932_table.h\"\n"
           "\n"
           "namespace pinwright::code_page_932 {\n"
           "\n";
    const auto hex = [](int value) {
        return QStringLiteral("0x%1").arg(value, 4, 16, QChar(u'0'));
    };
    out << "const std::array<char16_t, 256> kSingleBytes = {\n";
    for (int b = 0; b < 256; ++b)
        out << (b % 8 == 0 ? "    " : " ") << hex(singles[b]) << "," << (b % 8 == 7 ? "\n" : "");
    out << "};\n\n";
    out << "const std::array<char16_t, kLeadCount * kTrailCount> kPairs = {\n";
    for (std::size_t i = 0; i < pairs.size(); ++i)
        out << (i % 8 == 0 ? "    " : " ") << hex(pairs[i]) << "," << (i % 8 == 7 ? "\n" : "");
    out << (pairs.size() % 8 != 0 ? "\n" : "") << "};\n\n";
    out << "const EncodingException kEncodingExceptions[] = {\n";
    for (const auto& [unit, code] : exceptions)
        out << "    {" << hex(unit) << ", " << (code < 0 ? QStringLiteral("kNoCode") : hex(code))
            << "},\n";
    out << "};\n\nconst std::size_t kEncodingExceptionCount = " << exceptions.size() << ";\n\n"
        << "} // namespace pinwright::code_page_932\n";
    return 0;
}

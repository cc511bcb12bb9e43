// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/poi_template.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {
// Gives the parser its input the way it takes it: one string for each line, without line ends.
QStringList lines(std::initializer_list<const char*> texts) {
    QStringList result;
    for (const char* text : texts)
        result << QString::fromUtf8(text);
    return result;
}
} // namespace

// The third "#" closes the footer, so "after" and the separator that follows it belong to no
// section.
TEST(PoiTemplate, SplitsIntoThreeSectionsJoinedWithCrLf) {
    const auto parsed = ParsePoiTemplate(
        lines({"H1", "H2", "#", "R1 #NAME#", "R2", "#", "F1", "F2", "#", "after", "#"}));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->header, QStringLiteral("H1\r\nH2"));
    EXPECT_EQ(parsed->record, QStringLiteral("R1 #NAME#\r\nR2"));
    EXPECT_EQ(parsed->footer, QStringLiteral("F1\r\nF2"));
}

// "# " with a trailing space and "##" stay in the header as ordinary lines. No third separator
// follows "F" here: the end of the lines closes the footer as well.
TEST(PoiTemplate, OnlyALineOfExactlyOneHashSeparates) {
    const auto parsed = ParsePoiTemplate(lines({"H", "# ", "##", "#", "R", "#", "F"}));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->header, QStringLiteral("H\r\n# \r\n##"));
    EXPECT_EQ(parsed->record, QStringLiteral("R"));
    EXPECT_EQ(parsed->footer, QStringLiteral("F"));
}

// In order: no lines, no footer, an empty header, an empty record, nothing after the second
// separator, and a footer closed at once by a third "#". In the last one "F" comes too late to
// count, as text after the third separator is left out.
TEST(PoiTemplate, MissingOrEmptySectionsAreRefused) {
    for (const QStringList& template_ :
         {lines({}), lines({"H", "#", "R"}), lines({"#", "R", "#", "F"}),
          lines({"H", "#", "#", "F"}), lines({"H", "#", "R", "#"}),
          lines({"H", "#", "R", "#", "#", "F"})})
        EXPECT_FALSE(ParsePoiTemplate(template_)) << template_.join(u'|').toStdString();
}

// Placeholders match by case, so "#name#" stays as it is, and each occurrence of "#NAME#" is
// filled. The order shows in the second check: the name "a#LAT#b#LON#" goes in first, and the
// later steps then turn it into "a1b2".
TEST(PoiTemplate, FillsNameFirstThenLatitudeThenLongitude) {
    const QString record = QStringLiteral("#NAME#/#NAME#:#LAT#;#LON#;#name#");
    EXPECT_EQ(FillPoiRecord(record, QStringLiteral("駅"), QStringLiteral("35,39,19.2"),
                            QStringLiteral("139,44,55.2")),
              QStringLiteral("駅/駅:35,39,19.2;139,44,55.2;#name#"));
    // A name that holds a placeholder has it filled as well.
    EXPECT_EQ(FillPoiRecord(QStringLiteral("#NAME#"), QStringLiteral("a#LAT#b#LON#"),
                            QStringLiteral("1"), QStringLiteral("2")),
              QStringLiteral("a1b2"));
}

TEST(PoiTemplate, ShippedTemplateIsValid) {
    QFile file(QStringLiteral(PINWRIGHT_SOURCE_DIR "/data/") + kPoiTemplateFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts mean that each LF has a CR before it. A bare LF would stay inside a line when
    // the text is split at CR LF below, and a "#" next to it would no longer separate sections.
    EXPECT_FALSE(bytes.contains("\n") && bytes.count("\n") != bytes.count("\r\n"))
        << "lines end with CR LF";
    // Every byte a character of the code page: the text writes back as the same bytes.
    const QString text = DecodeShiftJis(bytes);
    // U+FFFD is the Unicode replacement character and 0x1A the ASCII substitute character. Either
    // one in the text would mean that a byte was not decoded to a character of its own.
    ASSERT_FALSE(text.contains(QChar(0xFFFD)) || text.contains(QChar(0x1A)));
    ASSERT_EQ(EncodeShiftJis(text).bytes, bytes);
    const auto parsed = ParsePoiTemplate(text.split(QStringLiteral("\r\n")));
    ASSERT_TRUE(parsed);
    // The parser accepts a record without placeholders, as the "R" of the tests above shows, so
    // their presence has to be checked separately.
    for (const char* placeholder : {"#NAME#", "#LAT#", "#LON#"})
        EXPECT_TRUE(parsed->record.contains(QLatin1String(placeholder))) << placeholder;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_export.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// The header has a CR LF between its lines and none at its end, so the pieces expected below show
// whether a line end was added to a section.
const PoiTemplate kTemplate{QStringLiteral("H1\r\nH2"), QStringLiteral("<#NAME#|#LAT#|#LON#>"),
                            QStringLiteral("F")};

// Each row is name, latitude, longitude. The coordinates stay text, as Point holds them, so a test
// can also pass an empty cell.
PointList pageOf(std::initializer_list<std::array<const char*, 3>> rows) {
    PointList points;
    for (const auto& cells : rows) {
        Point point;
        point.name = QString::fromUtf8(cells[0]);
        point.latitude = QString::fromUtf8(cells[1]);
        point.longitude = QString::fromUtf8(cells[2]);
        points.push_back(point);
    }
    return points;
}

} // namespace

// The degrees are WGS 84, and 35.658581 is 35°39'30.9" there. The record holds 35,39,19.2, about
// 11.7 seconds less, while the longitude grows from 139°44'43.6" to 139,44,55.2. A plain
// conversion to degrees, minutes and seconds without the datum shift would fail here.
TEST(PoiExport, RecordsCarryTokyoDatumDegreesMinutesSeconds) {
    EXPECT_EQ(
        PoiFilePieces(kTemplate, pageOf({{"東京タワー", "35.658581", "139.745433"}})),
        (QStringList{QStringLiteral("H1\r\nH2"),
                     QStringLiteral("<東京タワー|35,39,19.2|139,44,55.2>"), QStringLiteral("F")}));
}

TEST(PoiExport, EmptyPageGivesHeaderAndFooter) {
    EXPECT_EQ(PoiFilePieces(kTemplate, pageOf({})),
              (QStringList{QStringLiteral("H1\r\nH2"), QStringLiteral("F")}));
}

// A row with nothing in it still yields a record between header and footer. Its empty coordinates
// count as the text "0", and its empty name leaves nothing between "<" and "|".
TEST(PoiExport, BlankRowsAreConvertedFromZero) {
    const QStringList pieces = PoiFilePieces(kTemplate, pageOf({{"", "", ""}}));
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[1], PoiRecordOfRow(kTemplate, {}, QStringLiteral("0"), QStringLiteral("0")));
    EXPECT_TRUE(pieces[1].startsWith(QStringLiteral("<|")));
}

TEST(PoiExport, LoadsTheTemplateOrSaysWhyNot) {
    QTemporaryDir dir;
    // The folder is still empty, so this is the case of a missing file, and the error has to name
    // the file that was looked for.
    EXPECT_FALSE(LoadPoiTemplate(dir.path()).ok());
    EXPECT_TRUE(LoadPoiTemplate(dir.path()).errorText().contains(kPoiTemplateFileName));

    QFile file(dir.filePath(kPoiTemplateFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One line without a "#" separator has neither a record nor a footer, so the file opens but
    // does not parse.
    file.write("only a header\r\n");
    file.close();
    const Result<PoiTemplate> malformed = LoadPoiTemplate(dir.path());
    EXPECT_FALSE(malformed.ok());
    EXPECT_FALSE(malformed.errorText().isEmpty());

    const Result<PoiTemplate> shipped =
        LoadPoiTemplate(QStringLiteral(PINWRIGHT_SOURCE_DIR "/data"));
    ASSERT_TRUE(shipped.ok()) << shipped.errorText().toStdString();
    // The line end that closes the last footer line is not part of the footer.
    EXPECT_FALSE(shipped->footer.endsWith(QStringLiteral("\r\n")));
}

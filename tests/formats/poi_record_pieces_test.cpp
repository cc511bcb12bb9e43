// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/poi_record_pieces.h"
#include "formats/poi_template.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Whatever the record and the texts, the pieces give the bytes of the
// filled record or nothing; for ordinary names and coordinates they give them.
TEST(PoiRecordPiecesTest, GiveTheBytesOfTheFilledRecordOrDeclineToGuess) {
    struct Case {
        const char16_t* record;
        const char16_t* name;
        const char16_t* latitude;
        bool appended;
    };
    for (const Case& c : {
             Case{u"<#NAME#|#LAT#|#LON#>", u"東京タワー", u"35,39,19.2", true},
             Case{u"#NAME##NAME#\r\n#LON##LAT#", u"駅", u"35,39,19.2", true},
             Case{u"POI 名称=#NAME# 緯度=#LAT#", u"地点0", u"-0,30,0.0", true},
             Case{u"no places at all", u"地点", u"35,0,0.0", true},
             Case{u"<#NAME#|#LAT#|#LON#>", u"wave\u301Cdash", u"35,0,0.0", true},
             // A name that joins the fixed text into another placeholder.
             Case{u"#LA#NAME#T#|#LON#", u"", u"35,0,0.0", false},
             Case{u"#L#NAME#T#|#LON#", u"A", u"35,0,0.0", false},
             Case{u"#NAME#LAT#|#LON#", u"x#", u"35,0,0.0", false},
             Case{u"<#NAME#|#LAT#|#LON#>", u"a#LON#b", u"35,0,0.0", false},
             // A coordinate that cannot be written (not finite): an empty text.
             Case{u"#LA#LAT#T#LON#", u"地点", u"", false},
             // A character with no form of its own.
             Case{u"<#NAME#|#LAT#|#LON#>", u"caf\u00E9", u"35,0,0.0", false},
         }) {
        const QString record = QString::fromUtf16(c.record);
        const QString name = QString::fromUtf16(c.name);
        const QString latitude = QString::fromUtf16(c.latitude);
        const QString longitude = QStringLiteral("139,44,55.2");
        const std::optional<PoiRecordPieces> pieces = PoiRecordPieces::Of(record);
        ASSERT_TRUE(pieces) << record.toStdString();
        QByteArray bytes("x");
        ShiftJisNotes notes;
        EXPECT_EQ(pieces->append(bytes, name, latitude, longitude, notes), c.appended)
            << record.toStdString() << " " << name.toStdString();
        const EncodedText filled = EncodeShiftJis(FillPoiRecord(record, name, latitude, longitude));
        EXPECT_EQ(bytes, c.appended ? "x" + filled.bytes : QByteArray("x"))
            << record.toStdString() << " " << name.toStdString();
        EXPECT_EQ(notes.changed,
                  c.appended && DecodeShiftJis(filled.bytes) !=
                                    FillPoiRecord(record, name, latitude, longitude));
        EXPECT_FALSE(notes.lostCharacters);
    }
}

TEST(PoiRecordPiecesTest, ARecordWithCharactersOfNoFormOfTheirOwnIsFilledAsText) {
    EXPECT_FALSE(PoiRecordPieces::Of(QStringLiteral("caf\u00E9 #NAME# #LAT# #LON#")));
    EXPECT_TRUE(PoiRecordPieces::Of(QStringLiteral("喫茶 #NAME# #LAT# #LON#")));
}

} // namespace
} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/shift_jis_append.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace pinwright {

// The record of a .poi template cut once into its fixed text, already in
// Shift-JIS, and its places for the name, latitude and longitude, so that a
// record is written without filling the template text for each point.
class PoiRecordPieces {
public:
    // Nothing when some character of the record's fixed text has no
    // Shift-JIS form of its own (see ShiftJisUnit): such a record is filled
    // as text.
    static std::optional<PoiRecordPieces> Of(const QString& record);

    // Appends the Shift-JIS bytes of FillPoiRecord(record, name, latitudeText,
    // longitudeText) and notes what was lost or changed. False, with `bytes`
    // as they were, when this way cannot be sure of those bytes: a name or
    // coordinate that could join the fixed text around it into another
    // placeholder (one with "#", an empty one, a piece of "LAT" or "LON"),
    // or a character with no Shift-JIS form of its own.
    bool append(QByteArray& bytes, QStringView name, QStringView latitudeText,
                QStringView longitudeText, ShiftJisNotes& notes) const;

private:
    enum class Kind { Text, Name, Latitude, Longitude };
    struct Piece {
        Kind kind = Kind::Text;
        QByteArray bytes; // of a Text piece
    };
    std::vector<Piece> pieces_;
    // The fixed text reads back otherwise (it holds a twin).
    bool fixedTextChanged_ = false;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/poi_record_pieces.h"

#include <QStringList>

namespace pinwright {

namespace {

// The pieces of `text` around each occurrence of `placeholder`, found from
// the left without overlaps as QString::replace finds them.
QStringList SplitAt(const QString& text, const QString& placeholder) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(placeholder, start, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(placeholder, start, Qt::CaseSensitive)) {
        parts << text.mid(start, at - start);
        start = at + placeholder.size();
    }
    parts << text.mid(start);
    return parts;
}

// A text put in place of a placeholder that can form no later placeholder
// with the fixed text around it. A later match is "#LAT#" or "#LON#": it
// cannot begin or end inside a text without "#", so it would have to hold
// the whole text between its "#"s, and so be an empty text or a piece of
// "LAT" or "LON".
bool StaysApart(QStringView text) {
    if (text.isEmpty() || text.contains(u'#'))
        return false;
    return text.size() > 3 ||
           !(QStringView(u"LAT").contains(text) || QStringView(u"LON").contains(text));
}

} // namespace

std::optional<PoiRecordPieces> PoiRecordPieces::Of(const QString& record) {
    // FillPoiRecord replaces "#NAME#", then "#LAT#", then "#LON#". With the
    // texts put in their place kept apart (StaysApart), every later match
    // lies in the fixed text between earlier ones: cutting the record at
    // "#NAME#", each part at "#LAT#" and each of those at "#LON#" finds them all.
    PoiRecordPieces made;
    ShiftJisNotes notes;
    const auto addText = [&made, &notes](const QString& text) {
        Piece piece;
        if (!AppendShiftJisDirect(piece.bytes, text, notes))
            return false;
        made.pieces_.push_back(std::move(piece));
        return true;
    };
    const QStringList named = SplitAt(record, QStringLiteral("#NAME#"));
    for (qsizetype n = 0; n < named.size(); ++n) {
        if (n > 0)
            made.pieces_.push_back({Kind::Name, {}});
        const QStringList withLatitude = SplitAt(named[n], QStringLiteral("#LAT#"));
        for (qsizetype a = 0; a < withLatitude.size(); ++a) {
            if (a > 0)
                made.pieces_.push_back({Kind::Latitude, {}});
            const QStringList withLongitude = SplitAt(withLatitude[a], QStringLiteral("#LON#"));
            for (qsizetype o = 0; o < withLongitude.size(); ++o) {
                if (o > 0)
                    made.pieces_.push_back({Kind::Longitude, {}});
                if (!addText(withLongitude[o]))
                    return std::nullopt;
            }
        }
    }
    made.fixedTextChanged_ = notes.changed;
    return made;
}

bool PoiRecordPieces::append(QByteArray& bytes, QStringView name, QStringView latitudeText,
                             QStringView longitudeText, ShiftJisNotes& notes) const {
    if (!StaysApart(name) || !StaysApart(latitudeText) || !StaysApart(longitudeText))
        return false;
    const qsizetype start = bytes.size();
    ShiftJisNotes recordNotes;
    for (const Piece& piece : pieces_) {
        bool appended = true;
        switch (piece.kind) {
        case Kind::Text:
            bytes += piece.bytes;
            break;
        case Kind::Name:
            appended = AppendShiftJisDirect(bytes, name, recordNotes);
            break;
        case Kind::Latitude:
            appended = AppendShiftJisDirect(bytes, latitudeText, recordNotes);
            break;
        case Kind::Longitude:
            appended = AppendShiftJisDirect(bytes, longitudeText, recordNotes);
            break;
        }
        if (!appended) {
            bytes.truncate(start);
            return false;
        }
    }
    notes.lostCharacters = notes.lostCharacters || recordNotes.lostCharacters;
    notes.changed = notes.changed || recordNotes.changed || fixedTextChanged_;
    return true;
}

} // namespace pinwright

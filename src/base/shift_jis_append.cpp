// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis_append.h"

#include "base/shift_jis.h"
#include "base/shift_jis_units.h"

#include <algorithm>

namespace pinwright {

// Appends Shift-JIS bytes by looking up each UTF-16 unit, and encodes the whole text through the
// converter when some unit has no direct form. The buffer is first grown to two bytes per unit,
// then cut to what was written, or back to its old length on refusal. Notes are set but never
// cleared, so one object can gather over many texts.
bool AppendShiftJisDirect(QByteArray& bytes, QStringView text, ShiftJisNotes& notes) {
    const qsizetype start = bytes.size();
    const qsizetype most = start + 2 * text.size();
    // Grown by doubling, as appending would: a writer's buffer of many
    // lines is not reallocated for each of them.
    if (bytes.capacity() < most)
        bytes.reserve(std::max(most, 2 * bytes.capacity()));
    bytes.resize(most);
    char* out = bytes.data() + start;
    bool readsBack = true;
    for (const QChar c : text) {
        const ShiftJisUnit unit = ShiftJisUnitOf(c.unicode());
        if (!unit.direct()) {
            bytes.truncate(start);
            return false;
        }
        readsBack = readsBack && unit.readsBack();
        *out++ = unit.byte(0);
        if (unit.size() == 2)
            *out++ = unit.byte(1);
    }
    bytes.truncate(out - bytes.constData());
    // Noted only after the whole text has passed, so a refused text leaves the notes untouched.
    if (!readsBack)
        notes.changed = true;
    return true;
}

void AppendShiftJis(QByteArray& bytes, QStringView text, ShiftJisNotes& notes) {
    if (AppendShiftJisDirect(bytes, text, notes))
        return;
    const QString whole = text.toString();
    const EncodedText encoded = EncodeShiftJisByConverter(whole);
    bytes += encoded.bytes;
    notes.lostCharacters = notes.lostCharacters || encoded.lostCharacters;
    // A twin is not counted as lost, so only decoding again reveals it: U+301C comes back as
    // U+FF5E.
    if (encoded.lostCharacters || DecodeShiftJis(encoded.bytes) != whole)
        notes.changed = true;
}

bool EncodesWithoutLoss(QStringView text) {
    for (const QChar c : text)
        if (!ShiftJisUnitOf(c.unicode()).direct())
            return !EncodeShiftJisByConverter(text.toString()).lostCharacters;
    return true;
}

} // namespace pinwright

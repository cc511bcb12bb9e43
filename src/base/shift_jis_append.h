// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

namespace pinwright {

// What writing texts in Shift-JIS did to them, gathered over many texts.
struct ShiftJisNotes {
    // As EncodedText::lostCharacters: some character was written as "?" or dropped.
    bool lostCharacters = false;
    // Some text reads back as other text: a character lost, or written as
    // its Windows twin (the wave dash as the full-width tilde).
    bool changed = false;
};

// Appends the bytes of EncodeShiftJis(text) to `bytes` and notes what was
// lost or changed. The many texts whose characters each have a form of
// their own (see ShiftJisUnit) take no memory but that of `bytes`.
void AppendShiftJis(QByteArray& bytes, QStringView text, ShiftJisNotes& notes);

// The same for such a text only: false, with `bytes` as they were, when
// some character of the text needs the converter. Texts appended one after
// the other this way are the bytes of their concatenation.
bool AppendShiftJisDirect(QByteArray& bytes, QStringView text, ShiftJisNotes& notes);

// True when no character of the text is lost in Shift-JIS, as
// !EncodeShiftJis(text).lostCharacters, mostly without encoding it.
bool EncodesWithoutLoss(QStringView text);

} // namespace pinwright

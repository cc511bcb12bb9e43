// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/point_from_text.h"

#include <QString>

namespace pinwright {

// What a copy to the clipboard gives while the clipboard is watched.
struct ClipboardCopyReading {
    enum class Outcome {
        // Not a point the user meant: prose, numbers, text of no known shape.
        Ignored,
        // One point, to be added as "追加" adds it.
        Point,
        // A shape that names no point, a short link, several points: nothing
        // is added and `refusal` says why.
        Refused,
    };
    Outcome outcome = Outcome::Ignored;
    PointReading reading; // the point's reading (Point)
    QString refusal;      // for the status line (Refused)
};

// Reads a copied text line by line as the paste box does, but takes only
// site addresses and exact coordinate texts: what the classic reading alone
// would guess from free text is ignored. Several points in all, on one line
// or over several, are refused and listed.
ClipboardCopyReading ReadClipboardCopy(const QString& text, const QString& gooMapDomain);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/number_tokens.h"

#include "base/numeric_value.h"
#include "coords/arc_units.h"
#include "maplinks/coordinate_ranges.h"

namespace pinwright {

namespace {

// Cuts pasted text into digit runs at separators and picks coordinates out of them by size alone.
// Both cutters split at the characters listed here, but the fixed-slot one lets an empty run use
// up a slot, while the unlimited one drops it. The slots then go to the coordinate reader, which
// knows nothing of the text around a number.
bool isSeparator(QChar c) {
    switch (c.unicode()) {
    case u',':
    case u'&':
    case u'_':
    case u'@':
    case u'/':
    case u'?':
    case u' ':
        return true;
    default:
        return false;
    }
}

// The scan stops when the separator count reaches this slot.
constexpr int kLastScannedSlot = 10;

} // namespace

NumberTokens CutNumberTokens(const QString& text) {
    NumberTokens tokens;
    int k = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            tokens[k].append(c);
        } else if (c == u'.') {
            // "35.68" keeps its point, but "5.25" becomes "525".
            if (tokens[k].size() >= 2)
                tokens[k].append(c);
        } else if (isSeparator(c)) {
            // Empty slots count too: the "//" of an address uses two.
            if (++k == kLastScannedSlot)
                break;
        }
    }
    return tokens;
}

std::vector<QString> AllNumberTokens(const QString& text) {
    std::vector<QString> tokens(1);
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            tokens.back().append(c);
        } else if (c == u'.') {
            if (tokens.back().size() >= 2)
                tokens.back().append(c);
        } else if (isSeparator(c) && !tokens.back().isEmpty()) {
            // A token opens only after a filled one, so at most the last is empty.
            tokens.emplace_back();
        }
    }
    if (tokens.back().isEmpty())
        tokens.pop_back();
    return tokens;
}

void ReadTokenCoordinates(const NumberTokens& tokens, double& lat, double& lon) {
    for (const QString& token : tokens) {
        const double x = NumericValue(token);
        // Degrees are tried first; 128452450 fails them and, as milliseconds of arc, gives about
        // 35.68.
        if (IsLatitudeDegrees(x))
            lat = x;
        else if (IsLongitudeDegrees(x))
            lon = x;
        else if (IsLatitudeMsec(x))
            lat = MsecTextToDeg(token);
        else if (IsLongitudeMsec(x))
            lon = MsecTextToDeg(token);
    }
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/control_characters.h"

namespace pinwright {

namespace {
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}
} // namespace

QString WithControlCharactersBlank(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !IsControl(text[first]))
        ++first;
    // Text without control characters goes back as it came, with no copy changed.
    if (first == text.size())
        return text;
    QString result = text;
    // Nothing before first needs replacing. One unit replaces one unit, so length and positions
    // stay the same.
    for (qsizetype i = first; i < result.size(); ++i)
        if (IsControl(result[i]))
            result[i] = u' ';
    return result;
}

} // namespace pinwright

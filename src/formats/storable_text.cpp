// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/storable_text.h"

#include "base/control_characters.h"

namespace pinwright {

// Makes text fit for line formats that have no quoting. StorableCellText returns at once when
// IsStorableAsItIs finds nothing to change; otherwise line breaks are folded first, then the
// remaining control characters and commas are replaced.
QString SingleLineText(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString result = text;
    // The pair goes first: replaced singly, "a\r\nb" would get two blanks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(u'\r', u' ');
    result.replace(u'\n', u' ');
    return result;
}

bool IsStorableAsItIs(QStringView text) {
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || unit == 0x7F || unit == u',')
            return false;
    }
    return true;
}

QString StorableCellText(const QString& text) {
    if (IsStorableAsItIs(text))
        return text;
    QString result = WithControlCharactersBlank(SingleLineText(text));
    result.replace(u',', QChar(0xFF0C));
    return result;
}

} // namespace pinwright

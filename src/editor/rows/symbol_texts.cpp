// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/symbol_texts.h"

#include "editor/rows/cell_rules.h"

namespace pinwright {

int SymbolCode(const QString& code) {
    const QString text = code.trimmed();
    // Exactly one ASCII digit is accepted: " 3 " gives 3, while "03" gives -1.
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'9')
        return -1;
    const int value = text[0].unicode() - u'0';
    return value < SymbolEntries().size() ? value : -1;
}

QString SymbolDisplayText(const QString& code) {
    const int value = SymbolCode(code);
    // Falls back to the text as passed in, with its blanks, not to the trimmed copy.
    return value < 0 ? code : SymbolEntries()[value];
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/system_clipboard_rows.h"

#include "editor/rows/tab_separated_rows.h"

namespace pinwright {

void SystemClipboardRows::put(const HeldRows& rows) {
    if (!clipboard_)
        return;
    // Kept character for character, because foreignRows() recognises the program's own copy by
    // comparing whole texts.
    ownText_ = TabSeparatedRows(rows);
    clipboard_->setText(ownText_);
}

HeldRows SystemClipboardRows::foreignRows(const QDateTime& now,
                                          const QString& defaultSymbol) const {
    if (!clipboard_)
        return {};
    const QString text = clipboard_->text();
    // Own rows give an empty result here, which leaves them to the row clipboard that still has
    // their scale.
    if (text.isEmpty() || text == ownText_)
        return {};
    return RowsFromTabSeparatedText(text, now, defaultSymbol);
}

} // namespace pinwright

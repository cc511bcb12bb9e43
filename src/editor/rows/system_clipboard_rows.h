// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/clipboard.h"
#include "editor/rows/row_operations.h"

#include <QDateTime>
#include <QString>

namespace pinwright {

// Copied rows on the desktop's clipboard, for spreadsheets and other
// programs, and rows other programs left there for paste. The program's own
// rows stay in the editor's row clipboard, which keeps every column; the
// desktop's clipboard is taken only for rows that came from elsewhere.
class SystemClipboardRows {
public:
    // No clipboard (null): nothing is put and nothing is taken.
    explicit SystemClipboardRows(Clipboard* clipboard) : clipboard_(clipboard) {}

    // Puts the rows on the clipboard as tab-separated text and remembers
    // that text as the program's own.
    void put(const HeldRows& rows);

    // The points of tab-separated text on the clipboard that the program did
    // not put there itself; none when it holds no point or holds the
    // program's own last copy.
    HeldRows foreignRows(const QDateTime& now, const QString& defaultSymbol) const;

private:
    Clipboard* clipboard_;
    QString ownText_;
};

} // namespace pinwright

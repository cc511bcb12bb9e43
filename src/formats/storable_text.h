// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace pinwright {

// The page file and the editor's other line formats have no quoting: a
// comma would split a field and a line break would split a line. Text that
// enters a cell is therefore made storable: every comma becomes the
// full-width comma "，", every line break (CR LF, CR or LF) one blank and
// every other control character (U+0000 to U+001F, U+007F) a blank.
// Other text is returned unchanged.
QString StorableCellText(const QString& text);

// True when StorableCellText keeps the text as it is: no comma and no
// control character (line breaks included).
bool IsStorableAsItIs(QStringView text);

// The same for one line of a line-per-entry file (tab captions, settings):
// line breaks become blanks, commas stay.
QString SingleLineText(const QString& text);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// The lines of pasted text that hold something: split at every line break
// (LF, CR LF, CR and the Unicode line and paragraph separators), blank
// lines left out, in order. Text of one line gives that one line.
QStringList PastedLines(const QString& text);

} // namespace pinwright

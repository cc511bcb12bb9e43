// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// The page name that the write card's notices show: the tab caption with
// every "*" (the page marker) removed.
QString PageNameFromCaption(const QString& tabCaption);

// The nine lines of the write card's runner script (without line ends): a
// notice that announces the copy of the page, the copy of the card's data
// file over the device's registered points, and a notice that it is done.
// The file is written in code page 932 with CR LF after every line.
QStringList WriteCardScriptLines(const QString& tabCaption);

} // namespace pinwright

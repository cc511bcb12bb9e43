// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_console.h"
#include "formats/point.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// The pages of the program folder, read as the editor reads them.

// Pages on the command line are numbered 1 to 10 in tab order; nothing for
// any other text.
std::optional<int> PageNumberOf(const QString& text);

// The usage error of a page number that PageNumberOf refuses.
QString BadPageNumberText(const QString& given);

// The ten tab captions, each with the page marker "*" when its page holds
// points. Without a captions file the tabs have their default captions
// (P1 to P10) and the file is created, as at the editor's start; problems
// are told on the console as warnings.
QStringList PageCaptions(CliConsole& console);

// Loads the points of page `number` (1 to 10); a page never saved is
// empty. False, with the reason on the console, when its file cannot be
// read.
bool LoadPage(PointList& points, int number, CliConsole& console);

} // namespace pinwright

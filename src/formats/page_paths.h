// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// Where the editor keeps its pages, captions and settings, all inside the
// program folder.

// The folder "ptmp" that holds the page files.
QString PageFolderPath(const QString& programFolder);
// ptmp/tmp<index>.tmp, the page file of a page index (0 to 9).
QString PageFilePath(const QString& programFolder, int pageIndex);
// tabcaption<group>.txt, the captions of the ten tabs of a page group.
QString TabCaptionsPath(const QString& programFolder, int pageGroup);
// pinwright.ini.
QString SettingsPath(const QString& programFolder);

// True when the page file of the index exists and is longer than 0 bytes:
// its tab then carries the page marker "*".
bool PageHasPoints(const QString& programFolder, int pageIndex);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>

namespace pinwright {

// pinwright.ini: two lines, CR LF, Shift-JIS. Line 1 is read as the folder
// the file dialogs open in and written as the SD card drive of the run;
// line 2 is the default symbol.

struct SettingsLines {
    QString line1; // empty when missing
    QString line2; // empty when missing
};

// Creates the file with its first-run lines (the program folder followed by
// a separator, and "3") unless it exists.
Status CreateSettingsIfMissing(const QString& programFolder);

// Lines 1 and 2; lines after the second are never read. A missing file or
// line reads as empty.
SettingsLines ReadSettings(const QString& programFolder);

// Replaces the file with the two lines, only once completely written.
Status WriteSettings(const QString& programFolder, const QString& line1, const QString& line2);

// The default symbol of a line 2: its leading number rounded to a whole
// number, without decimals ("2.6" gives "3", "" gives "0").
QString DefaultSymbolFromSetting(const QString& line2);

// The program folder followed by a separator, as the dialogs' start folder.
QString ProgramFolderWithSeparator(const QString& programFolder);

} // namespace pinwright

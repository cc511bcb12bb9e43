// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/drive_list.h"

#include <QString>
#include <QtGlobal>

namespace pinwright {

// A drive size as the drive dialog shows it: gigabytes (2^30 bytes) with one
// decimal and "GB" directly after, as in "1.9GB". A size that could not be
// read (negative) shows as "?GB".
QString DriveSizeText(qint64 bytes);

// The drive dialog's list item of one drive: the drive, two blanks, the
// volume name, two blanks and "(free / total)", as in "E  CARD  (1.2GB / 1.9GB)".
QString DriveListItemText(const DriveInfo& drive);

} // namespace pinwright

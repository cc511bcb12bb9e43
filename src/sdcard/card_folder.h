// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The root folder of a designated drive: a Windows drive letter ("E" or
// "E:") becomes "E:/"; any other id (a Linux mount point, a plain folder)
// is the folder itself.
QString CardFolder(const QString& drive);

// The file `name` in the root of the drive.
QString CardFile(const QString& drive, const QString& name);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// True for an existing ordinary file (or a link to one); false for folders,
// devices, missing paths and the empty path.
bool FileExists(const QString& path);

} // namespace pinwright

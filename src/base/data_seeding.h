// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>

namespace pinwright {

// The file in a seeded folder that records, per relative path, the SHA-256
// of the file as it was last installed there.
inline const QString kSeedManifestName = QStringLiteral(".seed-manifest");

// The folder of a program folder that holds the user's own device programs;
// seeding never reads, writes nor removes anything below it.
inline const QString kUserDeviceFolderName = QStringLiteral("devicesd");

// Brings the files of `source` (the installed data) into `target` (the
// user's program folder), folders included:
// - a file missing in `target` is copied;
// - a file that is still exactly as it was installed (its hash equals the one
//   in the manifest) is replaced by the new version;
// - a file the user changed, or one that was there before any seeding, is
//   left as it is;
// - files that `source` no longer has are left in place.
// Executable bits are kept, and the copies are writable by the user. The
// manifest is rewritten at the end. The error text names the file and the
// reason.
Status SeedFolder(const QString& source, const QString& target);

} // namespace pinwright

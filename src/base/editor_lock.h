// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// One editor a program folder: the running editor holds a lock file in the
// folder for as long as it runs. A lock left by an editor that ended without
// removing it (a crash, a kill) is stale and is taken over.

// The lock file of the program folder.
QString EditorLockPath(const QString& programFolder);

// The name under which the editor holding the folder takes the command lines
// of later starts: derived from the folder's canonical path, so that every
// spelling of one folder meets the same editor and two folders never meet.
QString EditorServerName(const QString& programFolder);

// True while a running editor holds the folder. Asked without keeping the
// lock: a stale lock counts as free (and is cleared on the way).
bool EditorHoldsFolder(const QString& programFolder);

// Said by commands that would write pages while the editor holds the folder.
QString EditorHoldsFolderText(const QString& programFolder);

} // namespace pinwright

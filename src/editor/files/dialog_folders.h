// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

class StandardFolders;

// The kinds of file the editor's file dialogs ask for; each kind remembers
// the folder it was last opened or saved in.
enum class DialogFileKind { PointFile, Export, RegisteredInfo, FavList };

// The folder a file dialog for `kind` opens in: the start folder of the
// settings' first line when it names a folder of the user's (not empty, an
// existing folder, not the program folder the settings were seeded with);
// else the folder last used for the kind; else the Documents folder.
// `standard` null: the desktop's own.
QString DialogStartFolder(const QString& programFolder, const QString& settingsFolder,
                          DialogFileKind kind, const StandardFolders* standard);

// Remembers the folder of `chosenFile` for the next dialog of `kind`, in the
// program folder's window.ini (never in pinwright.ini).
void RememberDialogFolder(const QString& programFolder, DialogFileKind kind,
                          const QString& chosenFile);

// A file name proposed for a page's export: the page's name with the
// characters no file name may hold replaced, and `extension` (with the dot).
QString PageFileName(const QString& pageName, const QString& extension);

} // namespace pinwright

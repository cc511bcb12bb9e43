// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>

namespace pinwright {

// Where the program folder came from.
enum class ProgramFolderKind {
    Environment, // the environment variable PINWRIGHT_HOME
    Portable,    // the executable's own folder: a build tree or a portable copy
    PerUser,     // an installed program: a folder per user, seeded from the installation
};

// The program folder, where settings, pages, templates and the device
// program sets live, and how it was decided.
struct ProgramFolderChoice {
    QString folder; // absolute, without a trailing separator
    ProgramFolderKind kind = ProgramFolderKind::Portable;
    // PerUser only: the installed data (<prefix>/share/pinwright) that seeds it.
    QString installedData;
};

// The decision, from its inputs:
// - `homeVariable` (PINWRIGHT_HOME) when not empty;
// - else `executableFolder` when it holds the map template file
//   "Mapdata03.txt" (the build's app/ folder, a portable copy);
// - else, when the executable lies in <prefix>/bin and <prefix>/share/pinwright
//   exists (an installed program), `perUserFolder`, seeded from there;
// - else `executableFolder`, as before any installation existed.
ProgramFolderChoice ChooseProgramFolder(const QString& homeVariable,
                                        const QString& executableFolder,
                                        const QString& perUserFolder);

// The decision for this process: PINWRIGHT_HOME, the folder of the running
// executable and the per-user data folder of the system
// (QStandardPaths::AppDataLocation of a program named "pinwright", e.g.
// ~/.local/share/pinwright). Has no side effects.
ProgramFolderChoice CurrentProgramFolderChoice();

// The folder of CurrentProgramFolderChoice().
QString ProgramFolder();

// CurrentProgramFolderChoice(), with a per-user folder created and seeded
// from the installed data (see SeedFolder). Called once at the start of the
// editor and of pinwright-cli. A failure names the folder and the reason.
Result<ProgramFolderChoice> PrepareProgramFolder();

// Whether files can be created in `folder` (created first when missing):
// the error text names the folder and the system's reason.
Status CheckFolderWritable(const QString& folder);

// The lines that `--version` prints: "<program> <version>" and the program
// folder in use with where it came from.
QString VersionReport(const QString& programName, const ProgramFolderChoice& choice);

} // namespace pinwright

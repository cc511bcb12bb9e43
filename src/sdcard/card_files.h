// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>

namespace pinwright {

// The ordinary files of a device program set folder, in name order: no
// folders, no hidden or system files.
QFileInfoList ProgramSetFiles(const QString& setFolder);

// Copies every file of the set folder into the card folder under the same
// name, replacing files of that name. Stops at the first failure; files
// copied before it stay. A missing or empty set folder is a failure too, so
// that no card is built that cannot work. A failure says in plain words what
// went wrong and where.
Status CopyProgramSet(const QString& setFolder, const QString& cardFolder);
// The same for a chosen list of files; an empty list is a missing set named
// after setFolder.
Status CopyProgramFiles(const QFileInfoList& files, const QString& setFolder,
                        const QString& cardFolder);

// Copies one file, replacing the destination only once the copy is complete,
// and gives the copy the permissions of the source (where the card's file
// system keeps any).
Status CopyFileReplacing(const QString& source, const QString& destination);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// What the installation puts into every program folder and the editor
// cannot do without: the map templates and the two device program sets.
inline const QString kShippedMapTemplates = QStringLiteral("Mapdata03.txt");
inline const QString kShippedReadPrograms = QStringLiteral("readsd");
inline const QString kShippedWritePrograms = QStringLiteral("writesd");

// The shipped files and folders missing from the program folder, in the
// order above; folders end in "/".
QStringList MissingShippedFiles(const QString& programFolder);

// A start-up report on an incomplete program folder: the headline, then
// the folder, what is missing from it and the way out.
QString MissingShippedFilesText(const QString& headline, const QString& programFolder);

} // namespace pinwright

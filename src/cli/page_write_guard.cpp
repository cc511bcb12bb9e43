// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/page_write_guard.h"

#include "base/editor_lock.h"
#include "base/program_folder.h"
#include "formats/page_paths.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

namespace {

// The canonical form of a folder that exists, else its absolute path.
QString folderKey(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

bool IsPageFileOfProgramFolder(const QString& output, const QString& programFolder) {
    if (output.isEmpty() || output == QStringLiteral("-"))
        return false;
    return folderKey(QFileInfo(output).absolutePath()) == folderKey(PageFolderPath(programFolder));
}

bool RefusePageWriteWhileEditorRuns(const QString& output, CliConsole& console) {
    const QString folder = ProgramFolder();
    if (!IsPageFileOfProgramFolder(output, folder) || !EditorHoldsFolder(folder))
        return false;
    console.error(EditorHoldsFolderText(folder));
    return true;
}

} // namespace pinwright

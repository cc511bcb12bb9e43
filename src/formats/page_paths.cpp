// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/page_paths.h"

#include "base/file_exists.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

QString PageFolderPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("ptmp"));
}

QString PageFilePath(const QString& programFolder, int pageIndex) {
    return QDir(PageFolderPath(programFolder)).filePath(QStringLiteral("tmp%1.tmp").arg(pageIndex));
}

QString TabCaptionsPath(const QString& programFolder, int pageGroup) {
    return QDir(programFolder).filePath(QStringLiteral("tabcaption%1.txt").arg(pageGroup));
}

QString SettingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("pinwright.ini"));
}

bool PageHasPoints(const QString& programFolder, int pageIndex) {
    const QString path = PageFilePath(programFolder, pageIndex);
    return FileExists(path) && QFileInfo(path).size() > 0;
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/card_programs.h"

#include "sdcard/card_files.h"

#include <QDir>
#include <QMap>

namespace pinwright {

QString DeviceProgramsFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(kDeviceProgramsFolder);
}

bool IsRunnerFileName(const QString& fileName) {
    return fileName.compare(QStringLiteral("quellrunner"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QStringLiteral("quellrunner.exe"), Qt::CaseInsensitive) == 0;
}

bool IsDeviceProgramFileName(const QString& fileName) {
    return IsRunnerFileName(fileName) ||
           fileName.endsWith(QStringLiteral(".qrx"), Qt::CaseInsensitive);
}

bool HasDevicePrograms(const QString& programFolder) {
    bool runner = false;
    bool plugin = false;
    for (const QFileInfo& file : ProgramSetFiles(DeviceProgramsFolder(programFolder))) {
        const QString name = file.fileName();
        runner =
            runner || name.compare(QStringLiteral("quellrunner.exe"), Qt::CaseInsensitive) == 0;
        plugin = plugin || name.endsWith(QStringLiteral(".qrx"), Qt::CaseInsensitive);
    }
    return runner && plugin;
}

QFileInfoList CardProgramFiles(const QString& programFolder, const QString& setName) {
    const QFileInfoList setFiles = ProgramSetFiles(QDir(programFolder).filePath(setName));
    if (!HasDevicePrograms(programFolder))
        return setFiles;
    // Keyed by the name in lower case, as the card's FAT file system sees it:
    // a set file of the same name (the read script) wins.
    QMap<QString, QFileInfo> files;
    for (const QFileInfo& file : ProgramSetFiles(DeviceProgramsFolder(programFolder)))
        files.insert(file.fileName().toLower(), file);
    for (const QFileInfo& file : setFiles) {
        if (!IsDeviceProgramFileName(file.fileName()))
            files.insert(file.fileName().toLower(), file);
    }
    return files.values();
}

CardRunner CardRunnerOf(const QString& programFolder, const QString& setName) {
    for (const QFileInfo& file : CardProgramFiles(programFolder, setName)) {
        if (IsRunnerFileName(file.fileName()))
            return {true, file.filePath(), ProgramBuildOfFile(file.filePath())};
    }
    return {};
}

QString RunnerBuildLine(const CardRunner& runner) {
    if (!runner.found)
        return QStringLiteral("Quellrunner: ありません");
    return QStringLiteral("Quellrunner: ") + runner.build.description();
}

} // namespace pinwright

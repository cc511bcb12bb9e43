// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/page_backups.h"

#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace pinwright {

namespace {

const QString kBackupFolderName = QStringLiteral("backup");
const QString kTimeFormat = QStringLiteral("yyyyMMdd_HHmmsszzz");
constexpr int kFieldsPerPoint = 6;

struct BackupName {
    QDateTime time;
    int sequence = 0; // 0 for the first backup of its millisecond
};

QString BackupFileName(int pageIndex, const QDateTime& time, int sequence) {
    QString name = QStringLiteral("p%1_%2").arg(pageIndex).arg(time.toString(kTimeFormat));
    if (sequence > 0)
        name += QStringLiteral("_%1").arg(sequence);
    return name + QStringLiteral(".tmp");
}

std::optional<BackupName> ReadBackupName(const QString& fileName, int pageIndex) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^p(\d+)_(\d{8}_\d{9})(?:_(\d+))?\.tmp$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch() || match.captured(1).toInt() != pageIndex)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(match.captured(2), kTimeFormat);
    if (!time.isValid())
        return std::nullopt;
    return BackupName{time, match.captured(3).toInt()};
}

struct NamedBackup {
    QString path;
    BackupName name;
};

// The page's backup files, newest first.
std::vector<NamedBackup> BackupFiles(const QString& programFolder, int pageIndex) {
    std::vector<NamedBackup> files;
    const QDir folder(PageBackupFolder(programFolder));
    for (const QString& fileName : folder.entryList(QDir::Files))
        if (const std::optional<BackupName> name = ReadBackupName(fileName, pageIndex))
            files.push_back({folder.filePath(fileName), *name});
    std::sort(files.begin(), files.end(), [](const NamedBackup& a, const NamedBackup& b) {
        if (a.name.time != b.name.time)
            return a.name.time > b.name.time;
        return a.name.sequence > b.name.sequence;
    });
    return files;
}

} // namespace

QString PageBackupFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(kBackupFolderName);
}

int CountPointLines(const QByteArray& pageFileBytes) {
    int points = 0;
    for (const QByteArray& line : pageFileBytes.split('\n')) {
        if (line.count(',') < kFieldsPerPoint - 1)
            break;
        ++points;
    }
    return points;
}

Status KeepPageBackup(const QString& programFolder, int pageIndex, const QString& pageFilePath,
                      const QDateTime& now, int kept) {
    if (!QFileInfo::exists(pageFilePath) || QFileInfo(pageFilePath).size() == 0)
        return {};
    const Result<QByteArray> page = ReadWholeFile(pageFilePath);
    if (!page)
        return Status::failure(page.errorText());
    const QString folder = PageBackupFolder(programFolder);
    if (!QDir().mkpath(folder))
        return Status::failure(QStringLiteral("バックアップのフォルダを作れません: %1")
                                   .arg(QDir::toNativeSeparators(folder)));

    // The time of the backup is in its name; a second backup within the
    // same millisecond gets the next number.
    int sequence = 0;
    QString path = QDir(folder).filePath(BackupFileName(pageIndex, now, sequence));
    while (QFileInfo::exists(path))
        path = QDir(folder).filePath(BackupFileName(pageIndex, now, ++sequence));
    if (Status written = WriteFileSafely(path, page.value()); !written)
        return written;

    const std::vector<NamedBackup> files = BackupFiles(programFolder, pageIndex);
    for (std::size_t i = static_cast<std::size_t>(std::max(kept, 1)); i < files.size(); ++i)
        QFile::remove(files[i].path);
    return {};
}

std::vector<PageBackup> ListPageBackups(const QString& programFolder, int pageIndex) {
    std::vector<PageBackup> backups;
    for (const NamedBackup& file : BackupFiles(programFolder, pageIndex)) {
        const Result<QByteArray> read = ReadWholeFile(file.path);
        backups.push_back({file.path, file.name.time, read ? CountPointLines(read.value()) : 0});
    }
    return backups;
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/card_files.h"

#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pinwright {

QFileInfoList ProgramSetFiles(const QString& setFolder) {
    return QDir(setFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

Status CopyProgramSet(const QString& setFolder, const QString& cardFolder) {
    return CopyProgramFiles(ProgramSetFiles(setFolder), setFolder, cardFolder);
}

Status CopyProgramFiles(const QFileInfoList& files, const QString& setFolder,
                        const QString& cardFolder) {
    if (files.isEmpty()) {
        return Status::failure(QStringLiteral("プログラムのフォルダがないか、空です: ") +
                               QDir::toNativeSeparators(setFolder));
    }
    const QDir card(cardFolder);
    for (const QFileInfo& file : files) {
        if (Status copied = CopyFileReplacing(file.filePath(), card.filePath(file.fileName()));
            !copied)
            return copied;
    }
    return {};
}

Status CopyFileReplacing(const QString& source, const QString& destination) {
    const Result<QByteArray> read = ReadWholeFile(source);
    if (!read)
        return Status::failure(read.errorText());
    if (Status written = WriteFileSafely(destination, read.value()); !written)
        return written;
    // FAT cards keep no permissions; elsewhere the runner must stay executable.
    QFile::setPermissions(destination, QFileInfo(source).permissions());
    return {};
}

} // namespace pinwright

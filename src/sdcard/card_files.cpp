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
    const FileReadResult read = ReadWholeFile(source);
    if (!read.ok)
        return Status::failure(read.errorText);
    const FileWriteResult written = WriteFileSafely(destination, read.bytes);
    if (!written.ok)
        return Status::failure(written.errorText);
    // FAT cards keep no permissions; elsewhere the runner must stay executable.
    QFile::setPermissions(destination, QFileInfo(source).permissions());
    return {};
}

} // namespace pinwright

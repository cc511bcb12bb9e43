#include "sdcard/card_files.h"

#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pinwright {

QFileInfoList ProgramSetFiles(const QString& setFolder) {
    return QDir(setFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

ProgramSetCopy CopyProgramSet(const QString& setFolder, const QString& cardFolder) {
    return CopyProgramFiles(ProgramSetFiles(setFolder), setFolder, cardFolder);
}

ProgramSetCopy CopyProgramFiles(const QFileInfoList& files, const QString& setFolder,
                                const QString& cardFolder) {
    if (files.isEmpty()) {
        return {ProgramSetCopy::Outcome::SetMissing,
                QStringLiteral("プログラムのフォルダがないか、空です: ") +
                    QDir::toNativeSeparators(setFolder)};
    }
    const QDir card(cardFolder);
    for (const QFileInfo& file : files) {
        const CardStep step = CopyFileReplacing(file.filePath(), card.filePath(file.fileName()));
        if (!step.ok)
            return {ProgramSetCopy::Outcome::Failed, step.error};
    }
    return {};
}

CardStep CopyFileReplacing(const QString& source, const QString& destination) {
    const FileReadResult read = ReadWholeFile(source);
    if (!read.ok)
        return CardStep::failed(read.errorText);
    const FileWriteResult written = WriteFileSafely(destination, read.bytes);
    if (!written.ok)
        return CardStep::failed(written.errorText);
    // FAT cards keep no permissions; elsewhere the runner must stay executable.
    QFile::setPermissions(destination, QFileInfo(source).permissions());
    return {};
}

} // namespace pinwright

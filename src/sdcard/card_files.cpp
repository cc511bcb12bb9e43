#include "sdcard/card_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pinwright {

namespace {

QString Describe(const QString& what, const QString& path, const QString& reason) {
    return what + QStringLiteral(": ") + QDir::toNativeSeparators(path) + QStringLiteral(" (") +
           reason + QStringLiteral(")");
}

} // namespace

QFileInfoList ProgramSetFiles(const QString& setFolder) {
    return QDir(setFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

ProgramSetCopy CopyProgramSet(const QString& setFolder, const QString& cardFolder) {
    const QFileInfoList files = ProgramSetFiles(setFolder);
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
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return CardStep::failed(
            Describe(QStringLiteral("読み込めません"), source, input.errorString()));
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly))
        return CardStep::failed(
            Describe(QStringLiteral("書き込めません"), destination, output.errorString()));
    constexpr qint64 kChunk = 256 * 1024;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kChunk);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            return CardStep::failed(
                Describe(QStringLiteral("読み込めません"), source, input.errorString()));
        }
        if (output.write(chunk) != chunk.size())
            break;
    }
    if (!output.commit())
        return CardStep::failed(
            Describe(QStringLiteral("書き込めません"), destination, output.errorString()));
    // FAT cards keep no permissions; elsewhere the runner must stay executable.
    QFile::setPermissions(destination, input.permissions());
    return {};
}

CardStep WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.commit()) {
        const QString reason = output.errorString();
        output.cancelWriting();
        return CardStep::failed(Describe(QStringLiteral("書き込めません"), path, reason));
    }
    return {};
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/shipped_files.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

QStringList MissingShippedFiles(const QString& programFolder) {
    const QDir folder(programFolder);
    QStringList missing;
    if (!QFileInfo(folder.filePath(kShippedMapTemplates)).isFile())
        missing << kShippedMapTemplates;
    for (const QString& programs : {kShippedReadPrograms, kShippedWritePrograms})
        if (!QFileInfo(folder.filePath(programs)).isDir())
            missing << programs + u'/';
    return missing;
}

QString MissingShippedFilesText(const QString& headline, const QString& programFolder) {
    return headline + QStringLiteral("\r\n") +
           QStringLiteral("プログラムフォルダ: %1\r\n")
               .arg(QDir::toNativeSeparators(programFolder)) +
           QStringLiteral("見つからないもの: %1\r\n")
               .arg(MissingShippedFiles(programFolder).join(QStringLiteral("、"))) +
           QStringLiteral("Pinwright をインストールし直すか、必要なファイルがそろったフォルダを"
                          "環境変数 PINWRIGHT_HOME に指定して、起動し直してください。");
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/write_card.h"

#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"
#include "sdcard/stale_file.h"
#include "sdcard/write_card_script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace pinwright {

WriteCard::WriteCard(QString cardFolder, QString programFolder, const Clock& clock)
    : cardFolder_(std::move(cardFolder)), programFolder_(std::move(programFolder)), clock_(clock) {}

QString WriteCard::setFolder() const {
    return QDir(programFolder_).filePath(kWriteProgramSetFolder);
}

QString WriteCard::scriptPath() const {
    return QDir(cardFolder_).filePath(kCardScriptName);
}

QString WriteCard::dataPath() const {
    return QDir(cardFolder_).filePath(kWriteCardDataName);
}

QFileInfoList WriteCard::programFiles() const {
    return CardProgramFiles(programFolder_, kWriteProgramSetFolder);
}

Status WriteCard::copyProgramSet() const {
    return CopyProgramFiles(programFiles(), setFolder(), cardFolder_);
}

Status WriteCard::removeOldScript() const {
    const QString path = scriptPath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
    if (QFileInfo::exists(path))
        return Status::failure(QStringLiteral("古いスクリプトを削除できません: ") +
                               QDir::toNativeSeparators(path));
    return {};
}

Status WriteCard::writeScript(const QString& tabCaption) const {
    return WriteFileSafely(scriptPath(), WriteCardScriptBytes(tabCaption));
}

Status WriteCard::writeData(const QByteArray& registeredInfo) const {
    const QString path = dataPath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
    return WriteFileSafely(path, registeredInfo);
}

Status WriteCard::checkDataIsFresh() const {
    if (!IsFreshFile(dataPath(), clock_))
        return Status::failure(QStringLiteral("書き込んだデータファイルが古いままです: ") +
                               QDir::toNativeSeparators(dataPath()));
    return {};
}

Status WriteCard::build(const QString& tabCaption, const QByteArray& registeredInfo) const {
    // The script goes last (see the class comment).
    if (Status copied = copyProgramSet(); !copied)
        return copied;
    if (Status removed = removeOldScript(); !removed)
        return removed;
    if (Status written = writeData(registeredInfo); !written)
        return written;
    if (Status fresh = checkDataIsFresh(); !fresh)
        return fresh;
    return writeScript(tabCaption);
}

QByteArray WriteCardScriptBytes(const QString& tabCaption) {
    // A page name character that code page 932 lacks shows as "?" in the
    // device's notices; the copy itself does not depend on it.
    QByteArray bytes;
    for (const QString& line : WriteCardScriptLines(tabCaption)) {
        bytes += EncodeShiftJis(line).bytes;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace pinwright

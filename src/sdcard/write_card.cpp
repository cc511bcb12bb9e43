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

namespace {

CardStep Written(const FileWriteResult& result) {
    return result.ok ? CardStep{} : CardStep::failed(result.errorText);
}

} // namespace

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

ProgramSetCopy WriteCard::copyProgramSet() const {
    return CopyProgramFiles(programFiles(), setFolder(), cardFolder_);
}

bool WriteCard::removeOldScript() const {
    const QString path = scriptPath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
    return !QFileInfo::exists(path);
}

CardStep WriteCard::writeScript(const QString& tabCaption) const {
    return Written(WriteFileSafely(scriptPath(), WriteCardScriptBytes(tabCaption)));
}

CardStep WriteCard::writeData(const QByteArray& registeredInfo) const {
    const QString path = dataPath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
    return Written(WriteFileSafely(path, registeredInfo));
}

bool WriteCard::dataIsFresh() const {
    return IsStaleFile(dataPath(), clock_) == 0;
}

CardStep WriteCard::build(const QString& tabCaption, const QByteArray& registeredInfo) const {
    const ProgramSetCopy copy = copyProgramSet();
    if (copy.outcome != ProgramSetCopy::Outcome::Copied)
        return CardStep::failed(copy.error);
    if (!removeOldScript())
        return CardStep::failed(QStringLiteral("古いスクリプトを削除できません: ") +
                                QDir::toNativeSeparators(scriptPath()));
    // The script goes last (see make_write_sd_card.cpp).
    if (CardStep step = writeData(registeredInfo); !step.ok)
        return step;
    if (!dataIsFresh())
        return CardStep::failed(QStringLiteral("書き込んだデータファイルが古いままです: ") +
                                QDir::toNativeSeparators(dataPath()));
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

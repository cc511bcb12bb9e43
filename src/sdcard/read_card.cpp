#include "sdcard/read_card.h"

#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"

#include <QDir>
#include <utility>

namespace pinwright {

ReadCard::ReadCard(QString cardFolder, QString programFolder)
    : cardFolder_(std::move(cardFolder)), programFolder_(std::move(programFolder)) {}

QString ReadCard::setFolder() const {
    return QDir(programFolder_).filePath(kReadProgramSetFolder);
}

QFileInfoList ReadCard::programFiles() const {
    return CardProgramFiles(programFolder_, kReadProgramSetFolder);
}

ProgramSetCopy ReadCard::copyProgramSet() const {
    return CopyProgramFiles(programFiles(), setFolder(), cardFolder_);
}

CardStep ReadCard::build() const {
    const ProgramSetCopy copy = copyProgramSet();
    if (copy.outcome != ProgramSetCopy::Outcome::Copied)
        return CardStep::failed(copy.error);
    return {};
}

} // namespace pinwright

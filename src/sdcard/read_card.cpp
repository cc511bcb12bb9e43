#include "sdcard/read_card.h"

#include "sdcard/card_names.h"

#include <QDir>
#include <utility>

namespace pinwright {

ReadCard::ReadCard(QString cardFolder, QString programFolder)
    : cardFolder_(std::move(cardFolder)), programFolder_(std::move(programFolder)) {}

QString ReadCard::setFolder() const {
    return QDir(programFolder_).filePath(kReadProgramSetFolder);
}

ProgramSetCopy ReadCard::copyProgramSet() const {
    return CopyProgramSet(setFolder(), cardFolder_);
}

CardStep ReadCard::build() const {
    const ProgramSetCopy copy = copyProgramSet();
    if (copy.outcome != ProgramSetCopy::Outcome::Copied)
        return CardStep::failed(copy.error);
    return {};
}

} // namespace pinwright

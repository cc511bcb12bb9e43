// SPDX-License-Identifier: GPL-3.0-or-later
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

Status ReadCard::copyProgramSet() const {
    return CopyProgramFiles(programFiles(), setFolder(), cardFolder_);
}

Status ReadCard::build() const {
    return copyProgramSet();
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/simulator_card_question.h"

namespace pinwright {

namespace {

// The build as the sentence names it: the host build simply as this PC's.
QString BuildInSentence(const ProgramBuild& build) {
    if (build.kind == ProgramBuild::Kind::Elf && build.forThisComputer)
        return QStringLiteral("このPCのシミュレータ用");
    return build.description();
}

} // namespace

QString SimulatorCardQuestionText(const ProgramBuild& build) {
    return QStringLiteral("このカードのQuellrunnerは") + BuildInSentence(build) +
           QStringLiteral("で、ナビでは動きません。シミュレータで試すカードとして作りますか？");
}

QString SimulatorCardMadeText(const ProgramBuild& build) {
    return QStringLiteral("このカードのQuellrunnerは") + BuildInSentence(build) +
           QStringLiteral("で、ナビでは動きません。シミュレータで試すカードとして作りました");
}

} // namespace pinwright

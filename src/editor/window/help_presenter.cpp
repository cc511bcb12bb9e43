// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/help_presenter.h"

#include "base/ports/dialogs.h"
#include "base/ports/shell.h"
#include "editor/window/about_text.h"
#include "editor/window/help_guide.h"

#include <QCoreApplication>
#include <utility>

namespace pinwright {

HelpPresenter::HelpPresenter(Dialogs& dialogs, Shell& shell, QString programFolder)
    : dialogs_(dialogs), shell_(shell), programFolder_(std::move(programFolder)),
      helpMenu_(QStringLiteral("helpMenu"), QStringLiteral("ヘルプ(&H)")) {
    helpMenu_.add(QStringLiteral("guideItem"), QStringLiteral("使い方")).onClick = [this] {
        showGuide();
    };
    helpMenu_.add(QStringLiteral("aboutItem"), QStringLiteral("バージョン情報")).onClick = [this] {
        showAboutBox();
    };
}

QString HelpPresenter::guideSearchFolder() const {
    if (executableFolder.isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return executableFolder;
}

void HelpPresenter::showGuide(const QStringList& focusChain) {
    const QString folder = guideSearchFolder();
    const QString index = FindGuideIndex(folder);
    if (index.isEmpty()) {
        dialogs_.messageBox(GuideMissingText(GuideIndexCandidates(folder)));
        return;
    }
    if (!shell_.open(GuideAddress(index, GuideAnchorForFocus(focusChain))))
        dialogs_.messageBox(GuideNotOpenedText(index));
}

void HelpPresenter::showAboutBox() {
    const QString text = AboutText(CurrentAboutFacts(programFolder_));
    if (showAbout)
        showAbout(text);
    else
        dialogs_.messageBox(text);
}

} // namespace pinwright

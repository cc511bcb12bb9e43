// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/controls.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pinwright {

class Dialogs;
class Shell;

// The "ヘルプ" menu: the user guide in the browser ("使い方", F1 at the part
// for the focused control) and the About box ("バージョン情報").
class HelpPresenter {
public:
    HelpPresenter(Dialogs& dialogs, Shell& shell, QString programFolder);

    Menu& helpMenu() { return helpMenu_; }

    // Opens the guide at the heading for the focused control, given by the
    // objectNames of the focused widget and its parents (the guide's start
    // for none or unknown names). Without a guide, or
    // when no browser opens it, a message names where it is or was looked for.
    void showGuide(const QStringList& focusChain = {});
    // Shows the About box's text through showAbout.
    void showAboutBox();

    // The folder of the running executable, where the guide is looked for;
    // empty: the running program's own folder.
    QString executableFolder;
    // The view's About box; unset, the text goes to the message box.
    std::function<void(const QString& text)> showAbout;

private:
    QString guideSearchFolder() const;

    Dialogs& dialogs_;
    Shell& shell_;
    QString programFolder_;
    Menu helpMenu_;
};

} // namespace pinwright

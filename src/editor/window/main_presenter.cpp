// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/main_presenter.h"

#include "editor/rows/grid_wheel.h"
#include "editor/window/window_places.h"

#include <utility>

namespace pinwright {

MainPresenter::MainPresenter(EditorPorts ports, QString programFolder, QString commandLine)
    : commandLine_(std::move(commandLine)), context_(ports, std::move(programFolder), window),
      pages_(context_, *this), rows_(context_, pages_, *this, defaultSymbol),
      mapLinks_(context_, pages_, *this, defaultSymbol, processPendingEvents),
      clipboardWatch_(context_, mapLinks_, editMenu, StatusText),
      mapDisplay_(context_, *this, commandLine_, [this] { endProgram(); }),
      sdCard_(context_, rows_, *this),
      deviceFiles_(context_, pages_, sdCard_, mapLinks_, *this, defaultSymbol, dialogFolder),
      sorting_(pages_, *this), search_(pages_, *this), duplicates_(pages_, *this),
      map_(context_, pages_, rows_, mapLinks_, *this),
      help_(context_.dialogs(), context_.ports().shell, context_.programFolder()) {
    PlaceButtonsAsLaidOut(*this);

    exitItem.onClick = [this] { endProgram(); };
    symbolChoice.onChange = [this] { symbolChosen(); };
    symbolChoice.onClick = [this] { symbolChosen(); };
    symbolChoice.onKeyUp = [this](int) { symbolChosen(); };
    symbolChoice.onLostFocus = [this] { symbolChosen(); };
    hookGridWheel = [this] { return HookGridWheel(grid); };
    // The duplicate finder's groups show on the map while it lists them.
    duplicates_.groupsShown = [this](const std::vector<DuplicateEntries>& groups) {
        map_.setDuplicateGroups(groups);
    };
    unhookGridWheel = [this] { return UnhookGridWheel(grid); };
}

MainPresenter::~MainPresenter() = default;

void MainPresenter::symbolChosen() {
    const QString text = symbolChoice.Text();
    defaultSymbol = text.isEmpty() ? QStringLiteral("3") : text.left(1);
}

void MainPresenter::endProgram() {
    context_.ended = true;
    if (onEnd)
        onEnd();
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QMainWindow;
class QWidget;

namespace pinwright {

class HelpPresenter;

// The "ヘルプ" menu at the end of the window's menu bar, the About box it
// opens, and F1 anywhere in the window: the guide at the part for the
// focused control.
void InstallHelp(QMainWindow* window, HelpPresenter& help);

// The objectNames of `widget` and its parents, the widget's first.
QStringList FocusChain(const QWidget* widget);

// The title of the About box.
inline const QString kAboutBoxTitle = QStringLiteral("バージョン情報");

} // namespace pinwright

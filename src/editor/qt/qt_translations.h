// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;

namespace pinwright {

// Where this Qt keeps its own translations (qtbase_ja.qm and the others).
QString QtTranslationsFolder();

// Makes Qt's standard dialogs and buttons ("Cancel", "Look in", ...) speak
// Japanese from Qt's own translation in `folder`. False, with nothing
// changed, when the translation is not there: the texts stay English.
bool InstallQtJapanese(QCoreApplication& app, const QString& folder = QtTranslationsFolder());

} // namespace pinwright

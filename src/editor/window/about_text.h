// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// What the About box tells.
struct AboutFacts {
    QString version;        // the program's version
    QString programFolder;  // the program folder in use
    QString runnerLine;     // the runner a card gets and its build (RunnerBuildLine)
    QStringList mapCredits; // one line a map layer: its name and attribution
};

// The facts of this program: its version, the runner of the write card set
// in `programFolder` and the attributions of its map layers (maplayers.ini).
AboutFacts CurrentAboutFacts(const QString& programFolder);

// The About box's text: name and version, licence, program folder, the
// card runner's build, the map's sources and the libraries with their
// licences.
QString AboutText(const AboutFacts& facts);

} // namespace pinwright

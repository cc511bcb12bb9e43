// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files that fault_writer writes, generation by generation: the writer
// and the tests that check what a killed or starved writer left behind make
// them from the same rules.

#include "formats/poi_template.h"

#include <QString>

namespace pinwright {

// Enough points that a write takes a while and spans many blocks.
inline constexpr int kFaultPoints = 4000;

inline QString FaultPointName(int generation, int index) {
    return QStringLiteral("g%1-%2").arg(generation).arg(index, 5, 10, QChar(u'0'));
}

// Line 1 of the settings file: the generation and a long tail.
inline QString FaultSettingsLine(int generation) {
    return QStringLiteral("generation %1 ").arg(generation) + QString(200000, u'x');
}

inline PoiTemplate FaultPoiTemplate() {
    return {QStringLiteral("HEADER"), QStringLiteral("#NAME#;#LAT#;#LON#"),
            QStringLiteral("FOOTER")};
}

inline QString FaultCardCaption(int generation) {
    return QStringLiteral("g%1").arg(generation);
}

} // namespace pinwright

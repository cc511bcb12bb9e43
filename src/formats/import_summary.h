// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <QString>

namespace pinwright {

// What the editor's import notice and pinwright-cli say about the points of
// a file that were not taken.

// "N 件の地点を読み込みませんでした (トラック 2、線・面 1)": each kind with
// its count, kinds without one left out; empty when nothing was skipped.
QString SkippedPointsText(const SkippedPoints& skipped);

// The notice after an import of `added` points from the file: how many came
// in, what was skipped and why, and the reader's warnings, one a line (CR LF).
QString ImportNoticeText(const QString& fileName, const QString& formatName, int added,
                         const FormatReport& report);

} // namespace pinwright

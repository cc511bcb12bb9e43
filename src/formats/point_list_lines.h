// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

class QIODevice;

namespace pinwright {

// Reads a point list from `input` piece by piece, as the page-file lines of
// its text: the encoding detected on the whole input (Shift-JIS or UTF-8, as
// DecodeDetectedText detects it), lines ending at LF, each line read in place
// without lists or copies of its fields. The points are those that
// PointsOfPageLines gives for the whole text, in order, moved into `sink`;
// a line with fewer than six fields ends the reading (with the warning of
// PageStopWarning when text follows it). With ReadOptions::tokyoDatum the
// coordinates are moved to WGS84 first. With
// ReadOptions::skipLinesWithoutCoordinates a line whose latitude or
// longitude is not a number is skipped, counted and warned of by its line. `input` is open,
// seekable and at its start; memory stays that of one piece whatever the size of the input.
Result<FormatReport> ReadPointListLines(QIODevice& input, const ReadOptions& options,
                                        const PointSink& sink);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <QIODevice>
#include <memory>

namespace pinwright {

// True when the input is laid out as a RegisteredInfo.bin: the marker
// 15 02 at its start and at its end and whole 536-byte records between.
// The input is left at its start.
bool HasRegisteredInfoShape(QIODevice& input);

// The reading of the format's read(), for a caller that keeps what was
// read when the reading fails part way: `report` tells what was read
// however the reading ends. False when it failed part way.
bool ReadRegisteredInfoInto(QIODevice& input, const ReadOptions& options, const PointSink& sink,
                            FormatReport& report);

// The DiNAVI RegisteredInfo.bin ("bin"). Read as the editor's import reads
// it: the device's home and office entries left out (counted in
// deviceEntries), every other record a point on WGS84 with six decimals,
// scale 6259, dated ReadOptions::readAt, its name as a page holds it.
// Written byte for byte as the editor's DiNAVI export. A file that starts
// with the marker but is cut short or overlong is read as far as it goes,
// with a warning, and one more when it ends inside a record.
std::unique_ptr<PointFormat> MakeRegisteredInfoFormat();

} // namespace pinwright

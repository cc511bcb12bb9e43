// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/poi_template.h"
#include "formats/point_format.h"

#include <memory>

namespace pinwright {

// The .poi format's own options, given as ReadOptions/WriteOptions::formatOptions.
struct PoiOptions {
    // The template (the text of a template file) a .poi file is laid out by.
    QString templateText;
};

// The Gorilla/Strada .poi ("poi"), laid out by a user-editable template
// (PoiOptions). Written byte for byte as the
// editor's export: Shift-JIS, CR LF, coordinates moved to the Tokyo datum in
// degrees, minutes and seconds. Read back by matching every line group
// against the template's record; the coordinates return to WGS84 within the
// 0.1" resolution of the file, the points dated ReadOptions::readAt.
std::unique_ptr<PointFormat> MakePoiFormat();

// The text of a template file that holds the sections, for PoiOptions.
QString PoiTemplateText(const PoiTemplate& sections);

} // namespace pinwright

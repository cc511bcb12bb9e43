#pragma once

#include "formats/poi_template.h"

#include <QString>
#include <optional>

namespace pinwright {

class Grid;

// The files that the editor writes from a page, with the editor's bytes.
enum class PointOutputFormat {
    PointList,      // the page-file line format, Shift-JIS, LF
    RegisteredInfo, // the DiNAVI RegisteredInfo.bin, Tokyo datum
    FavList,        // the BZN-350 FavList.txt, Shift-JIS, LF
    Poi,            // the Gorilla/Strada .poi from a template, Shift-JIS, CR LF
};

// "txt", "bin", "favlist", "poi".
std::optional<PointOutputFormat> PointOutputFormatNamed(const QString& name);
// By the extension: .txt, .bin or .dat, .poi (any letter case).
std::optional<PointOutputFormat> PointOutputFormatOfPath(const QString& path);

struct PointOutput {
    bool ok = false;
    QString errorText; // when not ok
    // Some text could not be written as it is (a character without a
    // Shift-JIS form became "?", a comma in a cell became "，").
    bool textAdjusted = false;
    // A name longer than the device's name field was written cut short.
    bool namesCut = false;
};

// Writes the grid's data rows to the file in the format, replacing the file
// only once the new content is completely written. `poiTemplate` is used
// for the .poi format only.
PointOutput WritePointFile(Grid& grid, PointOutputFormat format, const QString& path,
                           const PoiTemplate& poiTemplate);

} // namespace pinwright

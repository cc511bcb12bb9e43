// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <QString>
#include <memory>

namespace pinwright {

// The FavList format's own options, given as WriteOptions::formatOptions.
struct FavListOptions {
    // The side file "bzn.tmp" (the program folder's) that keeps the folder
    // of the list, and the path the list is written to. Without a side file
    // the list alone is written.
    QString sideFilePath;
    QString listPath;
};

// The options of a list written to `listPath` whose folder the program
// folder's side file keeps.
FavListOptions FavListOptionsFor(const QString& programFolder, const QString& listPath);

// The warning of a side file that could not be written; the list is
// written all the same.
QString SideFileNotWrittenText(const QString& why);

// The BZN-350 FavList.txt ("favlist"): written only (Shift-JIS, LF). With
// FavListOptions its writer first replaces the side file with the folder
// part of the list's path and CR LF; a side file it cannot write leaves a
// warning (SideFileNotWrittenText), the first of the report's.
std::unique_ptr<PointFormat> MakeFavListFormat();

} // namespace pinwright

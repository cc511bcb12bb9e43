#pragma once

#include "editor/model/grid.h"

#include <QString>
#include <QStringList>

namespace pinwright {

// The page file format, which is also the editor's plain-text point list:
// one line per point, "name,lat,lon,scale,date,symbol,0", Shift-JIS, LF.

// How LoadPointFile treats the grid's rows.
enum PointFileMode : int {
    ReplaceRows = 0, // any other value appends, skipping duplicates
    AppendRows = 1,
};

// The line of a data row: the texts of columns 1 to 6, each followed by a
// comma, then "0". Texts that the format cannot hold are written as
// StorableCellText makes them.
QString PointLine(const Grid& grid, int row);

struct PageSaveResult {
    bool ok = false;
    // Some cell held text that the file cannot hold as it is (a comma, a
    // line break, a character without a Shift-JIS form); the grid now holds
    // exactly what was written.
    bool cellsAdjusted = false;
    bool lostCharacters = false;
    QString errorText; // Japanese; empty when ok
};

// Writes the grid's data rows to the page file at path. The old file is
// replaced only once the new one is completely written. With no data rows
// the file is empty.
PageSaveResult SavePageFile(Grid& grid, const QString& path);

struct PointFileReadResult {
    bool ok = true;    // false when the file exists but could not be read
    QString errorText; // Japanese; empty when ok
};

// Reads a file in the page file format into the grid. No file at path
// leaves the grid as it is. Mode ReplaceRows starts from the header row
// alone; any other mode appends and skips lines whose point is already on
// the page (IsDuplicatePoint). Reading stops at the first line with fewer
// than six fields. Column 0 of each new row gets its row number; columns 1
// to 6 get the first six fields unchanged.
PointFileReadResult LoadPointFile(Grid& grid, int mode, const QString& path);

// True when some data row holds the same name, latitude and longitude text
// (columns 1 to 3) as fields[0] to fields[2] of a line, compared exactly.
bool IsDuplicatePoint(const Grid& grid, const QStringList& fields);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/grid_points.h"

#include "editor/model/point_record.h"
#include "formats/point_duplicates.h"

namespace pinwright {

namespace {

// Converts between grid rows and point lists, passing the texts on unparsed. Data row r matches
// list index r - 1, because row 0 is the header. Loading builds rows with redraw switched off, and
// after a save the adjusted texts are copied back cell by cell. The column constants tie each
// column to its point field in both directions, so a new column needs a change in each of these
// functions.
const QString* FieldOf(const Point& point, int col) {
    switch (col) {
    case ColName:
        return &point.name;
    case ColLatitude:
        return &point.latitude;
    case ColLongitude:
        return &point.longitude;
    case ColScale:
        return &point.scale;
    case ColDate:
        return &point.date;
    default:
        return &point.symbol;
    }
}

} // namespace

Point PointOfRow(const Grid& grid, int row) {
    Point point;
    point.name = grid.TextMatrix(row, ColName);
    point.latitude = grid.TextMatrix(row, ColLatitude);
    point.longitude = grid.TextMatrix(row, ColLongitude);
    point.scale = grid.TextMatrix(row, ColScale);
    point.date = grid.TextMatrix(row, ColDate);
    point.symbol = grid.TextMatrix(row, ColSymbol);
    return point;
}

PointList PointsOfGrid(const Grid& grid) {
    PointList points;
    points.reserve(static_cast<std::size_t>(std::max(0, grid.Rows() - 1)));
    for (int row = 1; row < grid.Rows(); ++row)
        points.push_back(PointOfRow(grid, row));
    return points;
}

int PutPointsIntoGrid(Grid& grid, int mode, PointList points) {
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    // Dropping the data rows moves a current cell below the header up to row 0, which raises
    // onRowColChange even with redraw off. Appending does not move it back.
    if (mode == ReplaceRows)
        grid.setRows(1);
    else
        points = PointsNotIn(PointsOfGrid(grid), std::move(points));

    std::vector<QString> cells(static_cast<std::size_t>(PointColumnCount));
    for (Point& point : points) {
        // Rows() counts the header, so before the append it equals the new row's number: a header
        // and three data rows give 4.
        cells[ColNo] = QString::number(grid.Rows());
        cells[ColName] = std::move(point.name);
        cells[ColLatitude] = std::move(point.latitude);
        cells[ColLongitude] = std::move(point.longitude);
        cells[ColScale] = std::move(point.scale);
        cells[ColDate] = std::move(point.date);
        cells[ColSymbol] = std::move(point.symbol);
        grid.appendRow(cells);
    }
    grid.setRedraw(redraw);
    // Moving the texts out of the points leaves the list's length unchanged.
    return static_cast<int>(points.size());
}

void TakePointTexts(Grid& grid, const PointList& points) {
    // Surplus rows or surplus points are left alone.
    const int rows = std::min(grid.Rows() - 1, static_cast<int>(points.size()));
    for (int row = 1; row <= rows; ++row) {
        const Point& point = points[static_cast<std::size_t>(row - 1)];
        for (int col = ColName; col <= ColSymbol; ++col) {
            const QString& text = *FieldOf(point, col);
            // Skipping equal texts spares the view a cellChanged call for each untouched cell.
            if (grid.TextMatrix(row, col) != text)
                grid.setTextMatrix(row, col, text);
        }
    }
}

} // namespace pinwright

#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace pinwright {

// The point grid as the editor sees it: cells of text, rows and columns
// numbered from 0, one fixed header row and one fixed column, sizes in twips.
// The Qt view renders it through a table model and feeds user input back as
// the events below. Toolkit-free, so every Part is tested without a display.
class Grid {
public:
    Grid(int rows = 1, int cols = 1);

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    // Raising appends empty rows at the end; lowering drops rows from the
    // end; the other rows keep their text. Never fewer than one row.
    void setRows(int rows);
    void setCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Text of the current cell.
    QString Text() const { return TextMatrix(row_, col_); }

    // Current cell and the opposite corner of the selection.
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Moving the current cell raises onRowColChange, whoever moved it.
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row) { rowSel_ = row; notifySelection(); }
    void setColSel(int col) { colSel_ = col; notifySelection(); }

    // First visible scrollable row.
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    // How many data rows the view shows at once; the view keeps this up to
    // date so that the model can answer RowIsVisible.
    void setVisibleRowCount(int count) { visibleRows_ = count; }
    int visibleRowCount() const { return visibleRows_; }
    bool RowIsVisible(int row) const;

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    enum class Alignment { Left, Center, Right };
    Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);

    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    // Notifications for the view and the presenter.
    std::function<void()> onRowColChange;  // current cell moved
    std::function<void()> onContentsChanged; // rows, columns or text changed
    std::function<void()> onSelectionChanged;
    std::function<void()> onTopRowChanged;
    std::function<void()> onLayoutChanged; // widths, alignment, tooltip

private:
    void notifyContents() const;
    void notifySelection() const;
    int clampRow(int row) const;

    std::vector<std::vector<QString>> cells_;
    int cols_ = 1;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int topRow_ = 1;
    int visibleRows_ = 10;
    std::vector<int> widths_;
    std::vector<Alignment> alignments_;
    QString toolTip_;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace pinwright {

// The point grid as the editor sees it: cells of text, rows and columns
// numbered from 0, one fixed header row and (once set) one fixed column,
// sizes in twips. The Qt view renders it through a table model and feeds
// user input back as the events below. Toolkit-free, so every behaviour is
// tested without a display.
class Grid {
public:
    enum class Alignment { Left, Center, Right };
    enum MouseButton : int { LeftButton = 1, RightButton = 2 };

    explicit Grid(int rows = 1, int cols = 1);

    // --- Rows, columns and text -------------------------------------------
    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    // Raising appends empty rows at the end; lowering drops rows from the
    // end; the other rows keep their text. Never fewer than the header row.
    void setRows(int rows);
    void setCols(int cols);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int count);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Text of the current cell.
    QString Text() const { return TextMatrix(row_, col_); }

    // Appends one row holding `texts` from column 0 on; used by bulk loads.
    void appendRow(const std::vector<QString>& texts);

    // --- Current cell and selection ---------------------------------------
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Moving the current cell raises onRowColChange, whoever moved it, and
    // only when it really moved. Like the ready-made control, moving the
    // current cell collapses the selection onto it.
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);
    // The user clicked or dragged: current cell and selection corner in one
    // step, raising onRowColChange once when the current cell moved. The
    // fixed column cannot become current; a click there selects whole rows.
    void userSelect(int row, int col, int rowSel, int colSel);

    // --- Scrolling --------------------------------------------------------
    // First visible scrollable row.
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    // How many data rows the view shows at once; the view keeps this up to
    // date so that the model can answer RowIsVisible.
    void setVisibleRowCount(int count);
    int visibleRowCount() const { return visibleRows_; }
    bool RowIsVisible(int row) const;
    // Wheel scrolling, which the grid does not do by itself: while it is
    // switched on, one wheel event of `notches` whole notches (positive:
    // away from the user) scrolls one row, up for positive, down for
    // negative, whatever the number of notches, when the grid has more data
    // rows than it shows. True when a row was scrolled.
    bool ScrollGridRows(int notches);
    void setWheelScrolling(bool on) { wheelScrolling_ = on; }
    bool wheelScrolling() const { return wheelScrolling_; }

    // --- Layout (twips) ---------------------------------------------------
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Alignment alignment);
    int RowHeight() const { return rowHeight_; }
    void setRowHeight(int twips);
    int Width() const { return width_; }
    void setWidth(int twips);
    // Position in the window's client area, which the view keeps up to
    // date, so that the in-place editor can be laid over a cell.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void setPosition(int left, int top);
    // Position and size of the current cell relative to the grid.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const { return ColWidth(col_); }
    int CellHeight() const { return rowHeight_; }

    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    // While Redraw is off, the view is not told about each change; turning
    // it on again refreshes the view once. For bulk loads.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);
    void Refresh();
    void SetFocus();

    // --- Events raised by the view from user input -------------------------
    void raiseDblClick();
    void raiseKeyPress(int keyAscii);
    void raiseMouseUp(int button);
    // A key went down: its key code and the modifier bits (1 Shift, 2 Ctrl,
    // 4 Alt). True when the presenter used it.
    bool raiseKeyDown(int keyCode, int shift);
    // A left click on the header cell of column `col` (row 0).
    void raiseHeaderClick(int col);

    // Event handlers (the presenter's).
    std::function<void()> onRowColChange;
    std::function<void()> onDblClick;
    std::function<void(int keyAscii)> onKeyPress;
    std::function<void(int button)> onMouseUp;
    std::function<bool(int keyCode, int shift)> onKeyDown;
    std::function<void(int col)> onHeaderClick;

    // Notifications for the view.
    struct ViewHooks {
        std::function<void(int row, int col)> cellChanged;
        std::function<void()> rowsChanged; // Rows or Cols changed
        std::function<void()> reset;       // everything may have changed
        std::function<void()> selectionChanged;
        std::function<void()> topRowChanged;
        std::function<void()> layoutChanged; // widths, alignment, row height, width
        std::function<void()> toolTipChanged;
        std::function<void()> focusRequested;
    };
    ViewHooks view;

private:
    static void call(const std::function<void()>& hook) {
        if (hook)
            hook();
    }
    void moveCurrentCell(int row, int col);
    int clampRow(int row) const;
    int clampCol(int col) const;
    void clampPositions();

    std::vector<std::vector<QString>> cells_;
    int cols_ = 1;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int topRow_ = 1;
    int visibleRows_ = 10;
    bool wheelScrolling_ = false;
    int rowHeight_ = 300;
    int width_ = 0;
    int left_ = 0;
    int top_ = 0;
    bool redraw_ = true;
    std::vector<int> widths_;
    std::vector<Alignment> alignments_;
    QString toolTip_;
};

} // namespace pinwright

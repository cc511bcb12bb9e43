// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>
#include <functional>

class QWheelEvent;

namespace pinwright {

class Grid;
class GridTableModel;

// The point grid on screen (grid): renders a Grid through
// GridTableModel and turns the user's clicks, drags, keys and scrolling into
// the grid's own state and events. The selection lives in the Grid, not in
// Qt's selection model.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(Grid& grid, QWidget* parent = nullptr);
    ~GridView() override;

    Grid& grid() { return grid_; }
    GridTableModel* tableModel() const { return model_; }

    // The grid does not scroll with the wheel by itself; wheel scrolling
    // installs a handler here that returns true when it took the event.
    std::function<bool(QWheelEvent*)> wheelHandler;

    // The least width of a column for the texts the view shows in it; 0 for
    // a column whose texts are the grid's own.
    int shownTextWidth(int col) const;
    // Applies widths, alignment, row height and width from the grid.
    void applyLayout();
    // The name column keeps the width in the grid instead of taking the
    // spare room (a width the user chose in an earlier run).
    void keepNameWidth();
    // Shows the arrow of the page's sort in the header: the column (none
    // for -1) and its direction.
    void showSortIndicator(int col, bool ascending);
    // As wide as the grid's own width asks; the height comes from the window.
    QSize sizeHint() const override;
    // The grid takes input method text (it starts editing the cell), and
    // the input method's window goes by the current cell.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The current cell moved to another cell, or the grid took the focus:
    // what screen readers are told of it (grid_accessible) listens here.
    void currentCellToTell();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Text an input method (Japanese input) finished on the grid starts
    // editing the cell, as typed characters do, and goes whole into the
    // editor.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The grid tells screen readers of its current cell itself, from the
    // table it shows them (without the hidden column).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Grid cell under a viewport position; false outside the cells.
    bool cellAt(const QPoint& pos, int& row, int& col) const;
    void moveByKey(int rowStep, int colStep, bool extend);
    void composeInCellEditor(QInputMethodEvent* event);
    void keepInputMethod();
    void followCurrentCell();
    void fitNameColumn();
    // Tells screen readers of the current cell when it is not the one they
    // were told of last (or always).
    void tellCurrentCell(bool always);
    void followTopRow();
    void updateVisibleRows();
    // A column the user resized: its new width goes to the grid.
    void takeColumnWidth(int col, int pixels);

    Grid& grid_;
    GridTableModel* model_;
    int anchorRow_ = -1;
    int anchorCol_ = -1;
    bool followingScroll_ = false;
    bool applyingLayout_ = false;
    bool nameWidthChosen_ = false; // by the user: the name column is not stretched
    int toldRow_ = -1;             // the current cell screen readers were last told of
    int toldCol_ = -1;
};

} // namespace pinwright

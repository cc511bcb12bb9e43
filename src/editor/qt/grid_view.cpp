// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/grid_view.h"

#include "editor/model/grid.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_table_model.h"
#include "editor/qt/key_codes.h"
#include "editor/qt/twips.h"
#include "editor/rows/grid_shortcuts.h"
#include "editor/rows/symbol_texts.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace pinwright {

namespace {

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return Grid::LeftButton;
    case Qt::RightButton:
        return Grid::RightButton;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

constexpr int kEnterKey = 13;

// Narrow text margins in the cells: the column widths are fixed in twips,
// and a full coordinate such as 139.767125 must fit its column.
class CompactCellStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

GridView::GridView(Grid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridTableModel(grid, this)) {
    setObjectName(QStringLiteral("grid"));
    auto* style = new CompactCellStyle;
    style->setParent(this);
    setStyle(style);
    setModel(model_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Columns wider than the grid scroll sideways, so that the last stays
    // reachable in a small window.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The user may widen or narrow the columns; the grid takes the widths.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(1);
    // A click on a column's header sorts the page by it (the presenter's
    // business); the header only passes the click on.
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { grid_.raiseHeaderClick(col); });
    horizontalHeader()->setHighlightSections(false);

    grid_.view.selectionChanged = [this] {
        model_->selectionChanged();
        followCurrentCell();
        tellCurrentCell(false);
        viewport()->update();
    };
    grid_.view.topRowChanged = [this] {
        if (!followingScroll_)
            verticalScrollBar()->setValue(grid_.TopRow() - 1);
    };
    grid_.view.layoutChanged = [this] { applyLayout(); };
    grid_.view.toolTipChanged = [this] { setToolTip(grid_.ToolTipText()); };
    grid_.view.focusRequested = [this] { setFocus(Qt::OtherFocusReason); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followTopRow(); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int pixels) { takeColumnWidth(col, pixels); });
    applyLayout();
}

GridView::~GridView() {
    grid_.view.selectionChanged = nullptr;
    grid_.view.topRowChanged = nullptr;
    grid_.view.layoutChanged = nullptr;
    grid_.view.toolTipChanged = nullptr;
    grid_.view.focusRequested = nullptr;
}

// The grid's current cell becomes the view's current index (selecting
// nothing: the selection is drawn from the grid): a screen reader is told of
// the focused cell as the cursor moves and reads it with its column header
// and row.
void GridView::followCurrentCell() {
    const QModelIndex current = model_->index(GridTableModel::tableRow(grid_.Row()), grid_.Col());
    if (!current.isValid() || current == currentIndex())
        return;
    // The grid keeps its own top row: the view must not scroll to the cell.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

void GridView::showSortIndicator(int col, bool ascending) {
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(col >= 0);
    // -1 leaves no column marked (the header would otherwise keep its own).
    header->setSortIndicator(col, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void GridView::tellCurrentCell(bool always) {
    if (!always && toldRow_ == grid_.Row() && toldCol_ == grid_.Col())
        return;
    toldRow_ = grid_.Row();
    toldCol_ = grid_.Col();
    emit currentCellToTell();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Not QTableView's: its events count the hidden column among the cells.
    QAbstractItemView::currentChanged(current, previous);
    keepInputMethod();
}

// Qt's item view takes input method text only for an editable cell; the
// grid's cells are edited in the grid's own editor, which any text opens.
void GridView::keepInputMethod() {
    setAttribute(Qt::WA_InputMethodEnabled);
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    keepInputMethod();
    // Once the event that gave the focus back is done: an edit that ends
    // stores its text after the editor let the focus go.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            tellCurrentCell(true);
    });
}

// The name column takes the room the other columns leave, never less than
// its own width; a width the user gave it (dragged now, or kept from an
// earlier run) stays as it is.
void GridView::fitNameColumn() {
    if (ColName >= grid_.Cols() || isColumnHidden(ColName))
        return;
    const int own = std::max(TwipsToPixels(grid_.ColWidth(ColName)), shownTextWidth(ColName));
    int width = own;
    if (!nameWidthChosen_) {
        int others = 0;
        for (int col = 0; col < grid_.Cols(); ++col)
            if (col != ColName && !isColumnHidden(col))
                others += columnWidth(col);
        width = std::max(own, viewport()->width() - others);
    }
    if (columnWidth(ColName) == width)
        return;
    applyingLayout_ = true;
    setColumnWidth(ColName, width);
    applyingLayout_ = false;
}

void GridView::keepNameWidth() {
    nameWidthChosen_ = true;
    fitNameColumn();
}

void GridView::applyLayout() {
    applyingLayout_ = true;
    for (int col = 0; col < grid_.Cols(); ++col) {
        const int width = grid_.ColWidth(col);
        setColumnHidden(col, width == 0);
        if (width > 0)
            setColumnWidth(col, std::max(TwipsToPixels(width), shownTextWidth(col)));
    }
    applyingLayout_ = false;
    fitNameColumn();
    const int rowHeight = TwipsToPixels(grid_.RowHeight());
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(rowHeight);
    // The grid's width is what it asks for; a larger window gives it more.
    updateGeometry();
    model_->selectionChanged();
    followCurrentCell();
    updateVisibleRows();
}

// A column is at least as wide as the text it shows whole in the view's font:
// the symbol column each code with its name ("2:ハート"), wider than the
// column's width in the grid, which was made for the bare digit; the
// coordinates and the date their usual texts, which a wider font (Windows'
// Japanese UI fonts set digits wider than the grid's widths were made for)
// would otherwise cut. The grid keeps its own width until the user drags the
// column.
int GridView::shownTextWidth(int col) const {
    QStringList texts;
    switch (col) {
    case ColLatitude:
        texts << QStringLiteral("00.000000");
        break;
    case ColLongitude:
        texts << QStringLiteral("000.000000");
        break;
    case ColDate:
        texts << QStringLiteral("0000/00/00 00:00:00");
        break;
    case ColSymbol:
        for (int code = 0; code <= 6; ++code)
            texts << SymbolDisplayText(QString::number(code));
        break;
    default:
        return 0;
    }
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    constexpr int kCellPadding = 10;
    return widest + kCellPadding;
}

QSize GridView::sizeHint() const {
    QSize hint = QTableView::sizeHint();
    if (grid_.Width() > 0)
        hint.setWidth(TwipsToPixels(grid_.Width()));
    return hint;
}

void GridView::takeColumnWidth(int col, int pixels) {
    if (col < 0 || col >= grid_.Cols() || pixels <= 0 || applyingLayout_)
        return;
    const int twips = PixelsToTwips(pixels);
    if (col == ColName)
        nameWidthChosen_ = true; // the user's width from now on
    if (TwipsToPixels(grid_.ColWidth(col)) != pixels)
        grid_.setColWidth(col, twips);
}

void GridView::updateVisibleRows() {
    const int rowHeight = std::max(1, TwipsToPixels(grid_.RowHeight()));
    grid_.setVisibleRowCount(std::max(1, viewport()->height() / rowHeight));
}

bool GridView::viewportEvent(QEvent* event) {
    const bool taken = QTableView::viewportEvent(event);
    // The vertical scroll bar comes and goes with the rows.
    if (event->type() == QEvent::Resize)
        fitNameColumn();
    return taken;
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitNameColumn();
    updateVisibleRows();
}

void GridView::followTopRow() {
    followingScroll_ = true;
    grid_.setTopRow(verticalScrollBar()->value() + 1);
    followingScroll_ = false;
}

bool GridView::cellAt(const QPoint& pos, int& row, int& col) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return false;
    row = GridTableModel::gridRow(index.row());
    col = index.column();
    return true;
}

void GridView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    int row = 0;
    int col = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), row, col))
        return;
    if (event->modifiers() & Qt::ShiftModifier && anchorRow_ >= 0) {
        grid_.userSelect(anchorRow_, anchorCol_, row, col);
        return;
    }
    anchorRow_ = row;
    anchorCol_ = col;
    grid_.userSelect(row, col, row, col);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    int row = 0;
    int col = 0;
    if (!(event->buttons() & Qt::LeftButton) || anchorRow_ < 0 ||
        !cellAt(event->position().toPoint(), row, col))
        return;
    grid_.userSelect(anchorRow_, anchorCol_, row, col);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (const int button = ButtonCode(event->button()))
        grid_.raiseMouseUp(button);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    int row = 0;
    int col = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col))
        grid_.raiseDblClick();
}

void GridView::moveByKey(int rowStep, int colStep, bool extend) {
    const int firstCol = std::min(grid_.FixedCols(), grid_.Cols() - 1);
    if (extend) {
        const int rowSel = std::clamp(grid_.RowSel() + rowStep, 1, std::max(1, grid_.Rows() - 1));
        const int colSel = std::clamp(grid_.ColSel() + colStep, firstCol, grid_.Cols() - 1);
        grid_.userSelect(grid_.Row(), grid_.Col(), rowSel, colSel);
        scrollTo(model_->index(GridTableModel::tableRow(rowSel), colSel));
        return;
    }
    const int row = std::clamp(grid_.Row() + rowStep, 1, std::max(1, grid_.Rows() - 1));
    const int col = std::clamp(grid_.Col() + colStep, firstCol, grid_.Cols() - 1);
    if (grid_.Rows() < 2)
        return;
    anchorRow_ = row;
    anchorCol_ = col;
    grid_.userSelect(row, col, row, col);
    scrollTo(model_->index(GridTableModel::tableRow(row), col));
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (grid_.raiseKeyDown(KeyDownCode(*event), KeyDownShift(*event)))
        return;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int page = std::max(1, grid_.visibleRowCount() - 1);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        grid_.raiseKeyPress(kEnterKey);
        return;
    case Qt::Key_Up:
        moveByKey(-1, 0, extend);
        return;
    case Qt::Key_Down:
        moveByKey(1, 0, extend);
        return;
    case Qt::Key_Left:
        moveByKey(0, -1, extend);
        return;
    case Qt::Key_Right:
        moveByKey(0, 1, extend);
        return;
    case Qt::Key_PageUp:
        moveByKey(-page, 0, extend);
        return;
    case Qt::Key_PageDown:
        moveByKey(page, 0, extend);
        return;
    default:
        break;
    }
    // A typed character, whatever its script, starts editing the cell.
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        grid_.raiseKeyPress(text[0].unicode());
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::inputMethodEvent(QInputMethodEvent* event) {
    // Text still on its way to the grid once the editor has opened goes on
    // to the editor.
    if (QWidget* editor = QApplication::focusWidget();
        editor && editor != this && editor->isVisible() &&
        editor->testAttribute(Qt::WA_InputMethodEnabled)) {
        event->accept();
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        rest.setCommitString(event->commitString(), event->replacementStart(),
                             event->replacementLength());
        QApplication::sendEvent(editor, &rest);
        return;
    }
    const QString text = event->commitString();
    if (text.isEmpty() && !event->preeditString().isEmpty()) {
        composeInCellEditor(event);
        return;
    }
    if (text.isEmpty() || !text[0].isPrint()) {
        event->ignore();
        return;
    }
    event->accept();
    grid_.raiseKeyPress(text[0].unicode());
    QWidget* editor = QApplication::focusWidget();
    if (text.size() > 1 && editor && editor != this) {
        QInputMethodEvent rest;
        rest.setCommitString(text.mid(1));
        QApplication::sendEvent(editor, &rest);
    }
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return visualRect(model_->index(GridTableModel::tableRow(grid_.Row()), grid_.Col()));
    default:
        return QTableView::inputMethodQuery(query);
    }
}

// Composing that starts on the grid opens the cell's editor as a typed
// character does, and the editor shows the composing text from its first
// keystroke on; the text it replaces goes once the composing starts.
void GridView::composeInCellEditor(QInputMethodEvent* event) {
    grid_.raiseKeyDown(kKeyF2, 0);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == this || !editor->testAttribute(Qt::WA_InputMethodEnabled)) {
        event->ignore();
        return;
    }
    event->accept();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    composing.setCommitString(event->commitString(), event->replacementStart(),
                              event->replacementLength());
    QApplication::sendEvent(editor, &composing);
}

void GridView::wheelEvent(QWheelEvent* event) {
    if (wheelHandler && wheelHandler(event))
        return;
    event->ignore();
}

} // namespace pinwright

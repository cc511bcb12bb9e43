// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/row_editing_controller.h"

#include "editor/context/status_texts.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/point_record.h"
#include "editor/pages/pages_controller.h"
#include "editor/rows/cell_commit.h"
#include "editor/rows/grid_shortcuts.h"
#include "editor/rows/grid_tooltip.h"
#include "editor/rows/row_operations.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pinwright {

namespace {

// Turns the events of the grid, the cell editor, the row buttons and the pop-up menu into changes
// of the current page. The constructor binds the handlers; row operations first store an open
// editor's text through EndCellEdit, then change the grid inside a PageStep, save the page and set
// the status line. Keys, buttons and menu items meet in the same methods, so each way to an
// operation gives the same undo step and message. The editor's visibility is the sign that an edit
// is open, and editRow_ and editCol_ name the cell it will be stored into.
constexpr int kEditorExtraHeight = 20;
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// A key press that types a character of any script (not Enter, Tab or
// another control key).
bool IsTypedCharacter(int keyAscii) {
    // The lower bound turns away Enter, Tab and Escape; the upper one keeps the cast to char16_t
    // from cutting off bits. isPrint then drops control codes above the blank, such as 0x7F.
    return keyAscii >= 0x20 && keyAscii <= 0xFFFF &&
           QChar(static_cast<char16_t>(keyAscii)).isPrint();
}

} // namespace

// The handlers capture this, and defaultSymbol_ is a reference, so the controller has to outlive
// the use of the controls, and the caller's string has to outlive the controller. Through the
// reference, a later change of the default symbol takes effect without telling this class.
RowEditingController::RowEditingController(EditorContext& context, PagesController& pages,
                                           WindowControls& controls, const QString& defaultSymbol)
    : context_(context), pages_(pages), grid_(controls.grid), cellEditor_(controls.cellEditor),
      pasteBox_(controls.pasteBox), gridMenu_(controls.gridMenu), statusText_(controls.StatusText),
      defaultSymbol_(defaultSymbol), systemClipboardRows_(context.ports().clipboard) {
    grid_.onDblClick = [this] { BeginCellEdit(); };
    grid_.onKeyPress = [this](int keyAscii) { gridKeyPress(keyAscii); };
    grid_.onKeyDown = [this](int keyCode, int shift) { return gridKeyDown(keyCode, shift); };
    grid_.onRowColChange = [this] { gridRowColChange(); };
    grid_.onMouseUp = [this](int button) { gridMouseUp(button); };
    cellEditor_.onKeyPress = [this](int keyAscii) { cellEditorKeyPress(keyAscii); };
    cellEditor_.onLostFocus = [this] { CommitCellEdit(); };
    pasteBox_.onClick = [this] { pasteBoxClick(); };
    pasteBox_.onDblClick = [this] { pasteBoxClick(); };
    // The position of a button in rowButtons is the operation number that rowButton switches on,
    // so reordering the buttons changes what they do.
    for (int index = 0; index < static_cast<int>(controls.rowButtons.size()); ++index)
        controls.rowButtons[static_cast<std::size_t>(index)].onClick = [this, index] {
            rowButton(index);
        };
    controls.blankRowButton.onClick = [this] { appendBlankRow(); };
    gridMenu_.item(QStringLiteral("cutRowsItem"))->onClick = [this] { cutRows(); };
    gridMenu_.item(QStringLiteral("copyRowsItem"))->onClick = [this] { copyRows(); };
    gridMenu_.item(QStringLiteral("pasteRowsItem"))->onClick = [this] { pasteRows(); };
    gridMenu_.item(QStringLiteral("deleteRowsItem"))->onClick = [this] { deleteRows(); };
    // A page left or changed stores an open editor's text first; undo and
    // redo refresh what the grid shows of the current row.
    pages_.endCellEdit = [this] { EndCellEdit(); };
    pages_.rowsReplaced = [this] { gridRowColChange(); };
}

// --- The in-place cell editor -----------------------------------------------------

void RowEditingController::BeginCellEdit() {
    // The earlier edit is stored while editRow_ and editCol_ still name its cell; further down
    // they are overwritten.
    EndCellEdit();
    // The header and the row numbers are not edited.
    if (grid_.Row() == 0 || grid_.Col() < grid_.FixedCols())
        return;
    const QString text = grid_.Text();
    cellEditor_.setVisible(true);
    cellEditor_.setText(text);
    // The cell's offset within the grid is added to the grid's own position, so the editor lies
    // over the cell.
    cellEditor_.move(grid_.Left() + grid_.CellLeft(), grid_.Top() + grid_.CellTop(),
                     grid_.CellWidth(), grid_.CellHeight() + kEditorExtraHeight);
    cellEditor_.SetFocus();
    cellEditor_.setSelection(0, static_cast<int>(text.size()));
    // Remembered because the current cell may have moved by the time the editor closes; the commit
    // writes to this cell, not to the grid's current one.
    editCol_ = static_cast<std::int16_t>(grid_.Col());
    editRow_ = static_cast<std::int16_t>(grid_.Row());
}

void RowEditingController::CommitCellEdit() {
    CommitCellEdit(false);
}

void RowEditingController::CommitCellEdit(bool thenMoveDown) {
    // A second way out of the same edit (Enter, then the focus loss that
    // hiding the editor causes) finds it closed and stores nothing again.
    if (!cellEditor_.Visible())
        return;
    cellEditor_.setVisible(false);
    const Result<QString> committed =
        CommittedCellText(editCol_, cellEditor_.Text(), grid_.TextMatrix(editRow_, editCol_),
                          defaultSymbol_, context_.ports().clock.now().date().year());
    grid_.SetFocus();
    const QString header = grid_.TextMatrix(0, editCol_);
    // Read before the write, for the comparison that decides whether the status line speaks.
    const QString before = grid_.TextMatrix(editRow_, editCol_);
    // A refused text leaves the cell, and so the page, as it was.
    if (!committed) {
        context_.dialogs().messageBox(committed.errorText());
        statusText_.setCaption(CellRefusedText(header));
        return;
    }
    {
        // The step object lives to the closing brace, so the new text, the save and Enter's move
        // down belong to one undo step.
        PageStep step(pages_.history(), kStepEditCell);
        grid_.setTextMatrix(editRow_, editCol_, committed.value());
        pages_.savePage(pages_.currentPageIndex());
        if (thenMoveDown)
            MoveToCellBelow();
    }
    // As the page holds it: a save may have replaced characters. An editor
    // left without a change tells nothing.
    const QString after = grid_.TextMatrix(editRow_, editCol_);
    // With 12 in a scale cell, typing 12.7 is committed as 12, so the cell reads as before and no
    // edit is announced.
    if (after != before)
        statusText_.setCaption(CellEditedText(header, after));
}

void RowEditingController::BeginCellEditTyping(const QString& typed) {
    BeginCellEdit();
    // BeginCellEdit has closed any earlier edit, so a hidden editor here means the current cell is
    // a header or row number, and the character is dropped.
    if (!cellEditor_.Visible())
        return;
    // The typed character replaces the text; the caret stays after it.
    cellEditor_.setText(typed);
    cellEditor_.setSelection(static_cast<int>(typed.size()), 0);
}

// The typed text stays in the editor until a commit, so there is nothing to restore in the cell.
void RowEditingController::CancelCellEdit() {
    if (!cellEditor_.Visible())
        return;
    // Hidden first: the focus loss that hiding causes then stores nothing.
    cellEditor_.setVisible(false);
    grid_.SetFocus();
}

void RowEditingController::MoveToCellBelow() {
    const int below = grid_.Row() + 1;
    if (grid_.Row() < 1 || below >= grid_.Rows())
        return;
    // Row and column are set first and the selection ends after them, which leaves the selection
    // on the one new cell.
    const int col = grid_.Col();
    grid_.setRow(below);
    grid_.setCol(col);
    grid_.setRowSel(below);
    grid_.setColSel(col);
    // Scrolls just far enough to make the row the last one in view: for row 15 with 10 rows
    // visible the top becomes 15 - 10 + 1 = 6. The lower limit of 1 keeps the header row from
    // being taken as the top.
    if (!grid_.RowIsVisible(below))
        grid_.setTopRow(std::max(1, below - grid_.visibleRowCount() + 1));
}

void RowEditingController::EndCellEdit() {
    // Uses the overload that does not move down, so the operation that follows finds the current
    // row and selection where the user left them.
    if (cellEditor_.Visible())
        CommitCellEdit();
}

void RowEditingController::cellEditorKeyPress(int keyAscii) {
    if (keyAscii == kEnterKey)
        CommitCellEdit(true);
    else if (keyAscii == kEscapeKey)
        CancelCellEdit();
}

void RowEditingController::gridKeyPress(int keyAscii) {
    if (keyAscii == kEnterKey)
        BeginCellEdit();
    else if (IsTypedCharacter(keyAscii))
        BeginCellEditTyping(QString(QChar(static_cast<char16_t>(keyAscii))));
}

void RowEditingController::gridRowColChange() {
    const int row = grid_.Row();
    grid_.setToolTipText(GridToolTipText(grid_.TextMatrix(row, ColName),
                                         grid_.TextMatrix(row, ColLatitude),
                                         grid_.TextMatrix(row, ColLongitude)));
}

void RowEditingController::gridMouseUp(int button) {
    gridRowColChange();
    if (button == Grid::RightButton)
        gridMenu_.PopupMenu();
}

void RowEditingController::pasteBoxClick() {
    pasteBox_.setSelection(0, static_cast<int>(pasteBox_.Text().size()));
}

// --- Row operations ------------------------------------------------------------------

void RowEditingController::rowButton(int index) {
    // Has to come first: once rows move or go, editRow_ could name another point, and the text
    // would land there.
    EndCellEdit();
    const int rowsBefore = grid_.Rows();
    // The selection may run either way from the current row: row 5 with selection row 3 gives 3
    // rows. Counted before the operation, which sets a new selection.
    const int selected = std::abs(grid_.RowSel() - grid_.Row()) + 1;
    bool changed = false;
    {
        PageStep step(pages_.history(), index == 2 ? kStepDeleteRows : kStepMoveRows);
        switch (index) {
        case 0:
            changed = MoveSelectedRowsUp(grid_);
            break;
        case 1:
            changed = MoveSelectedRowsDown(grid_);
            break;
        case 2:
            changed = DeleteSelectedRows(grid_);
            break;
        default:
            break;
        }
        // An operation that found nothing to do, such as moving up from the first data row,
        // neither saves the page nor changes the status line.
        if (changed)
            pages_.savePage(pages_.currentPageIndex());
    }
    if (!changed)
        return;
    // The number deleted is taken from the row counts before and after, so it tells what really
    // went.
    statusText_.setCaption(index == 2 ? RowsDeletedText(rowsBefore - grid_.Rows())
                                      : RowsMovedText(selected, index == 0));
}

void RowEditingController::appendBlankRow() {
    EndCellEdit();
    {
        PageStep step(pages_.history(), kStepBlankRow);
        // Adds a row whatever is selected, so there is no result to test before saving.
        AppendBlankPoint(grid_, context_.ports().clock.now(), defaultSymbol_);
        pages_.savePage(pages_.currentPageIndex());
    }
    statusText_.setCaption(BlankRowAddedText());
}

void RowEditingController::cutRows() {
    EndCellEdit();
    const int rowsBefore = grid_.Rows();
    {
        PageStep step(pages_.history(), kStepCutRows);
        // A refused cut returns before the system clipboard and the page are touched, and the step
        // ends with the scope.
        if (!CutSelectedRows(grid_, clipboard_))
            return;
        systemClipboardRows_.put(clipboard_);
        pages_.savePage(pages_.currentPageIndex());
    }
    statusText_.setCaption(RowsCutText(rowsBefore - grid_.Rows()));
}

void RowEditingController::copyRows() {
    EndCellEdit();
    // Copying leaves the grid as it is, so it needs neither a step nor a save.
    if (!CopySelectedRows(grid_, clipboard_))
        return;
    systemClipboardRows_.put(clipboard_);
    statusText_.setCaption(RowsCopiedText(static_cast<int>(clipboard_.size())));
}

void RowEditingController::pasteRows() {
    EndCellEdit();
    const int rowsBefore = grid_.Rows();
    {
        PageStep step(pages_.history(), kStepPasteRows);
        // Rows copied in a spreadsheet or another program come before the
        // program's own.
        const HeldRows foreign =
            systemClipboardRows_.foreignRows(context_.ports().clock.now(), defaultSymbol_);
        // The rows held by the last cut or copy serve when foreignRows gives none. If those are
        // empty too, PasteRows returns false and the page is not saved.
        if (!PasteRows(grid_, foreign.empty() ? clipboard_ : foreign))
            return;
        pages_.savePage(pages_.currentPageIndex());
    }
    statusText_.setCaption(RowsPastedText(grid_.Rows() - rowsBefore));
}

void RowEditingController::deleteRows() {
    // Shares rowButton's path, so the menu item and the Delete key save and report just as the
    // button does.
    rowButton(2);
}

bool RowEditingController::gridKeyDown(int keyCode, int shift) {
    // F2 is answered here because it opens the editor and is not one of the row operations in
    // GridShortcut.
    if (keyCode == kKeyF2 && shift == 0) {
        BeginCellEdit();
        return true;
    }
    const std::optional<GridShortcut> shortcut = GridShortcutFor(keyCode, shift);
    if (!shortcut)
        return false;
    switch (*shortcut) {
    case GridShortcut::Cut:
        cutRows();
        break;
    case GridShortcut::Copy:
        copyRows();
        break;
    case GridShortcut::Paste:
        pasteRows();
        break;
    case GridShortcut::Delete:
        deleteRows();
        break;
    case GridShortcut::MoveUp:
        rowButton(0);
        break;
    case GridShortcut::MoveDown:
        rowButton(1);
        break;
    }
    // The key counts as handled even when the operation changed nothing, such as Alt+Down on the
    // last row.
    return true;
}

} // namespace pinwright

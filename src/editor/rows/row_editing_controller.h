// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/window_controls.h"
#include "editor/rows/system_clipboard_rows.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pinwright {

class PagesController;

// Editing the rows of the current page: the in-place cell editor, the row
// buttons and the grid's pop-up menu with its clipboard of rows. The status
// line tells what each edit did.
class RowEditingController {
public:
    // defaultSymbol: the symbol code new points get, as the window holds it.
    // Binds the grid, the cell editor, the paste box's click, the row
    // buttons and the grid's pop-up menu.
    RowEditingController(EditorContext& context, PagesController& pages, WindowControls& controls,
                         const QString& defaultSymbol);
    RowEditingController(const RowEditingController&) = delete;
    RowEditingController& operator=(const RowEditingController&) = delete;

    // Opens the in-place editor over the current data cell.
    void BeginCellEdit();
    // Closes the editor and stores its text into the cell it was opened
    // over, then saves the page; nothing when the editor is not open.
    void CommitCellEdit();
    // The same; `thenMoveDown` (Enter) then makes the cell below current,
    // within the same undo step.
    void CommitCellEdit(bool thenMoveDown);
    // A character typed on the grid: opens the editor with the character in
    // place of the cell's text.
    void BeginCellEditTyping(const QString& typed);
    // Escape in the editor: closes it and leaves the cell and the page as
    // they were.
    void CancelCellEdit();
    // Makes the cell below the current one current, scrolling it into view;
    // nothing on the last row.
    void MoveToCellBelow();
    // Stores an open editor's text before another operation changes the
    // grid or the page.
    void EndCellEdit();
    void cellEditorKeyPress(int keyAscii);
    void gridKeyPress(int keyAscii);
    // Refreshes the grid's tooltip for the current row.
    void gridRowColChange();
    void gridMouseUp(int button);
    void pasteBoxClick();

    // The cell the editor was last opened over.
    std::int16_t editRow() const { return editRow_; }
    std::int16_t editCol() const { return editCol_; }

    // 0 "↑", 1 "↓", 2 "削除".
    void rowButton(int index);
    // "空欄追加".
    void appendBlankRow();
    void cutRows();
    void copyRows();
    void pasteRows();
    void deleteRows();
    // The grid's keyboard shortcuts for the row operations; true when the
    // key was one of them.
    bool gridKeyDown(int keyCode, int shift);
    // Rows held by cut and copy, columns 1 to 6.
    const std::vector<QStringList>& clipboard() const { return clipboard_; }

private:
    EditorContext& context_;
    PagesController& pages_;
    Grid& grid_;
    TextBox& cellEditor_;
    TextBox& pasteBox_;
    Menu& gridMenu_;
    Label& statusText_;
    const QString& defaultSymbol_;
    std::int16_t editCol_ = 0;
    std::int16_t editRow_ = 0;
    std::vector<QStringList> clipboard_;
    // Cut and copy also put their rows here; paste takes rows from here
    // when another program left them.
    SystemClipboardRows systemClipboardRows_;
};

} // namespace pinwright

#pragma once

#include "base/error_reporter.h"
#include "base/program_folder.h"
#include "editor/controllers/device_files_controller.h"
#include "editor/controllers/editor_context.h"
#include "editor/controllers/map_display_controller.h"
#include "editor/controllers/map_links_controller.h"
#include "editor/controllers/pages_controller.h"
#include "editor/controllers/row_editing_controller.h"
#include "editor/controllers/sd_card_controller.h"
#include "editor/duplicates_controller.h"
#include "editor/form1_ports.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"
#include "editor/page_snapshot.h"
#include "editor/renumber_names.h"
#include "editor/search_controller.h"
#include "editor/sort_controller.h"
#include "editor/undo_history.h"
#include "maplinks/map_link_settings.h"
#include "maplinks/map_templates.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pinwright {

// The main window's presenter: the hub of the window. It owns the controls
// (the view's binding points), the window's settings and one controller per
// feature (pages and tabs, row editing, map links, map display, SD cards,
// device files), which own their state and logic. The window's public
// operations and event handlers stay here as one-line forwarders to the
// controllers; start-up and the end of the program are its own. The Qt view
// only mirrors the controls and forwards the user's input to them.
class Form1 {
public:
    // programFolder: where settings, pages and templates live.
    // commandLine: the program's arguments after its name, joined by blanks.
    Form1(Form1Ports ports, QString programFolder, QString commandLine);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // --- Settings of the window -------------------------------------------
    QString Initd;                               // folder the file dialogs open in
    QString DefaultSymbol = QStringLiteral("3"); // symbol code of new points

    // --- Controls ----------------------------------------------------------
    WindowState Me;
    Grid MSFlexGrid1;
    TabStrip SSTab1;
    TextBox Text1;    // in-place editor
    TextBox Text2;    // paste box
    ComboBox Combo1;  // default-symbol selector
    ComboBox Combo2;  // map list
    Label Label1;     // status line: the SD card drive
    Label StatusText; // status line: what the last command did
    Label Label2;     // "デフォルトの記号"
    Label Label3;     // which build of the runner a card gets, while a drive is designated
    Button Command2, Command3, Command4, Command5, Command7, Command8, Command10, Command11,
        Command12, Command13, Command14;
    std::array<Button, 2> Command6;
    std::array<Button, 3> Command9;
    Menu menufile;
    Menu menurenban;
    Menu menuedit; // "編集": undo, redo, backups
    MenuItem menuend;
    Menu menu_sstab; // tab pop-up
    Menu menu_grid;  // grid pop-up

    // --- The feature controllers -------------------------------------------
    PagesController& pages() { return pages_; }
    RowEditingController& rows() { return rows_; }
    MapLinksController& mapLinks() { return mapLinks_; }
    MapDisplayController& mapDisplay() { return mapDisplay_; }
    SdCardController& sdCard() { return sdCard_; }
    DeviceFilesController& deviceFiles() { return deviceFiles_; }

    // --- Pages (form1_pages.cpp) ------------------------------------------
    // Page index of the current tab: Page * 10 + the tab's index.
    int currentPageIndex() const;
    void Tmpsave(int index);
    void Tmpread(int index);
    void LoadPointFile(int mode, const QString& path);
    bool IsDuplicatePoint(const QStringList& fields) const;
    void LoadTabCaptions();
    void SaveTabCaptions();

    // --- Start-up and shutdown (form1_startup.cpp) ------------------------
    // Runs the window's initialisation. False when the program has ended
    // during it (the map template file is missing); the window must then
    // not be shown.
    bool Forminit();
    void SaveSettings();
    // The window is closing by any way but "終了".
    void Form_Unload();
    void menuend_Click();
    // True once the program has ended; closing the window then does nothing.
    bool Ended() const { return context_.ended; }
    // Called when the program ends ("終了", a missing template file); the
    // view quits the application.
    std::function<void()> onEnd;

    void Combo1_Change();

    // Start-up's check that the program folder takes new files (the real
    // one unless a test puts another in).
    std::function<Status(const QString& folder)> checkFolderWritable = CheckFolderWritable;

    // Grid wheel scrolling installs these; start-up and closing call them.
    std::function<bool()> hookGridWheel;
    std::function<bool()> unhookGridWheel;

    // --- Map display (form1_maps.cpp) --------------------------------------
    void LoadMapList();
    void Command3_Click();
    void OpenMapUrl(double lat, double lon, const MapEntry& entry);

    // --- SD cards (form1_sd_card.cpp) ---------------------------------------
    // "SDカードドライブ指定": the drive dialog, then the SD buttons follow the
    // designation.
    void Command8_Click();
    // The write card for the current page.
    void Command7_Click();
    // The read card; the button and the menu item do the same.
    void Command5_Click();
    void menu_readprogram_sd_Click();

    // --- Map links (form1_map_links.cpp) -----------------------------------
    void Command4_Click();
    void AddUrl(const QString& text, const QString& name);
    // Several lines pasted at once: one point for each line that holds one,
    // in order, each read from its own line alone; the page is saved once.
    void AddPastedLines(const QStringList& lines);
    // Appends a point row (WGS 84 degrees) named `name`, dated now, with the
    // default symbol, and saves the page: what "追加" does with a point found.
    void AddPoint(double lat, double lon, const QString& name);
    void ik2(const QString& text, double& lat, double& lon);
    void Command10_Click();
    void FetchMapcode(double lat, double lon, QString& code);
    // Called again and again while a mapcode look-up runs on its worker
    // thread, so that the window keeps serving its events.
    std::function<void()> processPendingEvents;
    // --- Device point files (form1_device_files.cpp) ------------------------
    // The import: source "f" is a file chosen in the open dialog, the empty
    // text the SD card's data file SDdataname; mode "new" replaces the page's
    // rows, any other mode appends them.
    void ImportFile(const QString& source, const QString& mode);
    // The same import of a file already chosen (the path given), as the
    // open dialog's choice would go on.
    void ImportFileAt(const QString& path, const QString& mode);
    // Converts a RegisteredInfo.bin into the staging file and shows the
    // home/office notice. False when the file could not be read or staged.
    bool ReadRegisteredInfo(const QString& path);
    // The import of a chosen file, its format found by its content (then its
    // extension): a device file through the staging file as from the card,
    // any other format through the format table; a notice then tells what
    // came in and what was skipped.
    void ImportPointFile(const QString& path, const QString& mode);
    void ImportRegisteredInfo(const QString& path, const QString& mode);
    // Asks before an import replaces or extends a page that holds points;
    // false when the user cancelled.
    bool confirmPageOverwrite();
    // "他の形式で書き出し…": the page in any format the table writes, chosen
    // by the extension of the saved file.
    void menuexport_Click();
    // Drag and drop on the window: a file is imported after asking new or
    // add; a text (a map address, coordinates) adds its point as "追加" does.
    void DropFile(const QString& path);
    void DropText(const QString& text);
    QByteArray BuildRegisteredInfo() const;
    void WriteRegisteredInfo();
    void menunewread_Click();
    void menuaddread_Click();
    void menunewread_sd_Click();
    void menuaddread_sd_Click();
    void menuwritedn056_Click();
    void menuwrite350_Click();
    void Command6_Click(int index);
    void Command11_Click();
    void Command14_Click();
    // --- The program's command line (form1_command_line.cpp) ---------------
    // The arguments after the program's name, once the window is shown:
    // each "geo:" address (RFC 5870) adds its point as "追加" does, every
    // other argument is a file to import (a path or a "file:" URL); the word
    // "edit" is left to start-up.
    void OpenCommandLine(const QStringList& arguments);
    // Adds the point of a "geo:" address; an address that cannot be read, or
    // one in another coordinate system than WGS 84, is refused with a notice.
    void AddGeoUri(const QString& uri);
    // Imports each file in turn, asking for each whether it replaces the
    // page ("新規読込") or is added to it ("追加読込"); closing the question
    // skips the file.
    void OpenFilesFromCommandLine(const QStringList& paths);

    // --- Cell editing (form1_editing.cpp) -----------------------------------
    // Opens the in-place editor over the current data cell.
    void BeginCellEdit();
    // Closes the editor and stores its text into (EditRow, EditCol), then
    // saves the page; nothing when the editor is not open.
    void CommitCellEdit();
    // The same; `thenMoveDown` (Enter) then makes the cell below current,
    // within the same undo step.
    void CommitCellEdit(bool thenMoveDown);
    // Stores an open editor's text before another operation changes the
    // grid or the page.
    void EndCellEdit();
    void Text1_KeyPress(int keyAscii);
    void MSFlexGrid1_KeyPress(int keyAscii);
    // Refreshes the grid's tooltip for the current row.
    void MSFlexGrid1_RowColChange();
    void MSFlexGrid1_MouseUp(int button);
    void Text2_Click();
    // --- Editing by keyboard (form1_edit_keys.cpp) ----------------------------
    // A character typed on the grid: opens the editor with the character in
    // place of the cell's text.
    void BeginCellEditTyping(const QString& typed);
    // Escape in the editor: closes it and leaves the cell and the page as
    // they were.
    void CancelCellEdit();
    // Makes the cell below the current one current, scrolling it into view;
    // nothing on the last row.
    void MoveToCellBelow();
    // Ctrl+Tab and Ctrl+PgDn (+1), Ctrl+Shift+Tab and Ctrl+PgUp (−1): the
    // next or previous page, round from the last to the first; the page
    // left is saved and the new one read, as a click on its tab does.
    void StepPage(int step);
    void ShowPage(int tab);

    // --- Row operations (form1_rows.cpp) ------------------------------------
    void Command9_Click(int index); // 0 "↑", 1 "↓", 2 "削除"
    void Command2_Click();          // "空欄追加"
    void menu_grid_cut_Click();
    void menu_grid_copy_Click();
    void menu_grid_paste_Click();
    void menu_grid_delete_Click();
    // The grid's keyboard shortcuts for the row operations; true when the
    // key was one of them.
    bool MSFlexGrid1_KeyDown(int keyCode, int shift);

    // --- Tabs and numbering (form1_tabs.cpp, form1_renumber.cpp) ------------
    void SSTab1_MouseDown(int button);
    void SSTab1_MouseUp(int button);
    void menu_sstab_clear_Click();
    void menu_sstab_name_Click();
    void RenumberNames(RenumberMode mode);

    // --- Undo, redo and backups (form1_undo.cpp, form1_backups.cpp) ----------
    // Every change of a page's rows or caption is one step of that page's
    // history (PageStep records it); undo and redo act on the current page
    // and rewrite its page file, so the file always equals the grid.
    void menu_undo_Click();
    void menu_redo_Click();
    // The current page as an undo step holds it.
    PageSnapshot CurrentPageSnapshot() const;
    // Records a finished change of a page; a change of several pages records
    // one step for each.
    void RecordPageStep(int pageIndex, const QString& name, PageSnapshot before,
                        PageSnapshot after);
    // Shows the names of the next undo and redo steps in the menu.
    void UpdateUndoMenu();
    // Keeps the page file as it is now among the page's backups. Every
    // change that replaces a whole page calls it first.
    void KeepPageBackup(int pageIndex);
    // "バックアップから戻す": lists the current page's backups and puts the
    // chosen one back, as one undoable step.
    void menu_restore_backup_Click();

    // --- Sorting (sort_controller.cpp) ----------------------------------------
    // A click on a column header sorts the page by that column.
    void MSFlexGrid1_HeaderClick(int col) { Sorting.headerClicked(col); }
    SortController Sorting{*this};
    // Finding points by name (search_controller.cpp); the search bar above
    // the grid uses it.
    SearchController Search{*this};
    // "重複を探す…" in the edit menu (duplicates_controller.cpp).
    void menu_find_duplicates_Click() { Duplicates.menuClicked(); }
    DuplicatesController Duplicates{*this};

    // --- Helpers for every topic --------------------------------------------
    const QString& programFolder() const { return context_.programFolder(); }
    const QString& commandLine() const { return commandLine_; }
    Form1Ports& ports() { return context_.ports(); }
    // A screen position this many twips right of and below the window's
    // top-left corner, where dialogs are placed.
    TwipsPoint besideWindow(int dx, int dy) const;
    // Shows a notice in the message dialog at the window's left and top
    // plus `offset` twips.
    void showNotice(const QString& text, int offset = 2000);
    // The save dialog of an export: the device files keep the chosen name. An
    // empty name gets `noNameNotice`; an existing file is written only when
    // the user answers the question (name + `overwriteSuffix`) with OK.
    // False when nothing is to be written.
    bool chooseExportFile(const FileDialogOptions& options, const QString& noNameNotice,
                          const QString& overwriteSuffix);

    // Design-time size of the window (twips).
    static constexpr int kFormWidth = 11520;
    static constexpr int kFormHeight = 7560;

private:
    void buildMenus();
    void wireEvents();
    void wireSdCardEvents();
    void wireDeviceFileEvents();
    void wireEditingEvents();
    void wireUndoEvents();
    void wireGridWheel();
    void endProgram();

    QString commandLine_;
    EditorContext context_;
    PagesController pages_;
    RowEditingController rows_;
    MapLinksController mapLinks_;
    MapDisplayController mapDisplay_;
    SdCardController sdCard_;
    DeviceFilesController deviceFiles_;
    ErrorReporter previousErrorReporter_;
};

} // namespace pinwright

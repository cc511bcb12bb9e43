// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/program_folder.h"
#include "editor/cards/sd_card_controller.h"
#include "editor/context/editor_context.h"
#include "editor/context/editor_ports.h"
#include "editor/files/device_files_controller.h"
#include "editor/history/history_controller.h"
#include "editor/links/clipboard_watch.h"
#include "editor/links/map_display_controller.h"
#include "editor/links/map_links_controller.h"
#include "editor/map/map_presenter.h"
#include "editor/model/window_controls.h"
#include "editor/pages/duplicates_controller.h"
#include "editor/pages/pages_controller.h"
#include "editor/pages/search_controller.h"
#include "editor/pages/sort_controller.h"
#include "editor/rows/row_editing_controller.h"
#include "editor/window/help_presenter.h"

#include <QString>
#include <functional>

namespace pinwright {

// The main window's presenter: the window's controls (WindowControls) and
// one presenter per feature, each binding the controls it acts on. It starts
// the window (settings, map list, grid layout, first page), wires the
// features to each other and ends the program; the features do the rest.
// The Qt view mirrors the controls and forwards the user's input to them.
class MainPresenter : public WindowControls {
public:
    // programFolder: where settings, pages and templates live.
    // commandLine: the program's arguments after its name, joined by blanks.
    MainPresenter(EditorPorts ports, QString programFolder, QString commandLine);
    ~MainPresenter();
    MainPresenter(const MainPresenter&) = delete;
    MainPresenter& operator=(const MainPresenter&) = delete;

    // --- Settings of the window -------------------------------------------
    QString dialogFolder;                        // folder the file dialogs open in
    QString defaultSymbol = QStringLiteral("3"); // symbol code of new points

    // --- The features ------------------------------------------------------
    PagesController& pages() { return pages_; }
    HistoryController& history() { return pages_.history(); }
    RowEditingController& rows() { return rows_; }
    MapLinksController& mapLinks() { return mapLinks_; }
    ClipboardWatch& clipboardWatch() { return clipboardWatch_; }
    MapDisplayController& mapDisplay() { return mapDisplay_; }
    SdCardController& sdCard() { return sdCard_; }
    DeviceFilesController& deviceFiles() { return deviceFiles_; }
    SortController& sorting() { return sorting_; }
    SearchController& search() { return search_; }
    DuplicatesController& duplicates() { return duplicates_; }
    MapPresenter& map() { return map_; }
    HelpPresenter& help() { return help_; }

    // --- Start-up and shutdown ----------------------------------------------
    // Runs the window's initialisation. False when the program has ended
    // during it (the map template file is missing); the window must then
    // not be shown.
    bool start();
    void saveSettings();
    // The window is closing by any way but "終了".
    void close();
    // True once the program has ended; closing the window then does nothing.
    bool ended() const { return context_.ended; }
    // Called when the program ends ("終了", a missing template file); the
    // view quits the application.
    std::function<void()> onEnd;

    // Start-up's check that the program folder takes new files (the real
    // one unless a test puts another in).
    std::function<Status(const QString& folder)> checkFolderWritable = CheckFolderWritable;

    // Grid wheel scrolling installs these; start-up and closing call them.
    std::function<bool()> hookGridWheel;
    std::function<bool()> unhookGridWheel;

    // Called again and again while a mapcode look-up runs on its worker
    // thread, so that the window keeps serving its events.
    std::function<void()> processPendingEvents;

    const QString& programFolder() const { return context_.programFolder(); }
    const QString& commandLine() const { return commandLine_; }
    EditorPorts& ports() { return context_.ports(); }
    // A screen position this many twips right of and below the window's
    // top-left corner, where dialogs are placed.
    TwipsPoint besideWindow(int dx, int dy) const { return context_.besideWindow(dx, dy); }

private:
    void symbolChosen();
    void endProgram();

    QString commandLine_;
    EditorContext context_;
    PagesController pages_;
    RowEditingController rows_;
    MapLinksController mapLinks_;
    ClipboardWatch clipboardWatch_;
    MapDisplayController mapDisplay_;
    SdCardController sdCard_;
    DeviceFilesController deviceFiles_;
    SortController sorting_;
    SearchController search_;
    DuplicatesController duplicates_;
    MapPresenter map_;
    HelpPresenter help_;
};

} // namespace pinwright

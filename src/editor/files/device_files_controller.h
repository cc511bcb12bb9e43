// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports/dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/tab_strip.h"
#include "editor/model/window_controls.h"
#include "formats/registered_info_import.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// Whether an import replaces the page's rows or is added after them.
enum class ImportMode { Replace, Append };

class MapLinksController;
class PagesController;
class SdCardController;

// Point files in and out: the imports from a chosen file or the SD card, the
// exports for the devices and in any format of the format table, what is
// dropped on the window and the files and addresses of the command line.
// The status line tells each import's counts and each export's file, or
// the failure.
class DeviceFilesController {
public:
    // defaultSymbol and initialFolder are the window's default symbol code
    // and the folder its file dialogs open in.
    // Binds the file menu's imports and exports, the card's "新規"/"追加",
    // the .poi export and "ファイルその他".
    DeviceFilesController(EditorContext& context, PagesController& pages, SdCardController& sdCard,
                          MapLinksController& mapLinks, WindowControls& controls,
                          const QString& defaultSymbol, const QString& initialFolder);
    DeviceFilesController(const DeviceFilesController&) = delete;
    DeviceFilesController& operator=(const DeviceFilesController&) = delete;

    // The file name chosen in the last save dialog.
    const QString& exportFileName() const { return exportFileName_; }

    // --- Import ---
    // A file chosen in the open dialog, or the SD card's data file, replacing
    // the page's rows or added after them.
    void importFromFile(ImportMode mode);
    void importFromCard(ImportMode mode);
    // Reads a RegisteredInfo.bin and tells of names altered on the way in
    // and of the device's home and office entries left out. Nothing when the
    // file cannot be opened.
    std::optional<RegisteredInfoImport> ReadRegisteredInfo(const QString& path);
    // The import of a chosen file, its format found by its content (then its
    // extension).
    void ImportPointFile(const QString& path, ImportMode mode);
    void ImportRegisteredInfo(const QString& path, ImportMode mode);
    // Asks before an import replaces or extends a page that holds points;
    // false when the user cancelled.
    // Asks before an import changes a page that holds points: whether to
    // replace them, or where the added points go. False when cancelled.
    bool confirmPageChange(ImportMode mode);
    // The current tab's caption without the page marker.
    QString currentCaption() const;
    // "新規"/"追加" beside the card buttons: index 0 replaces the page.
    void readCardPoints(int index);

    // --- Export ---
    // The save dialog of an export: the chosen name is kept. An empty name
    // gets `noNameNotice`; an existing file is written only when the user
    // answers the question (name + `overwriteSuffix`) with OK. False when
    // nothing is to be written.
    bool chooseExportFile(const FileDialogOptions& options, const QString& noNameNotice,
                          const QString& overwriteSuffix);
    void WriteRegisteredInfo();
    // BZN-350's FavList.txt.
    void writeFavList();
    // Gorilla/Strada's .poi file.
    void writePoiFile();
    // "他の形式で書き出し…": the page in any format the table writes.
    void exportInChosenFormat();
    // "ファイルその他": the file pop-up.
    void showFileMenu();

    // --- Drop and command line ---
    void DropFile(const QString& path);
    void DropText(const QString& text);
    void OpenCommandLine(const QStringList& arguments);
    void AddGeoUri(const QString& uri);
    void OpenFilesFromCommandLine(const QStringList& paths);

private:
    // Reads a RegisteredInfo.bin into the page; the status line names the
    // file by `source` and tells the counts.
    void importDeviceFile(const QString& path, const QString& source, ImportMode mode);

    EditorContext& context_;
    PagesController& pages_;
    SdCardController& sdCard_;
    MapLinksController& mapLinks_;
    Grid& grid_;
    Label& statusText_;
    const QString& defaultSymbol_;
    const QString& initialFolder_;
    const Button& newButton_; // "新規": the device files' notices sit beside it
    const Button& poiButton_; // the .poi export's notices sit beside it
    const TabStrip& tabs_;
    QString exportFileName_;
};

} // namespace pinwright

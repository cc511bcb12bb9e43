// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The texts of the status line (StatusText) that tell what the last
// command did.

// A point read from pasted text and added: `source` is what was read
// ("Googleマップのアドレス"), `name` the new point's name when it came from
// the address (empty when the point got its row number).
QString PointAddedText(const QString& source, double lat, double lon, const QString& name);

// --- Imports ----------------------------------------------------------------

// What an import did to the page: `added` points put in; the page's
// `replaced` points that a new import ("新規読込") took the place of; the
// points an added import ("追加読込") left out because the page holds them
// already (`alreadyOnPage`); the entries of the file that were no points
// (`skipped`: lines without coordinates, the device's home and office).
struct ImportCounts {
    int added = 0;
    int replaced = 0;
    int alreadyOnPage = 0;
    int skipped = 0;
    // The file could not be read to its end; the points before are in.
    bool stoppedEarly = false;
};

// Points read from `source` (a file name, the SD card) into the page:
// `replacing` for "新規読込", otherwise added after the page's points.
QString PointsImportedText(const QString& source, bool replacing, const ImportCounts& counts);
// An import that read nothing from `source`; the page is as it was.
QString ImportFailedText(const QString& source);
// What an import names as its source: a file by its name, the SD card by
// its drive.
QString FileSourceText(const QString& path);
QString CardSourceText(const QString& drive);

// --- Pages ------------------------------------------------------------------

// "ページ消去": the page and the number of points it held.
QString PageClearedText(const QString& page, int points);
// A page's caption changed from `before` to `after`.
QString PageNamedText(const QString& before, const QString& after);
// The names of `points` points numbered (`adding`) or their numbers removed.
QString NamesRenumberedText(bool adding, int points);
// The page sorted by the column with this header.
QString SortedText(const QString& columnHeader, bool ascending);
// Points on the same place removed from the pages.
QString DuplicatesRemovedText(int removed);

// --- History ----------------------------------------------------------------

// Undo or redo of the step with this name.
QString UndoneText(const QString& step);
QString RedoneText(const QString& step);
// Undo or redo asked for when the page has no such step.
QString NothingToUndoText();
QString NothingToRedoText();
// "バックアップから戻す": the page put back as the backup of `backupTime`
// held it, with its number of points.
QString BackupRestoredText(const QString& page, const QString& backupTime, int points);
// A backup that could not be read; the page is as it was.
QString BackupNotRestoredText(const QString& page);

// --- Rows and cells ---------------------------------------------------------

// A cell of the column with this header now holds `value`.
QString CellEditedText(const QString& columnHeader, const QString& value);
// A text refused for a cell of the column with this header.
QString CellRefusedText(const QString& columnHeader);
QString RowsDeletedText(int rows);
QString RowsMovedText(int rows, bool up);
QString BlankRowAddedText();
QString RowsCutText(int rows);
QString RowsCopiedText(int rows);
QString RowsPastedText(int rows);
// A point added at a place given by its coordinates (a "geo:" address, a
// click on the map).
QString PointAddedAtText(const QString& name, double lat, double lon);
// A point dragged to another place on the map.
QString PointMovedText(const QString& name, double lat, double lon);

// --- Exports and cards ------------------------------------------------------

// An export of `count` points written to `path`.
QString PointsExportedText(const QString& path, int count);
// An export to `path` that failed; the file is as it was.
QString ExportFailedText(const QString& path);
// The write card made on `drive` with the page's `points` points, or not.
QString WriteCardMadeText(const QString& drive, const QString& page, int points);
QString WriteCardNotMadeText(const QString& drive);
// The read card's program written on `drive`, or not.
QString ReadCardMadeText(const QString& drive);
QString ReadCardNotMadeText(const QString& drive);

// A map address that no browser opened and that went to the clipboard.
QString MapAddressCopiedText();

// The notice when no browser opened the map `address`: with `copied`, that
// the address is on the clipboard; otherwise the address itself.
QString MapNotOpenedNotice(const QString& address, bool copied);

} // namespace pinwright

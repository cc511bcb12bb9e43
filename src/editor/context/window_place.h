// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace pinwright {

// Where the main window was and how its grid's columns were, kept across
// starts in a settings file of its own in the program folder (never in
// pinwright.ini, whose two lines belong to the device folders).
struct WindowPlace {
    QRect geometry; // pixels: the window's inside, unmaximized
    bool maximized = false;
    QList<int> columnWidths; // twips, one per grid column; 0 for a hidden one
};

// The file in the program folder: "window.ini".
QString WindowPlacePath(const QString& programFolder);

// std::nullopt when the file is missing or holds no usable size.
std::optional<WindowPlace> ReadWindowPlace(const QString& path);
// False when the file cannot be written.
bool WriteWindowPlace(const QString& path, const WindowPlace& place);

// What start-up restores of a saved geometry on the screens there are now
// (their available areas): the size, at least `minimum` and at most the
// largest screen; the position only when the window's top strip (its title
// bar) lies on a screen, so that the user can reach it.
struct RestoredPlace {
    QSize size;
    std::optional<QPoint> position;
};
RestoredPlace PlaceToRestore(const QRect& saved, const QList<QRect>& screens, const QSize& minimum);

// The window's size at the first start, when no place was kept: the size
// of its layout, wider by the map's own room when the map is shown, as far
// as the screen (less a margin) has room; never narrower than the layout.
QSize FirstStartSize(const QSize& layout, int mapRoom, const QSize& screen, int margin);

// The widths start-up gives the grid's columns: the saved width of each
// column the grid shows, within bounds; the grid's own width for a column it
// hides or when the saved list is of another grid.
QList<int> ColumnWidthsToRestore(const QList<int>& current, const QList<int>& saved);

} // namespace pinwright

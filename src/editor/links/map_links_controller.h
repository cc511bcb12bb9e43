// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/window_controls.h"
#include "maplinks/map_link_settings.h"
#include "maplinks/point_from_text.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pinwright {

class PagesController;

// Points from map addresses and coordinates: the paste box and "追加", the
// text dropped on the window, and the mapcode list of "マップコード出力".
class MapLinksController {
public:
    // defaultSymbol: the symbol code new points get, as the window holds it.
    // processPendingEvents: called again and again while a mapcode look-up
    // runs on its worker thread, so that the window keeps serving its events.
    // Binds "追加", Enter in the paste box and "マップコード出力".
    MapLinksController(EditorContext& context, PagesController& pages, WindowControls& controls,
                       const QString& defaultSymbol,
                       const std::function<void()>& processPendingEvents);
    MapLinksController(const MapLinksController&) = delete;
    MapLinksController& operator=(const MapLinksController&) = delete;

    // maplinks.ini, read at start-up.
    MapLinkSettings& settings() { return settings_; }
    void loadSettings();

    // "追加": the point of the paste box's text, or of each of its lines.
    void addFromPasteBox();
    void AddUrl(const QString& text, const QString& name);
    // A point read from text elsewhere (a copy to the clipboard), added as
    // "追加" adds it: one undo step, the page saved, the status line naming
    // the point. `reading` must hold a point.
    void addReadPoint(const PointReading& reading);
    // Several lines pasted at once: one point for each line that holds one,
    // in order, each read from its own line alone; the page is saved once.
    void AddPastedLines(const QStringList& lines);
    // Appends a point row (WGS 84 degrees) named `name`, dated now, with the
    // default symbol, and saves the page: what "追加" does with a point found.
    void AddPoint(double lat, double lon, const QString& name);
    void readPastedText(const QString& text, double& lat, double& lon);
    // "マップコード出力".
    void writeMapcodeList();
    void FetchMapcode(double lat, double lon, QString& code);

private:
    // A row for a point read from pasted text, at the end of the grid.
    void appendPastedPoint(double lat, double lon, const QString& name);
    // The reading's point appended, named by the reading or `name`, the
    // page saved and the status line naming the point.
    void addReading(const PointReading& reading, const QString& name);

    EditorContext& context_;
    PagesController& pages_;
    Grid& grid_;
    TextBox& pasteBox_;
    Label& statusText_;
    Button& mapcodeButton_;
    const QString& defaultSymbol_;
    const std::function<void()>& processPendingEvents_;
    MapLinkSettings settings_;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/model/controls.h"
#include "editor/model/grid.h"
#include "editor/model/window_controls.h"
#include "maplinks/map_templates.h"

#include <QString>
#include <functional>
#include <vector>

namespace pinwright {

// "地図表示": the map template list in the drop-down and the map of the
// current row opened in the browser.
class MapDisplayController {
public:
    // endProgram: ends the program (the template file is missing).
    // Binds "地図表示".
    MapDisplayController(EditorContext& context, WindowControls& controls,
                         const QString& commandLine, std::function<void()> endProgram);
    MapDisplayController(const MapDisplayController&) = delete;
    MapDisplayController& operator=(const MapDisplayController&) = delete;

    void LoadMapList();
    // Opens the map of the current row with the chosen template.
    void showMap();
    void OpenMapUrl(double lat, double lon, const MapEntry& entry);
    // The map template list, comments included.
    const std::vector<MapEntry>& entries() const { return entries_; }

private:
    EditorContext& context_;
    Grid& grid_;
    ComboBox& mapList_;
    Label& statusText_;
    const QString& commandLine_;
    std::function<void()> endProgram_;
    std::vector<MapEntry> entries_;
};

} // namespace pinwright

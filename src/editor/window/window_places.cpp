// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/window_places.h"

#include "editor/context/window_layout.h"
#include "editor/model/window_controls.h"

#include <utility>

namespace pinwright {

using namespace window_layout;

void PlaceButtonsAsLaidOut(WindowControls& controls) {
    const std::pair<Button*, Place> places[] = {
        {&controls.blankRowButton, kBlankRowButton},
        {&controls.showMapButton, kShowMapButton},
        {&controls.addPointButton, kAddPointButton},
        {&controls.readCardButton, kReadCardButton},
        {&controls.writeCardButton, kWriteCardButton},
        {&controls.driveButton, kDriveButton},
        {&controls.mapcodeButton, kMapcodeButton},
        {&controls.poiExportButton, kPoiExportButton},
        {&controls.addNumbersButton, kAddNumbersButton},
        {&controls.removeNumbersButton, kRemoveNumbersButton},
        {&controls.fileMenuButton, kFileMenuButton},
        {&controls.cardImportButtons[0], kCardImportButtons[0]},
        {&controls.cardImportButtons[1], kCardImportButtons[1]},
        {&controls.rowButtons[0], kRowButtons[0]},
        {&controls.rowButtons[1], kRowButtons[1]},
        {&controls.rowButtons[2], kRowButtons[2]},
    };
    for (const auto& [button, place] : places)
        button->setPosition(place.left, place.top);
}

} // namespace pinwright

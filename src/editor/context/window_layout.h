// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window's controls sit in its client area (twips). The view
// lays the widgets out from it; the presenter places the message dialog
// beside the button that asked, from the same places.
namespace pinwright::window_layout {

struct Place {
    int left, top, width, height;
};
constexpr Place kTabs{120, 120, 8000, 375};
constexpr Place kGrid{120, 495, 7350, 5600};
constexpr int kPanelLeft = 8300;
constexpr int kPanelWidth = 3000;
constexpr int kHalfWidth = 1460;
constexpr int kHalfLeft = kPanelLeft + kPanelWidth - kHalfWidth;
constexpr int kButtonHeight = 375;
constexpr Place kSymbolCaption{kPanelLeft, 120, kPanelWidth, 255};
constexpr Place kSymbolChoice{kPanelLeft, 390, kPanelWidth, 330};
constexpr Place kBlankRowButton{kPanelLeft, 840, kPanelWidth, kButtonHeight};
constexpr Place kRowButtons[3] = {{kPanelLeft, 1260, 960, kButtonHeight},
                                  {kPanelLeft + 1020, 1260, 960, kButtonHeight},
                                  {kPanelLeft + 2040, 1260, 960, kButtonHeight}};
constexpr Place kAddNumbersButton{kPanelLeft, 1680, kHalfWidth, kButtonHeight};
constexpr Place kRemoveNumbersButton{kHalfLeft, 1680, kHalfWidth, kButtonHeight};
constexpr Place kMapChoice{kPanelLeft, 2220, kPanelWidth, 330};
constexpr Place kShowMapButton{kPanelLeft, 2600, kPanelWidth, kButtonHeight};
constexpr Place kMapcodeButton{kPanelLeft, 3060, kPanelWidth, kButtonHeight};
constexpr Place kPoiExportButton{kPanelLeft, 3480, kPanelWidth, kButtonHeight};
constexpr Place kFileMenuButton{kPanelLeft, 3900, kPanelWidth, kButtonHeight};
constexpr Place kDriveButton{kPanelLeft, 4440, kPanelWidth, kButtonHeight};
constexpr Place kWriteCardButton{kPanelLeft, 4860, kHalfWidth, 600};
constexpr Place kReadCardButton{kHalfLeft, 4860, kHalfWidth, 600};
constexpr Place kCardImportButtons[2] = {{kPanelLeft, 5520, kHalfWidth, kButtonHeight},
                                         {kHalfLeft, 5520, kHalfWidth, kButtonHeight}};
// Below the SD card buttons, beside the grid's lower end: the runner's build.
constexpr Place kRunnerLabel{7560, 5925, 3800, 270};
constexpr Place kPasteBox{120, 6240, 9660, 330};
constexpr Place kAddPointButton{9840, 6220, kHalfWidth, kButtonHeight};
constexpr Place kDriveLabel{50, 6720, 11000, 300};
constexpr Place kCellEditor{0, 0, 1000, 300};

} // namespace pinwright::window_layout

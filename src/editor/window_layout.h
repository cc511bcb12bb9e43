#pragma once

// Where the main window's controls sit in its client area (twips). The view
// lays the widgets out from it; the presenter places the message dialog
// beside the button that asked, from the same places.
namespace pinwright::window_layout {

struct Place {
    int left, top, width, height;
};
constexpr Place kTabs{120, 120, 8000, 375};
// The search bar sits between the tabs and the grid.
constexpr Place kSearchBar{120, 510, 7350, 330};
constexpr Place kGrid{120, 855, 7350, 5240};
constexpr int kPanelLeft = 8300;
constexpr int kPanelWidth = 3000;
constexpr int kHalfWidth = 1460;
constexpr int kHalfLeft = kPanelLeft + kPanelWidth - kHalfWidth;
constexpr int kButtonHeight = 375;
constexpr Place kLabel2{kPanelLeft, 120, kPanelWidth, 255};
constexpr Place kCombo1{kPanelLeft, 390, kPanelWidth, 330};
constexpr Place kCommand2{kPanelLeft, 840, kPanelWidth, kButtonHeight};
constexpr Place kCommand9[3] = {{kPanelLeft, 1260, 960, kButtonHeight},
                                {kPanelLeft + 1020, 1260, 960, kButtonHeight},
                                {kPanelLeft + 2040, 1260, 960, kButtonHeight}};
constexpr Place kCommand12{kPanelLeft, 1680, kHalfWidth, kButtonHeight};
constexpr Place kCommand13{kHalfLeft, 1680, kHalfWidth, kButtonHeight};
constexpr Place kCombo2{kPanelLeft, 2220, kPanelWidth, 330};
constexpr Place kCommand3{kPanelLeft, 2600, kPanelWidth, kButtonHeight};
constexpr Place kCommand10{kPanelLeft, 3060, kPanelWidth, kButtonHeight};
constexpr Place kCommand11{kPanelLeft, 3480, kPanelWidth, kButtonHeight};
constexpr Place kCommand14{kPanelLeft, 3900, kPanelWidth, kButtonHeight};
constexpr Place kCommand8{kPanelLeft, 4440, kPanelWidth, kButtonHeight};
constexpr Place kCommand7{kPanelLeft, 4860, kHalfWidth, 600};
constexpr Place kCommand5{kHalfLeft, 4860, kHalfWidth, 600};
constexpr Place kCommand6[2] = {{kPanelLeft, 5520, kHalfWidth, kButtonHeight},
                                {kHalfLeft, 5520, kHalfWidth, kButtonHeight}};
// Below the SD card buttons, beside the grid's lower end: the runner's build.
constexpr Place kLabel3{7560, 5925, 3800, 270};
constexpr Place kText2{120, 6240, 9660, 330};
constexpr Place kCommand4{9840, 6220, kHalfWidth, kButtonHeight};
constexpr Place kLabel1{50, 6720, 11000, 300};
constexpr Place kText1{0, 0, 1000, 300};

} // namespace pinwright::window_layout

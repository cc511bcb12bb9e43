#include "editor/grid_window.h"

namespace pinwright {

GridWindow::GridWindow(Grid& grid)
    : grid_(grid), window_(&GridWindow::GridProc, reinterpret_cast<LongPtr>(this)) {
    window_.scrollBar = [this](int bar) -> std::optional<ScrollInfo> {
        if (bar != kSbVert)
            return std::nullopt;
        return verticalScrollBar();
    };
}

std::optional<ScrollInfo> GridWindow::verticalScrollBar() const {
    const int dataRows = grid_.Rows() - 1;
    if (dataRows <= grid_.visibleRowCount())
        return std::nullopt;
    // Positions count data rows from 0: position p shows row p + 1 first.
    ScrollInfo info;
    info.cbSize = sizeof(ScrollInfo);
    info.fMask = kSifAll;
    info.nMin = 0;
    info.nMax = dataRows - 1;
    info.nPage = static_cast<std::uint32_t>(grid_.visibleRowCount());
    info.nPos = grid_.TopRow() - 1;
    info.nTrackPos = info.nPos;
    return info;
}

LResult GridWindow::GridProc(WindowHandle window, MessageId message, WParam wParam, LParam) {
    auto* self = reinterpret_cast<GridWindow*>(GetWindowLongA(window, kGwlUserData));
    if (!self || message != kWmVScroll)
        return 0;
    Grid& grid = self->grid_;
    switch (LowWord(wParam)) {
    case kSbLineUp:
        grid.setTopRow(grid.TopRow() - 1);
        break;
    case kSbLineDown:
        grid.setTopRow(grid.TopRow() + 1);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace pinwright

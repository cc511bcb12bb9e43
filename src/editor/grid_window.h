#pragma once

#include "editor/model/grid.h"
#include "editor/window_messages.h"

namespace pinwright {

// The point grid as a native window of the message layer. Its own procedure
// scrolls the grid one row per vertical-scroll line request and ignores
// everything else, the wheel included; its vertical scroll bar exists while
// the grid has more data rows than it shows. The Qt view sends the grid's
// input to handle().
class GridWindow {
public:
    explicit GridWindow(Grid& grid);
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    WindowHandle handle() { return &window_; }

    // The grid's own window procedure.
    static LResult GridProc(WindowHandle window, MessageId message, WParam wParam, LParam lParam);

private:
    std::optional<ScrollInfo> verticalScrollBar() const;

    Grid& grid_;
    NativeWindow window_;
};

} // namespace pinwright

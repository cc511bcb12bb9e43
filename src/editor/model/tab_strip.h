// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>

namespace pinwright {

// The page tabs above the grid: ten tabs in one row, a current tab and a
// caption per tab, positions in twips. The view turns the user's presses on
// a tab into pressMouse/releaseMouse; setting the current tab from the
// program raises no event, only the view is told.
class TabStrip {
public:
    static constexpr int kTabCount = 10;
    enum MouseButton : int { LeftButton = 1, RightButton = 2 };

    int Tab() const { return current_; }
    void setTab(int index);

    // Caption of the current tab.
    QString Caption() const { return captions_[static_cast<std::size_t>(current_)]; }
    void setCaption(const QString& text);
    // Caption of any tab. The program may also set another tab's caption
    // directly instead of making each tab current in turn.
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& text);

    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);

    int Left() const { return left_; }
    int Top() const { return top_; }
    void setPosition(int left, int top);

    // User input from the view. A press raises onMouseDown before a left or
    // right press on another tab makes that tab current (as tab bars do, so
    // that a tab's pop-up menu acts on the tab clicked); a release raises
    // onMouseUp after it.
    void pressMouse(int button, int tabIndex);
    void releaseMouse(int button);

    // Event handlers (the presenter's).
    std::function<void(int button)> onMouseDown;
    std::function<void(int button)> onMouseUp;

    // Notifications for the view.
    struct ViewHooks {
        std::function<void()> currentChanged;
        std::function<void(int index)> captionChanged;
        std::function<void()> toolTipChanged;
    };
    ViewHooks view;

private:
    std::array<QString, kTabCount> captions_{};
    int current_ = 0;
    QString toolTip_;
    int left_ = 0;
    int top_ = 0;
};

} // namespace pinwright

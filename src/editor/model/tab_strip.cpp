// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/tab_strip.h"

namespace pinwright {

void TabStrip::setTab(int index) {
    if (index < 0 || index >= kTabCount || index == current_)
        return;
    current_ = index;
    if (view.currentChanged)
        view.currentChanged();
}

void TabStrip::setCaption(const QString& text) {
    captions_[static_cast<std::size_t>(current_)] = text;
    if (view.captionChanged)
        view.captionChanged(current_);
}

QString TabStrip::TabCaption(int index) const {
    if (index < 0 || index >= kTabCount)
        return {};
    return captions_[static_cast<std::size_t>(index)];
}

void TabStrip::setTabCaption(int index, const QString& text) {
    if (index < 0 || index >= kTabCount)
        return;
    captions_[static_cast<std::size_t>(index)] = text;
    if (view.captionChanged)
        view.captionChanged(index);
}

void TabStrip::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (view.toolTipChanged)
        view.toolTipChanged();
}

void TabStrip::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
}

void TabStrip::pressMouse(int button, int tabIndex) {
    if (onMouseDown)
        onMouseDown(button);
    if (button == LeftButton || button == RightButton)
        setTab(tabIndex);
}

void TabStrip::releaseMouse(int button) {
    if (onMouseUp)
        onMouseUp(button);
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/tab_strip_view.h"

#include "editor/model/tab_strip.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace pinwright {

namespace {

// Mirrors a TabStrip on a Qt tab bar and passes mouse presses and releases back to it. The
// constructor adds a tab for each caption and hooks the model's view callbacks, through which
// later changes reach the bar. The mouse handlers do not call QTabBar's own, so a click changes
// the tab only if the model answers it. Buttons that ButtonCode maps to 0 are dropped.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TabStrip::LeftButton;
    case Qt::RightButton:
        return TabStrip::RightButton;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

TabStripView::TabStripView(TabStrip& tabs, QWidget* parent) : QTabBar(parent), tabs_(tabs) {
    setObjectName(QStringLiteral("tabs"));
    setExpanding(true);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setDrawBase(true);
    setFocusPolicy(Qt::NoFocus);
    for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
        addTab(tabs_.TabCaption(tab));
    showCurrent();

    tabs_.view.currentChanged = [this] { showCurrent(); };
    tabs_.view.captionChanged = [this](int tab) { setTabText(tab, tabs_.TabCaption(tab)); };
    tabs_.view.toolTipChanged = [this] { setToolTip(tabs_.ToolTipText()); };
}

TabStripView::~TabStripView() {
    // The callbacks capture this bar, and the model may live on after it, so they are cleared; the
    // model must still exist at this point.
    tabs_.view.currentChanged = nullptr;
    tabs_.view.captionChanged = nullptr;
    tabs_.view.toolTipChanged = nullptr;
}

void TabStripView::showCurrent() {
    // Without the blocker setCurrentIndex would emit currentChanged for a change that came from
    // the model.
    const QSignalBlocker blocker(this);
    setCurrentIndex(tabs_.Tab());
}

void TabStripView::mousePressEvent(QMouseEvent* event) {
    // tabAt gives -1 for a press beside the tabs, and the model receives that value as it is.
    if (const int button = ButtonCode(event->button()))
        tabs_.pressMouse(button, tabAt(event->position().toPoint()));
}

void TabStripView::mouseReleaseEvent(QMouseEvent* event) {
    if (const int button = ButtonCode(event->button()))
        tabs_.releaseMouse(button);
}

// Dragging, wheel and keys would change the tab behind the model's back.
void TabStripView::mouseMoveEvent(QMouseEvent* event) {
    event->ignore();
}
void TabStripView::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
void TabStripView::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

} // namespace pinwright

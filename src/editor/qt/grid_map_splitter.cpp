// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/grid_map_splitter.h"

#include <QResizeEvent>
#include <algorithm>

namespace pinwright {

namespace {

int LeastWidth(const QWidget* widget) {
    return std::max(widget->minimumWidth(), widget->minimumSizeHint().width());
}

} // namespace

GridMapSplitter::GridMapSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(false);
}

QSize GridMapSplitter::minimumSizeHint() const {
    QSize least = QSplitter::minimumSizeHint();
    // The handle stays, even beside a map that has given way.
    if (count() > 0)
        least.setWidth(LeastWidth(widget(0)) + (count() > 1 ? handleWidth() : 0));
    return least;
}

void GridMapSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    giveWayOrReturn();
}

bool GridMapSplitter::event(QEvent* event) {
    const bool handled = QSplitter::event(event);
    // A side shown, hidden or grown in what it needs asks for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        giveWayOrReturn();
    return handled;
}

void GridMapSplitter::giveWayOrReturn() {
    if (count() < 2 || widget(1)->isHidden())
        return;
    const int room = width() - handleWidth();
    const int needed = LeastWidth(widget(0)) + LeastWidth(widget(1));
    if (room < needed) {
        if (!mapGivenWay_ && sizes().value(1) > 0)
            sizesBeforeGivingWay_ = sizes();
        mapGivenWay_ = true;
        setSizes({room, 0});
    } else if (mapGivenWay_) {
        mapGivenWay_ = false;
        QList<int> back = sizesBeforeGivingWay_;
        if (back.size() != 2 || back[1] <= 0)
            back = {LeastWidth(widget(0)), room - LeastWidth(widget(0))};
        // The map takes back its room as far as the grid keeps what it needs.
        back[1] = std::max(LeastWidth(widget(1)), std::min(back[1], room - LeastWidth(widget(0))));
        back[0] = room - back[1];
        setSizes(back);
    } else if (sizes().value(0) < LeastWidth(widget(0))) {
        // The grid's side never gets less than it needs while the map can give.
        setSizes({LeastWidth(widget(0)), room - LeastWidth(widget(0))});
    }
}

} // namespace pinwright

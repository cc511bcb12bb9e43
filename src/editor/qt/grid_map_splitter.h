// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSplitter>

namespace pinwright {

// The grid's side and the map's side by side. The grid's side is never
// narrower than its controls need; the map gives way: a window too narrow
// for both folds the map away, and once the window has room again the map
// comes back in the room it had.
class GridMapSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit GridMapSplitter(QWidget* parent = nullptr);

    // Only the grid's side counts: the map may fold away.
    QSize minimumSizeHint() const override;

    // Whether the map is folded away for want of room (not by the user).
    bool mapGivenWay() const { return mapGivenWay_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void giveWayOrReturn();

    bool mapGivenWay_ = false;
    QList<int> sizesBeforeGivingWay_;
};

} // namespace pinwright

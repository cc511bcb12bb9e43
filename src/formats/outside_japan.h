// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h"

#include <QString>

namespace pinwright {

// Counts the points read that lie outside the extent of Japan the device
// shows, and keeps the first of them for the warning.
class OutsideJapanCount {
public:
    void take(const Point& point);
    int count() const { return count_; }
    // The warning for the file: how many points lie outside, the first of
    // them by name and coordinates; empty when none does.
    QString warning(const QString& fileName) const;

private:
    int count_ = 0;
    Point first_;
};

} // namespace pinwright

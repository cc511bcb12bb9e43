// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Page files of numbered points, for the tests that need a page of a given
// length.

#include <QByteArray>

namespace pinwright::testing {

// The page line of point `k`: named Pk, at k, k, with the symbol given.
inline QByteArray NumberedPointLine(int k, int symbol = 3) {
    const QByteArray n = QByteArray::number(k);
    return "P" + n + "," + n + ".000000," + n + ".000000,6259,2008/05/01 13:45:00," +
           QByteArray::number(symbol) + ",0\n";
}

// The page file of points 1 to `count`; `symbolByNumber` gives point k the
// symbol k % 7, else every point has symbol 3.
inline QByteArray NumberedPoints(int count, bool symbolByNumber = false) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += NumberedPointLine(k, symbolByNumber ? k % 7 : 3);
    return bytes;
}

} // namespace pinwright::testing

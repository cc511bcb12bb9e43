// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/renumber_names.h"

#include "base/number_format.h"
#include "editor/model/point_record.h"

namespace pinwright {

namespace {

constexpr int kNumberLength = 3;

bool IsNumbered(const QString& name) {
    if (name.size() < kNumberLength)
        return false;
    for (int i = 0; i < kNumberLength; ++i)
        if (name[i] < u'0' || name[i] > u'9')
            return false;
    return true;
}

bool BlankAfterNumber(const QString& name) {
    return name.size() > kNumberLength && name[kNumberLength] == u' ';
}

} // namespace

QString RenumberedName(const QString& name, int row, RenumberMode mode) {
    const bool numbered = IsNumbered(name);
    if (mode == RenumberMode::Remove) {
        if (!numbered)
            return name;
        return name.mid(BlankAfterNumber(name) ? kNumberLength + 1 : kNumberLength);
    }
    const QString number = FormatZeroPadded(row, kNumberLength);
    if (!numbered)
        return number + u' ' + name;
    if (BlankAfterNumber(name))
        return number + name.mid(kNumberLength);
    return number + u' ' + name.mid(kNumberLength);
}

void RenumberGridNames(Grid& grid, RenumberMode mode) {
    for (int row = 1; row < grid.Rows(); ++row)
        grid.setTextMatrix(row, ColName, RenumberedName(grid.TextMatrix(row, ColName), row, mode));
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pinwright {

// The grid's tooltip for one point: its name, CR LF, then two blanks and its
// position on the Tokyo datum as degree–minute–second text, latitude and
// longitude each after two blanks. The coordinates are read from the cells'
// leading numbers (0 for text that does not begin with one) as WGS84.
QString GridToolTipText(const QString& name, const QString& latitudeText,
                        const QString& longitudeText);

} // namespace pinwright

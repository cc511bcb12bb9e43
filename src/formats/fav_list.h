// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point.h"

#include <QString>
#include <QStringList>

namespace pinwright {

// FavList.txt of the BZN-350: one line per point of the page, the texts
// of the name, latitude, longitude, scale and date cells as they are, each
// followed by a comma, then the digit 1. The symbol is not written. The
// format has no quoting: a comma inside a cell gives the line more fields.
QString FavListLine(const QString& name, const QString& latitude, const QString& longitude,
                    const QString& scale, const QString& date);

// The folder part of a chosen path, up to and including its last separator,
// as the side file "bzn.tmp" keeps it.
QString FolderPartOf(const QString& path);

inline const QString kFavListSideFileName = QStringLiteral("bzn.tmp");

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fav_list.h"

#include <QDir>

namespace pinwright {

// Builds the texts of the list output: a point's line, its cells joined unescaped, and the folder
// part of a path.
QString FavListLine(const QString& name, const QString& latitude, const QString& longitude,
                    const QString& scale, const QString& date) {
    const QChar comma = QLatin1Char(',');
    return name + comma + latitude + comma + longitude + comma + scale + comma + date + comma +
           QLatin1Char('1');
}

QString FolderPartOf(const QString& path) {
    qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (QDir::separator() != QLatin1Char('/'))
        last = std::max(last, path.lastIndexOf(QDir::separator()));
    // Without a separator `last` is -1, so left(0) gives an empty text.
    return path.left(last + 1);
}

} // namespace pinwright

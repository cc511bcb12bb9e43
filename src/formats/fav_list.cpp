#include "formats/fav_list.h"

#include "editor/model/grid.h"
#include "editor/model/point_record.h"

#include <QDir>

namespace pinwright {

QString favListLine(const QString& name, const QString& latitude, const QString& longitude,
                    const QString& scale, const QString& date) {
    const QChar comma = QLatin1Char(',');
    return name + comma + latitude + comma + longitude + comma + scale + comma + date + comma +
           QLatin1Char('1');
}

QStringList favListLines(const Grid& grid) {
    QStringList lines;
    lines.reserve(grid.Rows() - 1);
    for (int row = 1; row < grid.Rows(); ++row)
        lines << favListLine(grid.TextMatrix(row, ColName), grid.TextMatrix(row, ColLatitude),
                             grid.TextMatrix(row, ColLongitude), grid.TextMatrix(row, ColScale),
                             grid.TextMatrix(row, ColDate));
    return lines;
}

QString folderPartOf(const QString& path) {
    qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (QDir::separator() != QLatin1Char('/'))
        last = std::max(last, path.lastIndexOf(QDir::separator()));
    return path.left(last + 1);
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/words_beside_coordinates.h"

#include <QRegularExpression>

namespace pinwright {

QString WordsBesideCoordinates(const QString& line, const QString& gooMapDomain) {
    static const QRegularExpression address(QStringLiteral("[/=?&]|://|www\\."));
    if (address.match(line).hasMatch())
        return {};
    const QStringList services = {QStringLiteral("mapion"),   QStringLiteral("its-mo"),
                                  QStringLiteral("chizulog"), QStringLiteral("mapfan"),
                                  QStringLiteral("navitime"), QStringLiteral("livedoor")};
    for (const QString& service : services) {
        if (line.contains(service))
            return {};
    }
    if (!gooMapDomain.isEmpty() && line.contains(gooMapDomain))
        return {};
    static const QRegularExpression coordinates(QStringLiteral(
        "[-+]?\\d+(?:\\.\\d+)?\\s*[°º˚'\"′″’”度分秒]?|(?<![A-Za-z])[NSEWnsew](?![A-Za-z])|"
        "(?:北緯|南緯|東経|西経)"));
    QString words = line.normalized(QString::NormalizationForm_KC);
    words.remove(coordinates);
    static const QRegularExpression edges(
        QStringLiteral("^[\\s,;:、。・()\\[\\]「」]+|[\\s,;:、。・()\\[\\]「」]+$"));
    words.remove(edges);
    words = words.simplified();
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter.match(words).hasMatch() ? words : QString();
}

} // namespace pinwright

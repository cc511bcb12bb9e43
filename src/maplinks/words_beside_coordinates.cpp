// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/words_beside_coordinates.h"

#include <QRegularExpression>
#include <QStringList>

namespace pinwright {

bool NamesAddressOrMapService(const QString& text, const QString& gooMapDomain) {
    static const QRegularExpression address(QStringLiteral("[/=?&]|://|www\\."));
    if (address.match(text).hasMatch())
        return true;
    const QStringList services = {QStringLiteral("mapion"),   QStringLiteral("its-mo"),
                                  QStringLiteral("chizulog"), QStringLiteral("mapfan"),
                                  QStringLiteral("navitime"), QStringLiteral("livedoor")};
    for (const QString& service : services) {
        if (text.contains(service))
            return true;
    }
    return !gooMapDomain.isEmpty() && text.contains(gooMapDomain);
}

QString NameFromWords(const QString& words) {
    static const QRegularExpression edges(
        QStringLiteral("^[\\s,;:、。・()\\[\\]「」『』【】\"“”\\-–—]+|[\\s,;:、。・()\\[\\]"
                       "「」『』【】\"“”\\-–—]+$"));
    QString name = words;
    name.remove(edges);
    name = name.simplified();
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter.match(name).hasMatch() ? name : QString();
}

QString WordsBesideCoordinates(const QString& line, const QString& gooMapDomain) {
    if (NamesAddressOrMapService(line, gooMapDomain))
        return {};
    static const QRegularExpression coordinates(QStringLiteral(
        "[-+]?\\d+(?:\\.\\d+)?\\s*[°º˚'\"′″’”度分秒]?|(?<![A-Za-z])[NSEWnsew](?![A-Za-z])|"
        "(?:北緯|南緯|東経|西経)"));
    QString words = line.normalized(QString::NormalizationForm_KC);
    words.remove(coordinates);
    return NameFromWords(words);
}

} // namespace pinwright

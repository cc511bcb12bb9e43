// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/place_name.h"

#include "maplinks/japanese_dms_text.h"
#include "maplinks/url_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace pinwright {

// Takes a place name out of a map address and gives an empty text when what stands there is only a
// coordinate. The Google and Apple readers each find their own part of the address and share this
// clean-up. Blanks are restored before percent-decoding, so an escaped plus survives: "A%2BB"
// gives "A+B".
QString NameFromAddressPart(const QString& part) {
    QString withBlanks = part;
    withBlanks.replace(u'+', u' ');
    const QString name = QUrl::fromPercentEncoding(withBlanks.toUtf8()).trimmed();
    // Digits with nothing but signs, degree marks and compass letters around
    // them: "35.68,139.76", or 35°40'52.4"N 139°46'01.6"E for a dropped pin.
    static const QRegularExpression coordinatesOnly(
        QStringLiteral("^(?=.*\\d)[\\d\\s.,+\\-°'\"′″NSEWnsew]+$"));
    // Tested after decoding, so "35.68%2C139.76" is refused too; "News" has only compass letters
    // but no digit and stays a name.
    if (name.isEmpty() || coordinatesOnly.match(name).hasMatch() || ReadJapaneseDmsText(name))
        return {};
    return name;
}

QString GoogleMapsPlaceName(const QString& text) {
    static const QRegularExpression place(QStringLiteral("/maps/place/([^/?#\\s]+)"));
    const QRegularExpressionMatch match = place.match(text);
    return match.hasMatch() ? NameFromAddressPart(match.captured(1)) : QString();
}

QString AppleMapsPlaceName(const QString& text) {
    const std::optional<QString> query = QueryValue(text, QStringLiteral("q"));
    return query ? NameFromAddressPart(*query) : QString();
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/short_links.h"

#include <QRegularExpression>

namespace pinwright {

namespace {

#define PW_SHORT_LINK                                                                              \
    "(?:https?://)?(?:goo\\.gl|maps\\.app\\.goo\\.gl|g\\.co|g\\.page|yahoo\\.jp|maps\\.apple|"     \
    "binged\\.it|bit\\.ly|t\\.co|tinyurl\\.com)/\\S+"

} // namespace

bool ContainsShortLink(const QString& text) {
    static const QRegularExpression link(QStringLiteral("(?:^|[\\s(<\"'])" PW_SHORT_LINK),
                                         QRegularExpression::CaseInsensitiveOption);
    return link.match(text).hasMatch();
}

bool IsShortLinkOnly(const QString& text) {
    static const QRegularExpression link(QStringLiteral("^\\s*" PW_SHORT_LINK "\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return link.match(text).hasMatch();
}

#undef PW_SHORT_LINK

QString ShortLinkNotice() {
    return QStringLiteral("短縮URLには緯度経度がありません。\r\n"
                          "ブラウザで開いて、表示されたURLを貼り付けてください");
}

QString ShortLinkNotFollowedText() {
    return QStringLiteral(
        "短縮URLはたどりません。ブラウザで開き、表示された地図のURLを貼り付けてください");
}

} // namespace pinwright

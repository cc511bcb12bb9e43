// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/status_texts.h"

#include "base/number_format.h"

#include <QDir>

namespace pinwright {

QString PointAddedText(const QString& source, double lat, double lon, const QString& name) {
    const QString coordinates = FormatFixed(lat, 6) + QStringLiteral(", ") + FormatFixed(lon, 6);
    if (name.isEmpty())
        return QStringLiteral("%1から %2 を追加しました").arg(source, coordinates);
    return QStringLiteral("%1から %2 を「%3」として追加しました").arg(source, coordinates, name);
}

QString PointsExportedText(const QString& path, int count) {
    return QStringLiteral("%1 に %2 地点を書き出しました")
        .arg(QDir::toNativeSeparators(path))
        .arg(count);
}

QString MapAddressCopiedText() {
    return QStringLiteral("ブラウザで地図を開けなかったので、アドレスをクリップボードに"
                          "コピーしました");
}

QString MapNotOpenedNotice(const QString& address, bool copied) {
    const QString opening = QStringLiteral("地図を開くブラウザが見つかりませんでした。");
    if (copied)
        return opening + QStringLiteral("\r\n地図のアドレスをクリップボードにコピーしました。"
                                        "\r\nブラウザに貼り付けて開いてください。");
    return opening + QStringLiteral("\r\n次のアドレスをブラウザで開いてください。\r\n") + address;
}

} // namespace pinwright

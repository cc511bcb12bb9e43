// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/map_link_settings.h"

#include "base/file_exists.h"
#include "base/shift_jis.h"

#include <QDir>
#include <QStringList>

namespace pinwright {

namespace {

const QString kGooKey = QStringLiteral("GooMapDomain");
const QString kHostKey = QStringLiteral("MapcodeHost");
const QString kConnectKey = QStringLiteral("ConnectTimeoutSeconds");
const QString kTotalKey = QStringLiteral("TotalTimeoutSeconds");

// Whole seconds from 1 to one hour; anything else keeps the default.
void readSeconds(const QString& value, int& target) {
    bool ok = false;
    const int seconds = value.toInt(&ok);
    if (ok && seconds >= 1 && seconds <= 3600)
        target = seconds;
}

} // namespace

QStringList MapLinkSettingsLines(const MapLinkSettings& settings) {
    return {
        QStringLiteral("# Pinwright の地図リンクの設定"),
        QStringLiteral(
            "# 貼り付けた文字列にこのドメインがあれば日本測地系として読みます（空欄で無効）"),
        kGooKey + u'=' + settings.gooMapDomain,
        QStringLiteral("# マップコードを問い合わせるサービスのホスト名（:ポート番号も可）"),
        kHostKey + u'=' + settings.mapcodeHost,
        QStringLiteral("# 問い合わせ1件の接続待ちと全体の時間切れ（秒）"),
        kConnectKey + u'=' + QString::number(settings.connectTimeoutSeconds),
        kTotalKey + u'=' + QString::number(settings.totalTimeoutSeconds),
    };
}

MapLinkSettings LoadMapLinkSettings(const QString& folder) {
    MapLinkSettings settings;
    const QString path = QDir(folder).filePath(QString::fromUtf16(kMapLinkSettingsFileName));
    if (!FileExists(path)) {
        // A folder that cannot be written to leaves the defaults in force.
        WriteShiftJisLines(path, MapLinkSettingsLines(settings), LineEnd::CrLf);
        return settings;
    }
    const QStringList lines = ReadShiftJisLines(path, LineRule::CrLfOrLf).valueOr({});
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'#') || trimmed.startsWith(u';'))
            continue;
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = trimmed.left(equals).trimmed();
        const QString value = trimmed.mid(equals + 1).trimmed();
        if (key == kGooKey)
            settings.gooMapDomain = value;
        else if (key == kHostKey && !value.isEmpty())
            settings.mapcodeHost = value;
        else if (key == kConnectKey)
            readSeconds(value, settings.connectTimeoutSeconds);
        else if (key == kTotalKey)
            readSeconds(value, settings.totalTimeoutSeconds);
    }
    return settings;
}

} // namespace pinwright

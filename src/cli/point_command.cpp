#include "cli/point_command.h"

#include "base/file_exists.h"
#include "base/number_format.h"
#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "maplinks/map_link_settings.h"
#include "maplinks/point_from_text.h"
#include "maplinks/short_links.h"

#include <QDir>
#include <optional>

namespace pinwright {

namespace {

// The map-link settings of the program folder. A read-only command creates
// no settings file: without one the defaults hold, as they would in the
// editor's first run.
MapLinkSettings mapLinkSettings() {
    const QString folder = ProgramFolder();
    if (!FileExists(QDir(folder).filePath(QString::fromUtf16(kMapLinkSettingsFileName))))
        return {};
    return LoadMapLinkSettings(folder);
}

} // namespace

CliCommand PointCommand() {
    CliCommand command;
    command.name = QStringLiteral("point");
    command.synopsis = QStringLiteral("point 文字列");
    command.summary = QStringLiteral("貼り付け欄に入れたときに加わる地点を表示する");
    command.help = QStringLiteral(
        "使い方: pinwright-cli point 文字列\n"
        "\n"
        "地図の URL や緯度経度を含む文字列を編集画面の貼り付け欄に入れて「追加」したときに\n"
        "加わる地点を、表の緯度と経度 (世界測地系、小数 6 桁) としてコンマ区切りで表示します。\n"
        "地点が見つからなければ、そう伝えて 1 で終わります。\n"
        "いくつかの語に分けて渡すと、空白でつないだ一つの文字列として読みます。\n"
        "\"--\" で始まる文字列は pinwright-cli point -- 文字列 と書きます。\n"
        "例: pinwright-cli point '35.681236,139.767125'   → 35.681236,139.767085\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return RunOnJoinedText(self, words, console, [&console](const QString& text) {
            const PointReading reading = ReadPointFromText(text, mapLinkSettings().gooMapDomain);
            const std::optional<GeoPoint> point = reading.point();
            if (!point) {
                console.error(reading.shortLink ? ShortLinkNotice().replace(QStringLiteral("\r\n"),
                                                                            QStringLiteral("\n"))
                                                : NoPointFoundText());
                return int(ExitFailure);
            }
            console.printLine(FormatFixed(point->lat, 6) + u',' + FormatFixed(point->lon, 6));
            return int(ExitSuccess);
        });
    };
    return command;
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/point_command.h"

#include "base/file_exists.h"
#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "coords/japan_extent.h"
#include "maplinks/map_link_settings.h"
#include "maplinks/pasted_lines_reading.h"
#include "maplinks/pasted_point_texts.h"
#include "maplinks/short_links.h"

#include <QDir>
#include <vector>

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

// Tells on standard error what each line was recognised as, and the name
// the line gives its point (the name the paste box would add it under).
void noteRecognised(const PastedLinesReading& read, CliConsole& console) {
    for (const PastedLinesReading::Line& line : read.lines) {
        const QString prefix =
            read.lines.size() == 1 ? QString() : line.text.trimmed() + QStringLiteral(": ");
        if (!line.reading.description.isEmpty())
            console.note(prefix + line.reading.description);
        if (line.reading.found() && !line.reading.placeName.isEmpty())
            console.note(prefix + QStringLiteral("名前: ") + line.reading.placeName);
    }
}

int reportNoPoint(const PastedLinesReading& read, CliConsole& console) {
    bool shortLink = false;
    for (const PastedLinesReading::Line& line : read.lines)
        shortLink = shortLink || line.reading.shortLink;
    console.error(shortLink
                      ? ShortLinkNotice().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      : NoPointFoundText());
    return int(ExitFailure);
}

// Several points: none is the point, each is listed for the user to choose.
int reportSeveralPoints(const std::vector<GeoPoint>& points, CliConsole& console) {
    console.error(
        QStringLiteral("複数の地点 (%1 地点) が含まれています。地点が一つの文字列を渡してください:")
            .arg(points.size()));
    for (const GeoPoint& point : points)
        console.note(PointPairText(point));
    return int(ExitFailure);
}

int printPoint(const QString& text, CliConsole& console) {
    const PastedLinesReading read = ReadPastedLines(text, mapLinkSettings().gooMapDomain);
    noteRecognised(read, console);
    const std::vector<GeoPoint> points = read.allPoints();
    if (points.empty())
        return reportNoPoint(read, console);
    if (points.size() > 1)
        return reportSeveralPoints(points, console);
    const GeoPoint& point = points.front();
    if (!IsInJapanExtent(point.lat, point.lon))
        console.warning(OutsideJapanText(point));
    console.printLine(PointPairText(point));
    return int(ExitSuccess);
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
        "文字列は貼り付け欄と同じく行ごとに読み、何と読んだかを標準エラーに書きます。\n"
        "地点に名前 (緯度経度の横の語、地図のアドレスの地名) があれば「名前: …」として\n"
        "標準エラーに書きます。\n"
        "地点が見つからなければ、そう伝えて 1 で終わります。地点が複数あれば追加される地点は\n"
        "ないので、それぞれを標準エラーに「緯度,経度」として 1 行ずつ書いて 1 で終わります。\n"
        "日本の範囲 (北緯20〜46度、東経122〜154度) の外の地点は警告します。\n"
        "いくつかの語に分けて渡すと、空白でつないだ一つの文字列として読みます。\n"
        "\"--\" で始まる文字列は pinwright-cli point -- 文字列 と書きます。\n"
        "例: pinwright-cli point '35.681236,139.767125'   → 35.681236,139.767125\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return RunOnJoinedText(self, words, console, [&console](const QString& text) {
            return printPoint(text, console);
        });
    };
    return command;
}

} // namespace pinwright

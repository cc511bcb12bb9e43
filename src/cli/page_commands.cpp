// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/page_commands.h"

#include "cli/cli_arguments.h"
#include "cli/page_source.h"
#include "formats/page_file.h"

namespace pinwright {

CliCommand PagesCommand() {
    CliCommand command;
    command.name = QStringLiteral("pages");
    command.synopsis = QStringLiteral("pages");
    command.summary = QStringLiteral("10 ページの見出しを表示する (* は地点のあるページ)");
    command.help = QStringLiteral(
        "使い方: pinwright-cli pages\n"
        "\n"
        "プログラムフォルダの 10 ページの見出しを、タブの順に 1 行ずつ表示します。\n"
        "地点のあるページの見出しには * が付きます。1 行目がページ 1 です。\n"
        "見出しのファイルがなければ、編集画面の起動時と同じく P1～P10 で作ります。\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        const CliArguments arguments = ParseCliArguments(words, {});
        if (!arguments.error.isEmpty())
            return UsageError(console, self, arguments.error);
        if (!arguments.positional.isEmpty())
            return UsageError(console, self, QStringLiteral("引数はいりません"));
        console.print(PageCaptions(console).join(u'\n') + u'\n');
        return int(ExitSuccess);
    };
    return command;
}

CliCommand PageCommand() {
    CliCommand command;
    command.name = QStringLiteral("page");
    command.synopsis = QStringLiteral("page N");
    command.summary = QStringLiteral("ページ N (1～10) の地点を表示する");
    command.help = QStringLiteral(
        "使い方: pinwright-cli page N\n"
        "\n"
        "プログラムフォルダのページ N (1～10、タブの順) の地点を、地点リストと同じ形式\n"
        "(名称,緯度,経度,縮尺,日付,記号,0) で 1 行ずつ表示します。空のページは何も表示しません。\n"
        "例: pinwright-cli page 1\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        const CliArguments arguments = ParseCliArguments(words, {});
        if (!arguments.error.isEmpty())
            return UsageError(console, self, arguments.error);
        if (arguments.positional.size() != 1)
            return UsageError(console, self, QStringLiteral("ページの番号を一つ指定してください"));
        const std::optional<int> number = PageNumberOf(arguments.positional[0]);
        if (!number)
            return UsageError(console, self, BadPageNumberText(arguments.positional[0]));
        PointList points;
        if (!LoadPage(points, *number, console))
            return int(ExitFailure);
        QString text;
        for (const Point& point : points)
            text += PointLine(point) + u'\n';
        console.print(text);
        return int(ExitSuccess);
    };
    return command;
}

} // namespace pinwright

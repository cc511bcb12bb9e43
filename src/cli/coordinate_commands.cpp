// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/coordinate_commands.h"

#include "cli/cli_arguments.h"
#include "cli/cli_numbers.h"
#include "coords/arc_units.h"
#include "coords/datum.h"
#include "coords/dms_text.h"

#include <optional>

namespace pinwright {

namespace {

// Reads one number argument or reports it.
std::optional<double> numberArgument(CliConsole& console, const CliCommand& command,
                                     const QString& what, const QString& text) {
    const std::optional<double> value = ParseExactDouble(text);
    if (!value)
        UsageError(console, command, QStringLiteral("%1が数値ではありません: %2").arg(what, text));
    return value;
}

// The shape of dms, msec and sec: one number of degrees in, one text out.
int runDegreesToText(const CliCommand& self, const QStringList& words, CliConsole& console,
                     int maxArguments,
                     const std::function<QString(double, const QStringList&)>& convert) {
    const CliArguments arguments = ParseCliArguments(words, {});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.isEmpty() || arguments.positional.size() > maxArguments)
        return UsageError(console, self, QStringLiteral("引数の数が違います"));
    const std::optional<double> degrees =
        numberArgument(console, self, QStringLiteral("度"), arguments.positional[0]);
    if (!degrees)
        return ExitUsage;
    console.printLine(convert(*degrees, arguments.positional.mid(1)));
    return ExitSuccess;
}

} // namespace

CliCommand TransformCommand() {
    CliCommand command;
    command.name = QStringLiteral("transform");
    command.synopsis = QStringLiteral("transform 緯度 経度 --datum 測地系 --direction 方向");
    command.summary = QStringLiteral("世界測地系と日本測地系の間で緯度経度を変換する");
    command.help = QStringLiteral(
        "使い方: pinwright-cli transform 緯度 経度 --datum 測地系 --direction 方向\n"
        "\n"
        "世界測地系 (WGS84) と測地系の間で緯度経度を変換し、変換後の緯度と経度を\n"
        "小数 9 桁でコンマ区切りに表示します。\n"
        "\n"
        "  --datum 測地系      JP (日本測地系) または WGS (世界測地系)。大文字小文字を区別します\n"
        "  --direction 方向    BtoM: 世界測地系から測地系へ。MtoB: 測地系から世界測地系へ\n"
        "\n"
        "知らない測地系では値を変えずに表示し、エラーを標準エラーに出して 2 で終わります。\n"
        "BtoM と MtoB のほかの方向は、何も表示せずに 2 で終わります。\n"
        "例: pinwright-cli transform 35 135 --datum JP --direction MtoB\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        const CliArguments arguments = ParseCliArguments(
            words, {{QStringLiteral("datum"), true}, {QStringLiteral("direction"), true}});
        if (!arguments.error.isEmpty())
            return UsageError(console, self, arguments.error);
        if (arguments.positional.size() != 2)
            return UsageError(console, self, QStringLiteral("緯度と経度を指定してください"));
        if (!arguments.has(QStringLiteral("datum")) || !arguments.has(QStringLiteral("direction")))
            return UsageError(console, self,
                              QStringLiteral("--datum と --direction を指定してください"));
        std::optional<double> lat =
            numberArgument(console, self, QStringLiteral("緯度"), arguments.positional[0]);
        if (!lat)
            return int(ExitUsage);
        std::optional<double> lon =
            numberArgument(console, self, QStringLiteral("経度"), arguments.positional[1]);
        if (!lon)
            return int(ExitUsage);

        const QString direction = arguments.value(QStringLiteral("direction"));
        if (direction != QStringLiteral("BtoM") && direction != QStringLiteral("MtoB"))
            return UsageError(console, self,
                              QStringLiteral("--direction は BtoM か MtoB です: ") + direction);
        const QString datum = arguments.value(QStringLiteral("datum"));
        const Status moved = TransformDatum(*lat, *lon, datum, direction);
        if (!moved)
            console.error(moved.errorText());
        console.printLine(FormatNineDecimals(*lat) + u',' + FormatNineDecimals(*lon));
        if (!moved) {
            console.error(
                QStringLiteral(
                    "測地系 \"%1\" は変換できません (JP または WGS)。値は変換していません")
                    .arg(datum));
            return int(ExitUsage);
        }
        return int(ExitSuccess);
    };
    return command;
}

CliCommand DegreesCommand() {
    CliCommand command;
    command.name = QStringLiteral("degrees");
    command.synopsis = QStringLiteral("degrees 文字列");
    command.summary = QStringLiteral("座標の文字列を度に直す");
    command.help = QStringLiteral(
        "使い方: pinwright-cli degrees 文字列\n"
        "\n"
        "座標の文字列 (35/40/52.4、35 40 52.4、35-40-52.4、35:40:52.4、35.40.52.4、\n"
        "35.681236 など) を度に直し、小数 9 桁で表示します。度として読めない文字列は\n"
        "エラーを標準エラーに出して 1 で終わります。\n"
        "いくつかの語に分けて渡すと、空白でつないだ一つの文字列として読みます。\n"
        "例: pinwright-cli degrees 35/40/52.4\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return RunOnJoinedText(self, words, console, [&console](const QString& text) {
            const std::optional<double> degrees = DegreeValueOfText(text);
            if (!degrees) {
                console.error(QStringLiteral("度の値として読めません: ") + text);
                return int(ExitFailure);
            }
            console.printLine(FormatNineDecimals(*degrees));
            return int(ExitSuccess);
        });
    };
    return command;
}

CliCommand DmsCommand() {
    CliCommand command;
    command.name = QStringLiteral("dms");
    command.synopsis = QStringLiteral("dms 度 [区切り]");
    command.summary = QStringLiteral("度を度分秒の文字列にする");
    command.help = QStringLiteral(
        "使い方: pinwright-cli dms 度 [区切り]\n"
        "\n"
        "度を度分秒の文字列にします。区切りが \"/\" なら 35/40/52.4、\",\" なら 35,40,52.4、\n"
        "それ以外 (省略、空の文字列 \"\"、\":\" など) なら 35°40'52.4\" の形です。\n"
        "例: pinwright-cli dms 35.6812345 /\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return runDegreesToText(self, words, console, 2,
                                [](double degrees, const QStringList& rest) {
                                    return DegToDmsText(degrees, rest.value(0));
                                });
    };
    return command;
}

CliCommand MsecCommand() {
    CliCommand command;
    command.name = QStringLiteral("msec");
    command.synopsis = QStringLiteral("msec 度");
    command.summary = QStringLiteral("度をミリ秒角の文字列にする");
    command.help = QStringLiteral(
        "使い方: pinwright-cli msec 度\n"
        "\n"
        "度をミリ秒 (1/1000 秒角) の整数にします (小数は負の無限大の方向に切り捨て)。\n"
        "例: pinwright-cli msec 35   → 126000000\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return runDegreesToText(self, words, console, 1, [](double degrees, const QStringList&) {
            return DegToMsecText(degrees);
        });
    };
    return command;
}

CliCommand SecCommand() {
    CliCommand command;
    command.name = QStringLiteral("sec");
    command.synopsis = QStringLiteral("sec 度");
    command.summary = QStringLiteral("度を秒角の文字列にする");
    command.help = QStringLiteral("使い方: pinwright-cli sec 度\n"
                                  "\n"
                                  "度を秒角にし、小数 6 桁で表示します。\n"
                                  "例: pinwright-cli sec 35   → 126000.000000\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        return runDegreesToText(self, words, console, 1, [](double degrees, const QStringList&) {
            return DegToSecText(degrees);
        });
    };
    return command;
}

} // namespace pinwright

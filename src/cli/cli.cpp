// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include "base/program_folder.h"
#include "cli/card_commands.h"
#include "cli/cli_arguments.h"
#include "cli/cli_command.h"
#include "cli/convert_command.h"
#include "cli/coordinate_commands.h"
#include "cli/map_command.h"
#include "cli/page_commands.h"
#include "cli/point_command.h"
#include "sdcard/card_names.h"
#include "sdcard/card_programs.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <utility>
#include <vector>

namespace pinwright {

namespace {

// Takes the command line from its words to an exit code. RunCli builds the command table, answers
// the version and help requests itself, and otherwise hands the remaining words to the first
// command whose name matches. The same table feeds the overall help, so a command listed here can
// be both run and found. UsageError and RunOnJoinedText serve the commands in turn, giving them
// one form of error message and one way to take free text.
std::vector<CliCommand> allCommands() {
    return {
        ConvertCommand(), PointCommand(), TransformCommand(), DegreesCommand(),
        DmsCommand(),     MsecCommand(),  SecCommand(),       PagesCommand(),
        PageCommand(),    MapCommand(),   CardCommand(),
    };
}

QString overallHelp(const std::vector<CliCommand>& commands) {
    QString text =
        QStringLiteral("使い方: pinwright-cli コマンド [引数...]\n"
                       "\n"
                       "Pinwright の地点リストと座標の変換をコマンドで行います。\n"
                       "ファイルは Shift-JIS で読み書きし、画面には UTF-8 で表示します。\n"
                       "\n"
                       "コマンド:\n");
    // Commands appear in table order, each with its synopsis and, indented below, its summary.
    for (const CliCommand& command : commands)
        text += QStringLiteral("  ") + command.synopsis + QStringLiteral("\n      ") +
                command.summary + u'\n';
    text += QStringLiteral(
        "\n"
        "各コマンドの説明: pinwright-cli コマンド --help\n"
        "版と、カードの Quellrunner がどの機械用か: pinwright-cli --version\n"
        "終了コード: 0 成功、1 失敗 (ファイルがない・読めない・書けない、地点がないなど)、\n"
        "            2 コマンドラインの誤り、transform の知らない測地系\n"
        "プログラムフォルダ: 環境変数 PINWRIGHT_HOME、なければ pinwright-cli のあるフォルダ\n"
        "            (インストールしたものはユーザーごとのフォルダ。pinwright-cli --version "
        "で表示)\n");
    return text;
}

// "--help" before any "--" asks for the command's help.
bool asksForHelp(const QStringList& words) {
    // The words are scanned without knowing the command's options, so --help counts even where an
    // option's value would stand: "card write X --page --help" shows the help. After "--" it is
    // ordinary text, and "-- --help" reaches the command.
    for (const QString& word : words) {
        if (word == QStringLiteral("--"))
            return false;
        if (word == QStringLiteral("--help"))
            return true;
    }
    return false;
}

} // namespace

// Prints the reason, then the command's synopsis and where to find its full help. It returns the
// exit code so that a command can end with "return UsageError(...)".
int UsageError(CliConsole& console, const CliCommand& command, const QString& reason) {
    console.error(reason);
    console.error(QStringLiteral("使い方: pinwright-cli ") + command.synopsis +
                  QStringLiteral("  (詳しくは pinwright-cli ") + command.name +
                  QStringLiteral(" --help)"));
    return ExitUsage;
}

// Accepts no options, and joins the words with single spaces so that text need not be quoted: the
// words 35 and 40 reach `run` as "35 40". `run` is not called when there are no words.
int RunOnJoinedText(const CliCommand& command, const QStringList& words, CliConsole& console,
                    const std::function<int(const QString& text)>& run) {
    const CliArguments arguments = ParseCliArguments(words, {});
    if (!arguments.error.isEmpty())
        return UsageError(console, command, arguments.error);
    if (arguments.positional.isEmpty())
        return UsageError(console, command, QStringLiteral("文字列を指定してください"));
    return run(arguments.positional.join(u' '));
}

int RunCli(const QStringList& words, CliConsole& console) {
    const std::vector<CliCommand> commands = allCommands();

    // A bare call is an error that points to --help, while asking for help succeeds.
    if (words.isEmpty()) {
        console.error(QStringLiteral("コマンドを指定してください (一覧は pinwright-cli --help)"));
        return ExitUsage;
    }
    const QString& name = words.first();
    if (name == QStringLiteral("--version")) {
        // Only looks up which folder would be used, as a version request must not create or fill
        // it.
        const ProgramFolderChoice choice = CurrentProgramFolderChoice();
        console.print(VersionReport(QStringLiteral("pinwright-cli"), choice));
        // Which build of the runner the cards get. A per-user folder not yet
        // seeded (--version writes nothing) gets its programs from the
        // installed data at the first start.
        const QString programs =
            choice.kind == ProgramFolderKind::PerUser &&
                    !QFileInfo::exists(QDir(choice.folder).filePath(kWriteProgramSetFolder))
                ? choice.installedData
                : choice.folder;
        console.printLine(RunnerBuildLine(CardRunnerOf(programs, kWriteProgramSetFolder)));
        return ExitSuccess;
    }
    if (name == QStringLiteral("--help") || name == QStringLiteral("-h") ||
        name == QStringLiteral("help")) {
        // "help card" prints the same text as "card --help". A name that matches no command falls
        // through to the overall help and still succeeds.
        if (words.size() > 1) {
            for (const CliCommand& command : commands)
                if (command.name == words[1]) {
                    console.print(command.help);
                    return ExitSuccess;
                }
        }
        console.print(overallHelp(commands));
        return ExitSuccess;
    }
    for (const CliCommand& command : commands) {
        if (command.name != name)
            continue;
        const QStringList rest = words.mid(1);
        // Help is answered before the command sees its words, so it works even when the rest of
        // the line is incomplete or wrong.
        if (asksForHelp(rest)) {
            console.print(command.help);
            return ExitSuccess;
        }
        // The command is passed to its own function, which needs its name and synopsis for usage
        // errors.
        return command.run(command, rest, console);
    }
    // Reached only when no name in the table matched; names are compared exactly, including case.
    console.error(QStringLiteral("知らないコマンドです: ") + name +
                  QStringLiteral("  (コマンドの一覧は pinwright-cli --help)"));
    return ExitUsage;
}

} // namespace pinwright

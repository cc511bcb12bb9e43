// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_commands.h"

#include "base/ports/clock.h"
#include "base/program_folder.h"
#include "cli/card_runner_report.h"
#include "cli/card_try_command.h"
#include "cli/cli_arguments.h"
#include "cli/page_source.h"
#include "formats/registered_info_rows.h"
#include "sdcard/card_folder.h"
#include "sdcard/card_names.h"
#include "sdcard/empty_card_question.h"
#include "sdcard/read_card.h"
#include "sdcard/write_card.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

namespace {

// Implements the card command, which builds an SD card in an existing folder. CardCommand
// describes the command and names runCard as its entry; runCard passes "try" on to RunCardTry, and
// otherwise checks the words and the folder before anything is built. Writing goes through
// writeCard, which loads a page of points and packs them into the card's image, while reading
// builds directly from the program folder. Both paths turn the build's Status into an exit code
// with reportStep and describe the card's runner only after success.
const QString kPage = QStringLiteral("page");
const QString kSimulator = QStringLiteral("simulator");
const QString kAllowEmpty = QStringLiteral("allow-empty");

// Turns a Status into an exit code, printing its error text on failure, so that a caller need only
// compare with ExitSuccess to go on.
int reportStep(const Status& step, CliConsole& console) {
    if (step)
        return ExitSuccess;
    console.error(step.errorText());
    return ExitFailure;
}

// Runs once runCard has accepted the words and found the folder. A bad page number is a usage
// error, while a page that cannot be loaded or has no points is a plain failure.
int writeCard(const CliCommand& self, const CliArguments& arguments, const QString& folder,
              CliConsole& console) {
    // Page 1 is used when --page is absent.
    int number = 1;
    if (arguments.has(kPage)) {
        const std::optional<int> given = PageNumberOf(arguments.value(kPage));
        if (!given)
            return UsageError(console, self, BadPageNumberText(arguments.value(kPage)));
        number = *given;
    }
    PointList points;
    if (!LoadPage(points, number, console))
        return ExitFailure;
    // Using a card without points erases every point registered on the device, so an empty page is
    // refused unless --allow-empty is given. The check comes before the build, so a refusal leaves
    // the folder as it was.
    if (points.empty() && !arguments.has(kAllowEmpty)) {
        console.error(EmptyCardRefusal(number));
        return ExitFailure;
    }
    // Pages count from 1 and captions from 0: page 2 takes the caption at index 1.
    const QString caption = PageCaptions(console).value(number - 1);
    const SystemClock clock;
    const WriteCard card(folder, ProgramFolder(), clock);
    const int exitCode = reportStep(card.build(caption, BuildRegisteredInfoImage(points)), console);
    // The report concerns a card that now exists, and its warning does not alter the exit code.
    if (exitCode == ExitSuccess)
        ReportCardRunner(console, ProgramFolder(), kWriteProgramSetFolder,
                         arguments.has(kSimulator));
    return exitCode;
}

// Checks go from the words to the file system: options, count of words, action, options that don't
// suit the action, then the folder. Mistakes in the words thus end as usage errors before the disk
// is looked at.
int runCard(const CliCommand& self, const QStringList& words, CliConsole& console) {
    // This has to come before parsing, because try has options of its own, such as --device, that
    // the list below does not hold. With no words at all, value(0) gives an empty string and the
    // count check further down reports it.
    if (words.value(0) == QStringLiteral("try"))
        return RunCardTry(self, words.mid(1), console);
    // The flag beside each name says whether the option takes a value: --page does, the other two
    // stand alone.
    const CliArguments arguments =
        ParseCliArguments(words, {{kPage, true}, {kSimulator, false}, {kAllowEmpty, false}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 2)
        return UsageError(console, self,
                          QStringLiteral("write か read か try と、フォルダを指定してください"));
    const QString action = arguments.positional[0];
    if (action != QStringLiteral("write") && action != QStringLiteral("read"))
        return UsageError(console, self,
                          QStringLiteral("write か read を指定してください: ") + action);
    // The parser accepts the options of both actions together, so those that only make sense for
    // write are turned down here instead of being silently ignored.
    if (action == QStringLiteral("read") && arguments.has(kPage))
        return UsageError(console, self, QStringLiteral("--page は card write だけに使えます"));
    if (action == QStringLiteral("read") && arguments.has(kAllowEmpty))
        return UsageError(console, self,
                          QStringLiteral("--allow-empty は card write だけに使えます"));

    const QString folder = CardFolder(arguments.positional[1]);
    // The folder is never created here, so a mistyped path ends in an error and not in a card
    // built in a new place.
    if (!QFileInfo(folder).isDir()) {
        console.error(QStringLiteral("フォルダがありません: ") + QDir::toNativeSeparators(folder));
        return ExitFailure;
    }
    if (action == QStringLiteral("write"))
        return writeCard(self, arguments, folder, console);
    const int exitCode = reportStep(ReadCard(folder, ProgramFolder()).build(), console);
    // --simulator changes nothing in the card itself; it is only handed to the report, to silence
    // the warning.
    if (exitCode == ExitSuccess)
        ReportCardRunner(console, ProgramFolder(), kReadProgramSetFolder,
                         arguments.has(kSimulator));
    return exitCode;
}

} // namespace

// The synopsis is also quoted by UsageError and the overall help, so a new option has to be added
// to it, to the help text and to the list in runCard or RunCardTry.
CliCommand CardCommand() {
    CliCommand command;
    command.name = QStringLiteral("card");
    command.synopsis =
        QStringLiteral("card write フォルダ [--page N] [--allow-empty] [--simulator] | card read "
                       "フォルダ [--simulator] | card try フォルダ [--device ファイル] "
                       "[--power-cut-after-bytes N | --power-cut-after-ops K]");
    command.summary = QStringLiteral("書込用・読込用の SD カードをフォルダに作る");
    command.help = QStringLiteral(
        "使い方: pinwright-cli card write フォルダ [--page N] [--allow-empty] [--simulator]\n"
        "        pinwright-cli card read フォルダ [--simulator]\n"
        "        pinwright-cli card try フォルダ [--device ファイル]\n"
        "                  [--power-cut-after-bytes N | --power-cut-after-ops K]\n"
        "\n"
        "編集画面のボタンと同じ SD カードを、確認なしでフォルダ (SD カードのルートやほかの\n"
        "フォルダ) に作ります。フォルダはあらかじめあるものを指定します。\n"
        "  card write   プログラムフォルダの writesd の中身、Quellrunner.txt、ページの地点の\n"
        "               W_RegisteredInfo.bin を書き込みます (ナビに出力)\n"
        "  --page N     書き込むページ (1～10、タブの順)。省略するとページ 1\n"
        "  --allow-empty 地点のないページでも作ります。このカードをナビで使うと、ナビに\n"
        "               登録されている地点はすべて消えます (省略すると作らずに終了コード 1)\n"
        "  card read    プログラムフォルダの readsd の中身を書き込みます (ナビから読込)。\n"
        "               ナビで使った後のカードの R_ResisteredInfo.bin は convert で読めます\n"
        "  card try     フォルダのカードを、このPCのシミュレータ用 Quellrunner で模擬のナビ\n"
        "               (プログラムフォルダの simulated-device) に差して動かし、表示・コピー・\n"
        "               タップと、ナビの登録地点の変化を表示します\n"
        "  --device F   模擬のナビの RegisteredInfo.bin を F で置き換えてから動かします\n"
        "  --power-cut-after-bytes N\n"
        "               ファイルに N バイト書いたところでナビの電源を切り、電源を入れ直して\n"
        "               カードをもう一度動かします。ナビの登録地点を毎回表示します\n"
        "  --power-cut-after-ops K\n"
        "               K 回目のファイルの作成・名前の変更・削除のあとで電源を切ります\n"
        "               (ほかは --power-cut-after-bytes と同じ)\n"
        "同じ名前のファイルは置き換えます。カードの Quellrunner がどの機械用かを標準エラーに\n"
        "1行で表示します。ナビで動かない版 (このPCのシミュレータ用など) のときはそのことも\n"
        "表示します (カードは作ります)。--simulator を付けると、シミュレータで試すカードとして\n"
        "作ることを明示し、この表示を省きます。\n"
        "プログラムフォルダに devicesd フォルダがあり、Quellrunner.exe と .QRX があれば、\n"
        "カードの Quellrunner とプラグインはそこから取ります (ナビ用の版)。\n"
        "例: pinwright-cli card write /media/me/SDCARD --page 2\n");
    command.run = runCard;
    return command;
}

} // namespace pinwright

#include "cli/card_commands.h"

#include "base/ports/clock.h"
#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "cli/page_source.h"
#include "formats/registered_info_rows.h"
#include "sdcard/card_folder.h"
#include "sdcard/read_card.h"
#include "sdcard/write_card.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

namespace {

const QString kPage = QStringLiteral("page");

int reportStep(const CardStep& step, CliConsole& console) {
    if (step.ok)
        return ExitSuccess;
    console.error(step.error);
    return ExitFailure;
}

int writeCard(const CliCommand& self, const CliArguments& arguments, const QString& folder,
              CliConsole& console) {
    int number = 1;
    if (arguments.has(kPage)) {
        const std::optional<int> given = PageNumberOf(arguments.value(kPage));
        if (!given)
            return UsageError(console, self,
                              QStringLiteral("ページの番号は 1 から 10 です: ") +
                                  arguments.value(kPage));
        number = *given;
    }
    PointList points;
    if (!LoadPage(points, number, console))
        return ExitFailure;
    const QString caption = PageCaptions(console).value(number - 1);
    const SystemClock clock;
    const WriteCard card(folder, ProgramFolder(), clock);
    return reportStep(card.build(caption, buildRegisteredInfo(points)), console);
}

int runCard(const CliCommand& self, const QStringList& words, CliConsole& console) {
    const CliArguments arguments = ParseCliArguments(words, {{kPage, true}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 2)
        return UsageError(console, self,
                          QStringLiteral("write か read と、フォルダを指定してください"));
    const QString action = arguments.positional[0];
    if (action != QStringLiteral("write") && action != QStringLiteral("read"))
        return UsageError(console, self,
                          QStringLiteral("write か read を指定してください: ") + action);
    if (action == QStringLiteral("read") && arguments.has(kPage))
        return UsageError(console, self, QStringLiteral("--page は card write だけに使えます"));

    const QString folder = CardFolder(arguments.positional[1]);
    if (!QFileInfo(folder).isDir()) {
        console.error(QStringLiteral("フォルダがありません: ") + QDir::toNativeSeparators(folder));
        return ExitFailure;
    }
    if (action == QStringLiteral("write"))
        return writeCard(self, arguments, folder, console);
    return reportStep(ReadCard(folder, ProgramFolder()).build(), console);
}

} // namespace

CliCommand CardCommand() {
    CliCommand command;
    command.name = QStringLiteral("card");
    command.synopsis = QStringLiteral("card write フォルダ [--page N] | card read フォルダ");
    command.summary = QStringLiteral("書込用・読込用の SD カードをフォルダに作る");
    command.help = QStringLiteral(
        "使い方: pinwright-cli card write フォルダ [--page N] | card read フォルダ\n"
        "\n"
        "編集画面のボタンと同じ SD カードを、確認なしでフォルダ (SD カードのルートやほかの\n"
        "フォルダ) に作ります。フォルダはあらかじめあるものを指定します。\n"
        "  card write   プログラムフォルダの writesd の中身、Quellrunner.txt、ページの地点の\n"
        "               W_RegisteredInfo.bin を書き込みます (ナビに出力)\n"
        "  --page N     書き込むページ (1～10、タブの順)。省略するとページ 1\n"
        "  card read    プログラムフォルダの readsd の中身を書き込みます (ナビから読込)。\n"
        "               ナビで使った後のカードの R_ResisteredInfo.bin は convert で読めます\n"
        "同じ名前のファイルは置き換えます。\n"
        "例: pinwright-cli card write /media/me/SDCARD --page 2\n");
    command.run = runCard;
    return command;
}

} // namespace pinwright

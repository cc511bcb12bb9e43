#include "cli/convert_command.h"

#include "base/file_exists.h"
#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "cli/point_list_input.h"
#include "cli/point_list_output.h"
#include "editor/model/grid.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "formats/poi_export.h"

#include <QDateTime>
#include <QDir>

namespace pinwright {

namespace {

const QString kTo = QStringLiteral("to");
const QString kTemplate = QStringLiteral("template");
const QString kAdd = QStringLiteral("add");

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The template of the .poi output: the given file, else the one shipped in
// the program folder.
PoiTemplateLoad poiTemplateFor(const CliArguments& arguments) {
    if (arguments.has(kTemplate))
        return loadPoiTemplateFile(arguments.value(kTemplate));
    return loadPoiTemplate(ProgramFolder());
}

int runConvert(const CliCommand& self, const QStringList& words, CliConsole& console) {
    const CliArguments arguments =
        ParseCliArguments(words, {{kTo, true}, {kTemplate, true}, {kAdd, false}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 2)
        return UsageError(console, self,
                          QStringLiteral("入力ファイルと出力ファイルを指定してください"));
    const QString input = arguments.positional[0];
    const QString output = arguments.positional[1];

    std::optional<PointOutputFormat> format;
    if (arguments.has(kTo)) {
        format = PointOutputFormatNamed(arguments.value(kTo));
        if (!format)
            return UsageError(console, self,
                              QStringLiteral("--to は txt、bin、favlist、poi のどれかです: ") +
                                  arguments.value(kTo));
    } else {
        format = PointOutputFormatOfPath(output);
        if (!format)
            return UsageError(
                console, self,
                QStringLiteral("出力の形式が拡張子から分かりません。--to で指定してください: ") +
                    output);
    }
    const bool add = arguments.has(kAdd);
    if (add && *format != PointOutputFormat::PointList)
        return UsageError(console, self,
                          QStringLiteral("--add は地点リスト (txt) への出力だけに使えます"));
    if (arguments.has(kTemplate) && *format != PointOutputFormat::Poi)
        return UsageError(console, self,
                          QStringLiteral("--template は poi への出力だけに使えます"));

    if (!FileExists(input)) {
        console.error(QStringLiteral("入力ファイルがありません: ") + shown(input));
        return ExitFailure;
    }
    PoiTemplate poiTemplate;
    if (*format == PointOutputFormat::Poi) {
        const PoiTemplateLoad load = poiTemplateFor(arguments);
        if (!load.sections) {
            console.error(
                QString(load.errorText).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
            return ExitFailure;
        }
        poiTemplate = *load.sections;
    }

    Grid grid(1, PointColumnCount);
    if (add) {
        const PointFileReadResult existing = LoadPointFile(grid, ReplaceRows, output);
        if (!existing.ok) {
            console.error(existing.errorText);
            return ExitFailure;
        }
    }
    const PointInput read =
        ReadPointFile(grid, add ? AppendRows : ReplaceRows, input, QDateTime::currentDateTime());
    if (!read.ok) {
        console.error(read.errorText);
        return ExitFailure;
    }
    for (const QString& warning : read.warnings)
        console.warning(warning);

    const PointOutput written = WritePointFile(grid, *format, output, poiTemplate);
    if (!written.ok) {
        console.error(written.errorText);
        return ExitFailure;
    }
    if (written.namesCut)
        console.warning(
            QStringLiteral("%1: 256 文字を超える名称は 256 文字までにして書き出しました")
                .arg(shown(output)));
    if (written.textAdjusted)
        console.warning(QStringLiteral("%1 に書けない文字を置き換えました (Shift-JIS にない文字は "
                                       "\"?\"、コンマは \"，\")")
                            .arg(shown(output)));
    return ExitSuccess;
}

} // namespace

CliCommand ConvertCommand() {
    CliCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral(
        "convert 入力 出力 [--to txt|bin|favlist|poi] [--template ファイル] [--add]");
    command.summary =
        QStringLiteral("地点リストや RegisteredInfo.bin を編集画面と同じバイトで別の形式にする");
    command.help = QStringLiteral(
        "使い方: pinwright-cli convert 入力 出力 [--to txt|bin|favlist|poi] [--template ファイル] "
        "[--add]\n"
        "\n"
        "入力を編集画面のファイル読み込みと同じく読み、出力を編集画面の書き出しと同じバイトで書きま"
        "す。\n"
        "  入力が .txt (大文字小文字を問わない): 地点リスト (ページファイルと同じ形式)\n"
        "  それ以外: RegisteredInfo.bin の形式。自宅・会社の地点は読まず、日本測地系から\n"
        "            世界測地系に変換し、日付は読んだ時刻になります\n"
        "\n"
        "  --to txt       地点リスト (Shift-JIS、LF)\n"
        "  --to bin       DiNAVI の RegisteredInfo.bin (日本測地系)\n"
        "  --to favlist   BZN-350 の FavList.txt (Shift-JIS、LF)\n"
        "  --to poi       ゴリラ/ストラーダ用の .poi (テンプレートから。Shift-JIS、CR LF)\n"
        "  --to がなければ出力の拡張子で決めます: .txt は txt、.bin と .dat は bin、.poi は poi\n"
        "  --template ファイル   .poi のテンプレート。省略するとプログラムフォルダの\n"
        "                        ストラーダpoiテンプレート.txt\n"
        "  --add          出力の地点リストに追加します。名称・緯度・経度の文字が同じ地点は\n"
        "                 加えません (編集画面の追加読み込みと同じ)\n"
        "\n"
        "出力ファイルは確認なしで置き換えます。書き終えるまで元のファイルは残ります。\n"
        "例: pinwright-cli convert R_ResisteredInfo.bin points.txt\n"
        "    pinwright-cli convert points.txt FavList.txt --to favlist\n");
    command.run = runConvert;
    return command;
}

} // namespace pinwright

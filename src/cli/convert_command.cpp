// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/convert_command.h"

#include "base/file_exists.h"
#include "base/file_texts.h"
#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "cli/page_write_guard.h"
#include "formats/default_symbol_setting.h"
#include "formats/format_table.h"
#include "formats/import_summary.h"
#include "formats/outside_japan.h"
#include "formats/page_file.h"
#include "formats/poi_export.h"
#include "formats/poi_format.h"
#include "formats/point_duplicates.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <memory>
#include <optional>

namespace pinwright {

namespace {

const QString kTo = QStringLiteral("to");
const QString kTemplate = QStringLiteral("template");
const QString kAdd = QStringLiteral("add");
const QString kDatum = QStringLiteral("datum");
const QString kEncoding = QStringLiteral("encoding");
const QString kStandardStream = QStringLiteral("-");

QString shown(const QString& path) {
    return path == kStandardStream ? QStringLiteral("標準出力") : QDir::toNativeSeparators(path);
}

// The template of .poi files: the given file, else the one shipped in the
// program folder.
Result<PoiTemplate> poiTemplateFor(const CliArguments& arguments) {
    if (arguments.has(kTemplate))
        return LoadPoiTemplateFile(arguments.value(kTemplate));
    return LoadPoiTemplate(ProgramFolder());
}

QString shownInput(const QString& path) {
    return path == kStandardStream ? QStringLiteral("標準入力") : QDir::toNativeSeparators(path);
}

QString oneLine(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void reportRead(const FormatReport& report, CliConsole& console) {
    for (const QString& warning : report.warnings)
        console.warning(warning);
    if (report.deviceEntries > 0)
        console.warning(QStringLiteral("ナビに自宅または会社の地点登録は、誤動作防止のため"
                                       "読み込みませんでした。"));
    if (report.textReplaced)
        console.warning(QStringLiteral("名称のコンマ・改行・Shift-JIS にない文字を置き換えました"));
    if (const QString skipped = SkippedPointsText(report.skipped); !skipped.isEmpty())
        console.warning(skipped);
}

// Where the converted points go: the output file, replaced only once it is
// completely written, or standard output, written at once when complete so
// that a failure leaves nothing half-written there.
class StreamedOutput {
public:
    explicit StreamedOutput(const QString& path) : path_(path), file_(path) {
        if (path == kStandardStream) {
            buffer_.open(QIODevice::WriteOnly);
            device_ = &buffer_;
        } else if (file_.open(QIODevice::WriteOnly)) {
            device_ = &file_;
        }
    }

    // Nothing when the file cannot be written.
    QIODevice* device() { return device_; }

    QString shownName() const {
        return path_ == kStandardStream ? QStringLiteral("標準出力")
                                        : QDir::toNativeSeparators(path_);
    }

    QString cannotWriteText() const { return CannotWriteText(shownName()); }

    Status commit() {
        if (device_ == &buffer_) {
            QFile out;
            if (!out.open(stdout, QIODevice::WriteOnly) ||
                out.write(buffer_.data()) != buffer_.data().size() || !out.flush())
                return Status::failure(cannotWriteText());
            return {};
        }
        if (!file_.commit())
            return Status::failure(cannotWriteText());
        return {};
    }

private:
    QString path_;
    QSaveFile file_;
    QBuffer buffer_;
    QIODevice* device_ = nullptr;
};

int runConvert(const CliCommand& self, const QStringList& words, CliConsole& console) {
    const CliArguments arguments = ParseCliArguments(
        words, {{kTo, true}, {kTemplate, true}, {kAdd, false}, {kDatum, true}, {kEncoding, true}});
    if (!arguments.error.isEmpty())
        return UsageError(console, self, arguments.error);
    if (arguments.positional.size() != 2)
        return UsageError(console, self,
                          QStringLiteral("入力ファイルと出力ファイルを指定してください"));
    const QString input = arguments.positional[0];
    const QString output = arguments.positional[1];
    const FormatTable& table = StandardFormats();

    const PointFormat* format = nullptr;
    if (arguments.has(kTo)) {
        format = table.byId(arguments.value(kTo));
        if (!format || !format->canWrite())
            return UsageError(console, self,
                              QStringLiteral("--to は %1 のどれかです: ")
                                      .arg(table.writableIds().join(QStringLiteral("、"))) +
                                  arguments.value(kTo));
    } else {
        format = output == kStandardStream ? nullptr : table.writerByExtension(output);
        if (!format)
            return UsageError(
                console, self,
                QStringLiteral("出力の形式が拡張子から分かりません。--to で指定してください: ") +
                    output);
    }
    const bool add = arguments.has(kAdd);
    const bool toPointList = format->id() == QStringLiteral("txt");
    const bool toPoi = format->id() == QStringLiteral("poi");
    if (add && (!toPointList || output == kStandardStream))
        return UsageError(
            console, self,
            QStringLiteral("--add は地点リスト (txt) のファイルへの出力だけに使えます"));
    if (arguments.has(kTemplate) && !toPoi &&
        !input.endsWith(QStringLiteral(".poi"), Qt::CaseInsensitive))
        return UsageError(console, self,
                          QStringLiteral("--template は poi の読み書きだけに使えます"));
    if (arguments.has(kEncoding) && format->id() != QStringLiteral("csv"))
        return UsageError(console, self,
                          QStringLiteral("--encoding は csv への出力だけに使えます"));
    bool tokyoDatum = false;
    if (arguments.has(kDatum)) {
        const QString datum = arguments.value(kDatum);
        if (datum != QStringLiteral("tokyo") && datum != QStringLiteral("wgs84"))
            return UsageError(console, self,
                              QStringLiteral("--datum は tokyo か wgs84 です: ") + datum);
        tokyoDatum = datum == QStringLiteral("tokyo");
    }

    if (RefusePageWriteWhileEditorRuns(output, console))
        return ExitFailure;
    if (input != kStandardStream && !FileExists(input)) {
        console.error(QStringLiteral("入力ファイルがありません: ") +
                      QDir::toNativeSeparators(input));
        return ExitFailure;
    }
    const Result<PoiTemplate> poiTemplate = poiTemplateFor(arguments);
    if (toPoi && !poiTemplate) {
        console.error(oneLine(poiTemplate.errorText()));
        return ExitFailure;
    }
    // The template is the .poi format's own option; the other formats pass it over.
    const PoiOptions poiOptions{poiTemplate ? PoiTemplateText(poiTemplate.value()) : QString()};

    // The points of --add's output file, kept for the duplicate check only.
    PointList existing;
    if (add) {
        Result<PageLinesRead> read = ReadPageFile(output);
        if (!read) {
            console.error(read.errorText());
            return ExitFailure;
        }
        existing = std::move(read->points);
    }
    ReadOptions readOptions;
    readOptions.readAt = QDateTime::currentDateTime();
    readOptions.tokyoDatum = tokyoDatum;
    readOptions.formatOptions = poiOptions;
    // Points without a symbol get the one the editor gives new points.
    readOptions.defaultSymbol = DefaultSymbolOfProgramFolder(ProgramFolder());
    readOptions.skipLinesWithoutCoordinates = true;
    OutsideJapanCount outsideJapan;
    WriteOptions writeOptions;
    writeOptions.formatOptions = poiOptions;
    writeOptions.encoding = arguments.value(kEncoding);

    StreamedOutput out(output);
    writeOptions.fileName = out.shownName();
    std::unique_ptr<PointWriter> writer;
    QString noWriterText = out.cannotWriteText();
    if (out.device()) {
        Result<std::unique_ptr<PointWriter>> made = format->writer(*out.device(), writeOptions);
        if (made)
            writer = std::move(made.value());
        else
            noWriterText = made.errorText();
    }
    // The existing points first, then the new ones as they are read: the
    // order of the list that --add has always written.
    Status writeStatus;
    for (const Point& point : existing)
        if (writer && writeStatus)
            writeStatus = writer->write(point);
    std::optional<KnownPlaces> known;
    if (add)
        known.emplace(existing);
    existing = PointList();
    const Result<PointsStreamed> read = StreamPointsFile(
        input, readOptions,
        [&](Point&& point) {
            if (known && !known->takeIfNew(point))
                return true;
            outsideJapan.take(point);
            // Without an output the input is still read to its end, so that
            // its errors and warnings come first as they always have.
            if (!writer)
                return true;
            writeStatus = writer->write(point);
            return static_cast<bool>(writeStatus);
        },
        table);
    if (!read) {
        const QString why = read.errorText();
        console.error(input.endsWith(QStringLiteral(".poi"), Qt::CaseInsensitive) && !poiTemplate
                          ? why + QStringLiteral(" (") + oneLine(poiTemplate.errorText()) + u')'
                          : why);
        return ExitFailure;
    }
    reportRead(read->report, console);
    if (const QString warning = outsideJapan.warning(shownInput(input)); !warning.isEmpty())
        console.warning(warning);
    if (!writer) {
        console.error(noWriterText);
        return ExitFailure;
    }
    Result<FormatReport> written =
        writeStatus ? writer->finish() : Result<FormatReport>::failure(writeStatus.errorText());
    if (written) {
        if (const Status committed = out.commit(); !committed)
            written = Result<FormatReport>::failure(committed.errorText());
    }
    if (!written) {
        console.error(written.errorText());
        return ExitFailure;
    }
    if (written->namesCut)
        console.warning(
            QStringLiteral("%1: 256 文字を超える名称は 256 文字までにして書き出しました")
                .arg(shown(output)));
    if (written->textReplaced)
        console.warning(QStringLiteral("%1 に書けない文字を置き換えました (Shift-JIS にない文字は "
                                       "\"?\"、コンマは \"，\")")
                            .arg(shown(output)));
    for (const QString& warning : written->warnings)
        console.warning(warning);
    return ExitSuccess;
}

} // namespace

CliCommand ConvertCommand() {
    CliCommand command;
    command.name = QStringLiteral("convert");
    command.synopsis = QStringLiteral("convert 入力 出力 [--to 形式] [--datum tokyo] "
                                      "[--template ファイル] [--add] [--encoding shift_jis]");
    command.summary = QStringLiteral(
        "地点リストや RegisteredInfo.bin、ほかのプログラムの地点ファイルを別の形式にする");
    command.help =
        QStringLiteral(
            "使い方: pinwright-cli convert 入力 出力 [--to 形式] [--datum tokyo] "
            "[--template ファイル] [--add] [--encoding shift_jis]\n"
            "\n"
            "入力を編集画面のファイル読み込みと同じく読み、出力を編集画面の書き出しと同じバイトで"
            "書きます。\n"
            "入力の形式は中身で決め、中身で決まらなければ拡張子で決めます。\n"
            "  RegisteredInfo.bin の形 (15 02、536 バイトの記録、15 02) のファイル: 拡張子に\n"
            "            よらず RegisteredInfo.bin。自宅・会社の地点は読まず、日本測地系から\n"
            "            世界測地系に変換し、日付は読んだ時刻になります\n"
            "  地点リスト (名称,緯度,経度,縮尺,日付,記号,0): Shift-JIS でも UTF-8 でも読みます\n"
            "  .poi: テンプレートの地点の行と照らして読みます\n"
            "  読める形式: %1\n"
            "  どの形式でもないファイルは、何も書かずに 1 で終わります。\n"
            "  入力に - と書くと標準入力を読みます\n"
            "\n"
            "  --to 形式      出力の形式: %2\n"
            "    txt          地点リスト (Shift-JIS、LF)\n"
            "    bin          DiNAVI の RegisteredInfo.bin (日本測地系)\n"
            "    favlist      BZN-350 の FavList.txt (Shift-JIS、LF)\n"
            "    poi          ゴリラ/ストラーダ用の .poi (テンプレートから。Shift-JIS、CR LF)\n"
            "  --to がなければ出力の拡張子で決めます (.txt は txt、.bin と .dat は bin、.poi は "
            "poi など)。\n"
            "  出力に - と書くと標準出力に書きます (--to が要ります)\n"
            "  --datum tokyo  入力の緯度経度が日本測地系のとき。世界測地系に直して読みます\n"
            "                 (RegisteredInfo.bin と .poi はもともと日本測地系として読みます)\n"
            "  --template ファイル   .poi のテンプレート。省略するとプログラムフォルダの\n"
            "                        ストラーダpoiテンプレート.txt\n"
            "  --add          出力の地点リストに追加します。名称・緯度・経度の文字が同じ地点は\n"
            "                 加えません (編集画面の追加読み込みと同じ)\n"
            "  --encoding shift_jis  csv を BOM なしの Shift-JIS で書きます "
            "(古い表計算ソフト用)。\n"
            "                 省略すると BOM 付きの UTF-8\n"
            "\n"
            "出力ファイルは確認なしで置き換えます。書き終えるまで元のファイルは残ります。\n"
            "例: pinwright-cli convert R_ResisteredInfo.bin points.txt\n"
            "    pinwright-cli convert points.txt FavList.txt --to favlist\n"
            "    pinwright-cli page 1 | pinwright-cli convert - page1.txt\n")
            .arg(StandardFormats().readableIds().join(QStringLiteral("、")),
                 StandardFormats().writableIds().join(u'|'));
    command.run = runConvert;
    return command;
}

} // namespace pinwright

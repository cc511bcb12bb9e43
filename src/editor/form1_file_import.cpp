#include "base/file_exists.h"
#include "base/msg_result.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "editor/dialog_folders.h"
#include "editor/form1.h"
#include "editor/model/grid_points.h"
#include "editor/model/page_file.h"
#include "editor/page_step.h"
#include "editor/status_texts.h"
#include "formats/device_file_texts.h"
#include "formats/format_table.h"
#include "formats/import_summary.h"
#include "formats/poi_export.h"
#include "formats/poi_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pinwright {

namespace {

const QString kNewMode = QStringLiteral("new");
const QString kAddMode = QStringLiteral("add");

// The formats whose import says nothing when every point came in, as it
// always was for them.
bool IsQuietFormat(const PointFormat& format) {
    return format.id() == QStringLiteral("txt") || format.id() == QStringLiteral("bin");
}

// The template of .poi files: the one shipped in the program folder.
QString PoiTemplateTextOf(const QString& programFolder) {
    const PoiTemplateLoad loaded = loadPoiTemplate(programFolder);
    return loaded.sections ? PoiTemplateText(*loaded.sections) : QString();
}

} // namespace

void Form1::ImportPointFile(const QString& path, const QString& mode) {
    const QString shown = QDir::toNativeSeparators(path);
    // The format first, so that a file no format reads is refused before
    // anything is asked or changed.
    const PointFormat* format = nullptr;
    {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            showNotice(SDdrive + kImportErrorSuffix);
            return;
        }
        const Result<const PointFormat*> found = StandardFormats().readerFor(file, path);
        if (!found) {
            showNotice(found.errorText());
            return;
        }
        format = found.value();
    }
    if (!confirmPageOverwrite())
        return;
    if (format->id() == QStringLiteral("bin")) {
        ImportRegisteredInfo(path, mode);
        return;
    }

    ReadOptions options;
    options.readAt = ports_.clock.now();
    options.defaultSymbol = static_cast<int>(NumericValue(DefaultSymbol));
    options.templateText = PoiTemplateTextOf(programFolder_);
    Result<PointsRead> read = ReadPointsFile(path, options);
    if (!read) {
        if (IsQuietFormat(*format))
            showNotice(SDdrive + kImportErrorSuffix);
        else
            showNotice(read.errorText());
        return;
    }
    if (mode == kNewMode)
        KeepPageBackup(currentPageIndex());
    int added = 0;
    {
        PageStep step(*this,
                      mode == kNewMode ? QStringLiteral("新規読込") : QStringLiteral("追加読込"));
        added = PutPointsIntoGrid(MSFlexGrid1, mode == kNewMode ? ReplaceRows : AppendRows,
                                  std::move(read->points));
        Tmpsave(currentPageIndex());
    }
    const FormatReport& report = read->report;
    if (!IsQuietFormat(*format) || report.skipped.total() > 0 || !report.warnings.isEmpty())
        showNotice(ImportNoticeText(shown, read->format->displayName(), added, report));
}

void Form1::menuexport_Click() {
    const FormatTable& table = StandardFormats();
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.filter = table.saveFilter();
    options.defaultExtension = QStringLiteral(".txt");
    options.initialFileName = PageFileName(SSTab1.Caption(), QStringLiteral(".txt"));
    options.initialFolder =
        DialogStartFolder(programFolder_, Initd, DialogFileKind::Export, ports_.folders);
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileName, kAskOverwriteSuffix))
        return;
    RememberDialogFolder(programFolder_, DialogFileKind::Export, EditFname);
    const PointFormat* format = table.writerByExtension(EditFname);
    if (!format) {
        showNotice(QStringLiteral("%1 の拡張子からは書き出す形式が分かりません。\r\n"
                                  "形式の拡張子 (.txt、.bin、.poi など) を付けてください。")
                       .arg(QDir::toNativeSeparators(EditFname)));
        return;
    }
    WriteOptions writeOptions;
    if (format->id() == QStringLiteral("poi")) {
        const PoiTemplateLoad loaded = loadPoiTemplate(programFolder_);
        if (!loaded.sections) {
            showNotice(loaded.errorText);
            return;
        }
        writeOptions.templateText = PoiTemplateText(*loaded.sections);
    }
    const Result<FormatReport> written =
        WritePointsFile(*format, EditFname, PointsOfGrid(MSFlexGrid1), writeOptions);
    if (!written) {
        showNotice(EditFname + kSaveFailedSuffix + QStringLiteral("\r\n") + written.errorText());
        return;
    }
    StatusText.setCaption(PointsExportedText(EditFname, written->points));
    if (written->namesCut)
        showNotice(kNamesCutAtFieldSize);
    if (written->textReplaced)
        showNotice(kCharactersReplacedOnSave);
    if (!written->warnings.isEmpty())
        showNotice(written->warnings.join(QStringLiteral("\r\n")));
}

void Form1::DropFile(const QString& path) {
    ports_.dialogs.showFormMsg(
        QStringLiteral("%1 の地点を新規に読み込みますか。\r\n"
                       "今のページに追加する場合は「キャンセル」を押してください。")
            .arg(QFileInfo(path).fileName()),
        true, besideWindow(2000, 2000));
    ImportPointFile(path, MsgResult == 1 ? kAddMode : kNewMode);
}

void Form1::DropText(const QString& text) {
    PageStep step(*this, QStringLiteral("地点の追加"));
    AddUrl(text, FormatZeroPadded(MSFlexGrid1.Rows(), 3));
}

} // namespace pinwright

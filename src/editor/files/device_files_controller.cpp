// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/device_files_controller.h"

#include "base/file_exists.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/cards/sd_card_controller.h"
#include "editor/context/device_file_texts.h"
#include "editor/context/status_texts.h"
#include "editor/files/dialog_folders.h"
#include "editor/files/file_menu_popup.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/links/map_links_controller.h"
#include "editor/model/grid_points.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "editor/pages/pages_controller.h"
#include "formats/fav_list.h"
#include "formats/fav_list_format.h"
#include "formats/format_table.h"
#include "formats/import_summary.h"
#include "formats/outside_japan.h"
#include "formats/page_paths.h"
#include "formats/poi_drive_rule.h"
#include "formats/poi_export.h"
#include "formats/poi_format.h"
#include "formats/registered_info.h"
#include "formats/registered_info_check.h"
#include "formats/registered_info_import.h"
#include "formats/registered_info_rows.h"
#include "formats/tab_captions.h"
#include "maplinks/geo_uri.h"
#include "sdcard/card_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace pinwright {

namespace {

// Where the card's messages are shown: right of the "新規" button (cardImportButtons index 0).
TwipsPoint NewButtonSpot(const Button& button) {
    return {button.Left() + 500, button.Top()};
}

int PointFileModeOf(ImportMode mode) {
    return mode == ImportMode::Replace ? ReplaceRows : AppendRows;
}

QString StepNameOf(ImportMode mode) {
    return mode == ImportMode::Replace ? kStepReplaceImport : kStepAppendImport;
}

// The formats whose import says nothing when every point came in, as it
// always was for them.
bool IsQuietFormat(const PointFormat& format) {
    return format.id() == QStringLiteral("txt") || format.id() == QStringLiteral("bin");
}

// The template of .poi files: the one shipped in the program folder.
QString PoiTemplateTextOf(const QString& programFolder) {
    const Result<PoiTemplate> loaded = LoadPoiTemplate(programFolder);
    return loaded ? PoiTemplateText(loaded.value()) : QString();
}

// The word that starts the editor for editing; start-up reads it.
const QString kEditWord = QStringLiteral("edit");

} // namespace

DeviceFilesController::DeviceFilesController(EditorContext& context, PagesController& pages,
                                             SdCardController& sdCard, MapLinksController& mapLinks,
                                             WindowControls& controls, const QString& defaultSymbol,
                                             const QString& initialFolder)
    : context_(context), pages_(pages), sdCard_(sdCard), mapLinks_(mapLinks), grid_(controls.grid),
      statusText_(controls.StatusText), defaultSymbol_(defaultSymbol),
      initialFolder_(initialFolder), newButton_(controls.cardImportButtons[0]),
      poiButton_(controls.poiExportButton), tabs_(controls.tabs) {
    const std::pair<const char*, std::function<void()>> menuHandlers[] = {
        {"replaceFromFileItem", [this] { importFromFile(ImportMode::Replace); }},
        {"appendFromFileItem", [this] { importFromFile(ImportMode::Append); }},
        {"replaceFromCardItem", [this] { importFromCard(ImportMode::Replace); }},
        {"appendFromCardItem", [this] { importFromCard(ImportMode::Append); }},
        {"registeredInfoExportItem", [this] { WriteRegisteredInfo(); }},
        {"favListExportItem", [this] { writeFavList(); }},
        {"otherFormatExportItem", [this] { exportInChosenFormat(); }},
    };
    for (const auto& [name, handler] : menuHandlers)
        if (MenuItem* item = controls.fileMenu.item(QString::fromLatin1(name)))
            item->onClick = handler;
    for (int index = 0; index < static_cast<int>(controls.cardImportButtons.size()); ++index)
        controls.cardImportButtons[static_cast<std::size_t>(index)].onClick = [this, index] {
            readCardPoints(index);
        };
    controls.poiExportButton.onClick = [this] { writePoiFile(); };
    controls.fileMenuButton.onClick = [this] { showFileMenu(); };
}

// --- The file menu, the SD buttons and the file popup -------------------------

void DeviceFilesController::readCardPoints(int index) {
    sdCard_.setDataName(kReadCardDataName);
    if (context_.dialogs().showMessageDialog(
            kAskReadPoints, true,
            context_.besideWindow(NewButtonSpot(newButton_).left, NewButtonSpot(newButton_).top)) ==
        MessageAnswer::Cancel)
        return;
    importFromCard(index == 0 ? ImportMode::Replace : ImportMode::Append);
}

void DeviceFilesController::showFileMenu() {
    FileMenuPopup popup({[this] { importFromFile(ImportMode::Replace); },
                         [this] { importFromFile(ImportMode::Append); },
                         [this] { WriteRegisteredInfo(); }, [this] { writeFavList(); }});
    context_.dialogs().showFileMenu(FileMenuPopup::ButtonCaptions(),
                                    context_.besideWindow(500, 500),
                                    [&popup](int index) { popup.choose(index); });
}

// --- Import -------------------------------------------------------------------

void DeviceFilesController::importFromFile(ImportMode mode) {
    QString path;
    {
        FileDialogOptions options;
        options.title = QStringLiteral("ファイル読み込み");
        options.filter = StandardFormats().openFilter();
        options.defaultExtension = QStringLiteral(".bin");
        options.initialFolder =
            DialogStartFolder(context_.programFolder(), initialFolder_, DialogFileKind::PointFile,
                              context_.ports().folders);
        options.fileMustExist = true;
        options.folderMustExist = true;
        const std::optional<QString> chosen = context_.dialogs().openFile(options);
        if (!chosen)
            return;
        RememberDialogFolder(context_.programFolder(), DialogFileKind::PointFile, *chosen);
        path = *chosen;
        ImportPointFile(path, mode);
    }
}

void DeviceFilesController::importFromCard(ImportMode mode) {
    QString path;
    if (sdCard_.drive().isEmpty()) {
        context_.showNotice(kNoSdCard);
        return;
    }
    if (sdCard_.dataName().isEmpty()) {
        context_.showNotice(kNoDataName);
        return;
    }
    path = QDir(sdCard_.drive()).filePath(sdCard_.dataName());
    const QString source = CardSourceText(sdCard_.drive());
    if (!FileExists(path)) {
        context_.showNotice(kNoDataOnCard);
        statusText_.setCaption(ImportFailedText(source));
        return;
    }
    // A copy that the power cut off on its way to the card is refused
    // before anything is asked.
    if (const Status whole = CheckCardRegisteredInfo(path); !whole) {
        context_.showNotice(whole.errorText());
        statusText_.setCaption(ImportFailedText(source));
        return;
    }
    if (!confirmPageChange(mode))
        return;
    importDeviceFile(path, source, mode);
}

bool DeviceFilesController::confirmPageChange(ImportMode mode) {
    if (!PageHasPoints(context_.programFolder(), pages_.currentPageIndex()))
        return true;
    // Adding keeps the page's points: the question says where the new ones go.
    const QString question = mode == ImportMode::Append
                                 ? AskAppendToPageText(currentCaption(), grid_.Rows() - 1)
                                 : kAskOverwritePage;
    return context_.dialogs().showMessageDialog(
               question, true, context_.besideWindow(2000, 2000)) != MessageAnswer::Cancel;
}

QString DeviceFilesController::currentCaption() const {
    return CaptionWithoutMarker(tabs_.Caption());
}

void DeviceFilesController::ImportRegisteredInfo(const QString& path, ImportMode mode) {
    importDeviceFile(path, FileSourceText(path), mode);
}

void DeviceFilesController::importDeviceFile(const QString& path, const QString& source,
                                             ImportMode mode) {
    std::optional<RegisteredInfoImport> read = ReadRegisteredInfo(path);
    if (!read) {
        context_.showNotice(sdCard_.drive() + kImportErrorSuffix);
        statusText_.setCaption(ImportFailedText(source));
        return;
    }
    if (mode == ImportMode::Replace)
        pages_.history().keepBackup(pages_.currentPageIndex());
    ImportCounts counts;
    counts.replaced = mode == ImportMode::Replace ? grid_.Rows() - 1 : 0;
    counts.skipped = read->deviceEntries;
    counts.stoppedEarly = !read->complete;
    const int offered = static_cast<int>(read->points.size());
    {
        // Whatever was read is kept, even when the reading stopped early.
        PageStep step(pages_.history(), StepNameOf(mode));
        counts.added = PutPointsIntoGrid(grid_, PointFileModeOf(mode), std::move(read->points));
        pages_.savePage(pages_.currentPageIndex());
    }
    counts.alreadyOnPage = offered - counts.added;
    statusText_.setCaption(PointsImportedText(source, mode == ImportMode::Replace, counts));
}

std::optional<RegisteredInfoImport> DeviceFilesController::ReadRegisteredInfo(const QString& path) {
    Result<RegisteredInfoImport> read =
        ImportRegisteredInfoFile(path, context_.ports().clock.now());
    if (!read)
        return std::nullopt;
    const TwipsPoint besideNewButton =
        context_.besideWindow(NewButtonSpot(newButton_).left, NewButtonSpot(newButton_).top);
    if (read->namesAltered)
        context_.dialogs().showMessageDialog(kNamesReplaced, false, besideNewButton);
    if (read->complete && read->deviceEntries > 0)
        context_.dialogs().showMessageDialog(kHomeOfficeSkipped, false, besideNewButton);
    // The points read before the failure are kept; the notice says why the
    // rest are missing.
    if (!read->complete)
        context_.dialogs().showMessageDialog(read->errorText, false, besideNewButton);
    return std::move(read.value());
}

// --- DiNAVI export ------------------------------------------------------------

bool DeviceFilesController::chooseExportFile(const FileDialogOptions& options,
                                             const QString& noNameNotice,
                                             const QString& overwriteSuffix) {
    const std::optional<QString> chosen = context_.dialogs().saveFile(options);
    if (!chosen)
        return false;
    exportFileName_ = *chosen;
    if (exportFileName_.isEmpty()) {
        context_.showNotice(noNameNotice);
        return false;
    }
    if (FileExists(exportFileName_)) {
        if (context_.dialogs().showMessageDialog(exportFileName_ + overwriteSuffix, true,
                                                 context_.besideWindow(2000, 2000)) ==
            MessageAnswer::Cancel)
            return false;
    }
    return true;
}

void DeviceFilesController::WriteRegisteredInfo() {
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.initialFileName = QStringLiteral("RegisteredInfo.bin");
    options.initialFolder =
        DialogStartFolder(context_.programFolder(), initialFolder_, DialogFileKind::RegisteredInfo,
                          context_.ports().folders);
    options.filter = QStringLiteral("RegisteredInfo.bin|RegisteredInfo.bin");
    options.defaultExtension = QStringLiteral(".bin");
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileName, kAskOverwriteSuffix))
        return;
    RememberDialogFolder(context_.programFolder(), DialogFileKind::RegisteredInfo, exportFileName_);
    const Result<FormatReport> written = WritePointsFile(
        *StandardFormats().byId(QStringLiteral("bin")), exportFileName_, PointsOfGrid(grid_), {});
    if (!written) {
        context_.showNotice(exportFileName_ + kSaveFailedSuffix + QStringLiteral("\r\n") +
                            written.errorText());
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    statusText_.setCaption(PointsExportedText(exportFileName_, written->points));
    if (written->namesCut)
        context_.showNotice(kNamesCutAtFieldSize);
}

// --- BZN-350 export -------------------------------------------------------------

void DeviceFilesController::writeFavList() {
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.initialFileName = QStringLiteral("FavList.txt");
    options.initialFolder = DialogStartFolder(context_.programFolder(), initialFolder_,
                                              DialogFileKind::FavList, context_.ports().folders);
    options.filter = QStringLiteral("*.txt|*.txt");
    options.defaultExtension = QStringLiteral(".txt");
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileNameFavList, kAskOverwriteFavListSuffix))
        return;
    RememberDialogFolder(context_.programFolder(), DialogFileKind::FavList, exportFileName_);
    // The writer also keeps the list's folder in the side file; the export
    // goes on without it, saying so.
    WriteOptions writeOptions;
    writeOptions.formatOptions = FavListOptionsFor(context_.programFolder(), exportFileName_);
    const Result<FormatReport> written =
        WritePointsFile(*StandardFormats().byId(QStringLiteral("favlist")), exportFileName_,
                        PointsOfGrid(grid_), writeOptions);
    if (!written) {
        context_.showNotice(exportFileName_ + kSaveFailedSuffix + QStringLiteral("\r\n") +
                            written.errorText());
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    for (const QString& warning : written->warnings)
        context_.showNotice(warning);
    statusText_.setCaption(PointsExportedText(exportFileName_, written->points));
    if (written->textReplaced)
        context_.showNotice(kCharactersReplacedOnSave);
}

// --- Gorilla/Strada export ------------------------------------------------------

void DeviceFilesController::writePoiFile() {
    // The button's corner in the window (its panel holds no offset of its own).
    const TwipsPoint besideButton = context_.besideWindow(poiButton_.Left(), poiButton_.Top());
    const auto notice = [&](const QString& text) {
        return context_.dialogs().showMessageDialog(text, false, besideButton);
    };
    const auto confirmed = [&](const QString& text) {
        return context_.dialogs().showMessageDialog(text, true, besideButton) !=
               MessageAnswer::Cancel;
    };

    // The introduction has no "キャンセル", but closing its window answers 1.
    if (notice(kPoiIntroduction) == MessageAnswer::Cancel)
        return;

    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.filter = QStringLiteral("*.poi|*.poi");
    options.defaultExtension = QStringLiteral(".poi");
    options.initialFolder = context_.ports().drives.volumeRootOf(context_.programFolder());
    options.folderMustExist = true;
    const std::optional<QString> chosen = context_.dialogs().saveFile(options);
    if (!chosen)
        return;
    exportFileName_ = *chosen;
    if (exportFileName_.isEmpty()) {
        notice(kNoFileName);
        return;
    }

    const PoiDriveCheck check =
        CheckPoiDrive(exportFileName_, context_.ports().drives.volumeRootOf(exportFileName_));
    if (!check.inDriveFolder) {
        if (!confirmed(kAskCreateDriveFolder))
            return;
        // An existing folder, or one that cannot be made, is passed over: the
        // write below reports a folder that is missing.
        QDir().mkdir(check.driveFolder);
        exportFileName_ = check.redirectedPath;
        if (!confirmed(exportFileName_ + kWillSaveSuffix))
            return;
    }

    const Result<PoiTemplate> loaded = LoadPoiTemplate(context_.programFolder());
    if (!loaded) {
        notice(loaded.errorText());
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    WriteOptions writeOptions;
    writeOptions.formatOptions = PoiOptions{PoiTemplateText(loaded.value())};
    const Result<FormatReport> written =
        WritePointsFile(*StandardFormats().byId(QStringLiteral("poi")), exportFileName_,
                        PointsOfGrid(grid_), writeOptions);
    if (!written) {
        notice(exportFileName_ + kSaveFailedSuffix + QStringLiteral("\r\n") + written.errorText());
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    statusText_.setCaption(PointsExportedText(exportFileName_, written->points));
    if (written->textReplaced)
        notice(kCharactersReplacedOnSave);
    notice(exportFileName_ + kSavedSuffix);
}

void DeviceFilesController::ImportPointFile(const QString& path, ImportMode mode) {
    const QString shown = QDir::toNativeSeparators(path);
    // The format first, so that a file no format reads is refused before
    // anything is asked or changed.
    const PointFormat* format = nullptr;
    {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            context_.showNotice(sdCard_.drive() + kImportErrorSuffix);
            statusText_.setCaption(ImportFailedText(FileSourceText(path)));
            return;
        }
        const Result<const PointFormat*> found = StandardFormats().readerFor(file, path);
        if (!found) {
            context_.showNotice(found.errorText());
            statusText_.setCaption(ImportFailedText(FileSourceText(path)));
            return;
        }
        format = found.value();
    }
    if (!confirmPageChange(mode))
        return;
    if (format->id() == QStringLiteral("bin")) {
        if (!HasWholeRegisteredRecords(QFileInfo(path).size()))
            context_.showNotice(EndsInsideRecordWarning(shown));
        ImportRegisteredInfo(path, mode);
        return;
    }

    ReadOptions options;
    options.readAt = context_.ports().clock.now();
    options.defaultSymbol = static_cast<int>(NumericValue(defaultSymbol_));
    // Lines of a user's point list that hold no coordinates are left out
    // with a warning, never taken as points.
    options.skipLinesWithoutCoordinates = true;
    options.formatOptions = PoiOptions{PoiTemplateTextOf(context_.programFolder())};
    Result<PointsRead> read = ReadPointsFile(path, options);
    if (!read) {
        if (IsQuietFormat(*format))
            context_.showNotice(sdCard_.drive() + kImportErrorSuffix);
        else
            context_.showNotice(read.errorText());
        statusText_.setCaption(ImportFailedText(FileSourceText(path)));
        return;
    }
    if (mode == ImportMode::Replace)
        pages_.history().keepBackup(pages_.currentPageIndex());
    int added = 0;
    ImportCounts counts;
    counts.replaced = mode == ImportMode::Replace ? grid_.Rows() - 1 : 0;
    const int offered = static_cast<int>(read->points.size());
    // The device cannot show a point outside Japan: the notice says so.
    OutsideJapanCount outsideJapan;
    for (const Point& point : read->points)
        outsideJapan.take(point);
    if (const QString warning = outsideJapan.warning(shown); !warning.isEmpty())
        read->report.warnings << warning;
    {
        PageStep step(pages_.history(), StepNameOf(mode));
        added = PutPointsIntoGrid(grid_, PointFileModeOf(mode), std::move(read->points));
        pages_.savePage(pages_.currentPageIndex());
    }
    const FormatReport& report = read->report;
    counts.added = added;
    counts.alreadyOnPage = offered - added;
    counts.skipped = report.skipped.total() + report.deviceEntries;
    statusText_.setCaption(
        PointsImportedText(FileSourceText(path), mode == ImportMode::Replace, counts));

    if (!IsQuietFormat(*format) || report.skipped.total() > 0 || !report.warnings.isEmpty())
        context_.showNotice(ImportNoticeText(shown, read->format->displayName(), added, report));
}

void DeviceFilesController::exportInChosenFormat() {
    const FormatTable& table = StandardFormats();
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.filter = table.saveFilter();
    options.defaultExtension = QStringLiteral(".txt");
    options.initialFileName = PageFileName(tabs_.Caption(), QStringLiteral(".txt"));
    options.initialFolder = DialogStartFolder(context_.programFolder(), initialFolder_,
                                              DialogFileKind::Export, context_.ports().folders);
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileName, kAskOverwriteSuffix))
        return;
    RememberDialogFolder(context_.programFolder(), DialogFileKind::Export, exportFileName_);
    const PointFormat* format = table.writerByExtension(exportFileName_);
    if (!format) {
        context_.showNotice(
            QStringLiteral("%1 の拡張子からは書き出す形式が分かりません。\r\n"
                           "形式の拡張子 (.txt、.bin、.poi など) を付けてください。")
                .arg(QDir::toNativeSeparators(exportFileName_)));
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    WriteOptions writeOptions;
    if (format->id() == QStringLiteral("poi")) {
        const Result<PoiTemplate> loaded = LoadPoiTemplate(context_.programFolder());
        if (!loaded) {
            context_.showNotice(loaded.errorText());
            statusText_.setCaption(ExportFailedText(exportFileName_));
            return;
        }
        writeOptions.formatOptions = PoiOptions{PoiTemplateText(loaded.value())};
    }
    const Result<FormatReport> written =
        WritePointsFile(*format, exportFileName_, PointsOfGrid(grid_), writeOptions);
    if (!written) {
        context_.showNotice(exportFileName_ + kSaveFailedSuffix + QStringLiteral("\r\n") +
                            written.errorText());
        statusText_.setCaption(ExportFailedText(exportFileName_));
        return;
    }
    statusText_.setCaption(PointsExportedText(exportFileName_, written->points));
    if (written->namesCut)
        context_.showNotice(kNamesCutAtFieldSize);
    if (written->textReplaced)
        context_.showNotice(kCharactersReplacedOnSave);
    if (!written->warnings.isEmpty())
        context_.showNotice(written->warnings.join(QStringLiteral("\r\n")));
}

void DeviceFilesController::DropFile(const QString& path) {
    const MessageAnswer answer = context_.dialogs().showMessageDialog(
        QStringLiteral("%1 の地点を新規に読み込みますか。\r\n"
                       "今のページに追加する場合は「キャンセル」を押してください。")
            .arg(QFileInfo(path).fileName()),
        true, context_.besideWindow(2000, 2000));
    ImportPointFile(path,
                    answer == MessageAnswer::Cancel ? ImportMode::Append : ImportMode::Replace);
}

void DeviceFilesController::DropText(const QString& text) {
    PageStep step(pages_.history(), QStringLiteral("地点の追加"));
    mapLinks_.AddUrl(text, FormatZeroPadded(grid_.Rows(), 3));
}

void DeviceFilesController::OpenCommandLine(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        if (argument == kEditWord)
            continue;
        if (IsGeoUri(argument))
            AddGeoUri(argument);
        else if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            files << QUrl(argument).toLocalFile(); // as a desktop's file manager hands it over
        else
            files << argument;
    }
    if (!files.isEmpty())
        OpenFilesFromCommandLine(files);
}

void DeviceFilesController::AddGeoUri(const QString& uri) {
    const Result<GeoPoint> point = ReadGeoUri(uri);
    if (!point) {
        context_.showNotice(point.errorText());
        return;
    }
    // Named as "追加" names a pasted point: by its row number.
    mapLinks_.AddPoint(point->lat, point->lon, FormatZeroPadded(grid_.Rows(), 3));
}

void DeviceFilesController::OpenFilesFromCommandLine(const QStringList& paths) {
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!FileExists(absolute)) {
            context_.showNotice(QStringLiteral("ファイル %1 が見つかりません。").arg(path));
            continue;
        }
        const int chosen = context_.dialogs().askChoice(
            CommandLineImportQuestion(QFileInfo(absolute).fileName(), currentCaption()),
            kCommandLineImportButtons, context_.besideWindow(500, 500));
        if (chosen == 0)
            ImportPointFile(absolute, ImportMode::Replace);
        else if (chosen == 1)
            ImportPointFile(absolute, ImportMode::Append);
    }
}

} // namespace pinwright

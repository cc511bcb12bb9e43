#include "base/file_exists.h"
#include "base/msg_result.h"
#include "base/safe_file.h"
#include "base/shift_jis.h"
#include "editor/dialog_folders.h"
#include "editor/form1.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "editor/page_step.h"
#include "editor/status_texts.h"
#include "formats/device_file_texts.h"
#include "formats/fav_list.h"
#include "formats/file_menu_popup.h"
#include "formats/format_table.h"
#include "formats/page_paths.h"
#include "formats/poi_drive_rule.h"
#include "formats/poi_export.h"
#include "formats/point_file_import.h"
#include "formats/registered_info.h"
#include "formats/registered_info_rows.h"
#include "formats/registered_info_staging.h"
#include "sdcard/card_names.h"

#include <QDir>

namespace pinwright {

namespace {

const QString kFileSource = QStringLiteral("f");
const QString kNewMode = QStringLiteral("new");
const QString kAddMode = QStringLiteral("add");

// Where the card's messages are shown: right of the "新規" button (Command6 index 0).
TwipsPoint NewButtonSpot(const Button& button) {
    return {button.Left() + 500, button.Top()};
}

int pointFileModeOf(const QString& mode) {
    return mode == kNewMode ? ReplaceRows : AppendRows;
}

} // namespace

void Form1::wireDeviceFileEvents() {
    const std::pair<const char*, void (Form1::*)()> menuHandlers[] = {
        {"menunewread", &Form1::menunewread_Click},
        {"menuaddread", &Form1::menuaddread_Click},
        {"menunewread_sd", &Form1::menunewread_sd_Click},
        {"menuaddread_sd", &Form1::menuaddread_sd_Click},
        {"menuwritedn056", &Form1::menuwritedn056_Click},
        {"menuwrite350", &Form1::menuwrite350_Click},
        {"menuexport", &Form1::menuexport_Click},
    };
    for (const auto& [name, handler] : menuHandlers)
        if (MenuItem* item = menufile.item(QString::fromLatin1(name)))
            item->onClick = [this, handler] { (this->*handler)(); };
    for (int index = 0; index < static_cast<int>(Command6.size()); ++index)
        Command6[static_cast<std::size_t>(index)].onClick = [this, index] {
            Command6_Click(index);
        };
    Command11.onClick = [this] { Command11_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
}

// --- The file menu, the SD buttons and the file popup -------------------------

void Form1::menunewread_Click() {
    ImportFile(kFileSource, kNewMode);
}
void Form1::menuaddread_Click() {
    ImportFile(kFileSource, kAddMode);
}
void Form1::menunewread_sd_Click() {
    ImportFile(QString(), kNewMode);
}
void Form1::menuaddread_sd_Click() {
    ImportFile(QString(), kAddMode);
}
void Form1::menuwritedn056_Click() {
    WriteRegisteredInfo();
}

void Form1::Command6_Click(int index) {
    SDdataname = kReadCardDataName;
    ports_.dialogs.showFormMsg(
        kAskReadPoints, true,
        besideWindow(NewButtonSpot(Command6[0]).left, NewButtonSpot(Command6[0]).top));
    if (MsgResult == 1)
        return;
    ImportFile(QString(), index == 0 ? kNewMode : kAddMode);
}

void Form1::Command14_Click() {
    FileMenuPopup popup({[this] { menunewread_Click(); }, [this] { menuaddread_Click(); },
                         [this] { menuwritedn056_Click(); }, [this] { menuwrite350_Click(); }});
    ports_.dialogs.showFileMenu(FileMenuPopup::ButtonCaptions(), besideWindow(500, 500),
                                [&popup](int index) { popup.Command1_Click(index); });
}

// --- Import -------------------------------------------------------------------

void Form1::ImportFile(const QString& source, const QString& mode) {
    QString path;
    if (source == kFileSource) {
        FileDialogOptions options;
        options.title = QStringLiteral("ファイル読み込み");
        options.filter = StandardFormats().openFilter();
        options.defaultExtension = QStringLiteral(".bin");
        options.initialFolder =
            DialogStartFolder(programFolder_, Initd, DialogFileKind::PointFile, ports_.folders);
        options.fileMustExist = true;
        options.folderMustExist = true;
        const std::optional<QString> chosen = ports_.dialogs.openFile(options);
        if (!chosen)
            return;
        RememberDialogFolder(programFolder_, DialogFileKind::PointFile, *chosen);
        path = *chosen;
        ImportPointFile(path, mode);
        return;
    }
    if (SDdrive.isEmpty()) {
        showNotice(kNoSdCard);
        return;
    }
    if (SDdataname.isEmpty()) {
        showNotice(kNoDataName);
        return;
    }
    path = QDir(SDdrive).filePath(SDdataname);
    if (!FileExists(path)) {
        showNotice(kNoDataOnCard);
        return;
    }
    if (!confirmPageOverwrite())
        return;
    ImportRegisteredInfo(path, mode);
}

void Form1::ImportFileAt(const QString& path, const QString& mode) {
    ImportPointFile(path, mode);
}

bool Form1::confirmPageOverwrite() {
    if (PageHasPoints(programFolder_, currentPageIndex())) {
        ports_.dialogs.showFormMsg(kAskOverwritePage, true, besideWindow(2000, 2000));
        if (MsgResult == 1)
            return false;
    }
    return true;
}

void Form1::ImportRegisteredInfo(const QString& path, const QString& mode) {
    if (!ReadRegisteredInfo(path)) {
        showNotice(SDdrive + kImportErrorSuffix);
        return;
    }
    if (pointFileModeOf(mode) == ReplaceRows)
        KeepPageBackup(currentPageIndex());
    PageStep step(*this,
                  mode == kNewMode ? QStringLiteral("新規読込") : QStringLiteral("追加読込"));
    const PointFileReadResult loaded = pinwright::LoadPointFile(MSFlexGrid1, pointFileModeOf(mode),
                                                                stagingFilePath(programFolder_));
    // Whatever was loaded is kept, so the page file follows the grid even
    // when the reading stopped early.
    Tmpsave(currentPageIndex());
    if (!loaded.ok)
        showNotice(SDdrive + kImportErrorSuffix);
}

bool Form1::ReadRegisteredInfo(const QString& path) {
    const StagingRead read =
        readRegisteredInfoIntoStaging(path, stagingFilePath(programFolder_), ports_.clock.now());
    if (!read.opened || !read.staged)
        return false;
    const TwipsPoint besideNewButton =
        besideWindow(NewButtonSpot(Command6[0]).left, NewButtonSpot(Command6[0]).top);
    if (read.namesAltered)
        ports_.dialogs.showFormMsg(kNamesReplaced, false, besideNewButton);
    if (read.complete && read.reservedSkipped > 0)
        ports_.dialogs.showFormMsg(kHomeOfficeSkipped, false, besideNewButton);
    return true;
}

// --- DiNAVI export ------------------------------------------------------------

bool Form1::chooseExportFile(const FileDialogOptions& options, const QString& noNameNotice,
                             const QString& overwriteSuffix) {
    const std::optional<QString> chosen = ports_.dialogs.saveFile(options);
    if (!chosen)
        return false;
    EditFname = *chosen;
    if (EditFname.isEmpty()) {
        showNotice(noNameNotice);
        return false;
    }
    if (FileExists(EditFname)) {
        ports_.dialogs.showFormMsg(EditFname + overwriteSuffix, true, besideWindow(2000, 2000));
        if (MsgResult == 1)
            return false;
    }
    return true;
}

QByteArray Form1::BuildRegisteredInfo() const {
    return buildRegisteredInfo(PointsOfGrid(MSFlexGrid1));
}

void Form1::WriteRegisteredInfo() {
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.initialFileName = QStringLiteral("RegisteredInfo.bin");
    options.filter = QStringLiteral("RegisteredInfo.bin|RegisteredInfo.bin");
    options.defaultExtension = QStringLiteral(".bin");
    options.initialFolder =
        DialogStartFolder(programFolder_, Initd, DialogFileKind::RegisteredInfo, ports_.folders);
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileName, kAskOverwriteSuffix))
        return;
    RememberDialogFolder(programFolder_, DialogFileKind::RegisteredInfo, EditFname);
    const FileWriteResult written = WriteFileSafely(EditFname, BuildRegisteredInfo());
    if (!written.ok) {
        showNotice(EditFname + kSaveFailedSuffix + QStringLiteral("\r\n") + written.errorText);
        return;
    }
    StatusText.setCaption(PointsExportedText(EditFname, MSFlexGrid1.Rows() - 1));
    if (hasNamesOverFieldSize(PointsOfGrid(MSFlexGrid1)))
        showNotice(kNamesCutAtFieldSize);
}

// --- BZN-350 export -------------------------------------------------------------

void Form1::menuwrite350_Click() {
    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.filter = QStringLiteral("*.txt|*.txt");
    options.defaultExtension = QStringLiteral(".txt");
    options.initialFileName = QStringLiteral("FavList.txt");
    options.initialFolder =
        DialogStartFolder(programFolder_, Initd, DialogFileKind::FavList, ports_.folders);
    options.folderMustExist = true;
    if (!chooseExportFile(options, kNoFileNameFavList, kAskOverwriteFavListSuffix))
        return;
    RememberDialogFolder(programFolder_, DialogFileKind::FavList, EditFname);
    // The side file only remembers the folder; the export goes on without it.
    const TextWriteResult side =
        WriteShiftJisLines(QDir(programFolder_).filePath(kFavListSideFileName),
                           {folderPartOf(EditFname)}, LineEnd::CrLf);
    if (!side.ok)
        showNotice(kSideFileFailed + QStringLiteral("\r\n") + side.errorText);
    const TextWriteResult written =
        WriteShiftJisLines(EditFname, favListLines(PointsOfGrid(MSFlexGrid1)), LineEnd::Lf);
    if (!written.ok) {
        showNotice(EditFname + kSaveFailedSuffix + QStringLiteral("\r\n") + written.errorText);
        return;
    }
    StatusText.setCaption(PointsExportedText(EditFname, MSFlexGrid1.Rows() - 1));
    if (written.lostCharacters)
        showNotice(kCharactersReplacedOnSave);
}

// --- Gorilla/Strada export ------------------------------------------------------

void Form1::Command11_Click() {
    // The button's corner in the window (its panel holds no offset of its own).
    const TwipsPoint besideButton = besideWindow(Command11.Left(), Command11.Top());
    const auto notice = [&](const QString& text) {
        ports_.dialogs.showFormMsg(text, false, besideButton);
    };
    const auto confirmed = [&](const QString& text) {
        ports_.dialogs.showFormMsg(text, true, besideButton);
        return MsgResult != 1;
    };

    notice(kPoiIntroduction);
    if (MsgResult == 1)
        return;

    FileDialogOptions options;
    options.title = kSaveDialogTitle;
    options.filter = QStringLiteral("*.poi|*.poi");
    options.defaultExtension = QStringLiteral(".poi");
    options.initialFolder = ports_.drives.volumeRootOf(programFolder_);
    options.folderMustExist = true;
    const std::optional<QString> chosen = ports_.dialogs.saveFile(options);
    if (!chosen)
        return;
    EditFname = *chosen;
    if (EditFname.isEmpty()) {
        notice(kNoFileName);
        return;
    }

    const PoiDriveCheck check = checkPoiDrive(EditFname, ports_.drives.volumeRootOf(EditFname));
    if (!check.inDriveFolder) {
        if (!confirmed(kAskCreateDriveFolder))
            return;
        // An existing folder, or one that cannot be made, is passed over: the
        // write below reports a folder that is missing.
        QDir().mkdir(check.driveFolder);
        EditFname = check.redirectedPath;
        if (!confirmed(EditFname + kWillSaveSuffix))
            return;
    }

    const PoiTemplateLoad loaded = loadPoiTemplate(programFolder_);
    if (!loaded.sections) {
        notice(loaded.errorText);
        return;
    }
    const TextWriteResult written = WriteShiftJisLines(
        EditFname, poiFilePieces(*loaded.sections, PointsOfGrid(MSFlexGrid1)), LineEnd::CrLf);
    if (!written.ok) {
        notice(EditFname + kSaveFailedSuffix + QStringLiteral("\r\n") + written.errorText);
        return;
    }
    StatusText.setCaption(PointsExportedText(EditFname, MSFlexGrid1.Rows() - 1));
    if (written.lostCharacters)
        notice(kCharactersReplacedOnSave);
    notice(EditFname + kSavedSuffix);
}

} // namespace pinwright

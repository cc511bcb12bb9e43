#include "base/file_exists.h"
#include "editor/device_file_texts.h"
#include "editor/form1.h"
#include "editor/model/page_file.h"
#include "editor/model/tab_captions.h"
#include "formats/page_paths.h"

namespace pinwright {

namespace {

const QString& kLostCharactersNotice = kCharactersReplacedOnSave;

} // namespace

int Form1::currentPageIndex() const {
    return Page * TabStrip::kTabCount + SSTab1.Tab();
}

void Form1::Tmpsave(int index) {
    const PageSaveResult saved = SavePageFile(MSFlexGrid1, PageFilePath(programFolder_, index));
    if (!saved.ok && programFolderWritable_)
        ports_.dialogs.messageBox(QStringLiteral("ページ P%1 を保存できませんでした。\r\n%2")
                                      .arg(index + 1)
                                      .arg(saved.errorText));
    else if (saved.lostCharacters)
        ports_.dialogs.messageBox(kLostCharactersNotice);
    LoadTabCaptions();
}

void Form1::Tmpread(int index) {
    const QString path = PageFilePath(programFolder_, index);
    if (!FileExists(path)) {
        MSFlexGrid1.setRows(1);
        return;
    }
    // A page file that cannot be read leaves an empty page, never the rows
    // of the page shown before, which the next save would write into it.
    const PointFileReadResult read = pinwright::LoadPointFile(MSFlexGrid1, ReplaceRows, path);
    if (!read.ok) {
        MSFlexGrid1.setRows(1);
        ports_.dialogs.messageBox(read.errorText);
    }
}

void Form1::LoadPointFile(int mode, const QString& path) {
    const PointFileReadResult read = pinwright::LoadPointFile(MSFlexGrid1, mode, path);
    if (!read.ok)
        ports_.dialogs.messageBox(read.errorText);
}

bool Form1::IsDuplicatePoint(const QStringList& fields) const {
    return pinwright::IsDuplicatePoint(MSFlexGrid1, fields);
}

void Form1::LoadTabCaptions() {
    const CaptionsFileResult result = pinwright::LoadTabCaptions(SSTab1, programFolder_, Page);
    if (!result.ok && programFolderWritable_)
        ports_.dialogs.messageBox(result.errorText);
}

void Form1::SaveTabCaptions() {
    const CaptionsFileResult result = pinwright::SaveTabCaptions(SSTab1, programFolder_, Page);
    if (!result.ok && programFolderWritable_)
        ports_.dialogs.messageBox(result.errorText);
    else if (result.lostCharacters)
        ports_.dialogs.messageBox(kLostCharactersNotice);
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// Messages of the file import, the exports and the page files.

// A page file that could not be saved: the page (index from 0, shown from
// P1) and why.
inline QString PageNotSavedText(int pageIndex, const QString& reason) {
    return QStringLiteral("ページ P%1 を保存できませんでした。\r\n%2")
        .arg(pageIndex + 1)
        .arg(reason);
}

// Import.
inline const QString kAskReadPoints = QStringLiteral("地点データを読み込みますか");
inline const QString kNoSdCard = QStringLiteral("SDカードが認識されていません");
inline const QString kNoDataName = QStringLiteral("データを読み込めません");
inline const QString kNoDataOnCard = QStringLiteral("SDカードにデータがありません");
inline const QString kAskOverwritePage = QStringLiteral("すでにデータがあります。上書きしますか。");
// Before points are added after those of a page that holds some: the tab's
// caption (without the page marker) and how many points it holds.
inline QString AskAppendToPageText(const QString& caption, int points) {
    return QStringLiteral("ページ「%1」の %2 地点のあとに追加します。よろしいですか。")
        .arg(caption)
        .arg(points);
}
// The question before a file given on the command line is read: the file's
// name, the page it goes into (caption without the marker) and what each of
// the buttons of kCommandLineImportButtons does.
inline QString CommandLineImportQuestion(const QString& fileName, const QString& caption) {
    return QStringLiteral(
               "%1 の地点を読み込みます。\r\n"
               "新規読込: ページ「%2」の地点を消して、このファイルの地点にします。\r\n"
               "追加読込: ページ「%2」の地点のあとに、このファイルの地点を追加します。\r\n"
               "キャンセル: このファイルは読み込みません。")
        .arg(fileName, caption);
}
inline const QStringList kCommandLineImportButtons = {
    QStringLiteral("新規読込"), QStringLiteral("追加読込"), QStringLiteral("キャンセル")};
// After a drive or a file, for a step that failed (the SD card operations
// use it too).
inline const QString kImportErrorSuffix = QStringLiteral(": エラーが発生しました");
inline const QString kHomeOfficeSkipped =
    QStringLiteral("ナビに自宅または会社の地点登録は、誤動作防止のため読み込みませんでした。");
inline const QString kNamesReplaced =
    QStringLiteral("名称のカンマ・改行・Shift-JISにない文字を\r\n置き換えて読み込みました。");

// Save dialogs.
inline const QString kSaveDialogTitle = QStringLiteral("ファイルの保存");
inline const QString kNoFileName = QStringLiteral("ファイル名が指定されていません");
// The BZN-350 export's own wording.
inline const QString kNoFileNameFavList = QStringLiteral("ファイル名がしていされていません");
inline const QString kAskOverwriteSuffix = QStringLiteral("を上書きしてもよろしいですか");
inline const QString kAskOverwriteFavListSuffix = QStringLiteral("を上書保存してもよろしいですか");
inline const QString kSaveFailedSuffix = QStringLiteral("に保存できませんでした。");
inline const QString kNamesCutAtFieldSize =
    QStringLiteral("256文字を超える名称は、256文字までにして書き出しました。");
inline const QString kCharactersReplacedOnSave =
    QStringLiteral("Shift-JISにない文字を「?」に置き換えて保存しました");

// .poi export.
inline const QString kPoiIntroduction = QStringLiteral(
    "SDカードにDRIVEフォルダを作成して、\r\nその中に[任意のファイル名].poiで保存してください｡ ");
inline const QString kAskCreateDriveFolder =
    QStringLiteral("DRIVEフォルダではありません。作成しますか");
inline const QString kWillSaveSuffix = QStringLiteral("　で保存します。");
inline const QString kSavedSuffix = QStringLiteral("に保存完了しました。");

} // namespace pinwright

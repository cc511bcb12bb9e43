// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cards/drive_designation.h"
#include "editor/context/shipped_files.h"
#include "editor/model/point_record.h"
#include "editor/model/settings_file.h"
#include "editor/window/main_presenter.h"
#include "formats/page_paths.h"

#include <QDir>
#include <QFileInfo>

namespace pinwright {

namespace {

constexpr int kWindowOffset = 300;
constexpr int kStatusLineMargin = 100;
constexpr int kGridWidthMargin = 350;

const QStringList kSymbolEntries = {
    QStringLiteral("0:家"),   QStringLiteral("1:ビル"), QStringLiteral("2:ハート"),
    QStringLiteral("3:星"),   QStringLiteral("4:人"),   QStringLiteral("5:音符"),
    QStringLiteral("6:なし"),
};

struct ColumnLayout {
    const char16_t* header;
    int width;
};
const ColumnLayout kColumns[PointColumnCount] = {
    {u"No.", 500}, {u"名称", 2000}, {u"緯度", 1000}, {u"経度", 1000},
    {u"縮尺", 0},  {u"日付", 2000}, {u"記号", 500},
};

// Said once at start when the program folder cannot take pages and settings.
const QString kProgramFolderWayOut =
    QStringLiteral("ページと設定は保存されません。書き込めるフォルダを環境変数 PINWRIGHT_HOME "
                   "に指定して、起動し直してください。");

} // namespace

bool MainPresenter::start() {
    // 1. Window position and status line width.
    window.move(kWindowOffset, kWindowOffset);
    // The status line is shared: the SD card drive on the left, what the
    // last command did (StatusText) in the rest.
    driveLabel.setWidth((window.Width() - kStatusLineMargin) / 2);

    // 2. The device program sets for the SD cards. Said with the folder, all
    // that is missing and the way out; when the map templates are missing
    // too, their report below says it all and ends the program.
    const QStringList missing = MissingShippedFiles(context_.programFolder());
    if (!missing.isEmpty() && !missing.contains(kShippedMapTemplates))
        context_.dialogs().messageBox(MissingShippedFilesText(
            QStringLiteral("読み込み書き込みSDソフトがありません"), context_.programFolder()));

    // The program folder must take pages and settings. When it cannot, that
    // is said here once, with the reason and the way out; the saves that
    // fail afterwards for the same reason stay silent.
    const Status writable = checkFolderWritable(context_.programFolder());
    context_.programFolderWritable = writable.ok();
    if (!writable)
        context_.dialogs().messageBox(writable.errorText() + QStringLiteral("\r\n") +
                                      kProgramFolderWayOut);

    // 3. Two-line captions of the SD card buttons.
    writeCardButton.setCaption(QStringLiteral("ナビに出力\r\n(SDカード作成)"));
    readCardButton.setCaption(QStringLiteral("ナビから読込\r\n(SDカード作成)"));

    // 4. The default-symbol selector.
    symbolChoice.Clear();
    for (const QString& entry : kSymbolEntries)
        symbolChoice.AddItem(entry);

    // 5. Settings: created on the first run, then read; errors leave the
    // values read so far.
    CreateSettingsIfMissing(context_.programFolder());
    const SettingsLines settings = ReadSettings(context_.programFolder());
    defaultSymbol = DefaultSymbolFromSetting(settings.line2);
    bool isIndex = false;
    const int symbolIndex = defaultSymbol.toInt(&isIndex);
    if (isIndex && symbolIndex >= 0 && symbolIndex < symbolChoice.ListCount())
        symbolChoice.setListIndex(symbolIndex);
    else
        symbolChoice.setText(defaultSymbol); // shows the stored symbol as it is

    // 6. Start folder of the file dialogs.
    dialogFolder = settings.line1.isEmpty() ? ProgramFolderWithSeparator(context_.programFolder())
                                            : settings.line1;

    // 7. Status line.
    driveLabel.setCaption(kNoSdDriveText);

    // Map-link settings of their own, created with the defaults on the first run.
    mapLinks_.loadSettings();

    // 8. Map templates; the program ends when the file is missing.
    mapDisplay_.LoadMapList();
    if (context_.ended)
        return false;

    // 9. Wheel scrolling of the grid, unless started for editing.
    if (commandLine_ != QLatin1String("edit") && hookGridWheel)
        hookGridWheel();

    // 10. Grid layout.
    grid.setCols(PointColumnCount);
    grid.setRows(1);
    grid.setFixedCols(1);
    int gridWidth = 0;
    for (int col = 0; col < PointColumnCount; ++col) {
        grid.setColWidth(col, kColumns[col].width);
        grid.setColAlignment(col, Grid::Alignment::Left);
        grid.setTextMatrix(0, col, QString::fromUtf16(kColumns[col].header));
        gridWidth += kColumns[col].width;
    }
    cellEditor.setVisible(false);
    grid.setWidth(gridWidth + kGridWidthMargin);

    // 11. Page group and page folder.
    pages_.setPage(0);
    QDir().mkpath(PageFolderPath(context_.programFolder()));

    // 12. Tabs and their captions.
    pages_.LoadTabCaptions();
    tabs.setTab(0);
    tabs.setToolTipText(tabs.Caption());

    // 13. Hint in the paste box.
    pasteBox.setText(
        QStringLiteral("ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください"));

    // 14. Page 0.
    pages_.readPage(0);

    // 15. The SD card buttons wait for a drive.
    writeCardButton.setEnabled(false);
    readCardButton.setEnabled(false);
    cardImportButtons[0].setEnabled(false);
    cardImportButtons[1].setEnabled(false);
    return true;
}

void MainPresenter::saveSettings() {
    const Status written = WriteSettings(context_.programFolder(), sdCard_.drive(), defaultSymbol);
    if (!written && context_.programFolderWritable)
        context_.dialogs().messageBox(written.errorText());
}

void MainPresenter::close() {
    if (context_.ended)
        return;
    saveSettings();
    if (unhookGridWheel)
        unhookGridWheel();
    context_.ended = true;
}

} // namespace pinwright

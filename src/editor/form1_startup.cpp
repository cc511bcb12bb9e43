#include "editor/form1.h"
#include "editor/form2.h"
#include "editor/model/point_record.h"
#include "editor/model/settings_file.h"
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

bool Form1::Forminit() {
    // 1. Window position and status line width.
    Me.move(kWindowOffset, kWindowOffset);
    // The status line is shared: the SD card drive on the left, what the
    // last command did (StatusText) in the rest.
    Label1.setWidth((Me.Width() - kStatusLineMargin) / 2);

    // 2. The device program sets for the SD cards.
    if (!QFileInfo::exists(QDir(context_.programFolder()).filePath(QStringLiteral("readsd"))))
        context_.dialogs().messageBox(QStringLiteral("読み込み書き込みSDソフトがありません"));

    // The program folder must take pages and settings. When it cannot, that
    // is said here once, with the reason and the way out; the saves that
    // fail afterwards for the same reason stay silent.
    const Status writable = checkFolderWritable(context_.programFolder());
    context_.programFolderWritable = writable.ok();
    if (!writable)
        context_.dialogs().messageBox(writable.errorText() + QStringLiteral("\r\n") +
                                      kProgramFolderWayOut);

    // 3. Two-line captions of the SD card buttons.
    Command7.setCaption(QStringLiteral("ナビに出力\r\n(SDカード作成)"));
    Command5.setCaption(QStringLiteral("ナビから読込\r\n(SDカード作成)"));

    // 4. The default-symbol selector.
    Combo1.Clear();
    for (const QString& entry : kSymbolEntries)
        Combo1.AddItem(entry);

    // 5. Settings: created on the first run, then read; errors leave the
    // values read so far.
    CreateSettingsIfMissing(context_.programFolder());
    const SettingsLines settings = ReadSettings(context_.programFolder());
    DefaultSymbol = DefaultSymbolFromSetting(settings.line2);
    bool isIndex = false;
    const int symbolIndex = DefaultSymbol.toInt(&isIndex);
    if (isIndex && symbolIndex >= 0 && symbolIndex < Combo1.ListCount())
        Combo1.setListIndex(symbolIndex);
    else
        Combo1.setText(DefaultSymbol); // shows the stored symbol as it is

    // 6. Start folder of the file dialogs.
    Initd = settings.line1.isEmpty() ? ProgramFolderWithSeparator(context_.programFolder())
                                     : settings.line1;

    // 7. Status line.
    Label1.setCaption(kNoSdDriveText);

    // Map-link settings of their own, created with the defaults on the first run.
    mapLinks_.loadSettings();

    // 8. Map templates; the program ends when the file is missing.
    LoadMapList();
    if (context_.ended)
        return false;

    // 9. Wheel scrolling of the grid, unless started for editing.
    if (commandLine_ != QLatin1String("edit") && hookGridWheel)
        hookGridWheel();

    // 10. Grid layout.
    MSFlexGrid1.setCols(PointColumnCount);
    MSFlexGrid1.setRows(1);
    MSFlexGrid1.setFixedCols(1);
    int gridWidth = 0;
    for (int col = 0; col < PointColumnCount; ++col) {
        MSFlexGrid1.setColWidth(col, kColumns[col].width);
        MSFlexGrid1.setColAlignment(col, Grid::Alignment::Left);
        MSFlexGrid1.setTextMatrix(0, col, QString::fromUtf16(kColumns[col].header));
        gridWidth += kColumns[col].width;
    }
    Text1.setVisible(false);
    MSFlexGrid1.setWidth(gridWidth + kGridWidthMargin);

    // 11. Page group and page folder.
    pages_.setPage(0);
    QDir().mkpath(PageFolderPath(context_.programFolder()));

    // 12. Tabs and their captions.
    LoadTabCaptions();
    SSTab1.setTab(0);
    SSTab1.setToolTipText(SSTab1.Caption());

    // 13. Hint in the paste box.
    Text2.setText(
        QStringLiteral("ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください"));

    // 14. Page 0.
    Tmpread(0);

    // 15. The SD card buttons wait for a drive.
    Command7.setEnabled(false);
    Command5.setEnabled(false);
    Command6[0].setEnabled(false);
    Command6[1].setEnabled(false);
    return true;
}

void Form1::SaveSettings() {
    const Status written = WriteSettings(context_.programFolder(), sdCard_.drive(), DefaultSymbol);
    if (!written && context_.programFolderWritable)
        context_.dialogs().messageBox(written.errorText());
}

void Form1::Form_Unload() {
    if (context_.ended)
        return;
    SaveSettings();
    if (unhookGridWheel)
        unhookGridWheel();
    context_.ended = true;
}

void Form1::menuend_Click() {
    endProgram();
}

void Form1::Combo1_Change() {
    const QString text = Combo1.Text();
    DefaultSymbol = text.isEmpty() ? QStringLiteral("3") : text.left(1);
}

} // namespace pinwright

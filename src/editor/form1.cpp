/*
 * Assembles the main window's presenter: it sets captions and menus, links the controllers to one
 * another and connects control events to handlers. The controllers work on the window's own
 * controls and share one context. An event runs from a control through a callback set in
 * wireEvents to a method of this class. The menus must be built before the wiring, which looks
 * items up by name. Ending the program sets a flag in the shared context and then calls the view's
 * callback.
 */
#include "editor/form1.h"

#include "editor/window_places.h"

#include <utility>

namespace pinwright {

// Members are built in the order the class declares them, not in the order of this list. The
// controls come first, then commandLine_, the context and the controllers, which are handed
// references to what was declared before them. Moving a member in the class can pass on something
// not yet built.
Form1::Form1(Form1Ports ports, QString programFolder, QString commandLine)
    : menufile(QStringLiteral("menufile"), QStringLiteral("ファイル")),
      menurenban(QStringLiteral("menurenban"), QStringLiteral("連番をつける")),
      menuedit(QStringLiteral("menuedit"), QStringLiteral("編集")),
      menuend(QStringLiteral("menuend"), QStringLiteral("終了")),
      menu_sstab(QStringLiteral("menu_sstab"), QString()),
      menu_grid(QStringLiteral("menu_grid"), QString()), commandLine_(std::move(commandLine)),
      context_(ports, std::move(programFolder), Me),
      pages_(context_, MSFlexGrid1, SSTab1, menuedit, menu_sstab),
      rows_(context_, pages_, MSFlexGrid1, Text1, Text2, menu_grid, DefaultSymbol),
      mapLinks_(context_, pages_, MSFlexGrid1, Text2, StatusText, Command10, DefaultSymbol,
                processPendingEvents),
      mapDisplay_(context_, MSFlexGrid1, Combo2, StatusText, commandLine_,
                  [this] { endProgram(); }),
      sdCard_(context_, rows_, MSFlexGrid1, SSTab1, Label1, Label3, Command5, Command6, Command7),
      deviceFiles_(context_, pages_, sdCard_, mapLinks_, MSFlexGrid1, StatusText, DefaultSymbol,
                   Initd, Command6[0], Command11, SSTab1) {
    // pages_ is built before rows_, and rows_ takes pages_, so calls in the other direction can
    // only be joined here, once both exist.
    pages_.endCellEdit = [this] { rows_.EndCellEdit(); };
    pages_.rowsReplaced = [this] { rows_.gridRowColChange(); };
    // The size is in twips, 1440 to the inch: 11520 by 7560 is 8 by 5.25 inches.
    Me.resize(kFormWidth, kFormHeight);
    Label2.setCaption(QStringLiteral("デフォルトの記号"));
    Command2.setCaption(QStringLiteral("空欄追加"));
    Command3.setCaption(QStringLiteral("地図表示"));
    Command4.setCaption(QStringLiteral("追加"));
    Command6[0].setCaption(QStringLiteral("新規"));
    Command6[1].setCaption(QStringLiteral("追加"));
    Command8.setCaption(QStringLiteral("SDカードドライブ指定"));
    Command9[0].setCaption(QStringLiteral("↑"));
    Command9[1].setCaption(QStringLiteral("↓"));
    Command9[2].setCaption(QStringLiteral("削除"));
    Command10.setCaption(QStringLiteral("マップコード出力"));
    Command11.setCaption(QStringLiteral("ゴリラ／ストラーダ用出力"));
    Command12.setCaption(QStringLiteral("連番"));
    Command13.setCaption(QStringLiteral("連番消"));
    Command14.setCaption(QStringLiteral("ファイルその他"));
    buildMenus();
    PlaceButtonsAsLaidOut(*this);

    // Logic without a window of its own (the datum transformation) reports
    // its errors in a message box.
    previousErrorReporter_ =
        SetErrorReporter([this](const QString& text) { context_.dialogs().messageBox(text); });
    wireEvents();
}

Form1::~Form1() {
    // The installed reporter captures this window, so it is replaced here, while the context it
    // uses still exists; members are destroyed only after this body has run.
    SetErrorReporter(previousErrorReporter_);
}

void Form1::buildMenus() {
    menufile.add(QStringLiteral("menunewread"), QStringLiteral("新規読込 ファイルから"));
    menufile.add(QStringLiteral("menuaddread"), QStringLiteral("追加読込 ファイルから"));
    menufile.addSeparator();
    menufile.add(QStringLiteral("menunewread_sd"), QStringLiteral("新規読込 SDカード"));
    menufile.add(QStringLiteral("menuaddread_sd"), QStringLiteral("追加読込 SDカード"));
    menufile.add(QStringLiteral("menu_readprogram_sd"),
                 QStringLiteral("NAVIデータ読込SDカード作成"));
    menufile.addSeparator();
    menufile.add(QStringLiteral("menuwritedn056"),
                 QStringLiteral("DiNAVI形式で書き出し(RegisteredInfo.bin)"));
    menufile.add(QStringLiteral("menuwrite350"), QStringLiteral("BZN-350形式で書出(FavList.txt)"));
    menufile.add(QStringLiteral("menuexport"), QStringLiteral("他の形式で書き出し…"));

    menurenban.add(QStringLiteral("menurenban_add"), QStringLiteral("名称の先頭に連番をつける"));
    menurenban.add(QStringLiteral("menurenban_remove"), QStringLiteral("名称の連番を消す"));

    // The page controller fills menuedit first, which puts the duplicate search below its entries,
    // after a separator.
    pages_.buildEditMenu();
    menuedit.addSeparator();
    menuedit.add(QStringLiteral("menu_find_duplicates"), QStringLiteral("重複を探す…"));

    menu_sstab.add(QStringLiteral("menu_sstab_clear"), QStringLiteral("ページ消去"));
    menu_sstab.add(QStringLiteral("menu_sstab_name"), QStringLiteral("名前を付ける"));
    menu_sstab.add(QStringLiteral("menu_sstab_cancel"), QStringLiteral("キャンセル"));

    menu_grid.add(QStringLiteral("menu_grid_cut"), QStringLiteral("切り取り"));
    menu_grid.add(QStringLiteral("menu_grid_copy"), QStringLiteral("コピー"));
    menu_grid.add(QStringLiteral("menu_grid_paste"), QStringLiteral("貼り付け"));
    menu_grid.add(QStringLiteral("menu_grid_delete"), QStringLiteral("削除"));
    menu_grid.add(QStringLiteral("menu_grid_cancel"), QStringLiteral("キャンセル"));
}

// Every control event the presenter handles. Each topic adds its handlers
// here; a control without a handler does nothing.
void Form1::wireEvents() {
    menuend.onClick = [this] { menuend_Click(); };
    // Changing, clicking, releasing a key and leaving the box share one handler, so it must bear
    // being run several times for one choice.
    Combo1.onChange = [this] { Combo1_Change(); };
    Combo1.onClick = [this] { Combo1_Change(); };
    Combo1.onKeyUp = [this](int) { Combo1_Change(); };
    Combo1.onLostFocus = [this] { Combo1_Change(); };
    Command3.onClick = [this] { Command3_Click(); };
    wireSdCardEvents();
    Command4.onClick = [this] { Command4_Click(); };
    // Enter in the paste box presses "追加".
    Text2.onKeyPress = [this](int keyAscii) {
        if (keyAscii == 13)
            Command4.click();
    };
    Command10.onClick = [this] { Command10_Click(); };
    wireDeviceFileEvents();
    wireEditingEvents();
    wireUndoEvents();
    MSFlexGrid1.onHeaderClick = [this](int col) { MSFlexGrid1_HeaderClick(col); };
    // The name must match the one given in buildMenus, as the item found is used directly.
    menuedit.item(QStringLiteral("menu_find_duplicates"))->onClick = [this] {
        menu_find_duplicates_Click();
    };
}

TwipsPoint Form1::besideWindow(int dx, int dy) const {
    return context_.besideWindow(dx, dy);
}

void Form1::showNotice(const QString& text, int offset) {
    context_.showNotice(text, offset);
}

void Form1::endProgram() {
    // The flag is set before the callback, so a window that closes in answer to onEnd already
    // finds Ended() true. With onEnd unset, only the flag changes.
    context_.ended = true;
    if (onEnd)
        onEnd();
}

} // namespace pinwright

#include "editor/form1.h"
#include "editor/model/tab_captions.h"
#include "editor/page_step.h"

namespace pinwright {

namespace {

// Width of one tab and the input box's distance from its tab's left (twips).
constexpr int kTabWidth = 800;
constexpr int kInputBoxOffset = 200;

} // namespace

// The press comes before a left press makes another tab current: the grid
// still holds the page of the tab that was current.
void Form1::SSTab1_MouseDown(int) {
    EndCellEdit();
    Tmpsave(currentPageIndex());
}

// The release comes after the change: it loads the page of the tab that is
// now current. A right release then opens the tab menu, which so acts on
// the tab that was clicked.
void Form1::SSTab1_MouseUp(int button) {
    if (button != TabStrip::LeftButton && button != TabStrip::RightButton) {
        menu_sstab.PopupMenu();
        return;
    }
    Tmpread(currentPageIndex());
    SSTab1.setToolTipText(SSTab1.Caption());
    UpdateUndoMenu();
    if (button == TabStrip::RightButton)
        menu_sstab.PopupMenu();
}

void Form1::menu_sstab_clear_Click() {
    EndCellEdit();
    const TwipsPoint where = besideWindow(SSTab1.Left(), SSTab1.Top());
    const QString page = QString(SSTab1.Caption()).remove(u'*');
    if (ports_.dialogs.showFormMsg(page + QStringLiteral(" を消去してもよろしいですか"), true,
                                   where) == 1)
        return;
    const int index = currentPageIndex();
    KeepPageBackup(index);
    PageStep step(*this, QStringLiteral("ページ消去"));
    MSFlexGrid1.setRows(1);
    SSTab1.setCaption(DefaultTabCaption(Page, SSTab1.Tab()));
    SaveTabCaptions();
    Tmpsave(index);
    LoadTabCaptions();
}

void Form1::menu_sstab_name_Click() {
    EndCellEdit();
    const int index = currentPageIndex();
    const QString proposed = QString(SSTab1.Caption()).remove(u'*');
    const TwipsPoint where{SSTab1.Left() + SSTab1.Tab() * kTabWidth + kInputBoxOffset,
                           SSTab1.Top()};
    const std::optional<QString> name = ports_.dialogs.inputBox(
        QStringLiteral("P%1に名前をつける").arg(index + 1), QString(), proposed, where);
    if (!name || name->isEmpty())
        return;
    PageStep step(*this, QStringLiteral("名前を付ける"));
    SSTab1.setCaption(*name);
    SaveTabCaptions();
    LoadTabCaptions();
}

} // namespace pinwright

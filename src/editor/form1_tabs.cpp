#include "editor/form1.h"
#include "editor/model/tab_captions.h"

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

// The release comes after the change: a left release loads the page of the
// tab that is now current; any other button opens the tab menu instead.
void Form1::SSTab1_MouseUp(int button) {
    if (button != TabStrip::LeftButton) {
        menu_sstab.PopupMenu();
        return;
    }
    Tmpread(currentPageIndex());
    SSTab1.setToolTipText(SSTab1.Caption());
}

void Form1::menu_sstab_clear_Click() {
    EndCellEdit();
    const TwipsPoint where = besideWindow(SSTab1.Left(), SSTab1.Top());
    if (ports_.dialogs.showFormMsg(QStringLiteral("消去してもよろしいですか"), true, where) == 1)
        return;
    const int index = currentPageIndex();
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
    SSTab1.setCaption(*name);
    SaveTabCaptions();
    LoadTabCaptions();
}

} // namespace pinwright

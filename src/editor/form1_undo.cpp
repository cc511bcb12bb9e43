#include "editor/form1.h"

namespace pinwright {

void Form1::wireUndoEvents() {
    menuedit.item(QStringLiteral("menu_undo"))->onClick = [this] { menu_undo_Click(); };
    menuedit.item(QStringLiteral("menu_redo"))->onClick = [this] { menu_redo_Click(); };
    menuedit.item(QStringLiteral("menu_restore_backup"))->onClick = [this] {
        menu_restore_backup_Click();
    };
    UpdateUndoMenu();
}

void Form1::menu_undo_Click() {
    pages_.undo();
}
void Form1::menu_redo_Click() {
    pages_.redo();
}
PageSnapshot Form1::CurrentPageSnapshot() const {
    return pages_.CurrentPageSnapshot();
}
void Form1::RecordPageStep(int pageIndex, const QString& name, PageSnapshot before,
                           PageSnapshot after) {
    pages_.RecordPageStep(pageIndex, name, std::move(before), std::move(after));
}
void Form1::UpdateUndoMenu() {
    pages_.UpdateUndoMenu();
}

} // namespace pinwright

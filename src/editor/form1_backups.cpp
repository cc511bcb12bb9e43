#include "editor/form1.h"

namespace pinwright {

void Form1::KeepPageBackup(int pageIndex) {
    pages_.KeepPageBackup(pageIndex);
}
void Form1::menu_restore_backup_Click() {
    pages_.restoreBackup();
}

} // namespace pinwright

#include "editor/form1.h"
#include "editor/model/page_file.h"
#include "editor/page_backups.h"
#include "editor/page_step.h"
#include "formats/page_paths.h"

#include <algorithm>

namespace pinwright {

namespace {

const QString kBackupTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString BackupEntry(const PageBackup& backup) {
    return QStringLiteral("%1    %2 地点")
        .arg(backup.time.toString(kBackupTimeFormat))
        .arg(backup.points);
}

} // namespace

void Form1::KeepPageBackup(int pageIndex) {
    const Status kept = pinwright::KeepPageBackup(
        programFolder_, pageIndex, PageFilePath(programFolder_, pageIndex), ports_.clock.now());
    if (!kept)
        ports_.dialogs.messageBox(
            QStringLiteral("ページ P%1 のバックアップを作れませんでした。\r\n%2")
                .arg(pageIndex + 1)
                .arg(kept.errorText()));
}

void Form1::menu_restore_backup_Click() {
    EndCellEdit();
    const int index = currentPageIndex();
    const QString page = QString(SSTab1.Caption()).remove(u'*');
    const std::vector<PageBackup> backups = ListPageBackups(programFolder_, index);
    if (backups.empty()) {
        showNotice(QStringLiteral("%1 のバックアップはまだありません。\r\n"
                                  "ページ消去、新規読込、連番の前に自動で作られます。")
                       .arg(page));
        return;
    }
    if (!ports_.safety) {
        showNotice(QStringLiteral("バックアップの一覧を表示できません。"));
        return;
    }
    QStringList entries;
    for (const PageBackup& backup : backups)
        entries << BackupEntry(backup);
    const std::optional<int> chosen = ports_.safety->chooseBackup(
        QStringLiteral("%1 に戻すバックアップを選んでください。\r\n"
                       "今の内容もバックアップに残り、「元に戻す」で取り消せます。")
            .arg(page),
        entries, besideWindow(2000, 2000));
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(backups.size()))
        return;

    // Read apart first: a backup that cannot be read changes nothing.
    Grid loaded(1, MSFlexGrid1.Cols());
    const PointFileReadResult read = pinwright::LoadPointFile(
        loaded, ReplaceRows, backups[static_cast<std::size_t>(*chosen)].path);
    if (!read.ok) {
        ports_.dialogs.messageBox(read.errorText);
        return;
    }
    KeepPageBackup(index);
    PageStep step(*this, QStringLiteral("バックアップから戻す"));
    PageSnapshot restored = TakePageSnapshot(loaded, page, true);
    restored.row = std::min(MSFlexGrid1.Row(), restored.dataRows());
    restored.col = MSFlexGrid1.Col();
    restored.rowSel = restored.row;
    restored.colSel = restored.col;
    RestorePageRows(MSFlexGrid1, restored);
    Tmpsave(index);
}

} // namespace pinwright

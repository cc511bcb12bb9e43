// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history/history_controller.h"

#include "editor/context/status_texts.h"
#include "editor/history/page_backups.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/page_file.h"
#include "editor/model/window_controls.h"
#include "formats/page_paths.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pinwright {

namespace {

const QString kUndoItem = QStringLiteral("undoItem");
const QString kRedoItem = QStringLiteral("redoItem");
const QString kBackupTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString StepCaption(const QString& action, const QString& step) {
    return step.isEmpty() ? action : action + QStringLiteral(": ") + step;
}

QString BackupEntry(const PageBackup& backup) {
    return QStringLiteral("%1    %2 地点")
        .arg(backup.time.toString(kBackupTimeFormat))
        .arg(backup.points);
}

} // namespace

HistoryController::HistoryController(EditorContext& context, UndoablePages& pages, Menu& editMenu,
                                     Label& statusText)
    : context_(context), pages_(pages), editMenu_(editMenu), statusText_(statusText) {
    editMenu_.item(kUndoItem)->onClick = [this] { undo(); };
    editMenu_.item(kRedoItem)->onClick = [this] { redo(); };
    editMenu_.item(QStringLiteral("restoreBackupItem"))->onClick = [this] { restoreBackup(); };
}

void HistoryController::record(int pageIndex, const QString& name, PageSnapshot before,
                               PageSnapshot after) {
    history_.record(pageIndex, name, std::move(before), std::move(after));
    updateMenu();
}

void HistoryController::updateMenu() {
    const int index = pages_.currentPageIndex();
    MenuItem* undoItem = editMenu_.item(kUndoItem);
    MenuItem* redoItem = editMenu_.item(kRedoItem);
    undoItem->setCaption(StepCaption(kUndoCaption, history_.undoName(index)));
    undoItem->setEnabled(history_.canUndo(index));
    redoItem->setCaption(StepCaption(kRedoCaption, history_.redoName(index)));
    redoItem->setEnabled(history_.canRedo(index));
}

void HistoryController::undo() {
    pages_.finishCellEdit();
    const int index = pages_.currentPageIndex();
    const QString step = history_.undoName(index);
    if (const std::optional<PageSnapshot> before = history_.undo(index)) {
        pages_.restorePageSnapshot(*before);
        statusText_.setCaption(UndoneText(step));
    } else {
        statusText_.setCaption(NothingToUndoText());
    }
    updateMenu();
}

void HistoryController::redo() {
    pages_.finishCellEdit();
    const int index = pages_.currentPageIndex();
    const QString step = history_.redoName(index);
    if (const std::optional<PageSnapshot> after = history_.redo(index)) {
        pages_.restorePageSnapshot(*after);
        statusText_.setCaption(RedoneText(step));
    } else {
        statusText_.setCaption(NothingToRedoText());
    }
    updateMenu();
}

// --- Backups ------------------------------------------------------------------------

void HistoryController::keepBackup(int pageIndex) {
    const QString& folder = context_.programFolder();
    const Status kept = KeepPageBackup(folder, pageIndex, PageFilePath(folder, pageIndex),
                                       context_.ports().clock.now());
    if (!kept)
        context_.dialogs().messageBox(
            QStringLiteral("ページ P%1 のバックアップを作れませんでした。\r\n%2")
                .arg(pageIndex + 1)
                .arg(kept.errorText()));
}

void HistoryController::restoreBackup() {
    pages_.finishCellEdit();
    const int index = pages_.currentPageIndex();
    const QString page = pages_.currentPageName();
    const std::vector<PageBackup> backups = ListPageBackups(context_.programFolder(), index);
    if (backups.empty()) {
        context_.showNotice(QStringLiteral("%1 のバックアップはまだありません。\r\n"
                                           "ページ消去、新規読込、連番の前に自動で作られます。")
                                .arg(page));
        return;
    }
    SafetyDialogs* safety = context_.ports().safety;
    if (!safety) {
        context_.showNotice(QStringLiteral("バックアップの一覧を表示できません。"));
        return;
    }
    QStringList entries;
    for (const PageBackup& backup : backups)
        entries << BackupEntry(backup);
    const std::optional<int> chosen = safety->chooseBackup(
        QStringLiteral("%1 に戻すバックアップを選んでください。\r\n"
                       "今の内容もバックアップに残り、「元に戻す」で取り消せます。")
            .arg(page),
        entries, context_.besideWindow(2000, 2000));
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(backups.size()))
        return;

    // Read apart first: a backup that cannot be read changes nothing.
    Grid& grid = pages_.pageGrid();
    Grid loaded(1, grid.Cols());
    const PageBackup& backup = backups[static_cast<std::size_t>(*chosen)];
    const Result<PointFileLoaded> read = LoadPointFile(loaded, ReplaceRows, backup.path);
    if (!read) {
        context_.dialogs().messageBox(read.errorText());
        statusText_.setCaption(BackupNotRestoredText(page));
        return;
    }
    keepBackup(index);
    {
        PageStep step(*this, kStepRestoreBackup);
        PageSnapshot restored = TakePageSnapshot(loaded, page, true);
        restored.row = std::min(grid.Row(), restored.dataRows());
        restored.col = grid.Col();
        restored.rowSel = restored.row;
        restored.colSel = restored.col;
        RestorePageRows(grid, restored);
        pages_.savePage(index);
    }
    statusText_.setCaption(
        BackupRestoredText(page, backup.time.toString(kBackupTimeFormat), grid.Rows() - 1));
}

} // namespace pinwright

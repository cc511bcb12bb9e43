#include "editor/controllers/pages_controller.h"

#include "base/file_exists.h"
#include "editor/device_file_texts.h"
#include "editor/model/page_file.h"
#include "editor/model/tab_captions.h"
#include "editor/page_backups.h"
#include "editor/page_step.h"
#include "formats/page_paths.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace pinwright {

namespace {

const QString& kLostCharactersNotice = kCharactersReplacedOnSave;

// Width of one tab and the input box's distance from its tab's left (twips).
constexpr int kTabWidth = 800;
constexpr int kInputBoxOffset = 200;

const QString kUndoItem = QStringLiteral("menu_undo");
const QString kRedoItem = QStringLiteral("menu_redo");
const QString kUndoCaption = QStringLiteral("元に戻す");
const QString kRedoCaption = QStringLiteral("やり直し");

const QString kBackupTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString StepCaption(const QString& action, const QString& step) {
    return step.isEmpty() ? action : action + QStringLiteral(": ") + step;
}

QString WithoutMarker(const QString& caption) {
    return QString(caption).remove(u'*');
}

QString BackupEntry(const PageBackup& backup) {
    return QStringLiteral("%1    %2 地点")
        .arg(backup.time.toString(kBackupTimeFormat))
        .arg(backup.points);
}

} // namespace

PagesController::PagesController(EditorContext& context, Grid& grid, TabStrip& tabs, Menu& editMenu,
                                 Menu& tabMenu)
    : context_(context), grid_(grid), tabs_(tabs), editMenu_(editMenu), tabMenu_(tabMenu) {}

void PagesController::endEdit() const {
    if (endCellEdit)
        endCellEdit();
}

// --- Page files and tab captions ------------------------------------------------

int PagesController::currentPageIndex() const {
    return page_ * TabStrip::kTabCount + tabs_.Tab();
}

void PagesController::Tmpsave(int index) {
    // A failed save is told unless nothing can be written in the program
    // folder; otherwise characters that the file could not hold are.
    PageTextChanges changes;
    const Status saved =
        SavePageFile(grid_, PageFilePath(context_.programFolder(), index), &changes);
    if (!saved && context_.programFolderWritable)
        context_.dialogs().messageBox(PageNotSavedText(index, saved.errorText()));
    else if (changes.lostCharacters)
        context_.dialogs().messageBox(kLostCharactersNotice);
    LoadTabCaptions();
}

void PagesController::Tmpread(int index) {
    const QString path = PageFilePath(context_.programFolder(), index);
    if (!FileExists(path)) {
        grid_.setRows(1);
        return;
    }
    // A page file that cannot be read leaves an empty page, never the rows
    // of the page shown before, which the next save would write into it.
    const Result<PointFileLoaded> read = pinwright::LoadPointFile(grid_, ReplaceRows, path);
    if (!read) {
        grid_.setRows(1);
        context_.dialogs().messageBox(read.errorText());
    }
}

void PagesController::LoadPointFile(int mode, const QString& path) {
    const Result<PointFileLoaded> read = pinwright::LoadPointFile(grid_, mode, path);
    if (!read)
        context_.dialogs().messageBox(read.errorText());
}

bool PagesController::IsDuplicatePoint(const QStringList& fields) const {
    return pinwright::IsDuplicatePoint(grid_, fields);
}

void PagesController::LoadTabCaptions() {
    const Status result = pinwright::LoadTabCaptions(tabs_, context_.programFolder(), page_);
    if (!result && context_.programFolderWritable)
        context_.dialogs().messageBox(result.errorText());
}

void PagesController::SaveTabCaptions() {
    bool lostCharacters = false;
    const Status result =
        pinwright::SaveTabCaptions(tabs_, context_.programFolder(), page_, &lostCharacters);
    if (!result && context_.programFolderWritable)
        context_.dialogs().messageBox(result.errorText());
    else if (lostCharacters)
        context_.dialogs().messageBox(kLostCharactersNotice);
}

// --- Tabs -------------------------------------------------------------------------

// The press comes before a left press makes another tab current: the grid
// still holds the page of the tab that was current.
void PagesController::tabMouseDown(int) {
    endEdit();
    Tmpsave(currentPageIndex());
}

// The release comes after the change: it loads the page of the tab that is
// now current. A right release then opens the tab menu, which so acts on
// the tab that was clicked.
void PagesController::tabMouseUp(int button) {
    if (button != TabStrip::LeftButton && button != TabStrip::RightButton) {
        tabMenu_.PopupMenu();
        return;
    }
    Tmpread(currentPageIndex());
    tabs_.setToolTipText(tabs_.Caption());
    UpdateUndoMenu();
    if (button == TabStrip::RightButton)
        tabMenu_.PopupMenu();
}

void PagesController::clearPage() {
    endEdit();
    const TwipsPoint where = context_.besideWindow(tabs_.Left(), tabs_.Top());
    const QString page = WithoutMarker(tabs_.Caption());
    if (context_.dialogs().showFormMsg(page + QStringLiteral(" を消去してもよろしいですか"), true,
                                       where) == 1)
        return;
    const int index = currentPageIndex();
    KeepPageBackup(index);
    PageStep step(*this, QStringLiteral("ページ消去"));
    grid_.setRows(1);
    tabs_.setCaption(DefaultTabCaption(page_, tabs_.Tab()));
    SaveTabCaptions();
    Tmpsave(index);
    LoadTabCaptions();
}

void PagesController::namePage() {
    endEdit();
    const int index = currentPageIndex();
    const QString proposed = WithoutMarker(tabs_.Caption());
    const TwipsPoint where{tabs_.Left() + tabs_.Tab() * kTabWidth + kInputBoxOffset, tabs_.Top()};
    const std::optional<QString> name = context_.dialogs().inputBox(
        QStringLiteral("P%1に名前をつける").arg(index + 1), QString(), proposed, where);
    if (!name || name->isEmpty())
        return;
    PageStep step(*this, QStringLiteral("名前を付ける"));
    tabs_.setCaption(*name);
    SaveTabCaptions();
    LoadTabCaptions();
}

void PagesController::RenumberNames(RenumberMode mode) {
    endEdit();
    KeepPageBackup(currentPageIndex());
    PageStep step(*this, mode == RenumberMode::Add ? QStringLiteral("連番をつける")
                                                   : QStringLiteral("連番を消す"));
    RenumberGridNames(grid_, mode);
    Tmpsave(currentPageIndex());
}

// --- Undo and redo ---------------------------------------------------------------

void PagesController::buildEditMenu() {
    editMenu_.add(kUndoItem, kUndoCaption);
    editMenu_.add(kRedoItem, kRedoCaption);
    editMenu_.addSeparator();
    editMenu_.add(QStringLiteral("menu_restore_backup"), QStringLiteral("バックアップから戻す..."));
}

PageSnapshot PagesController::CurrentPageSnapshot() const {
    return TakePageSnapshot(grid_, WithoutMarker(tabs_.Caption()),
                            FileExists(PageFilePath(context_.programFolder(), currentPageIndex())));
}

void PagesController::RecordPageStep(int pageIndex, const QString& name, PageSnapshot before,
                                     PageSnapshot after) {
    history_.record(pageIndex, name, std::move(before), std::move(after));
    UpdateUndoMenu();
}

void PagesController::UpdateUndoMenu() {
    const int index = currentPageIndex();
    MenuItem* undoItem = editMenu_.item(kUndoItem);
    MenuItem* redoItem = editMenu_.item(kRedoItem);
    undoItem->setCaption(StepCaption(kUndoCaption, history_.undoName(index)));
    undoItem->setEnabled(history_.canUndo(index));
    redoItem->setCaption(StepCaption(kRedoCaption, history_.redoName(index)));
    redoItem->setEnabled(history_.canRedo(index));
}

// Puts a page state of the history back: the rows, where the user was, the
// caption and the page file.
void PagesController::restorePageSnapshot(const PageSnapshot& snapshot) {
    const int index = currentPageIndex();
    RestorePageRows(grid_, snapshot);
    if (WithoutMarker(tabs_.Caption()) != snapshot.caption) {
        tabs_.setCaption(snapshot.caption);
        SaveTabCaptions();
    }
    Tmpsave(index);
    if (!snapshot.fileExists && snapshot.dataRows() == 0) {
        QFile::remove(PageFilePath(context_.programFolder(), index));
        LoadTabCaptions();
    }
    if (rowsReplaced)
        rowsReplaced();
}

void PagesController::undo() {
    endEdit();
    if (const std::optional<PageSnapshot> before = history_.undo(currentPageIndex()))
        restorePageSnapshot(*before);
    UpdateUndoMenu();
}

void PagesController::redo() {
    endEdit();
    if (const std::optional<PageSnapshot> after = history_.redo(currentPageIndex()))
        restorePageSnapshot(*after);
    UpdateUndoMenu();
}

// --- Backups ------------------------------------------------------------------------

void PagesController::KeepPageBackup(int pageIndex) {
    const QString& folder = context_.programFolder();
    const Status kept = pinwright::KeepPageBackup(
        folder, pageIndex, PageFilePath(folder, pageIndex), context_.ports().clock.now());
    if (!kept)
        context_.dialogs().messageBox(
            QStringLiteral("ページ P%1 のバックアップを作れませんでした。\r\n%2")
                .arg(pageIndex + 1)
                .arg(kept.errorText()));
}

void PagesController::restoreBackup() {
    endEdit();
    const int index = currentPageIndex();
    const QString page = WithoutMarker(tabs_.Caption());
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
    Grid loaded(1, grid_.Cols());
    const Result<PointFileLoaded> read = pinwright::LoadPointFile(
        loaded, ReplaceRows, backups[static_cast<std::size_t>(*chosen)].path);
    if (!read) {
        context_.dialogs().messageBox(read.errorText());
        return;
    }
    KeepPageBackup(index);
    PageStep step(*this, QStringLiteral("バックアップから戻す"));
    PageSnapshot restored = TakePageSnapshot(loaded, page, true);
    restored.row = std::min(grid_.Row(), restored.dataRows());
    restored.col = grid_.Col();
    restored.rowSel = restored.row;
    restored.colSel = restored.col;
    RestorePageRows(grid_, restored);
    Tmpsave(index);
}

} // namespace pinwright

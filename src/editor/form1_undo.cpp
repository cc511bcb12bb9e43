#include "base/file_exists.h"
#include "editor/form1.h"
#include "editor/page_step.h"
#include "formats/page_paths.h"

#include <QFile>

namespace pinwright {

namespace {

const QString kUndoItem = QStringLiteral("menu_undo");
const QString kRedoItem = QStringLiteral("menu_redo");
const QString kUndoCaption = QStringLiteral("元に戻す");
const QString kRedoCaption = QStringLiteral("やり直し");

QString StepCaption(const QString& action, const QString& step) {
    return step.isEmpty() ? action : action + QStringLiteral(": ") + step;
}

QString WithoutMarker(const QString& caption) {
    return QString(caption).remove(u'*');
}

} // namespace

PageStep::PageStep(Form1& form, QString name)
    : form_(form), pageIndex_(form.currentPageIndex()), name_(std::move(name)),
      before_(form.CurrentPageSnapshot()) {}

PageStep::~PageStep() {
    // The page may have been left meanwhile (never by the changes that use
    // a step); then the grid no longer shows it and nothing is recorded.
    if (form_.currentPageIndex() == pageIndex_)
        form_.RecordPageStep(pageIndex_, name_, std::move(before_), form_.CurrentPageSnapshot());
}

void Form1::buildEditMenu() {
    menuedit.add(kUndoItem, kUndoCaption);
    menuedit.add(kRedoItem, kRedoCaption);
    menuedit.addSeparator();
    menuedit.add(QStringLiteral("menu_restore_backup"), QStringLiteral("バックアップから戻す..."));
}

void Form1::wireUndoEvents() {
    menuedit.item(kUndoItem)->onClick = [this] { menu_undo_Click(); };
    menuedit.item(kRedoItem)->onClick = [this] { menu_redo_Click(); };
    menuedit.item(QStringLiteral("menu_restore_backup"))->onClick = [this] {
        menu_restore_backup_Click();
    };
    UpdateUndoMenu();
}

PageSnapshot Form1::CurrentPageSnapshot() const {
    return TakePageSnapshot(MSFlexGrid1, WithoutMarker(SSTab1.Caption()),
                            FileExists(PageFilePath(programFolder_, currentPageIndex())));
}

void Form1::RecordPageStep(int pageIndex, const QString& name, PageSnapshot before,
                           PageSnapshot after) {
    History.record(pageIndex, name, std::move(before), std::move(after));
    UpdateUndoMenu();
}

void Form1::UpdateUndoMenu() {
    const int index = currentPageIndex();
    MenuItem* undo = menuedit.item(kUndoItem);
    MenuItem* redo = menuedit.item(kRedoItem);
    undo->setCaption(StepCaption(kUndoCaption, History.undoName(index)));
    undo->setEnabled(History.canUndo(index));
    redo->setCaption(StepCaption(kRedoCaption, History.redoName(index)));
    redo->setEnabled(History.canRedo(index));
}

// Puts a page state of the history back: the rows, where the user was, the
// caption and the page file.
void Form1::restorePageSnapshot(const PageSnapshot& snapshot) {
    const int index = currentPageIndex();
    RestorePageRows(MSFlexGrid1, snapshot);
    if (WithoutMarker(SSTab1.Caption()) != snapshot.caption) {
        SSTab1.setCaption(snapshot.caption);
        SaveTabCaptions();
    }
    Tmpsave(index);
    if (!snapshot.fileExists && snapshot.dataRows() == 0) {
        QFile::remove(PageFilePath(programFolder_, index));
        LoadTabCaptions();
    }
    MSFlexGrid1_RowColChange();
}

void Form1::menu_undo_Click() {
    EndCellEdit();
    if (const std::optional<PageSnapshot> before = History.undo(currentPageIndex()))
        restorePageSnapshot(*before);
    UpdateUndoMenu();
}

void Form1::menu_redo_Click() {
    EndCellEdit();
    if (const std::optional<PageSnapshot> after = History.redo(currentPageIndex()))
        restorePageSnapshot(*after);
    UpdateUndoMenu();
}

} // namespace pinwright

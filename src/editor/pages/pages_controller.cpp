// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/pages/pages_controller.h"

#include "base/file_exists.h"
#include "editor/context/device_file_texts.h"
#include "editor/context/status_texts.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/model/page_file.h"
#include "editor/model/tab_captions.h"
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

} // namespace

PagesController::PagesController(EditorContext& context, WindowControls& controls)
    : context_(context), grid_(controls.grid), tabs_(controls.tabs), tabMenu_(controls.tabMenu),
      statusText_(controls.StatusText),
      history_(context, *this, controls.editMenu, controls.StatusText) {
    tabs_.onMouseDown = [this](int button) { tabMouseDown(button); };
    tabs_.onMouseUp = [this](int button) { tabMouseUp(button); };
    tabMenu_.item(QStringLiteral("clearPageItem"))->onClick = [this] { clearPage(); };
    tabMenu_.item(QStringLiteral("namePageItem"))->onClick = [this] { namePage(); };
    controls.addNumbersButton.onClick = [this] { RenumberNames(RenumberMode::Add); };
    controls.removeNumbersButton.onClick = [this] { RenumberNames(RenumberMode::Remove); };
    controls.numberingMenu.item(QStringLiteral("addNumbersItem"))->onClick = [this] {
        RenumberNames(RenumberMode::Add);
    };
    controls.numberingMenu.item(QStringLiteral("removeNumbersItem"))->onClick = [this] {
        RenumberNames(RenumberMode::Remove);
    };
    history_.updateMenu();
}

void PagesController::endEdit() const {
    if (endCellEdit)
        endCellEdit();
}

// --- Page files and tab captions ------------------------------------------------

int PagesController::currentPageIndex() const {
    return page_ * TabStrip::kTabCount + tabs_.Tab();
}

void PagesController::savePage(int index) {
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

void PagesController::readPage(int index) {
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
    savePage(currentPageIndex());
}

// The release comes after the change: it loads the page of the tab that is
// now current. A right release then opens the tab menu, which so acts on
// the tab that was clicked.
void PagesController::tabMouseUp(int button) {
    if (button != TabStrip::LeftButton && button != TabStrip::RightButton) {
        tabMenu_.PopupMenu();
        return;
    }
    readPage(currentPageIndex());
    tabs_.setToolTipText(tabs_.Caption());
    history_.updateMenu();
    if (button == TabStrip::RightButton)
        tabMenu_.PopupMenu();
}

void PagesController::clearPage() {
    endEdit();
    const TwipsPoint where = context_.besideWindow(tabs_.Left(), tabs_.Top());
    const QString page = CaptionWithoutMarker(tabs_.Caption());
    if (context_.dialogs().showMessageDialog(page + QStringLiteral(" を消去してもよろしいですか"),
                                             true, where) == MessageAnswer::Cancel)
        return;
    const int index = currentPageIndex();
    const int points = grid_.Rows() - 1;
    history_.keepBackup(index);
    {
        PageStep step(history_, kStepClearPage);
        grid_.setRows(1);
        tabs_.setCaption(DefaultTabCaption(page_, tabs_.Tab()));
        SaveTabCaptions();
        savePage(index);
        LoadTabCaptions();
    }
    statusText_.setCaption(PageClearedText(page, points));
}

void PagesController::namePage() {
    endEdit();
    const int index = currentPageIndex();
    const QString proposed = CaptionWithoutMarker(tabs_.Caption());
    const TwipsPoint where{tabs_.Left() + tabs_.Tab() * kTabWidth + kInputBoxOffset, tabs_.Top()};
    const std::optional<QString> name = context_.dialogs().inputBox(
        QStringLiteral("P%1に名前をつける").arg(index + 1), QString(), proposed, where);
    if (!name || name->isEmpty())
        return;
    {
        PageStep step(history_, kStepNamePage);
        tabs_.setCaption(*name);
        SaveTabCaptions();
        LoadTabCaptions();
    }
    statusText_.setCaption(PageNamedText(proposed, *name));
}

void PagesController::RenumberNames(RenumberMode mode) {
    endEdit();
    history_.keepBackup(currentPageIndex());
    {
        PageStep step(history_, mode == RenumberMode::Add ? kStepAddNumbers : kStepRemoveNumbers);
        RenumberGridNames(grid_, mode);
        savePage(currentPageIndex());
    }
    statusText_.setCaption(NamesRenumberedText(mode == RenumberMode::Add, grid_.Rows() - 1));
}

// --- The history's view of the pages ---------------------------------------------------

void PagesController::finishCellEdit() {
    endEdit();
}

QString PagesController::currentPageName() const {
    return CaptionWithoutMarker(tabs_.Caption());
}

PageSnapshot PagesController::CurrentPageSnapshot() const {
    return TakePageSnapshot(grid_, CaptionWithoutMarker(tabs_.Caption()),
                            FileExists(PageFilePath(context_.programFolder(), currentPageIndex())));
}

// Puts a page state of the history back: the rows, where the user was, the
// caption and the page file.
void PagesController::restorePageSnapshot(const PageSnapshot& snapshot) {
    const int index = currentPageIndex();
    RestorePageRows(grid_, snapshot);
    if (CaptionWithoutMarker(tabs_.Caption()) != snapshot.caption) {
        tabs_.setCaption(snapshot.caption);
        SaveTabCaptions();
    }
    savePage(index);
    if (!snapshot.fileExists && snapshot.dataRows() == 0) {
        QFile::remove(PageFilePath(context_.programFolder(), index));
        LoadTabCaptions();
    }
    if (rowsReplaced)
        rowsReplaced();
}

// --- Moving between pages ---------------------------------------------------------------

void PagesController::StepPage(int step) {
    constexpr int count = TabStrip::kTabCount;
    ShowPage(((tabs_.Tab() + step) % count + count) % count);
}

void PagesController::ShowPage(int tab) {
    if (tab < 0 || tab >= TabStrip::kTabCount || tab == tabs_.Tab())
        return;
    tabMouseDown(TabStrip::LeftButton);
    tabs_.setTab(tab);
    tabMouseUp(TabStrip::LeftButton);
}

} // namespace pinwright

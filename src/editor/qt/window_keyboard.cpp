// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/window_keyboard.h"

#include "editor/qt/control_binding.h"
#include "editor/qt/grid_table_model.h"
#include "editor/qt/grid_view.h"
#include "editor/window/main_presenter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <functional>

namespace pinwright {

namespace {

// Makes the main window usable from the keyboard. InstallWindowKeyboard adds mnemonics to the menu
// bar, shows keys in the row menu, installs window-wide shortcuts, handles keys on the tabs and
// the grid, and sets the focus order. Widgets, menus and actions are looked up by object name, so
// they must exist before the call; one that is not found is passed over. Page changes go through
// the presenter's pages(), and the handlers hold the presenter by reference, so it must live as
// long as they can run.
struct Mnemonic {
    const char* control;
    char letter;
};
constexpr Mnemonic kMenuBarMnemonics[] = {{"fileMenu", 'F'},
                                          {"editMenu", 'E'},
                                          {"viewMenu", 'V'},
                                          {"numberingMenu", 'N'},
                                          {"exitItem", 'X'}};

// Keys shown beside the row menu's items; the grid answers them.
struct ShownKey {
    const char* item;
    QKeyCombination key;
};
const ShownKey kGridMenuKeys[] = {{"cutRowsItem", Qt::CTRL | Qt::Key_X},
                                  {"copyRowsItem", Qt::CTRL | Qt::Key_C},
                                  {"pasteRowsItem", Qt::CTRL | Qt::Key_V},
                                  {"deleteRowsItem", QKeyCombination(Qt::Key_Delete)}};

// The menu key, or Shift+F10, as a context menu request from the keyboard.
// Qt turns only the menu key into a context menu event; Shift+F10 arrives
// as a key press.
bool IsKeyboardMenuRequest(const QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The modifiers must be Shift alone: plain F10 belongs to the menu bar shortcut, and
        // Ctrl+Shift+F10 is no request.
        return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    }
    // A right click also arrives as a ContextMenu event, with another reason, and must not be
    // taken for a keyboard request.
    return event->type() == QEvent::ContextMenu &&
           static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
}

// Binds several keys to one function, which each connection copies. The window is the parent of
// the shortcuts and the context of the connections, so both end with it.
void Shortcut(QWidget* window, std::initializer_list<QKeySequence> keys,
              std::function<void()> run) {
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, run);
    }
}

void GiveMenuBarMnemonics(QMainWindow* window, MainPresenter& form) {
    for (QAction* action : window->menuBar()->actions()) {
        // An entry of the bar without a menu, such as the exit item, is skipped here and gets its
        // mnemonic below.
        if (QMenu* menu = action->menu())
            menu->setTitle(MenuBarTitle(menu->objectName(), menu->title()));
    }
    // "終了" is an item of the bar itself; its caption may be shown anew.
    if (auto* end = window->findChild<QAction*>(QStringLiteral("exitItem"))) {
        // Starts from the presenter's caption rather than the action's present text, so running it
        // again does not append a second mnemonic.
        auto show = [end, &form] {
            end->setText(MenuBarTitle(end->objectName(), form.exitItem.Caption()));
        };
        // The callback already in place is copied before it is replaced and runs first; whatever
        // text it sets, show then writes the caption with its mnemonic over it.
        form.exitItem.viewChanged = [shown = form.exitItem.viewChanged, show] {
            if (shown)
                shown();
            show();
        };
        // Run once by hand, as the callback comes only with a later change.
        show();
    }
}

void ShowGridMenuKeys(QMainWindow* window) {
    for (const ShownKey& shown : kGridMenuKeys)
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(shown.item))) {
            action->setShortcut(QKeySequence(shown.key));
            // Only shown: the grid answers the keys, the menu never takes them.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
}

// The area is in the widget's own coordinates. exec returns when the menu has closed, so the key
// event that asked for it is not finished until then.
void OpenMenuBelow(QMenu* menu, QWidget* widget, const QRect& area) {
    if (menu)
        menu->exec(widget->mapToGlobal(area.bottomLeft()));
}

void MakeTabsKeyboardReady(QMainWindow* window, MainPresenter& form) {
    auto* tabs = window->findChild<QTabBar*>(QStringLiteral("tabs"));
    if (!tabs)
        return;
    // TabStripView starts with no focus at all; TabFocus lets the Tab key reach the bar, while a
    // mouse click still leaves the focus where it was.
    tabs->setFocusPolicy(Qt::TabFocus);
    Relay(tabs, [tabs, window, &form](QEvent* event) {
        // Tested before the KeyPress check below, because the menu key arrives as an event of
        // another type.
        if (IsKeyboardMenuRequest(event)) {
            OpenMenuBelow(window->findChild<QMenu*>(QStringLiteral("tabMenu")), tabs,
                          tabs->tabRect(form.tabs.Tab()));
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl or Alt are left to the shortcuts. Shift is not excluded, so
        // Shift+Left still steps back a page.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // TabStripView ignores key presses itself, so these keys change the page only through this
        // handler, and the model then moves the bar.
        switch (key->key()) {
        case Qt::Key_Left:
            form.pages().StepPage(-1);
            return true;
        case Qt::Key_Right:
            form.pages().StepPage(1);
            return true;
        case Qt::Key_Home:
            form.pages().ShowPage(0);
            return true;
        case Qt::Key_End:
            // Pages count from 0, which makes the last one kTabCount - 1.
            form.pages().ShowPage(TabStrip::kTabCount - 1);
            return true;
        default:
            return false;
        }
    });
}

void OpenGridMenuByKeyboard(QMainWindow* window, MainPresenter& form) {
    auto* grid = window->findChild<GridView*>(QStringLiteral("grid"));
    if (!grid)
        return;
    Relay(grid, [grid, window, &form](QEvent* event) {
        if (!IsKeyboardMenuRequest(event))
            return false;
        const Grid& cells = form.grid;
        // tableRow turns the Grid's row number into the row of the Qt model. visualRect answers in
        // viewport coordinates, so the menu is placed relative to the viewport and not to the grid
        // widget.
        const QRect cell = grid->visualRect(
            grid->model()->index(GridTableModel::tableRow(cells.Row()), cells.Col()));
        OpenMenuBelow(window->findChild<QMenu*>(QStringLiteral("gridMenu")), grid->viewport(),
                      cell);
        return true;
    });
}

// The focus chain by object name (and index for control arrays), in the
// order the controls are laid out.
void OrderTabStops(QMainWindow* window) {
    // An index of -1 means that the name alone finds the control. Controls of an array share one
    // object name and are told apart by their "index" property.
    const std::pair<const char*, int> order[] = {{"tabs", -1},
                                                 {"SearchText", -1},
                                                 {"SearchAllPages", -1},
                                                 {"SearchButton", -1},
                                                 {"SearchHits", -1},
                                                 {"grid", -1},
                                                 {"mapView", -1},
                                                 {"symbolChoice", -1},
                                                 {"blankRowButton", -1},
                                                 {"rowButtons", 0},
                                                 {"rowButtons", 1},
                                                 {"rowButtons", 2},
                                                 {"addNumbersButton", -1},
                                                 {"removeNumbersButton", -1},
                                                 {"mapChoice", -1},
                                                 {"showMapButton", -1},
                                                 {"mapcodeButton", -1},
                                                 {"poiExportButton", -1},
                                                 {"fileMenuButton", -1},
                                                 {"driveButton", -1},
                                                 {"writeCardButton", -1},
                                                 {"readCardButton", -1},
                                                 {"cardImportButtons", 0},
                                                 {"cardImportButtons", 1},
                                                 {"pasteBox", -1},
                                                 {"addPointButton", -1}};
    QWidget* previous = nullptr;
    for (const auto& [name, index] : order) {
        QWidget* next = nullptr;
        // The first match is taken, at any depth below the window.
        for (QWidget* widget : window->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (index < 0 || widget->property("index").toInt() == index) {
                next = widget;
                break;
            }
        // A control that is not found leaves previous as it was, so its two neighbours are linked
        // to each other and the chain does not break.
        if (!next)
            continue;
        // setTabOrder links one pair at a time, so the chain has to be built from front to back:
        // tabs to SearchText, then SearchText to SearchAllPages, and so on.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace

// The letter is appended in brackets, since a caption need not contain it; Qt takes the character
// after "&" as the mnemonic. The name must match exactly, including case.
QString MenuBarTitle(const QString& controlName, const QString& caption) {
    for (const Mnemonic& mnemonic : kMenuBarMnemonics)
        if (controlName == QLatin1String(mnemonic.control))
            return caption + QStringLiteral("(&") + QChar::fromLatin1(mnemonic.letter) + u')';
    return caption;
}

// To be called once per window: a second call would append another mnemonic to the menu titles and
// create each shortcut twice, which makes the keys ambiguous.
void InstallWindowKeyboard(QMainWindow* window, MainPresenter& form) {
    GiveMenuBarMnemonics(window, form);
    ShowGridMenuKeys(window);
    Shortcut(window, {QKeySequence(Qt::Key_F10)}, [window] {
        // The actions are read at each key press, so the menu opened is the one that is first at
        // that moment.
        const QList<QAction*> menus = window->menuBar()->actions();
        if (!menus.isEmpty())
            window->menuBar()->setActiveAction(menus.first());
    });
    Shortcut(window,
             {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
             [&form] { form.pages().StepPage(1); });
    // Qt commonly reports Tab with Shift as Key_Backtab, so both forms are bound.
    Shortcut(window,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             [&form] { form.pages().StepPage(-1); });
    MakeTabsKeyboardReady(window, form);
    OpenGridMenuByKeyboard(window, form);
    OrderTabStops(window);
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/undo_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

namespace pinwright {

namespace {

// Gives the window's undo and redo actions their keys and lets the text fields keep the same keys
// for themselves. The filter on a field accepts the ShortcutOverride event that Qt sends before it
// matches shortcuts; the key then arrives as a KeyPress, which the filter turns into the field's
// own undo or redo. Only fields that exist when InstallUndoShortcuts runs get a filter.
enum class TextUndoKey { None, Undo, Redo };

TextUndoKey TextUndoKeyOf(const QKeyEvent* key) {
    // The mask drops flags such as the keypad one, so the exact comparisons below see only real
    // modifiers; Ctrl+Alt+Z matches none of them.
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return TextUndoKey::Undo;
    if (key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return TextUndoKey::Redo;
    if (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        return TextUndoKey::Redo;
    return TextUndoKey::None;
}

// Claims the undo keys for a text field: the window's shortcuts do not see
// them, and the field undoes or redoes its own text.
class TextUndoKeeper : public QObject {
public:
    // The field is also the parent, so the filter is deleted with it and edit_ does not dangle.
    explicit TextUndoKeeper(QLineEdit* edit) : QObject(edit), edit_(edit) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const TextUndoKey which = TextUndoKeyOf(key);
        if (which == TextUndoKey::None)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        if (which == TextUndoKey::Undo)
            edit_->undo();
        else
            edit_->redo();
        // Reported as handled even when there was nothing to undo, so the field does not process
        // the key a second time.
        return true;
    }

private:
    QLineEdit* edit_;
};

} // namespace

void InstallUndoShortcuts(QWidget* window, QAction* undo, QAction* redo) {
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undo->setShortcutContext(Qt::WindowShortcut);
    redo->setShortcutContext(Qt::WindowShortcut);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        edit->installEventFilter(new TextUndoKeeper(edit));
}

} // namespace pinwright

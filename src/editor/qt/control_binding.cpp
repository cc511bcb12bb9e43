// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/control_binding.h"

#include "editor/model/controls.h"
#include "editor/qt/mnemonics.h"
#include "editor/qt/spoken_label.h"
#include "editor/qt/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <functional>

namespace pinwright {

namespace {

// Forwards the events of a widget that have no signal of their own.
class EventRelay : public QObject {
public:
    EventRelay(QObject* parent, std::function<bool(QEvent*)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};

// The code of a key press as a key-press handler expects it: Enter is 13,
// printable ASCII its character; 0 for keys without such a code.
int KeyAscii(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return 13;
    if (key->key() == Qt::Key_Escape)
        return 27;
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x80)
        return text[0].unicode();
    return 0;
}

// True when the focus went to a pop-up of the widget itself, such as a text
// box's own context menu: the user has not left the box.
bool FocusWentToOwnPopup(const QWidget* widget, const QEvent* event) {
    if (static_cast<const QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        return false;
    for (const QObject* owner = QApplication::activePopupWidget(); owner; owner = owner->parent())
        if (owner == widget)
            return true;
    return false;
}

} // namespace

void Relay(QObject* widget, std::function<bool(QEvent*)> handler) {
    widget->installEventFilter(new EventRelay(widget, std::move(handler)));
}

QString DisplayCaption(const QString& caption) {
    return QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void BindButton(Button& model, QPushButton* widget) {
    auto show = [&model, widget] {
        widget->setText(DisplayCaption(model.Caption()));
        widget->setEnabled(model.Enabled());
        widget->setVisible(model.Visible());
    };
    model.viewChanged = show;
    show();
    QObject::connect(widget, &QPushButton::clicked, widget, [&model] { model.click(); });
}

void BindLabel(Label& model, QLabel* widget) {
    auto show = [&model, widget] {
        ShowSpokenText(widget, DisplayCaption(model.Caption()));
        if (model.Width() > 0)
            widget->setFixedWidth(TwipsToPixels(model.Width()));
    };
    model.viewChanged = show;
    show();
}

void BindTextBox(TextBox& model, QLineEdit* widget) {
    auto show = [&model, widget] {
        if (widget->text() != model.Text())
            widget->setText(model.Text());
        if (model.Width() > 0 && model.Height() > 0)
            PlaceInTwips(widget, model.Left(), model.Top(), model.Width(), model.Height());
        if (model.SelLength() > 0)
            widget->setSelection(model.SelStart(), model.SelLength());
        widget->setVisible(model.Visible());
        if (model.Visible())
            widget->raise();
    };
    model.viewChanged = show;
    model.viewFocusRequested = [widget] { widget->setFocus(Qt::OtherFocusReason); };
    show();
    QObject::connect(widget, &QLineEdit::textEdited, widget,
                     [&model](const QString& text) { model.userEdited(text); });
    Relay(widget, [&model, widget](QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            model.raiseClick();
            break;
        case QEvent::MouseButtonDblClick:
            model.raiseDblClick();
            break;
        case QEvent::KeyPress:
            if (const int code = KeyAscii(static_cast<QKeyEvent*>(event)))
                model.raiseKeyPress(code);
            break;
        case QEvent::FocusOut:
            if (!FocusWentToOwnPopup(widget, event))
                model.raiseLostFocus();
            break;
        default:
            break;
        }
        return false;
    });
}

void BindComboBox(ComboBox& model, QComboBox* widget) {
    auto show = [&model, widget] {
        const QSignalBlocker blocker(widget);
        if (widget->count() != model.ListCount() || [&] {
                for (int i = 0; i < model.ListCount(); ++i)
                    if (widget->itemText(i) != model.List(i))
                        return true;
                return false;
            }()) {
            widget->clear();
            widget->addItems(model.items());
        }
        widget->setCurrentIndex(model.ListIndex());
        if (widget->isEditable() && widget->currentText() != model.Text())
            widget->setEditText(model.Text());
    };
    model.viewChanged = show;
    show();
    QObject::connect(widget, &QComboBox::activated, widget,
                     [&model](int index) { model.userSelected(index); });
    if (QLineEdit* edit = widget->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, widget,
                         [&model](const QString& text) { model.userEdited(text); });
        Relay(edit, [&model](QEvent* event) {
            if (event->type() == QEvent::KeyRelease)
                model.raiseKeyUp(static_cast<QKeyEvent*>(event)->key());
            return false;
        });
    }
    Relay(widget, [&model](QEvent* event) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            model.raiseLostFocus();
        return false;
    });
}

void BindMenuItem(MenuItem& model, QAction* action) {
    action->setObjectName(model.Name());
    // Each item shows its access key ("(&N)") whatever its caption says now.
    auto show = [&model, action] {
        action->setText(WithMnemonic(model.Caption(), MenuItemKey(model.Name())));
        action->setEnabled(model.Enabled());
    };
    model.viewChanged = show;
    show();
    QObject::connect(action, &QAction::triggered, action, [&model] { model.click(); });
}

void BindMenu(Menu& model, QMenu* menu) {
    menu->setObjectName(model.Name());
    if (!model.Caption().isEmpty())
        menu->setTitle(model.Caption());
    for (MenuItem& item : model.items()) {
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (Menu* submenu = item.Submenu()) {
            QMenu* opened = menu->addMenu(item.Caption());
            BindMenu(*submenu, opened);
            opened->setTitle(WithMnemonic(item.Caption(), MenuItemKey(item.Name())));
            opened->menuAction()->setEnabled(item.Enabled());
            continue;
        }
        BindMenuItem(item, menu->addAction(item.Caption()));
    }
    model.viewPopupRequested = [menu] { menu->exec(QCursor::pos()); };
}

void BindWindow(WindowState& model, QMainWindow* window) {
    auto show = [&model, window] {
        window->setWindowTitle(model.Caption());
        const QPoint position = TwipsToPixels(model.Left(), model.Top());
        if (window->pos() != position)
            window->move(position);
        const QSize size(TwipsToPixels(model.Width()), TwipsToPixels(model.Height()));
        if (!size.isEmpty() && window->size() != size)
            window->resize(size);
    };
    model.viewChanged = show;
    show();
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/help_view.h"

#include "editor/qt/control_binding.h"
#include "editor/window/help_presenter.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

namespace pinwright {

// Connects the help presenter to the window: its menu, the About box and F1. F1 walks from the
// focused widget up through its parents and hands their names to the presenter, nearest first.
// Unnamed objects add empty strings, and a null widget gives an empty list.
QStringList FocusChain(const QWidget* widget) {
    QStringList chain;
    for (const QObject* object = widget; object; object = object->parent())
        chain << object->objectName();
    return chain;
}

void InstallHelp(QMainWindow* window, HelpPresenter& help) {
    BindMenu(help.helpMenu(), window->menuBar()->addMenu(help.helpMenu().Caption()));

    help.showAbout = [window](const QString& text) {
        QMessageBox box(QMessageBox::Information, kAboutBoxTitle, text, QMessageBox::Ok, window);
        box.setObjectName(QStringLiteral("aboutBox"));
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Blocks in a nested event loop until the box closes, so it can live on the stack.
        box.exec();
    };

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("guideShortcut"));
    f1->setContext(Qt::WindowShortcut);
    // The window as context ends the connection with it; help is held by reference and must
    // outlive that.
    QObject::connect(f1, &QShortcut::activated, window,
                     [&help] { help.showGuide(FocusChain(QApplication::focusWidget())); });
}

} // namespace pinwright

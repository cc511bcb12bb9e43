// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QAction;
class QEvent;
class QObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace pinwright {

class Button;
class ComboBox;
class Label;
class Menu;
class MenuItem;
class TextBox;
class WindowState;

// Each function makes a widget mirror a control model and forwards the
// user's input on the widget to the model's events. The model must outlive
// the widget.
void BindButton(Button& model, QPushButton* widget);
void BindLabel(Label& model, QLabel* widget);
void BindTextBox(TextBox& model, QLineEdit* widget);
void BindComboBox(ComboBox& model, QComboBox* widget);
void BindMenuItem(MenuItem& model, QAction* action);
// Fills a QMenu with the model's items and makes PopupMenu show it at the
// mouse pointer.
void BindMenu(Menu& model, QMenu* menu);
void BindWindow(WindowState& model, QMainWindow* window);

// Passes the events of a widget that have no signal of their own to a
// handler; true from the handler takes the event. The relay lives as long as
// the widget.
void Relay(QObject* widget, std::function<bool(QEvent*)> handler);

// Captions with CR LF show as two lines.
QString DisplayCaption(const QString& caption);

} // namespace pinwright

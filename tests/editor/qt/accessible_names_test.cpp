// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/file_menu_popup.h"
#include "editor/qt/drive_dialog.h"
#include "editor/qt/file_menu_dialog.h"
#include "editor/qt/main_window.h"
#include "editor/qt/message_dialog.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_progress_dialog.h"
#include "fakes/editor_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// A widget a user reaches or operates: it takes the focus by Tab, or it is
// a menu or the menu bar.
bool IsInteractive(const QWidget* widget) {
    // The focus policy is a set of bits, and the Tab bit is also part of the strong and wheel
    // policies, so testing the bit covers these too. A widget that takes focus only by click is
    // not counted.
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const QMenu*>(widget) ||
           qobject_cast<const QMenuBar*>(widget);
}

// Gives the class name and then the object names from the widget up to its topmost parent, with ?
// for an object without a name, so a failure shows where the widget sits.
QString Describe(const QWidget* widget) {
    QString path = QString::fromLatin1(widget->metaObject()->className());
    for (const QObject* object = widget; object; object = object->parent())
        path +=
            u' ' + (object->objectName().isEmpty() ? QStringLiteral("?") : object->objectName());
    // Some controls, such as the row buttons, share one object name and differ only in this
    // property.
    const QVariant index = widget->property("index");
    return index.isValid() ? path + QStringLiteral(" index %1").arg(index.toInt()) : path;
}

// Every interactive widget of the window, the window itself included, that
// has no accessible name; one line each.
std::string WithoutAccessibleName(QWidget* window) {
    QStringList missing;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns the descendants but not the window itself, so the window is added by
    // hand.
    widgets.prepend(window);
    // The window needs a name even though it may not take the focus by Tab.
    for (const QWidget* widget : widgets)
        if ((widget == window || IsInteractive(widget)) && widget->accessibleName().isEmpty())
            missing << Describe(widget);
    // An empty result means that no name is lacking. The text is a std::string so that a failed
    // comparison prints it readably.
    return missing.join(u'\n').toStdString();
}

} // namespace

TEST(AccessibleNamesTest, EveryControlOfTheMainWindowHasANameAndADescription) {
    // Qt needs the application object before the first widget is built.
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    // The window is built on the harness's form and declared after it, so it is destroyed first
    // and the form outlives it.
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    // Handles the events that showing the window has queued before its widgets are examined.
    QApplication::processEvents();
    EXPECT_EQ(WithoutAccessibleName(&window), "");

    // The controls of the window by name, each with its own words.
    QStringList withoutDescription;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // Descriptions are asked only of widgets with an object name. This leaves out unnamed parts
    // that Qt builds inside its own widgets, though such parts still need an accessible name
    // above.
    for (const QWidget* control : controls)
        if (!control->objectName().isEmpty() && IsInteractive(control) &&
            control->accessibleDescription().isEmpty())
            withoutDescription << Describe(control);
    EXPECT_EQ(withoutDescription.join(u'\n').toStdString(), "");

    const auto named = [&](const char* name) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        // A control that is not found gives <missing>, which fails the comparison with a clear
        // text instead of reading through a null pointer.
        return widget ? widget->accessibleName() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(named("grid"), "地点の一覧");
    EXPECT_EQ(named("tabs"), "ページ");
    EXPECT_EQ(named("pasteBox"), "貼り付け欄");
    EXPECT_EQ(named("symbolChoice"), "デフォルトの記号");
    EXPECT_EQ(named("fileMenu"), "ファイル");
    EXPECT_EQ(named("gridMenu"), "行のメニュー");
    // The row buttons share one object name, so the one that moves a row up is picked by its
    // index, 0.
    for (auto* button : window.findChildren<QPushButton*>("rowButtons"))
        if (button->property("index").toInt() == 0) {
            EXPECT_EQ(button->accessibleName(), "上へ移動") << "an arrow is said as what it does";
        }
    auto* combo = window.findChild<QComboBox*>("symbolChoice");
    ASSERT_NE(combo->lineEdit(), nullptr);
    // The line edit inside an editable combo box is a widget of its own and takes the focus, so
    // the name of the combo box does not suffice.
    EXPECT_EQ(combo->lineEdit()->accessibleName(), "デフォルトの記号");
}

TEST(AccessibleNamesTest, EveryControlOfTheDialogsHasAName) {
    pinwright::testing::EnsureQApplication();
    DriveDialog driveDialog({QStringLiteral("E: CARD")}, 0);
    EXPECT_EQ(WithoutAccessibleName(&driveDialog), "");
    EXPECT_EQ(driveDialog.findChild<QComboBox*>("driveList")->accessibleName(), "SDカードドライブ");

    FileMenuDialog fileMenu(FileMenuPopup::ButtonCaptions(), nullptr);
    EXPECT_EQ(WithoutAccessibleName(&fileMenu), "");
    const QList<QPushButton*> buttons = fileMenu.findChildren<QPushButton*>("fileMenuChoice");
    ASSERT_FALSE(buttons.isEmpty());
    // The & in a button's text marks its shortcut letter and must not be part of the spoken name.
    EXPECT_EQ(buttons.first()->accessibleName(), buttons.first()->text().remove(u'&'));

    MessageDialog message(QStringLiteral("書き込みました"), true);
    EXPECT_EQ(WithoutAccessibleName(&message), "");
    // The label's accessible name is the message itself, so the text can be read out and not just
    // the kind of control.
    EXPECT_EQ(message.findChild<QLabel*>("messageText")->accessibleName(), "書き込みました");

    // The parent is declared before the progress object and so is destroyed after it.
    QWidget parent;
    QtProgressDialog progress;
    progress.setParentWindow(&parent);
    // The dialog is looked at only after open(), and the assertion below guards the calls made
    // through its pointer.
    progress.open(QStringLiteral("マップコード"), 3);
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_EQ(WithoutAccessibleName(progress.dialog()), "");
    // The cancel button is looked for among the dialog's buttons by its accessible name, so the
    // test does not depend on an object name.
    bool cancelNamed = false;
    for (auto* button : progress.dialog()->findChildren<QPushButton*>())
        cancelNamed = cancelNamed || button->accessibleName() == QStringLiteral("中止");
    EXPECT_TRUE(cancelNamed);
    progress.close();
}

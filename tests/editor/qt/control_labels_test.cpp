// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// A box the user types into or chooses from; the text field inside an
// editable list or a number box is part of that control.
bool IsInputBox(const QWidget* widget) {
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    if (!qobject_cast<const QLineEdit*>(widget))
        return false;
    const QWidget* parent = widget->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent);
}

// The input boxes of a window that no label names for a screen reader,
// with the caption each labelled box is read with.
std::string UnlabelledBoxes(QWidget* window, const QStringList& leftOut,
                            QStringList* captions = nullptr) {
    QStringList unlabelled;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!IsInputBox(widget) || leftOut.contains(widget->objectName()))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        const auto labels = face ? face->relations(QAccessible::Label)
                                 : decltype(face->relations(QAccessible::Label))();
        QString caption;
        for (const auto& [label, relation] : labels)
            if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
                caption = label->text(QAccessible::Name);
        if (caption.isEmpty())
            unlabelled << widget->objectName();
        else if (captions)
            *captions << widget->objectName() + u'=' + caption;
    }
    return unlabelled.join(u' ').toStdString();
}

} // namespace

TEST(ControlLabelsTest, EveryBoxOfTheWindowHasALabelLinkedToIt) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    QApplication::processEvents();
    QStringList captions;
    // Left out: the in-place editor, named by the cell it edits.
    EXPECT_EQ(UnlabelledBoxes(&window, {"cellEditor"}, &captions), "");
    for (const char* expected : {"symbolChoice=デフォルトの記号", "mapChoice=地図",
                                 "pasteBox=貼り付け", "SearchText=検索", "SearchHits=結果"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(expected)))
            << expected << " in " << captions.join(u' ').toStdString();
    // The caption's letter takes the keyboard to its box; a screen reader
    // says the caption without it.
    for (const char* name :
         {"mapChoiceCaption", "pasteCaption", "SearchTextCaption", "SearchHitsCaption"}) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->text().contains(u'&')) << name;
        EXPECT_TRUE(label->isVisible()) << name;
    }
}

TEST(ControlLabelsTest, EveryBoxOfTheDuplicatesDialogHasALabelLinkedToIt) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    DuplicatesDialog dialog(h.form->duplicates());
    EXPECT_EQ(UnlabelledBoxes(&dialog, {}), "");
}

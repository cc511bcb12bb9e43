// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

// Lines copied from a list and pasted into the paste box reach the
// presenter with their line breaks, so that "追加" adds a point per line.
TEST(PasteBoxViewTest, PastedLinesKeepTheirBreaksAndAddAPointEach) {
    pinwright::testing::EnsureQApplication();
    EditorHarness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->start());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* paste = window.findChild<QLineEdit*>(QStringLiteral("pasteBox"));
    ASSERT_NE(paste, nullptr);
    paste->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(
        QStringLiteral("35.681236,139.767125 mapion\n34.702485,135.495951 mapion\n"));
    QTest::keyClick(paste, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(h.form->pasteBox.Text().count(u'\n'), 2) << h.form->pasteBox.Text().toStdString();

    window.findChild<QPushButton*>(QStringLiteral("addPointButton"))->click();
    ASSERT_EQ(h.form->grid.Rows(), 3);
    EXPECT_EQ(h.form->grid.TextMatrix(2, ColLatitude), "34.702485");
}

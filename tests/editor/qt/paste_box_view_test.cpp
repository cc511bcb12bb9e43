#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/form1_harness.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::Form1Harness;

// Lines copied from a list and pasted into the paste box reach the
// presenter with their line breaks, so that "追加" adds a point per line.
TEST(PasteBoxViewTest, PastedLinesKeepTheirBreaksAndAddAPointEach) {
    pinwright::testing::EnsureQApplication();
    Form1Harness h;
    MainWindow window(*h.form);
    ASSERT_TRUE(h.form->Forminit());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* paste = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
    ASSERT_NE(paste, nullptr);
    paste->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(
        QStringLiteral("35.681236,139.767125 mapion\n34.702485,135.495951 mapion\n"));
    QTest::keyClick(paste, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(h.form->Text2.Text().count(u'\n'), 2) << h.form->Text2.Text().toStdString();

    window.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    ASSERT_EQ(h.form->MSFlexGrid1.Rows(), 3);
    EXPECT_EQ(h.form->MSFlexGrid1.TextMatrix(2, ColLatitude), "34.702485");
}

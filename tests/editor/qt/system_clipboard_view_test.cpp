// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_clipboard.h"
#include "fakes/editor_harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Checks copying and pasting rows through QtClipboard and the clipboard Qt reaches by
// QGuiApplication, using real key presses on the grid. Line(k) builds the expected page record for
// point k. SetUp seeds page 0 with two such records, and each test then compares either the
// clipboard text or the page file, so a change counts once it has reached the file.
QByteArray Line(int k) {
    const QByteArray n = QByteArray::number(k);
    return "P" + n + "," + n + ".000000," + n + ".000000,6259,2008/05/01 13:45:00,3,0\n";
}

// The main window over the desktop's own clipboard.
class SystemClipboardViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", Line(1) + Line(2));
        // The harness's presenter is replaced by one whose clipboard port is QtClipboard. The page
        // file is written first and the window is built on the new presenter, both before start().
        h.form = std::make_unique<MainPresenter>(EditorPorts{h.dialogs, h.shell, h.clock, h.drives,
                                                             &h.http, &clipboard, &h.progress,
                                                             &h.safety},
                                                 h.folder(), QString());
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        grid = window->findChild<GridView*>("grid");
        grid->setFocus();
    }

    QByteArray page() const { return h.readFile("ptmp/tmp0.tmp"); }
    Grid& cells() { return h.form->grid; }

    EditorHarness h;
    QtClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    GridView* grid = nullptr;
};

} // namespace

TEST_F(SystemClipboardViewTest, CopiedRowsReachTheClipboardAsTabSeparatedText) {
    // Rows 1 and 2 are selected across columns 0 to 6, yet the 6259 field and the closing 0 of the
    // record stay out of the text.
    cells().userSelect(1, 0, 2, 6);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "P1\t1.000000\t1.000000\t2008/05/01 13:45:00\t3\n"
              "P2\t2.000000\t2.000000\t2008/05/01 13:45:00\t3\n");
}

TEST_F(SystemClipboardViewTest, ASpreadsheetsRowsPasteAsPointsAndUndoAsOneStep) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("名称\t緯度\t経度\t日付\t記号\r\n"
                                                            "東京駅\t35.681236\t139.767125\t"
                                                            "2008/05/01 13:45:00\t3\r\n"));
    cells().userSelect(2, 1, 2, 1);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    // The heading line gives no point, the new record lands before the selected row 2, and the
    // fields the text lacks are filled in as 6259 and 0.
    EXPECT_EQ(page(),
              Line(1) +
                  EncodeShiftJis(QString::fromUtf8(
                                     "東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"))
                      .bytes +
                  Line(2));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page(), Line(1) + Line(2));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class MainWindowDropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        h.dialogs.messages.clear();
    }

    // Drops the data on the window as the window system does: enter, then drop.
    bool drop(QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        return dropped.isAccepted();
    }

    Grid& grid() { return h.form->grid; }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowDropTest, ADroppedFileIsImportedAfterAskingNewOrAdd) {
    h.writeFile(QStringLiteral("list.txt"),
                "T1,35.000000,135.000000,6259,2008/05/01 13:45:00,3,0\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(h.path(QStringLiteral("list.txt")))});
    h.dialogs.messageAnswers = {0};
    ASSERT_TRUE(drop(data));
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].withCancel);
    EXPECT_TRUE(h.dialogs.messages[0].text.contains(QStringLiteral("list.txt")));
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, ColName), QStringLiteral("T1"));
}

TEST_F(MainWindowDropTest, DroppedTextAddsItsPointWhereverItLands) {
    QMimeData data;
    data.setText(QStringLiteral("35.681236,139.767125"));
    ASSERT_TRUE(drop(data));
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(h.dialogs.messages.empty());

    // The grid and the paste box leave drops to the window, so the text is
    // not typed into the box.
    auto* pasteBox = window->findChild<QLineEdit*>(QStringLiteral("pasteBox"));
    ASSERT_NE(pasteBox, nullptr);
    EXPECT_FALSE(pasteBox->acceptDrops());
    EXPECT_FALSE(window->gridView()->viewport()->acceptDrops());
    EXPECT_TRUE(window->acceptDrops());

    QMimeData nothing;
    EXPECT_FALSE(drop(nothing));
}

} // namespace

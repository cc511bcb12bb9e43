// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_table_model.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/twips.h"
#include "fakes/editor_harness.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp",
                    EncodeShiftJis("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                   "B,1.000000,2.000000,6259,2008/05/01 13:45:00,5,0\n")
                        .bytes);
        // The grid's own width is checked: the map beside it is hidden here.
        h.form->map().setShown(false);
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        h.form->window.setCaption("Pinwright001");
        window->show();
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The element of a control array.
    QPushButton* element(const char* name, int index) const {
        for (auto* button : window->findChildren<QPushButton*>(QString::fromLatin1(name)))
            if (button->property("index").toInt() == index)
                return button;
        ADD_FAILURE() << name << "(" << index << ") missing";
        return nullptr;
    }

    static QStringList actionTexts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    static void click(QWidget* widget, const QPoint& at, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, EveryControlIsThereByItsNameWithItsCaption) {
    EXPECT_EQ(window->objectName(), "mainWindow");
    EXPECT_EQ(window->windowTitle(), "Pinwright001");

    const std::pair<const char*, const char*> buttons[] = {
        {"addPointButton", "追加"},
        {"blankRowButton", "空欄追加"},
        {"addNumbersButton", "連番"},
        {"removeNumbersButton", "連番消"},
        {"showMapButton", "地図表示"},
        {"mapcodeButton", "マップコード出力"},
        {"poiExportButton", "ゴリラ／ストラーダ用出力"},
        {"driveButton", "SDカードドライブ指定"},
        {"writeCardButton", "ナビに出力\n(SDカード作成)"},
        {"readCardButton", "ナビから読込\n(SDカード作成)"},
        {"fileMenuButton", "ファイルその他"},
    };
    for (const auto& [name, caption] : buttons)
        if (auto* button = find<QPushButton>(name)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(caption)) << name;
        }
    const char* arrows[] = {"↑", "↓", "削除"};
    for (int i = 0; i < 3; ++i)
        if (auto* button = element("rowButtons", i)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(arrows[i]));
        }
    EXPECT_EQ(element("cardImportButtons", 0)->text(), "新規");
    EXPECT_EQ(element("cardImportButtons", 1)->text(), "追加");

    for (const char* sd : {"writeCardButton", "readCardButton"})
        EXPECT_FALSE(find<QPushButton>(sd)->isEnabled()) << sd;
    EXPECT_FALSE(element("cardImportButtons", 0)->isEnabled());
    EXPECT_FALSE(element("cardImportButtons", 1)->isEnabled());

    EXPECT_EQ(find<QLabel>("symbolCaption")->text(), "デフォルトの記号");
    EXPECT_EQ(find<QLabel>("driveLabel")->text(), "SDカードドライブが指定されていません");
    EXPECT_EQ(find<QLineEdit>("pasteBox")->text(),
              "ここに緯度経度を含むURLや文字列を貼り付けて追加ボタンを押してください");
    EXPECT_FALSE(find<QLineEdit>("cellEditor")->isVisible());
    auto* combo1 = find<QComboBox>("symbolChoice");
    EXPECT_TRUE(combo1->isEditable());
    EXPECT_EQ(combo1->count(), 7);
    EXPECT_EQ(combo1->currentText(), "3:星");
    auto* combo2 = find<QComboBox>("mapChoice");
    EXPECT_EQ(combo2->count(), 1);
    EXPECT_EQ(combo2->currentText(), "OSM");

    auto* tabs = find<QTabBar>("tabs");
    ASSERT_EQ(tabs->count(), 10);
    EXPECT_EQ(tabs->tabText(0), "P1*");
    EXPECT_EQ(tabs->tabText(9), "P10");
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(MainWindowTest, TheMenusCarryTheirItemsAndThePopUpsStayOutOfTheMenuBar) {
    auto* file = find<QMenu>("fileMenu");
    EXPECT_EQ(file->title(), "ファイル(&F)") << "the caption with its mnemonic";
    EXPECT_EQ(actionTexts(file),
              (QStringList{"新規読込(&N) ファイルから", "追加読込(&A) ファイルから", "-",
                           "新規読込(&S) SDカード", "追加読込(&D) SDカード",
                           "NAVIデータ読込SDカード作成(&R)", "-",
                           "DiNAVI形式で書き出し(RegisteredInfo.bin)(&I)",
                           "BZN-350形式で書出(FavList.txt)(&B)", "他の形式で書き出し(&O)…"}));
    for (const char* name :
         {"replaceFromFileItem", "appendFromFileItem", "registeredInfoExportItem",
          "favListExportItem", "otherFormatExportItem"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    EXPECT_EQ(actionTexts(find<QMenu>("numberingMenu")),
              (QStringList{"名称の先頭に連番をつける(&A)", "名称の連番を消す(&R)"}));
    EXPECT_EQ(actionTexts(find<QMenu>("tabMenu")),
              (QStringList{"ページ消去(&C)", "名前を付ける(&N)", "キャンセル(&Q)"}));
    EXPECT_EQ(
        actionTexts(find<QMenu>("gridMenu")),
        (QStringList{"切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除(&D)", "キャンセル(&Q)"}));

    QStringList bar;
    for (const QAction* action : window->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "連番をつける(&N)",
                                "終了(&X)", "ヘルプ(&H)"}));
    EXPECT_EQ(actionTexts(find<QMenu>("editMenu")),
              (QStringList{"元に戻す(&U)", "やり直し(&R)", "-", "バックアップから戻す(&B)...", "-",
                           "重複を探す(&D)…", "並べ替え(&S)", "-", "クリップボードを監視(&C)"}));
}

TEST_F(MainWindowTest, TheGridShowsThePageFromTheModel) {
    auto* grid = find<GridView>("grid");
    const QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 7);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "名称");
    EXPECT_EQ(model->index(0, 0).data().toString(), "1");
    EXPECT_EQ(model->index(0, 1).data().toString(), "東京駅");
    EXPECT_EQ(model->index(1, 6).data().toString(), "5:音符");
    EXPECT_TRUE(grid->isColumnHidden(ColScale));
    EXPECT_EQ(grid->width(), TwipsToPixels(7350));

    Grid& cells = h.form->grid;
    cells.setRows(4);
    cells.setTextMatrix(3, ColName, "新しい");
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(2, 1).data().toString(), "新しい");
    h.form->pages().readPage(1);
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(MainWindowTest, ClicksReachTheModels) {
    auto* grid = find<GridView>("grid");
    const QRect cell = grid->visualRect(grid->model()->index(1, 2));
    click(grid->viewport(), cell.center(), Qt::LeftButton);
    EXPECT_EQ(h.form->grid.Row(), 2);
    EXPECT_EQ(h.form->grid.Col(), 2);

    h.form->showMapButton.click();
    find<QPushButton>("showMapButton")->click();
    EXPECT_EQ(h.shell.opened.size(), 2);
    EXPECT_EQ(h.shell.opened.last(), "https://www.openstreetmap.org/?mlat=1.000000&mlon=2.000000");

    QStringList seen;
    h.form->tabs.onMouseDown = [&](int button) {
        seen << QStringLiteral("down %1 tab %2").arg(button).arg(h.form->tabs.Tab());
    };
    h.form->tabs.onMouseUp = [&](int button) {
        seen << QStringLiteral("up %1 tab %2").arg(button).arg(h.form->tabs.Tab());
    };
    auto* tabs = find<QTabBar>("tabs");
    click(tabs, tabs->tabRect(2).center(), Qt::LeftButton);
    click(tabs, tabs->tabRect(5).center(), Qt::RightButton);
    EXPECT_EQ(seen, (QStringList{"down 1 tab 0", "up 1 tab 2", "down 2 tab 2", "up 2 tab 5"}));
    EXPECT_EQ(tabs->currentIndex(), 5) << "a right click makes its tab current";
}

TEST_F(MainWindowTest, TheWheelScrollsTheGridOneRowPerNotch) {
    Grid& cells = h.form->grid;
    cells.setRows(80);
    auto* grid = find<GridView>("grid");
    QApplication::processEvents();
    ASSERT_EQ(cells.TopRow(), 1);
    auto wheel = [&](int delta) {
        const QPointF at = grid->viewport()->rect().center();
        QWheelEvent event(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    wheel(-120);
    wheel(-360);
    EXPECT_EQ(cells.TopRow(), 3) << "one row per wheel event, whatever its size";
    wheel(120);
    EXPECT_EQ(cells.TopRow(), 2);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 1) << "the view follows the grid";
}

TEST_F(MainWindowTest, KeysReachTheGridsKeyDownBeforeItsOwnNavigation) {
    auto* grid = find<GridView>("grid");
    h.form->grid.userSelect(1, 1, 1, 1);
    std::vector<std::pair<int, int>> seen;
    h.form->grid.onKeyDown = [&](int code, int shift) {
        seen.emplace_back(code, shift);
        return code == 46;
    };
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grid, &del);
    QKeyEvent ctrlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, "\x18");
    QApplication::sendEvent(grid, &ctrlX);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    const std::vector<std::pair<int, int>> expected = {{46, 0}, {88, 2}, {40, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(h.form->grid.Row(), 2) << "a key the presenter leaves moves the cell";
}

TEST_F(MainWindowTest, ClosingTheWindowSavesTheSettingsButEndingDoesNot) {
    h.form->sdCard().setDrive("E");
    window->close();
    EXPECT_EQ(h.readFile("pinwright.ini"), "E\r\n3\r\n");

    h.writeFile("pinwright.ini", "keep\r\n4\r\n");
    window.reset(); // a window never outlives its presenter
    h.makeForm();
    MainWindow second(*h.form);
    ASSERT_TRUE(h.form->start());
    second.show();
    second.findChild<QAction*>("exitItem")->trigger();
    EXPECT_TRUE(h.form->ended());
    second.close();
    EXPECT_EQ(h.readFile("pinwright.ini"), "keep\r\n4\r\n");
}

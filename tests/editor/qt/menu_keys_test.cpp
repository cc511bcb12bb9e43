// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard: an access key on every item, and sorting by
// 編集 > 並べ替え with the header's arrow showing the sort.
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Gives each test a started window with three points on its first page. The helpers read the
// result from two sides: names() from the grid's cells and arrow() from the header, so a sort that
// moves the rows but not the arrow, or the other way round, is noticed.
class MenuKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        // The rows are in an order that none of the tested sorts gives, so a sort that does
        // nothing cannot pass. Names, dates, latitudes and symbols all differ from row to row,
        // which leaves no ties.
        h.writeFile("ptmp/tmp0.tmp",
                    EncodeShiftJis("さくら,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                   "アサヒ,1.000000,2.000000,6259,2009/05/01 13:45:00,5,0\n"
                                   "いちょう,36.000000,139.000000,6259,2007/05/01 13:45:00,1,0\n")
                        .bytes);
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
    }

    QStringList names() const {
        QStringList texts;
        // Row 0 is the heading and is counted by Rows(), so the points run from 1 to Rows() - 1.
        for (int row = 1; row < h.form->grid.Rows(); ++row)
            texts << h.form->grid.TextMatrix(row, ColName);
        return texts;
    }

    // Searches the sort menu itself and not the whole window, so an item that has left the menu
    // counts as missing. A missing menu or item is reported as a failure.
    QAction* sortItem(const char* name) const {
        auto* sortMenu = window->findChild<QMenu*>("sortMenu");
        EXPECT_NE(sortMenu, nullptr);
        for (QAction* action : sortMenu ? sortMenu->actions() : QList<QAction*>())
            if (action->objectName() == QLatin1String(name))
                return action;
        ADD_FAILURE() << name;
        return nullptr;
    }

    // The header's arrow: the column and the order, or -1 when none shows.
    std::pair<int, Qt::SortOrder> arrow() const {
        const QHeaderView* header = window->findChild<GridView*>("grid")->horizontalHeader();
        // An indicator that is switched on but has no section also counts as no arrow. The order
        // returned with -1 means nothing; compare only the first value then.
        if (!header->isSortIndicatorShown() || header->sortIndicatorSection() < 0)
            return {-1, Qt::AscendingOrder};
        return {header->sortIndicatorSection(), header->sortIndicatorOrder()};
    }

    // Declared before the window, so that the form outlives the window built on it.
    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

// The access key of a shown caption ("(&N)"); empty when it has none.
QString AccessKey(const QString& text) {
    // Takes one capital letter or digit in plain brackets: "名称(&N)" gives "N". A small letter or a
    // key without brackets gives an empty string, which the menu test reports as no key.
    static const QRegularExpression key(QStringLiteral("\\(&([A-Z0-9])\\)"));
    const QRegularExpressionMatch match = key.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

TEST_F(MenuKeysTest, EveryItemOfEveryMenuHasAnAccessKeyOfItsOwnAndASpokenNameWithoutIt) {
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    QStringList seen;
    for (const QMenu* menu : menus) {
        if (menu->objectName().isEmpty())
            continue; // Qt's own (the menu bar's overflow)
        seen << menu->objectName();
        // A new list for each menu: a key has to be unique among the items that are open together,
        // while two menus may use the same letter.
        QStringList keys;
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(const_cast<QMenu*>(menu));
        ASSERT_NE(face, nullptr);
        const QList<QAction*> actions = menu->actions();
        // The index counts separators too, because the same k is used below to ask the menu's
        // accessible object for its child. Counting only the real items would pair an item with
        // its neighbour's name.
        for (int k = 0; k < actions.size(); ++k) {
            const QAction* action = actions[k];
            if (action->isSeparator())
                continue;
            SCOPED_TRACE((menu->objectName() + u' ' + action->text()).toStdString());
            const QString key = AccessKey(action->text());
            EXPECT_FALSE(key.isEmpty()) << "an access key";
            EXPECT_FALSE(keys.contains(key)) << "unique in its menu";
            keys << key;
            // A second & would mark another key or show in the caption, even where the pattern has
            // found a valid one.
            EXPECT_EQ(action->text().count(u'&'), 1);
            QAccessibleInterface* item = face->child(k);
            ASSERT_NE(item, nullptr);
            EXPECT_FALSE(item->text(QAccessible::Name).contains(u'&'));
            EXPECT_FALSE(item->text(QAccessible::Name).isEmpty());
        }
    }
    // The loop above checks just the menus it finds, so a menu that was gone or had lost its
    // object name would pass unseen without this list.
    for (const char* name : {"fileMenu", "editMenu", "sortMenu", "viewMenu", "numberingMenu",
                             "helpMenu", "tabMenu", "gridMenu"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(name))) << name;
}

TEST_F(MenuKeysTest, TheUndoItemKeepsItsKeyAsItsCaptionNamesTheStep) {
    auto* undo = window->findChild<QAction*>("undoItem");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), "元に戻す(&U)");
    sortItem("sortByNameItem")->trigger();
    // The step is added behind the key, so the key stays where it was while the caption grows.
    EXPECT_EQ(undo->text(), "元に戻す(&U): 並べ替え");
}

TEST_F(MenuKeysTest, TheSortMenuSortsByEachShownColumnAndTheHeaderShowsTheArrow) {
    auto* sortMenu = window->findChild<QMenu*>("sortMenu");
    ASSERT_NE(sortMenu, nullptr);
    EXPECT_EQ(sortMenu->title(), "並べ替え(&S)");
    QStringList items;
    for (const QAction* action : sortMenu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"名称(&N)", "緯度(&L)", "経度(&O)", "日付(&D)", "記号(&S)"}))
        << "the hidden scale is not offered";
    EXPECT_EQ(arrow().first, -1) << "no arrow before a sort";

    struct Step {
        const char* item;
        QStringList names;
        int column;
        Qt::SortOrder order;
    };
    // The steps run one after another on the same page, so their order matters: the second sort by
    // name turns the first one round, and a change of column starts ascending again. By latitude
    // the rows come as 1.0, 35.68 and 36.0; by symbol as 1, 3 and 5.
    const Step steps[] = {
        {"sortByNameItem", {"アサヒ", "いちょう", "さくら"}, ColName, Qt::AscendingOrder},
        {"sortByNameItem", {"さくら", "いちょう", "アサヒ"}, ColName, Qt::DescendingOrder},
        {"sortByDateItem", {"いちょう", "さくら", "アサヒ"}, ColDate, Qt::AscendingOrder},
        {"sortByLatitudeItem", {"アサヒ", "さくら", "いちょう"}, ColLatitude, Qt::AscendingOrder},
        {"sortBySymbolItem", {"いちょう", "さくら", "アサヒ"}, ColSymbol, Qt::AscendingOrder},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        sortItem(step.item)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(names(), step.names);
        EXPECT_EQ(arrow(), std::make_pair(step.column, step.order));
    }

    // A click on the header sorts and turns the arrow too; a click on the
    // row numbers sorts nothing and leaves the arrow where the sort is.
    QHeaderView* header = window->findChild<GridView*>("grid")->horizontalHeader();
    // The click goes to the header's viewport, which receives the mouse, at a point five pixels
    // into the column and halfway down.
    const auto clickHeader = [header](int col) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
        QApplication::processEvents();
    };
    // The last sort was by symbol, so the first click here starts ascending and the second one, on
    // the same column, turns to descending.
    clickHeader(ColLongitude);
    EXPECT_EQ(arrow(), std::make_pair(static_cast<int>(ColLongitude), Qt::AscendingOrder));
    clickHeader(ColLongitude);
    EXPECT_EQ(arrow(), std::make_pair(static_cast<int>(ColLongitude), Qt::DescendingOrder));
    clickHeader(ColNo);
    EXPECT_EQ(arrow(), std::make_pair(static_cast<int>(ColLongitude), Qt::DescendingOrder));

    // An edit after the sort, or another page, has no arrow.
    h.form->grid.setTextMatrix(1, ColName, QStringLiteral("かえで"));
    // The new name is written straight into the grid's cell, so the page is saved afterwards and
    // the events are run before the arrow is read.
    h.form->pages().savePage(0);
    QApplication::processEvents();
    EXPECT_EQ(arrow().first, -1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/map_view.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/search_bar.h"
#include "fakes/editor_harness.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class FindViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp",
                    EncodeShiftJis("さくら,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                   "アサヒ,1.000000,2.000000,6259,2008/05/01 13:45:00,5,0\n"
                                   "さくら,35.681461,139.767125,6259,2008/05/01 13:45:00,3,0\n")
                        .bytes);
        h.writeFile(
            "ptmp/tmp5.tmp",
            EncodeShiftJis("ｻｸﾗ公園,35.000000,139.000000,6259,2008/05/01 13:45:00,3,0\n").bytes);
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QStringList names() const {
        QStringList texts;
        for (int row = 1; row < h.form->grid.Rows(); ++row)
            texts << h.form->grid.TextMatrix(row, ColName);
        return texts;
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(FindViewsTest, AClickOnAColumnHeaderSortsThePageAndASecondReversesIt) {
    QHeaderView* header = find<GridView>("grid")->horizontalHeader();
    const QPoint nameHeader(header->sectionViewportPosition(ColName) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(names(), (QStringList{"アサヒ", "さくら", "さくら"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
    EXPECT_EQ(names(), (QStringList{"さくら", "さくら", "アサヒ"}));
    EXPECT_TRUE(find<QLabel>("StatusText")->text().contains(QStringLiteral("降順")));
}

TEST_F(FindViewsTest, TheSymbolColumnShowsTheSymbolsNameButTheCellKeepsTheCode) {
    const QAbstractItemModel* model = find<GridView>("grid")->model();
    EXPECT_EQ(model->index(0, ColSymbol).data().toString(), QStringLiteral("3:星"));
    EXPECT_EQ(model->index(1, ColSymbol).data().toString(), QStringLiteral("5:音符"));
    EXPECT_EQ(h.form->grid.TextMatrix(2, ColSymbol), QStringLiteral("5"));
    h.form->grid.setTextMatrix(2, ColSymbol, QStringLiteral("x"));
    EXPECT_EQ(model->index(1, ColSymbol).data().toString(), QStringLiteral("x"));
}

// In the view's font, however wide its digits: the columns show their texts
// whole, while the grid keeps its own widths.
TEST_F(FindViewsTest, ColumnsAreWideEnoughForTheirTextsWhileTheGridKeepsItsWidths) {
    auto* grid = find<GridView>("grid");
    QList<int> gridWidths;
    for (int col = 0; col < PointColumnCount; ++col)
        gridWidths << h.form->grid.ColWidth(col);
    const struct {
        int column;
        const char* text;
    } cases[] = {{ColSymbol, "0:家"},          {ColSymbol, "2:ハート"},
                 {ColSymbol, "6:なし"},        {ColLatitude, "35.681236"},
                 {ColLongitude, "139.767125"}, {ColDate, "2008/05/01 13:45:00"}};
    for (const int pointSize : {0, 20}) {
        if (pointSize > 0) {
            QFont font = grid->font();
            font.setPointSize(pointSize);
            grid->setFont(font);
        }
        grid->applyLayout();
        for (const auto& c : cases)
            EXPECT_GT(grid->columnWidth(c.column),
                      grid->fontMetrics().horizontalAdvance(QString::fromUtf8(c.text)))
                << c.text << " at " << pointSize;
    }
    for (int col = 0; col < PointColumnCount; ++col)
        EXPECT_EQ(h.form->grid.ColWidth(col), gridWidths[col]) << col;
}

TEST_F(FindViewsTest, TheSearchBarListsTheHitsAndGoesToThem) {
    auto* text = find<QLineEdit>("SearchText");
    auto* hits = find<QComboBox>("SearchHits");
    EXPECT_FALSE(text->accessibleName().isEmpty());
    EXPECT_FALSE(hits->accessibleName().isEmpty());
    text->setText(QStringLiteral("さくら"));
    find<QWidget>("SearchAllPages")->setProperty("checked", true);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(hits->count(), 3);
    EXPECT_EQ(hits->itemText(2), QStringLiteral("P6  1行目  ｻｸﾗ公園"));
    EXPECT_EQ(find<QLabel>("SearchCount")->text(), QStringLiteral("3件"));
    EXPECT_EQ(h.form->grid.Row(), 1) << "the first hit is shown at once";

    // Enter again steps on; the third hit is on another page.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(h.form->grid.Row(), 3);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(h.form->tabs.Tab(), 5);
    EXPECT_EQ(names(), QStringList{"ｻｸﾗ公園"});
}

TEST_F(FindViewsTest, TheDuplicatesDialogKeepsTheMarkedPointAndRemovesTheOther) {
    DuplicatesDialog dialog(h.form->duplicates(), window.get());
    dialog.findDuplicates();
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("DuplicatesList"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* group = list->topLevelItem(0);
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(0)->checkState(0), Qt::Checked);
    group->child(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(group->child(0)->checkState(0), Qt::Unchecked) << "one point of a group is kept";
    group->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(group->child(1)->checkState(0), Qt::Checked) << "and one stays marked";

    dialog.findChild<QPushButton*>(QStringLiteral("DuplicatesRemove"))->click();
    EXPECT_EQ(names(), (QStringList{"アサヒ", "さくら"}));
    EXPECT_EQ(h.form->grid.TextMatrix(2, ColLatitude), QStringLiteral("35.681461"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    for (const char* name :
         {"DuplicatesThisPage", "DuplicatesAllPages", "DuplicatesSameName", "DuplicatesNearOnly",
          "DuplicatesMeters", "DuplicatesFind", "DuplicatesList", "DuplicatesRemove"}) {
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << name;
    }
}

TEST_F(FindViewsTest, TheGroupsTheDuplicatesDialogListsAreFlaggedOnTheMap) {
    const auto flaggedNames = [this] {
        QStringList flagged;
        for (const MapMarker& marker : window->mapView()->shownMarkers())
            if (marker.duplicate)
                flagged << marker.name;
        return flagged;
    };
    DuplicatesDialog dialog(h.form->duplicates(), window.get());
    dialog.findDuplicates();
    EXPECT_EQ(flaggedNames(), (QStringList{"さくら", "さくら"}));

    // Once the other is removed the search finds nothing, and nothing stays flagged.
    dialog.findChild<QPushButton*>(QStringLiteral("DuplicatesRemove"))->click();
    ASSERT_TRUE(dialog.groups().empty());
    EXPECT_EQ(window->mapView()->shownMarkers().size(), 2u);
    EXPECT_TRUE(flaggedNames().isEmpty());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/map/map_presenter.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Row 2 has no coordinate and row 4 the empty position 0,0: neither is drawn.
const QString kPage = QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n"
                                     "未定,,,6259,2008/05/01 13:45:00,1,0\n"
                                     "大阪駅,34.702485,135.495951,6259,2008/05/01 13:45:00,0,0\n"
                                     "空,0,0,6259,2008/05/01 13:45:00,2,0\n"
                                     "札幌駅,43.068661,141.350755,6259,2008/05/01 13:45:00,6,0\n");
// This page goes into tmp1.tmp, which the tests open as tab 1 and whose description calls it page
// 2. It holds one drawable point, so a switch to it leaves one marker, at grid row 1.
const QString kOtherPage =
    QStringLiteral("名古屋駅,35.170915,136.881537,6259,2008/05/01 13:45:00,4,0\n");

class MapPresenterTest : public ::testing::Test {
protected:
    // The page files must be on disk before start(), since the first page shown comes from them.
    // The closing gridChanged() lets the map take up that page, so a fit counter that a test
    // installs later starts from a page already seen.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", EncodeShiftJis(kPage).bytes);
        h.writeFile("ptmp/tmp1.tmp", EncodeShiftJis(kOtherPage).bytes);
        ASSERT_TRUE(form.start());
        map.gridChanged();
    }

    // Reads the raw Shift-JIS bytes on disk, not the grid, so a comparison with an earlier result
    // shows whether an edit or its undo reached the file unchanged. The index counts from 0, as
    // the tabs do.
    QByteArray page(int index = 0) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }
    // Starts at ColName and so leaves out the columns before it. What remains is the point's own
    // data, in the order name, latitude, longitude, scale, date, symbol.
    QStringList cells(int row) const {
        QStringList texts;
        for (int col = ColName; col < PointColumnCount; ++col)
            texts << grid.TextMatrix(row, col);
        return texts;
    }
    std::vector<int> markerRows() const {
        std::vector<int> rows;
        for (const PageMarker& marker : map.markers())
            rows.push_back(marker.row);
        return rows;
    }
    // The list is static so that the returned pointer outlives the call. The next call overwrites
    // it, so use one result before asking for another. A row without a marker gives nullptr, which
    // callers here dereference unchecked; they ask only for rows with a coordinate.
    const PageMarker* markerOfRow(int row) const {
        static std::vector<PageMarker> shown;
        shown = map.markers();
        for (const PageMarker& marker : shown)
            if (marker.row == row)
                return &marker;
        return nullptr;
    }
    void undo() { form.editMenu.item("undoItem")->click(); }
    void redo() { form.editMenu.item("redoItem")->click(); }
    void clickTab(int tab) {
        form.tabs.pressMouse(TabStrip::LeftButton, tab);
        form.tabs.releaseMouse(TabStrip::LeftButton);
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
    MapPresenter& map = form.map();
};

TEST_F(MapPresenterTest, MarkersStandAtTheirPointsWithTheirSymbols) {
    struct Expected {
        int row;
        double latitude;
        double longitude;
        int symbol;
        const char* name;
    };
    const Expected expected[] = {
        {1, 35.681236, 139.767125, 3, "東京駅"},
        {3, 34.702485, 135.495951, 0, "大阪駅"},
        {5, 43.068661, 141.350755, 6, "札幌駅"},
    };
    const std::vector<PageMarker> markers = map.markers();
    // The loop below indexes expected by marker, so differing counts have to end the test here. A
    // marker's row is its grid row and not its place in the list: the third marker, index 2,
    // belongs to row 5 because rows 2 and 4 draw nothing.
    ASSERT_EQ(markers.size(), std::size(expected));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(markers[i].row, expected[i].row);
        EXPECT_DOUBLE_EQ(markers[i].marker.position.latitude, expected[i].latitude);
        EXPECT_DOUBLE_EQ(markers[i].marker.position.longitude, expected[i].longitude);
        EXPECT_EQ(markers[i].marker.symbol, expected[i].symbol);
        EXPECT_EQ(markers[i].marker.name, QString::fromUtf8(expected[i].name));
    }
    EXPECT_EQ(map.description(), QStringLiteral("ページ1の地点3件"));
}

TEST_F(MapPresenterTest, TheCurrentRowIsHighlightedAndFollowed) {
    int moved = 0;
    map.currentRowMoved = [&] { ++moved; };
    grid.userSelect(3, ColName, 3, ColName);
    EXPECT_EQ(moved, 1);
    for (const PageMarker& marker : map.markers())
        EXPECT_EQ(marker.marker.highlighted, marker.row == 3) << marker.row;
    ASSERT_TRUE(map.currentPosition());
    EXPECT_DOUBLE_EQ(map.currentPosition()->latitude, 34.702485);
    // A row without a coordinate has no position to show.
    grid.userSelect(2, ColName, 2, ColName);
    EXPECT_FALSE(map.currentPosition());

    // Here the selection travels the other way: a click on the marker moves the grid's current
    // row, and the highlight follows from that row.
    map.markerClicked(5);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_TRUE(markerOfRow(5)->marker.highlighted);
}

TEST_F(MapPresenterTest, APageSwitchRedrawsAndFitsTheNewPage) {
    int fits = 0;
    map.fitRequested = [&] { ++fits; };
    map.gridChanged(); // the same page again: drawn, not fitted
    EXPECT_EQ(fits, 0);
    clickTab(1);
    map.gridChanged();
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(markerRows(), std::vector<int>{1});
    EXPECT_EQ(map.description(), QStringLiteral("ページ2の地点1件"));
}

// An empty page's first point is shown up close, as a switch to the page
// would; later points and a first point added on the map move nothing.
TEST_F(MapPresenterTest, AnEmptyPagesFirstPastedPointIsFitted) {
    int fits = 0;
    map.fitRequested = [&] { ++fits; };
    // Takes the route of a user: text into the paste box, a click on the add button, then the grid
    // change that gives the map its chance to fit.
    auto paste = [&](const char* text) {
        form.pasteBox.userEdited(QString::fromUtf8(text));
        form.addPointButton.click();
        map.gridChanged();
    };
    clickTab(2);
    map.gridChanged();
    // The switch to an empty page already counts as one fit, although it has no markers. The first
    // pasted point then raises the count to 2, and the second leaves it there.
    ASSERT_EQ(fits, 1);
    ASSERT_TRUE(map.markers().empty());
    paste("35.681236,139.767125");
    EXPECT_EQ(map.markers().size(), 1u);
    EXPECT_EQ(fits, 2);
    paste("34.687315,135.526201");
    EXPECT_EQ(fits, 2);

    clickTab(3);
    map.gridChanged();
    ASSERT_EQ(fits, 3);
    // The page is empty again, but this point comes from the map itself, so the count stays at the
    // 3 that the tab switch made.
    map.addPointAt({35.360556, 138.727778});
    map.gridChanged();
    EXPECT_EQ(map.markers().size(), 1u);
    EXPECT_EQ(fits, 3);
}

TEST_F(MapPresenterTest, SearchHitsAndDuplicatesOfThisPageAreFlagged) {
    // Each hit and each duplicate names a page index and a grid row, and both must match. Row 1 is
    // a duplicate on page 0 but a hit on page 1, so a comparison by row alone would flag the wrong
    // marker after the switch.
    map.setSearchHits({{0, 3, QStringLiteral("大阪駅")}, {1, 1, QStringLiteral("名古屋駅")}});
    map.setDuplicateGroups({{{0, 1, "東京駅", "35.681236", "139.767125"},
                             {0, 5, "札幌駅", "43.068661", "141.350755"}}});
    for (const PageMarker& marker : map.markers()) {
        EXPECT_EQ(marker.marker.searchHit, marker.row == 3) << marker.row;
        EXPECT_EQ(marker.marker.duplicate, marker.row != 3) << marker.row;
    }
    clickTab(1);
    ASSERT_EQ(map.markers().size(), 1u);
    EXPECT_TRUE(map.markers()[0].marker.searchHit);
    EXPECT_FALSE(map.markers()[0].marker.duplicate);
}

TEST_F(MapPresenterTest, TheDuplicateFindersGroupsShowWhileItListsThemAndGoWhenItCloses) {
    const auto duplicateRows = [this] {
        std::vector<int> rows;
        for (const PageMarker& marker : map.markers())
            if (marker.marker.duplicate)
                rows.push_back(marker.row);
        return rows;
    };
    std::vector<int> whileOpen;
    std::vector<int> afterFindingNothing;
    // The lambda stands in for the open dialog: it runs inside the menu click below, and the
    // finder counts as closed once it returns. Its last showGroups() puts the groups back on
    // purpose. Without that, the final check would pass merely because the search before it had
    // found nothing.
    form.duplicates().openDialog = [&] {
        // Tokyo and Osaka lie within 500 km of each other, Sapporo farther.
        form.duplicates().showGroups(form.duplicates().find(false, {500000.0, false}));
        whileOpen = duplicateRows();
        form.duplicates().showGroups(form.duplicates().find(false, {1.0, true}));
        afterFindingNothing = duplicateRows();
        form.duplicates().showGroups(form.duplicates().find(false, {500000.0, false}));
    };
    form.editMenu.item("findDuplicatesItem")->click();
    EXPECT_EQ(whileOpen, (std::vector<int>{1, 3}));
    EXPECT_TRUE(afterFindingNothing.empty());
    EXPECT_TRUE(duplicateRows().empty()) << "the finder has closed";
}

TEST_F(MapPresenterTest, ADragIsOneUndoStepThatRestoresTheExactCoordinate) {
    const QStringList before = cells(3);
    const QByteArray fileBefore = page();
    // The grid and the file take the coordinate with six decimals, so 34.5 becomes 34.500000. Undo
    // has to bring back the old cell texts and file bytes, not merely an equal number.
    ASSERT_TRUE(map.movePoint(3, {34.5, 135.25}));
    EXPECT_EQ(grid.TextMatrix(3, ColLatitude), QStringLiteral("34.500000"));
    EXPECT_EQ(grid.TextMatrix(3, ColLongitude), QStringLiteral("135.250000"));
    EXPECT_TRUE(page().contains("34.500000,135.250000")) << page().toStdString();
    EXPECT_EQ(form.StatusText.Caption(),
              QStringLiteral("「大阪駅」を緯度 34.500000、経度 135.250000 に移動しました"));

    undo();
    EXPECT_EQ(cells(3), before);
    EXPECT_EQ(page(), fileBefore);
    EXPECT_DOUBLE_EQ(markerOfRow(3)->marker.position.latitude, 34.702485);
    // The step before the drag is not undone with it: nothing is left.
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());
    redo();
    EXPECT_EQ(grid.TextMatrix(3, ColLatitude), QStringLiteral("34.500000"));
}

TEST_F(MapPresenterTest, TheLockRefusesDrags) {
    const QByteArray fileBefore = page();
    // The same item switches the lock on here and off again below. While it is on, movePoint()
    // returns false and leaves the cell, the file and the undo list as they were.
    form.map().viewMenu().item("mapDragLockItem")->click();
    EXPECT_TRUE(map.dragLocked());
    EXPECT_FALSE(map.movePoint(1, {35.0, 139.0}));
    EXPECT_EQ(grid.TextMatrix(1, ColLatitude), QStringLiteral("35.681236"));
    EXPECT_EQ(page(), fileBefore);
    EXPECT_FALSE(form.editMenu.item("undoItem")->Enabled());

    form.map().viewMenu().item("mapDragLockItem")->click();
    EXPECT_TRUE(map.movePoint(1, {35.0, 139.0}));
}

TEST_F(MapPresenterTest, AddingOnTheMapIsAnUndoableRowAsAddMakesIt) {
    // The clock and the chosen symbol must be set before the point is added, because the new row
    // takes its date and symbol from them.
    h.clock.fixed = QDateTime(QDate(2024, 6, 1), QTime(9, 30, 0));
    form.symbolChoice.setListIndex(5);
    const QByteArray fileBefore = page();
    map.addPointAt({35.360556, 138.727778});
    // A header row and five points make 6 rows, so the added point is row 6 of 7. The description
    // counts drawn points only and goes from 3 to 4.
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(cells(6),
              (QStringList{"006", "35.360556", "138.727778", "6259", "2024/06/01 09:30:00", "5"}));
    EXPECT_TRUE(page().startsWith(fileBefore));
    EXPECT_EQ(map.description(), QStringLiteral("ページ1の地点4件"));
    undo();
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(page(), fileBefore);
}

TEST_F(MapPresenterTest, DeletingOnTheMapIsOneUndoStep) {
    const QStringList osaka = cells(3);
    const QByteArray fileBefore = page();
    map.deletePoint(3);
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(3, ColName), QStringLiteral("空"));
    // The rows below the deleted one move up: the undrawn row 4 becomes row 3, and Sapporo goes
    // from row 5 to row 4. Undo must insert Osaka at row 3 again, not at the end.
    EXPECT_EQ(markerRows(), (std::vector<int>{1, 4}));
    undo();
    EXPECT_EQ(cells(3), osaka);
    EXPECT_EQ(page(), fileBefore);
}

TEST_F(MapPresenterTest, WindowIniKeepsTheMapShownTheSplitterAndTheAnswer) {
    EXPECT_TRUE(map.shown());
    EXPECT_EQ(map.consent(), MapNetworkConsent::Unanswered);
    map.viewMenu().item("mapShownItem")->click();
    map.setConsent(MapNetworkConsent::Refused);
    map.setSplitterSizes({500, 300});
    map.saveWindowSettings();
    const QSettings ini(h.path("window.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("map/shown").toString(), QStringLiteral("false"));

    // A second form on the same folder can know these values only from window.ini, so the checks
    // below cover reading as well as writing.
    h.makeForm();
    MapPresenter& again = h.form->map();
    EXPECT_FALSE(again.shown());
    EXPECT_EQ(again.consent(), MapNetworkConsent::Refused);
    EXPECT_EQ(again.splitterSizes(), (QList<int>{500, 300}));
    again.viewMenu().item("mapNetworkItem")->click();
    EXPECT_EQ(again.consent(), MapNetworkConsent::Allowed);
}

} // namespace

TEST_F(MapPresenterTest, WindowIniKeepsTheChosenLayer) {
    EXPECT_EQ(map.layerId(), QString()) << "the first layer until one is chosen";
    // No saveWindowSettings() follows: the choice has to be in the file as soon as setLayerId()
    // returns, which the fresh QSettings reads back.
    map.setLayerId("pale");
    EXPECT_EQ(QSettings(h.path("window.ini"), QSettings::IniFormat).value("map/layer").toString(),
              QStringLiteral("pale"))
        << "kept at once";
    map.setConsent(MapNetworkConsent::Allowed); // the other keys leave it alone
    h.makeForm();
    EXPECT_EQ(h.form->map().layerId(), QStringLiteral("pale"));
}

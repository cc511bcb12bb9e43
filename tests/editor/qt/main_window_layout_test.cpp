// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/context/window_place.h"
#include "editor/model/point_record.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/twips.h"
#include "fakes/editor_harness.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// The window laid out offscreen at the sizes a user gives it.
class MainWindowLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        h.writeFile(
            "ptmp/tmp0.tmp",
            EncodeShiftJis("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n").bytes);
        // These tests pin the window's own layout; the map beside the grid
        // is hidden (map_view_test shows it).
        h.form->map().setShown(false);
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->show();
        settle();
    }

    void settle() const { QApplication::processEvents(); }

    void resizeTo(int width, int height) const {
        window->resize(width, height);
        settle();
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Where a widget is in the window, in the window's own pixels.
    QRect placeOf(const QWidget* widget) const {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }

    // The controls the user sees and uses: every laid-out widget but the
    // containers and the in-place editor.
    std::vector<QWidget*> controls() const {
        std::vector<QWidget*> found;
        for (const char* name : {"tabs",
                                 "grid",
                                 "symbolCaption",
                                 "symbolChoice",
                                 "blankRowButton",
                                 "rowButtons",
                                 "addNumbersButton",
                                 "removeNumbersButton",
                                 "mapChoiceCaption",
                                 "mapChoice",
                                 "showMapButton",
                                 "mapcodeButton",
                                 "poiExportButton",
                                 "fileMenuButton",
                                 "driveButton",
                                 "writeCardButton",
                                 "readCardButton",
                                 "cardImportButtons",
                                 "runnerLabel",
                                 "pasteCaption",
                                 "pasteBox",
                                 "addPointButton",
                                 "driveLabel",
                                 "StatusText"})
            for (QWidget* widget : window->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (widget->isVisible())
                    found.push_back(widget);
        return found;
    }

    static QString nameOf(const QWidget* widget) {
        const QVariant index = widget->property("index");
        return widget->objectName() + (index.isValid() ? "(" + index.toString() + ")" : "");
    }

    // Every control lies whole inside the window and none covers another.
    void expectNothingCutOff() const {
        const QRect inside = window->rect();
        const std::vector<QWidget*> shown = controls();
        for (const QWidget* widget : shown) {
            const QRect place = placeOf(widget);
            EXPECT_TRUE(inside.contains(place))
                << nameOf(widget).toStdString() << " at " << place.x() << "," << place.y() << " "
                << place.width() << "x" << place.height();
            EXPECT_GT(place.width(), 0) << nameOf(widget).toStdString();
            EXPECT_GT(place.height(), 0) << nameOf(widget).toStdString();
        }
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(placeOf(shown[a]).intersects(placeOf(shown[b])))
                    << nameOf(shown[a]).toStdString() << " covers "
                    << nameOf(shown[b]).toStdString() << ": " << placeOf(shown[a]).x() << "+"
                    << placeOf(shown[a]).width() << " " << placeOf(shown[b]).x() << "+"
                    << placeOf(shown[b]).width();
    }

    // The map, where it has room, lies beside the grid's side and covers
    // none of it; the grid's side keeps what its controls need.
    void expectTheMapBesideTheGrid() const {
        const QWidget* map = find<QWidget>("mapView");
        const QWidget* gridSide = find<QWidget>("gridSide");
        EXPECT_GE(gridSide->width(), gridSide->minimumSizeHint().width());
        if (map->width() == 0)
            return;
        for (const char* name : {"gridSide", "tabs", "grid"})
            EXPECT_FALSE(placeOf(map).intersects(placeOf(find<QWidget>(name))))
                << "the map covers " << name << ": map at " << placeOf(map).x() << ", " << name
                << " ends at " << placeOf(find<QWidget>(name)).right();
    }

    EditorHarness h;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowLayoutTest, AtItsFirstSizeTheGridHasItsOwnWidthAndNothingIsCutOff) {
    EXPECT_EQ(window->size(), QSize(TwipsToPixels(11520), TwipsToPixels(7560)));
    EXPECT_EQ(find<GridView>("grid")->width(), TwipsToPixels(7350));
    expectNothingCutOff();
}

TEST_F(MainWindowLayoutTest, ALargerWindowGoesToTheGridAndThePasteBox) {
    auto* grid = find<GridView>("grid");
    auto* pasteBox = find<QLineEdit>("pasteBox");
    auto* command11 = find<QPushButton>("poiExportButton");
    auto* add = find<QPushButton>("addPointButton");
    const QRect gridBefore = placeOf(grid);
    const QRect pasteBefore = placeOf(pasteBox);
    const QRect buttonBefore = placeOf(command11);
    const QRect addBefore = placeOf(add);
    const int visibleRowsBefore = h.form->grid.visibleRowCount();
    const QSize before = window->size();

    for (const QSize larger : {QSize(1024, 700), QSize(1600, 1000)}) {
        resizeTo(larger.width(), larger.height());
        ASSERT_EQ(window->size(), larger);
        const int wider = larger.width() - before.width();
        const int taller = larger.height() - before.height();
        EXPECT_EQ(placeOf(grid).width(), gridBefore.width() + wider);
        EXPECT_EQ(placeOf(grid).height(), gridBefore.height() + taller);
        EXPECT_EQ(placeOf(grid).topLeft(), gridBefore.topLeft());
        EXPECT_EQ(placeOf(pasteBox).width(), pasteBefore.width() + wider);
        EXPECT_EQ(placeOf(pasteBox).top(), pasteBefore.top() + taller);
        // The panel's buttons keep their size and follow the right edge.
        EXPECT_EQ(placeOf(command11), buttonBefore.translated(wider, 0));
        EXPECT_EQ(placeOf(add), addBefore.translated(wider, taller));
        EXPECT_GT(h.form->grid.visibleRowCount(), visibleRowsBefore);
        expectNothingCutOff();
    }
}

TEST_F(MainWindowLayoutTest, TheSmallestWindowStillShowsEveryControlWhole) {
    resizeTo(200, 150);
    const QSize smallest = window->size();
    EXPECT_EQ(smallest, window->minimumSize());
    EXPECT_GT(smallest.width(), 200);
    EXPECT_GT(smallest.height(), 150);
    EXPECT_LE(smallest.width(), TwipsToPixels(11520)) << "no wider than the first size";
    expectNothingCutOff();
}

TEST_F(MainWindowLayoutTest, TheNameColumnTakesTheGridsSpareWidthAndTheOthersKeepTheirs) {
    auto* grid = find<GridView>("grid");
    QList<int> before;
    for (int col = 0; col < h.form->grid.Cols(); ++col)
        before << grid->columnWidth(col);
    const QList<int> gridWidths = [this] {
        QList<int> widths;
        for (int col = 0; col < h.form->grid.Cols(); ++col)
            widths << h.form->grid.ColWidth(col);
        return widths;
    }();
    const auto columnsWidth = [grid] {
        int sum = 0;
        for (int col = 0; col < grid->model()->columnCount(); ++col)
            if (!grid->isColumnHidden(col))
                sum += grid->columnWidth(col);
        return sum;
    };

    for (const QSize larger : {QSize(1024, 700), QSize(1600, 1000)}) {
        SCOPED_TRACE(larger.width());
        resizeTo(larger.width(), larger.height());
        EXPECT_GT(grid->columnWidth(ColName), before[ColName] + 100);
        for (int col = 0; col < h.form->grid.Cols(); ++col) {
            if (col != ColName) {
                EXPECT_EQ(grid->columnWidth(col), before[col]) << col;
            }
        }
        EXPECT_EQ(columnsWidth(), grid->viewport()->width()) << "the columns fill the grid";
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        for (int col = 0; col < h.form->grid.Cols(); ++col)
            EXPECT_EQ(h.form->grid.ColWidth(col), gridWidths[col]) << "the grid keeps its widths";
    }

    // A column the user widens keeps its width; the name column gives way.
    const int nameBefore = grid->columnWidth(ColName);
    grid->horizontalHeader()->resizeSection(ColDate, before[ColDate] + 50);
    settle();
    EXPECT_EQ(grid->columnWidth(ColDate), before[ColDate] + 50);
    EXPECT_EQ(grid->columnWidth(ColName), nameBefore - 50);
    // The name column the user sized is no longer stretched.
    grid->horizontalHeader()->resizeSection(ColName, 180);
    settle();
    resizeTo(1700, 1000);
    EXPECT_EQ(grid->columnWidth(ColName), 180);
    EXPECT_EQ(h.form->grid.ColWidth(ColName), PixelsToTwips(180));
}

TEST_F(MainWindowLayoutTest, AtTheSmallestSizeTheGridScrollsSidewaysToTheSymbolColumn) {
    auto* grid = find<GridView>("grid");
    resizeTo(200, 150);
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_TRUE(sideways->isVisible()) << "the columns do not fit";
    EXPECT_GT(sideways->maximum(), 0);
    EXPECT_EQ(grid->columnWidth(ColName), std::max(TwipsToPixels(h.form->grid.ColWidth(ColName)),
                                                   grid->shownTextWidth(ColName)))
        << "no narrower than its own width";
    // The keyboard reaches the last column, and the grid shows it.
    h.form->grid.userSelect(1, ColName, 1, ColName);
    grid->setFocus();
    for (int step = 0; step < 6; ++step) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(grid, &right);
    }
    settle();
    ASSERT_EQ(h.form->grid.Col(), ColSymbol);
    const QRect symbol = grid->visualRect(grid->model()->index(0, ColSymbol));
    EXPECT_TRUE(grid->viewport()->rect().contains(symbol))
        << symbol.x() << "+" << symbol.width() << " in " << grid->viewport()->width();
    EXPECT_GT(sideways->value(), 0);
}

TEST_F(MainWindowLayoutTest, TheButtonsAndTheGridReportWhereTheyReallyAre) {
    resizeTo(1300, 900);
    const auto twipsCorner = [this](const QWidget* widget) {
        const QPoint at = widget->mapTo(window->centralWidget(), QPoint(0, 0));
        return QPoint(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
    };
    const MainPresenter& form = *h.form;
    EXPECT_EQ(QPoint(form.poiExportButton.Left(), form.poiExportButton.Top()),
              twipsCorner(find<QPushButton>("poiExportButton")));
    EXPECT_EQ(QPoint(form.writeCardButton.Left(), form.writeCardButton.Top()),
              twipsCorner(find<QPushButton>("writeCardButton")));
    EXPECT_EQ(QPoint(form.addPointButton.Left(), form.addPointButton.Top()),
              twipsCorner(find<QPushButton>("addPointButton")));
    EXPECT_EQ(QPoint(form.grid.Left(), form.grid.Top()), twipsCorner(find<GridView>("grid")));
    EXPECT_GT(form.poiExportButton.Left(), 8300) << "moved right with the window's edge";
}

TEST_F(MainWindowLayoutTest, ABarPutAtTheTopOfTheGridAreaShowsOverTheGrid) {
    auto* grid = find<GridView>("grid");
    const QRect gridBefore = placeOf(grid);
    auto* bar = new QLineEdit(window->centralWidget());
    window->gridArea()->insertWidget(0, bar);
    settle();
    const QRect barPlace = placeOf(bar);
    EXPECT_EQ(barPlace.left(), gridBefore.left());
    EXPECT_EQ(barPlace.width(), gridBefore.width());
    EXPECT_LT(barPlace.bottom(), placeOf(grid).top());
    EXPECT_GE(barPlace.top(), placeOf(find<QTabBar>("tabs")).bottom());
    EXPECT_EQ(h.form->grid.Top(),
              PixelsToTwips(grid->mapTo(window->centralWidget(), QPoint(0, 0)).y()))
        << "the in-place editor follows the grid down";
}

TEST_F(MainWindowLayoutTest, SizePlaceAndColumnWidthsComeBackAtTheNextStart) {
    resizeTo(760, 560);
    window->move(30, 40);
    settle();
    auto* grid = find<GridView>("grid");
    grid->horizontalHeader()->resizeSection(1, 240);
    settle();
    EXPECT_EQ(h.form->grid.ColWidth(1), PixelsToTwips(240)) << "the grid takes the width";
    const QRect closedAt = window->geometry();
    window->close();
    ASSERT_TRUE(h.exists("window.ini"));
    EXPECT_FALSE(h.readFile("pinwright.ini").contains("window")) << "kept apart from the two lines";

    window.reset();
    h.makeForm();
    window = std::make_unique<MainWindow>(*h.form);
    ASSERT_TRUE(h.form->start());
    window->restorePlace();
    window->show();
    settle();
    EXPECT_EQ(window->size(), closedAt.size());
    EXPECT_EQ(window->geometry().topLeft(), closedAt.topLeft());
    EXPECT_EQ(h.form->grid.ColWidth(1), PixelsToTwips(240));
    EXPECT_EQ(find<GridView>("grid")->columnWidth(1), 240);
}

TEST_F(MainWindowLayoutTest, APlaceOffEveryScreenIsNotRestoredButTheSizeIs) {
    window->hide();
    const QRect offscreen(-5000, -5000, 720, 540);
    ASSERT_TRUE(WriteWindowPlace(WindowPlacePath(h.folder()), WindowPlace{offscreen, false, {}}));
    window->move(12, 14);
    const QPoint before = window->geometry().topLeft();
    window->restorePlace();
    window->show();
    settle();
    EXPECT_EQ(window->size(), QSize(720, 540));
    EXPECT_EQ(window->geometry().topLeft(), before);
}

TEST_F(MainWindowLayoutTest, WithTheMapShownTheSmallestWindowIsNoWiderAndTheMapGivesWay) {
    resizeTo(200, 150);
    const QSize smallestWithoutMap = window->size();
    resizeTo(TwipsToPixels(11520), TwipsToPixels(7560));
    h.form->map().setShown(true);
    settle();
    auto* map = find<QWidget>("mapView");
    ASSERT_TRUE(map->isVisible());
    EXPECT_EQ(window->size(), QSize(TwipsToPixels(11520), TwipsToPixels(7560)))
        << "the first size still holds the window";
    expectNothingCutOff();
    expectTheMapBesideTheGrid();

    resizeTo(200, 150);
    EXPECT_EQ(window->size(), smallestWithoutMap);
    EXPECT_LE(window->width(), TwipsToPixels(11520));
    expectNothingCutOff();
    expectTheMapBesideTheGrid();

    // A larger window gives the map its room again.
    resizeTo(1300, 800);
    EXPECT_GT(map->width(), 100);
    EXPECT_TRUE(window->rect().contains(placeOf(map)));
    expectNothingCutOff();
    expectTheMapBesideTheGrid();

    // Closed while the map had given way, the next start shows it again.
    resizeTo(200, 150);
    window->close();
    window.reset();
    h.makeForm();
    window = std::make_unique<MainWindow>(*h.form);
    ASSERT_TRUE(h.form->start());
    window->restorePlace();
    window->show();
    resizeTo(1300, 800);
    EXPECT_GT(find<QWidget>("mapView")->width(), 100);
}

TEST_F(MainWindowLayoutTest, TheFirstStartGivesTheMapRoomOfItsOwnBesideTheGrid) {
    window.reset();
    QFile::remove(h.path(QStringLiteral("window.ini")));
    h.makeForm(); // a program folder without window.ini: the first start
    h.form->map().setShown(true);
    window = std::make_unique<MainWindow>(*h.form);
    ASSERT_TRUE(h.form->start());
    window->restorePlace();
    window->show();
    settle();
    // The window is wider than the layout by the map's room, as far as the
    // screen has it; the grid keeps its own width.
    const QWidget* map = find<QWidget>("mapView");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(window->width(),
              std::min(TwipsToPixels(11520) + TwipsToPixels(6000),
                       std::max(TwipsToPixels(11520), screen.width() - TwipsToPixels(600))));
    // On a screen with room for it the map is there beside the grid (the
    // test platform's screen may be too small for that).
    if (window->width() >= TwipsToPixels(11520) + TwipsToPixels(3000)) {
        EXPECT_EQ(find<GridView>("grid")->width(), TwipsToPixels(7350));
        EXPECT_GE(map->width(), TwipsToPixels(2000));
        EXPECT_TRUE(window->rect().contains(placeOf(map)));
    }
    expectNothingCutOff();
    expectTheMapBesideTheGrid();
}

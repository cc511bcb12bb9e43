// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/window_place.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

class WindowPlaceFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return WindowPlacePath(dir.path()); }
    void write(const QByteArray& text) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

} // namespace

TEST_F(WindowPlaceFileTest, LivesInItsOwnFileInTheProgramFolder) {
    EXPECT_EQ(path(), dir.path() + "/window.ini");
}

TEST_F(WindowPlaceFileTest, WhatIsWrittenIsReadBack) {
    const WindowPlace written{
        QRect(-1200, 35, 1600, 1000), true, {500, 2600, 1000, 1000, 0, 2000, 500}};
    ASSERT_TRUE(WriteWindowPlace(path(), written));
    const std::optional<WindowPlace> read = ReadWindowPlace(path());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->geometry, written.geometry);
    EXPECT_TRUE(read->maximized);
    EXPECT_EQ(read->columnWidths, written.columnWidths);
}

TEST_F(WindowPlaceFileTest, AMissingFileOrOneWithoutAUsableSizeGivesNothing) {
    EXPECT_FALSE(ReadWindowPlace(path()).has_value()) << "missing";
    const QByteArray unusable[] = {
        "[window]\nx=10\ny=10\nwidth=0\nheight=500\n",
        "[window]\nx=10\ny=10\nwidth=800\n",
        "[window]\nx=ten\ny=10\nwidth=800\nheight=500\n",
        "not an ini file at all",
    };
    for (const QByteArray& text : unusable) {
        write(text);
        EXPECT_FALSE(ReadWindowPlace(path()).has_value()) << text.constData();
    }
}

TEST_F(WindowPlaceFileTest, BrokenColumnWidthsAreDroppedButTheGeometryStays) {
    write("[window]\nx=10\ny=20\nwidth=800\nheight=500\n[grid]\ncolumns=\"500,x,1000\"\n");
    const std::optional<WindowPlace> read = ReadWindowPlace(path());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->geometry, QRect(10, 20, 800, 500));
    EXPECT_FALSE(read->maximized);
    EXPECT_TRUE(read->columnWidths.isEmpty());
}

TEST(WindowPlaceRestore, ThePositionOnlyWhenTheTitleStripCanBeGrasped) {
    const QList<QRect> twoScreens = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000)};
    const QSize minimum(580, 500);
    struct Case {
        const char* what;
        QRect saved;
        bool restored;
    };
    const Case cases[] = {
        {"on the first screen", QRect(100, 80, 1024, 700), true},
        {"on the second screen", QRect(2000, 100, 1024, 700), true},
        {"across both", QRect(1500, 100, 1024, 700), true},
        {"left of every screen", QRect(-3000, 100, 1024, 700), false},
        {"below every screen", QRect(100, 1200, 1024, 700), false},
        {"above the top: title bar out of reach", QRect(100, -300, 1024, 700), false},
        {"a sliver at the right edge", QRect(3160, 100, 1024, 700), false},
        {"enough of the strip at the right edge", QRect(3100, 100, 1024, 700), true},
        {"where a screen was unplugged", QRect(3400, 100, 1024, 700), false},
    };
    for (const Case& c : cases) {
        const RestoredPlace place = PlaceToRestore(c.saved, twoScreens, minimum);
        EXPECT_EQ(place.position.has_value(), c.restored) << c.what;
        if (c.restored) {
            EXPECT_EQ(*place.position, c.saved.topLeft()) << c.what;
        }
        EXPECT_EQ(place.size, QSize(1024, 700)) << c.what;
    }
}

TEST(WindowPlaceRestore, TheSizeStaysWithinTheScreenAndNotBelowTheMinimum) {
    const QList<QRect> screens = {QRect(0, 0, 1366, 728), QRect(1366, 0, 2560, 1400)};
    const QSize minimum(580, 500);
    struct Case {
        const char* what;
        QRect saved;
        QSize expected;
    };
    const Case cases[] = {
        {"fits", QRect(10, 10, 1200, 700), QSize(1200, 700)},
        {"larger than its screen", QRect(10, 10, 2000, 1200), QSize(1366, 728)},
        {"larger than the larger screen", QRect(1400, 10, 3000, 2000), QSize(2560, 1400)},
        {"off screen: bounded by the largest", QRect(-9000, 10, 3000, 2000), QSize(2560, 1400)},
        {"below the minimum", QRect(10, 10, 300, 200), QSize(580, 500)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceToRestore(c.saved, screens, minimum).size, c.expected) << c.what;
}

TEST(WindowPlaceRestore, NoScreensKeepTheSizeAndDropThePosition) {
    const RestoredPlace place = PlaceToRestore(QRect(5, 5, 900, 600), {}, QSize(580, 500));
    EXPECT_FALSE(place.position.has_value());
    EXPECT_EQ(place.size, QSize(900, 600));
}

TEST(WindowPlaceRestore, ColumnWidthsOfShownColumnsWithinBounds) {
    const QList<int> current = {500, 2000, 1000, 1000, 0, 2000, 500};
    struct Case {
        const char* what;
        QList<int> saved;
        QList<int> expected;
    };
    const Case cases[] = {
        {"taken", {600, 3000, 1200, 1100, 0, 1500, 400}, {600, 3000, 1200, 1100, 0, 1500, 400}},
        {"a hidden column stays hidden", {500, 2000, 1000, 1000, 900, 2000, 500}, current},
        {"a saved zero keeps the grid's width", {0, 2000, 1000, 1000, 0, 2000, 500}, current},
        {"too narrow or too wide",
         {10, 99999, 1000, 1000, 0, 2000, 500},
         {150, 15000, 1000, 1000, 0, 2000, 500}},
        {"another grid's columns", {600, 3000}, current},
        {"none saved", {}, current},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnWidthsToRestore(current, c.saved), c.expected) << c.what;
}

TEST(WindowPlaceFirstStart, TheMapGetsItsRoomAsFarAsTheScreenHasIt) {
    const QSize layout(768, 504);
    const struct {
        const char* what;
        int mapRoom;
        QSize screen;
        QSize expected;
    } cases[] = {
        {"a large screen: the whole room", 400, QSize(1920, 1040), QSize(1168, 504)},
        {"the map hidden: the layout's size", 0, QSize(1920, 1040), QSize(768, 504)},
        {"a screen with part of the room", 400, QSize(1024, 740), QSize(984, 504)},
        {"a screen narrower than the layout", 400, QSize(640, 480), QSize(768, 504)},
        {"no screen known", 400, QSize(), QSize(1168, 504)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstStartSize(layout, c.mapRoom, c.screen, 40), c.expected) << c.what;
}

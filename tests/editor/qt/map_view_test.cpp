// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/context/window_place.h"
#include "editor/qt/main_window.h"
#include "editor/qt/map_view.h"
#include "editor/qt/qt_app.h"
#include "fakes/editor_harness.h"
#include "map/marker_symbols.h"
#include "support/gui_application.h"
#include "support/tile_test_server.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace pinwright;
using pinwright::testing::EditorHarness;
using pinwright::testing::RunEventsUntil;
using pinwright::testing::TileTestServer;

namespace {

// Two points of different symbols far apart, and one without a coordinate.
const QString kPage = QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,0,0\n"
                                     "未定,,,6259,2008/05/01 13:45:00,1,0\n"
                                     "大阪駅,34.702485,135.495951,6259,2008/05/01 13:45:00,1,0\n");

// Each test writes maplayers.ini with writeLayers(), builds the window with open(), then drives
// the widgets and checks the map, window.ini and the requests the local tile server has counted.
// The files belong to h, not to the window, so a test can drop the window, make a new form and
// open again to play a second start of the program.
class MapViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    void SetUp() override {
        // The tile cache of the test's own, never the user's.
        ASSERT_TRUE(cacheDir.isValid());
        // The variable holds for the whole process, so it is set before open() makes a window and
        // taken away again in TearDown().
        qputenv("XDG_CACHE_HOME", cacheDir.path().toUtf8());
        // Two of the three rows have a coordinate, and only those give a marker, hence the default
        // of 2 in open(). The sixth field of a row is its symbol: 0 for the first, 1 for the last.
        h.writeFile("ptmp/tmp0.tmp", EncodeShiftJis(kPage).bytes);
    }
    void TearDown() override {
        // The window goes first, while the cache variable still points to the test's folder and
        // the form it was built on still exists.
        window.reset();
        qunsetenv("XDG_CACHE_HOME");
    }

    // The local layer comes before moreLayers, so it is the first of the list and the one chosen
    // when window.ini names none. Call this before open(). writeLayers(false) gives a file that
    // starts with [General] and NetworkTiles=false, followed by [local].
    void writeLayers(bool networkTiles, const QByteArray& moreLayers = {}) {
        QByteArray text = "[local]\nName=テスト地図\nUrl=" + server.urlTemplate().toUtf8() +
                          "\nMinZoom=2\nMaxZoom=18\nAttribution=テスト\n"
                          "AttributionUrl=http://127.0.0.1/attribution\n" +
                          moreLayers;
        if (!networkTiles)
            text.prepend("[General]\nNetworkTiles=false\n");
        h.writeFile("maplayers.ini", text);
    }

    // Builds the window on the form first and starts the form after that, then waits up to five
    // seconds until the map shows the given number of markers. It starts h.form, so a second call
    // in one test needs h.makeForm() before it. A test that writes a page of its own has to pass
    // its number of points.
    void open(std::size_t markers = 2) {
        window = std::make_unique<MainWindow>(*h.form);
        ASSERT_TRUE(h.form->start());
        window->resize(1100, 640);
        window->show();
        map = window->mapView();
        ASSERT_NE(map, nullptr);
        // The first tiles and markers come once the window is up.
        ASSERT_TRUE(RunEventsUntil([&] { return map->shownMarkers().size() == markers; }, 5000));
    }

    // The condition is false for good, so events run for the full time. This gives unwanted
    // requests the chance to turn up before a test says there were none, and lets a new layout
    // finish.
    void settle(int ms) const {
        RunEventsUntil([] { return false; }, ms);
    }

    // Looked up at each call because a restart brings a new map. findChild() also finds hidden
    // widgets, so a bar that has been answered can still be asked for isVisible().
    QFrame* consentBar() const { return map->findChild<QFrame*>("mapConsentBar"); }
    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Reads the file's settings through a QSettings of its own, so a check sees what was stored
    // and not what a widget shows. A key that is not there gives an invalid QVariant, whose
    // toString() is empty.
    QVariant windowIni(const char* key) const {
        return QSettings(h.path("window.ini"), QSettings::IniFormat).value(key);
    }

    // Members are destroyed from the last to the first: the window before the form in h, the
    // server and the cache folder. Keep the window below the things it uses.
    QTemporaryDir cacheDir;
    TileTestServer server;
    EditorHarness h;
    std::unique_ptr<MainWindow> window;
    // Owned by the window. After window.reset() it points to nothing usable until open() sets it
    // again.
    MapView* map = nullptr;
};

TEST_F(MapViewTest, MarkersAreDrawnAtTheirProjectedPositions) {
    writeLayers(false);
    open();
    EXPECT_EQ(map->objectName(), "mapView");
    EXPECT_EQ(map->accessibleName(), "地図ビュー");
    EXPECT_EQ(map->accessibleDescription(), "ページ1の地点2件");
    // The picture is taken in device pixels, while ViewPixelOf() gives positions in the view's own
    // pixels. The positions are therefore multiplied by the device pixel ratio before a colour is
    // read: at a ratio of 2, the point 300,200 is read at 600,400.
    const QImage shot = map->viewport()->grab().toImage();
    const MapViewport& shown = map->mapViewport();
    struct Expected {
        GeoPosition position;
        int symbol;
    };
    for (const Expected& expected :
         {Expected{{35.681236, 139.767125}, 0}, Expected{{34.702485, 135.495951}, 1}}) {
        const QPointF at = ViewPixelOf(shown, expected.position);
        ASSERT_TRUE(QRectF(shot.rect()).contains(at)) << at.x() << "," << at.y();
        const QPoint pixel = (at * shot.devicePixelRatio()).toPoint();
        // The middle of a marker carries the fill colour of its symbol, so one pixel tells both
        // that the marker is in its place and that the symbol is the right one.
        EXPECT_EQ(shot.pixelColor(pixel).rgb(), MarkerStyleOf(expected.symbol).fill.rgb())
            << "symbol " << expected.symbol;
    }
    // Along the top edge, where no marker is (the fitted page keeps its
    // markers off the edges), a grey tile: the network is off.
    const QPointF top(shown.size.width() / 2.0, 4);
    EXPECT_EQ(shot.pixelColor((top * shot.devicePixelRatio()).toPoint()).rgb(),
              kMissingTileColour.rgb());
    EXPECT_FALSE(consentBar()->isVisible()) << "NetworkTiles=false leaves nothing to ask";
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MapViewTest, TheConsentBarBlocksRequestsUntilAnswered) {
    writeLayers(true);
    open();
    ASSERT_TRUE(consentBar()->isVisible());
    // Half a second with the question open and the map already laid out: tiles wanted by the map
    // would have been asked for by now.
    settle(500);
    EXPECT_TRUE(server.requests().isEmpty()) << "asked for tiles before the answer";

    auto* allow = map->findChild<QPushButton*>("mapConsentAllowButton");
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(allow->text(), "地図を表示する");
    QTest::mouseClick(allow, Qt::LeftButton);
    EXPECT_FALSE(consentBar()->isVisible());
    // The click only allows the requests; they come later through the event loop, so the test
    // waits for the first one before it reads its header.
    ASSERT_TRUE(RunEventsUntil([&] { return !server.requests().isEmpty(); }, 5000));
    EXPECT_TRUE(server.requests().first().header("user-agent").startsWith("Pinwright/"));
    // The window is still open here, so the answer has to be stored when it is given and not at
    // closing.
    EXPECT_EQ(windowIni("map/network").toString(), "allowed");
    EXPECT_TRUE(action("mapNetworkItem")->isChecked());
}

TEST_F(MapViewTest, RefusingKeepsTheMapOffTheNetworkAcrossStarts) {
    writeLayers(true);
    open();
    auto* refuse = map->findChild<QPushButton*>("mapConsentRefuseButton");
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(refuse->text(), "表示しない");
    QTest::mouseClick(refuse, Qt::LeftButton);
    EXPECT_FALSE(consentBar()->isVisible());
    // Zooming in and moving left both bring other tiles into view, so a map that asked again on a
    // movement would be caught here, not just one that asked at the start.
    QTest::keyClick(map, Qt::Key_Plus);
    QTest::keyClick(map, Qt::Key_Left);
    settle(500);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(windowIni("map/network").toString(), "refused");

    // The old window has to go before makeForm() gives h a new form. The files under h stay, so
    // the second start finds the same layers and the stored refusal, and the bar has no reason to
    // come back.
    window.reset();
    h.makeForm();
    open();
    EXPECT_FALSE(consentBar()->isVisible());
    settle(300);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MapViewTest, TheViewMenuHidesAndShowsTheMapAndWindowIniKeepsIt) {
    writeLayers(false);
    open();
    EXPECT_TRUE(map->isVisible());
    QAction* shownItem = action("mapShownItem");
    ASSERT_NE(shownItem, nullptr);
    EXPECT_TRUE(shownItem->isCheckable());
    EXPECT_TRUE(shownItem->isChecked());
    // The item is checkable, so trigger() turns its check mark and the map follows. The setting is
    // read while the window is still open.
    shownItem->trigger();
    EXPECT_FALSE(map->isVisible());
    EXPECT_FALSE(shownItem->isChecked());
    EXPECT_FALSE(windowIni("map/shown").toBool());

    window->close();
    window.reset();
    h.makeForm();
    // Started by hand and not with open(), which would wait for markers on the map. The member map
    // still holds the address from the first window, so the lines below ask the new window for its
    // map.
    window = std::make_unique<MainWindow>(*h.form);
    ASSERT_TRUE(h.form->start());
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(window->mapView()->isVisible());
    action("mapShownItem")->trigger();
    EXPECT_TRUE(window->mapView()->isVisible());
    EXPECT_TRUE(action("mapShownItem")->isChecked());
}

TEST_F(MapViewTest, TheSplitterIsKeptInWindowIni) {
    writeLayers(false);
    open();
    auto* splitter = window->findChild<QSplitter*>("mapSplitter");
    ASSERT_NE(splitter, nullptr);
    // The new sizes add up to the old total, so the splitter has no need to share out a
    // difference. With 1000 in total the panes are asked to be 700 and 300.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({total - 300, 300});
    QApplication::processEvents();
    // Read back and not taken as asked: a splitter may change the sizes to respect the least
    // widths of its panes. The file has to match what it settled on.
    const QList<int> set = splitter->sizes();
    window->close();
    EXPECT_EQ(windowIni("map/splitter").toString(),
              QStringLiteral("%1,%2").arg(set.value(0)).arg(set.value(1)));
}

TEST_F(MapViewTest, TheChosenLayerComesBackAtTheNextStartWhileItIsListed) {
    writeLayers(false, "[second]\nName=別の地図\nUrl=" + server.urlTemplate().toUtf8() +
                           "\nMinZoom=5\nMaxZoom=18\nAttribution=別\n");
    open();
    auto* layers = map->findChild<QComboBox*>("mapLayerList");
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->count(), 2);
    EXPECT_EQ(map->layer()->id, "local");
    layers->setCurrentIndex(1);
    // setCurrentIndex() from code does not send activated(), which Qt keeps for a choice by the
    // user. Sending it by hand plays that choice.
    emit layers->activated(1);
    EXPECT_EQ(map->layer()->id, "second");
    EXPECT_EQ(windowIni("map/layer").toString(), "second");

    // One full end and start of the program. The combo box of the old window dies with it, so the
    // new one is returned and has to replace the old pointer.
    const auto restart = [this] {
        window->close();
        window.reset();
        h.makeForm();
        open();
        return map->findChild<QComboBox*>("mapLayerList");
    };
    layers = restart();
    EXPECT_EQ(map->layer()->id, "second");
    EXPECT_EQ(layers->currentIndex(), 1);
    EXPECT_EQ(layers->currentText(), "別の地図");

    // A layer no longer in maplayers.ini gives the first one.
    writeLayers(false);
    // window.ini still names "second" from the run before, but the file now lists only "local", so
    // the stored name finds no layer and index 0 is taken.
    layers = restart();
    EXPECT_EQ(map->layer()->id, "local");
    EXPECT_EQ(layers->currentIndex(), 0);
}

TEST_F(MapViewTest, EveryMarkerLiesInsideTheViewOnceTheWindowHasItsSize) {
    writeLayers(false);
    // Points close together, so that the fitted zoom depends on the width;
    // Chiba is the easternmost.
    h.writeFile("ptmp/tmp0.tmp",
                EncodeShiftJis("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,0,0\n"
                               "新宿駅,35.690921,139.700258,6259,2008/05/01 13:45:00,1,0\n"
                               "千葉駅,35.613000,140.113000,6259,2008/05/01 13:45:00,2,0\n")
                    .bytes);
    open(3);
    // The window is laid out again after its first fit, as a window
    // manager or the last run's size does at the start.
    for (const QSize size : {QSize(820, 560), QSize(1400, 860), QSize(980, 600)}) {
        window->resize(size);
        // Time for the splitter and the map to take their new size and for the page to be fitted
        // again before anything is measured.
        settle(100);
        const QRectF view(QPointF(0, 0), QSizeF(map->viewport()->size()));
        // The projection must use the size the widget really has, or the positions below would be
        // compared with another rectangle.
        ASSERT_EQ(map->mapViewport().size, map->viewport()->size());
        for (const MapMarker& marker : map->shownMarkers()) {
            const double half = MarkerSize(marker) / 2;
            const QPointF at = ViewPixelOf(map->mapViewport(), marker.position);
            // The view is made smaller by half a marker on each side, so a centre inside it means
            // the whole marker shows. A marker of 20 pixels needs its centre at least 10 pixels
            // from each edge.
            EXPECT_TRUE(view.adjusted(half, half, -half, -half).contains(at))
                << marker.name.toStdString() << " at " << at.x() << "," << at.y() << " in "
                << view.width() << "x" << view.height();
        }
    }

    // Once the user has moved the map, a new size leaves it where it is.
    QTest::keyClick(map, Qt::Key_Plus);
    // Taken after the key press, since the zoom itself changes the view. From here on a resize
    // must change neither the zoom nor the centre, where the loop above relied on a new fit.
    const GeoPosition centre = map->mapViewport().centre;
    const int zoom = map->mapViewport().zoom;
    window->resize(1100, 640);
    settle(100);
    EXPECT_EQ(map->mapViewport().zoom, zoom);
    EXPECT_DOUBLE_EQ(map->mapViewport().centre.latitude, centre.latitude);
    EXPECT_DOUBLE_EQ(map->mapViewport().centre.longitude, centre.longitude);
}

TEST_F(MapViewTest, TheConsentBarBreaksItsLinesBetweenTheHostNamesOnly) {
    const QStringList hosts = {"cyberjapandata.gsi.go.jp", "tile.openstreetmap.org",
                               "tiles-of-a-long-name.example.org"};
    // The number in each section name is the length of the text so far: 0 for the first host, then
    // growing, so no two layers share a name.
    QByteArray more;
    for (const QString& host : hosts)
        more += "[layer" + QByteArray::number(more.size()) + "]\nName=" + host.toUtf8() +
                "\nUrl=https://" + host.toUtf8() +
                "/{z}/{x}/{y}.png\nMinZoom=2\nMaxZoom=18\nAttribution=x\n";
    writeLayers(true, more);
    open();
    ASSERT_TRUE(consentBar()->isVisible());
    auto* question = map->findChild<QLabel*>("mapConsentText");
    ASSERT_NE(question, nullptr);
    auto* splitter = window->findChild<QSplitter*>("mapSplitter");
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    // Heard by its text (a label's name is never fixed), every host named.
    EXPECT_TRUE(question->accessibleName().isEmpty());
    // The label may hold U+2011 in place of a hyphen, so a copy is turned back to plain hyphens
    // before the search; replace() would change the string it is called on.
    for (const QString& host : hosts)
        EXPECT_TRUE(QString(question->text()).replace(QChar(0x2011), u'-').contains(host))
            << host.toStdString();

    for (const int mapWidth : {120, 200, 260, 340, 480}) {
        splitter->setSizes({total - mapWidth, mapWidth});
        settle(50);
        // The splitter can close the map's pane fully at a small width, and then there is no text
        // to measure.
        if (map->width() == 0)
            continue; // given way to the grid entirely
        // The question lies whole inside the map, each host name on one line.
        EXPECT_TRUE(map->rect().contains(question->geometry().translated(consentBar()->pos())))
            << "map " << map->width();
        EXPECT_GE(question->height(), question->heightForWidth(question->width()));
        // A label does not tell where its lines break, so the same text is laid out again in a
        // document with the label's font, its inner width and no margin.
        QTextDocument laidOut;
        laidOut.setDefaultFont(question->font());
        laidOut.setDocumentMargin(0);
        laidOut.setPlainText(question->text());
        laidOut.setTextWidth(question->contentsRect().width());
        ASSERT_GT(laidOut.size().height(), 0); // lays the lines out
        // Hyphens may show as non-breaking ones.
        const QString plain = laidOut.toPlainText().replace(QChar(0x2011), u'-');
        // Each U+2011 is replaced by one character, so a position found in the plain text is also
        // valid in the layout. Only the first block is looked at, which requires the question to
        // be a single paragraph.
        const QTextLayout* lines = laidOut.firstBlock().layout();
        for (const QString& host : hosts) {
            const int start = plain.indexOf(host);
            ASSERT_GE(start, 0) << host.toStdString();
            const QTextLine line = lines->lineForTextPosition(start);
            ASSERT_TRUE(line.isValid());
            // The line that holds the first character of the name must reach past its last one. A
            // name of 22 characters starting at 10 needs a line that ends at 32 or later.
            EXPECT_GE(line.textStart() + line.textLength(), start + host.size())
                << host.toStdString() << " broken at a map width of " << map->width();
            // A name can stay on one line and still be cut off at the side, so its width is
            // checked as well.
            EXPECT_LE(question->fontMetrics().horizontalAdvance(plain.mid(start, host.size())),
                      question->contentsRect().width());
        }
    }
}

} // namespace

TEST_F(MapViewTest, TheLayerListHasACaptionAndTheMapMenuHasAccessKeys) {
    writeLayers(false, "[second]\nName=第二の地図\nUrl=" + server.urlTemplate().toUtf8() +
                           "\nMinZoom=2\nMaxZoom=18\nAttribution=二\n");
    open();
    // The caption beside the list names it and takes the keyboard to it.
    auto* list = map->findChild<QComboBox*>("mapLayerList");
    auto* caption = map->findChild<QLabel*>("mapLayerCaption");
    ASSERT_TRUE(list && caption);
    EXPECT_EQ(caption->buddy(), list);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_FALSE(caption->geometry().intersects(list->geometry()));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    QStringList labels;
    // Asks which objects label the list, as a screen reader would. The buddy set on the caption is
    // what makes that link, and exactly one label is expected.
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        if (label)
            labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList({QStringLiteral("種類")}));

    // The menu on a marker: both items with a key of their own.
    QStringList items;
    // Set up before the event is sent, because the menu runs its own event loop inside
    // sendEvent(). The timer fires in that loop, notes the captions and closes the menu, and only
    // then does sendEvent() return. Without it the test would hang; if no menu opened, items would
    // stay empty and the check below would fail.
    QTimer::singleShot(0, [&items] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                items << action->text();
            menu->close();
        }
    });
    const QPoint marker =
        ViewPixelOf(map->mapViewport(), GeoPosition{35.681236, 139.767125}).toPoint();
    // The position is given in the viewport's pixels, the same ones ViewPixelOf() uses, and once
    // more for the screen. The event goes to the viewport for that reason; it hits the marker of
    // the first row of kPage.
    QContextMenuEvent event(QContextMenuEvent::Mouse, marker, map->viewport()->mapToGlobal(marker));
    QApplication::sendEvent(map->viewport(), &event);
    EXPECT_EQ(items, QStringList({QStringLiteral("ここに地点を追加(&A)"),
                                  QStringLiteral("この地点を削除(&D)")}));
}

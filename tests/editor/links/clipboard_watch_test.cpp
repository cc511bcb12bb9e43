// SPDX-License-Identifier: GPL-3.0-or-later
// "クリップボードを監視": copies made in other programs add their point while
// the watch is on, over a faked clipboard.
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>
#include <optional>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

class ClipboardWatchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(h.form->start()); }

    MainPresenter& form() { return *h.form; }
    MenuItem& watchItem() { return *form().editMenu.item("clipboardWatchItem"); }
    void undo() { form().editMenu.item("undoItem")->click(); }
    void startWatching() {
        watchItem().click();
        ASSERT_TRUE(form().clipboardWatch().watching());
    }
    // The point rows of the page as "latitude,longitude".
    QStringList points() {
        QStringList found;
        for (int row = 1; row < form().grid.Rows(); ++row)
            found << form().grid.TextMatrix(row, ColLatitude) + u',' +
                         form().grid.TextMatrix(row, ColLongitude);
        return found;
    }

    EditorHarness h;
};

TEST_F(ClipboardWatchTest, OffByDefaultSoThatCopiesAddNothing) {
    EXPECT_FALSE(form().clipboardWatch().watching());
    EXPECT_TRUE(watchItem().Enabled());
    EXPECT_EQ(watchItem().Caption(), QStringLiteral("クリップボードを監視"));
    h.clipboard.copied("34.702485, 135.495951");
    EXPECT_TRUE(points().isEmpty());
}

TEST_F(ClipboardWatchTest, TheChoiceIsKeptInWindowIniAndNeverInPinwrightIni) {
    startWatching();
    EXPECT_TRUE(h.readFile("window.ini").contains("watch=true"))
        << h.readFile("window.ini").constData();
    EXPECT_FALSE(h.readFile("pinwright.ini").contains("watch"));

    h.makeForm();
    ASSERT_TRUE(form().start());
    EXPECT_TRUE(form().clipboardWatch().watching()) << "kept across starts";
    h.clipboard.copied("34.702485, 135.495951");
    EXPECT_EQ(points(), QStringList{"34.702485,135.495951"}) << "and watching again";

    watchItem().click();
    h.makeForm();
    ASSERT_TRUE(form().start());
    EXPECT_FALSE(form().clipboardWatch().watching());
    EXPECT_FALSE(h.readFile("pinwright.ini").contains("watch"));
}

TEST_F(ClipboardWatchTest, CopiesOfOnePointAddItAndOthersAddNothing) {
    const struct {
        const char* copied;
        std::optional<QString> added; // the point's cells; none when nothing is added
        const char* said;             // a part of the status line; empty: left as it was
    } cases[] = {
        // A site's address: OpenStreetMap's pin.
        {"https://www.openstreetmap.org/?mlat=35.681236&mlon=139.767125#map=17/35.6/139.7",
         "35.681236,139.767125", "35.681236, 139.767125 を追加しました"},
        // A bare pair as Google Maps copies it, taken exactly as written.
        {"34.702485, 135.495951", "34.702485,135.495951", "34.702485, 135.495951 を追加しました"},
        // A geo: URI with its label as the name.
        {"geo:0,0?q=43.068661,141.350755(札幌駅)", "43.068661,141.350755", "「札幌駅」"},
        // Two pairs on a line: neither is taken, both are listed.
        {"35.681236,139.767125 34.702485,135.495951", std::nullopt, "複数の地点 (2 地点)"},
        // A pair on each of two lines is two points as well.
        {"35.681236,139.767125\n34.702485,135.495951", std::nullopt, "複数の地点 (2 地点)"},
        // A short link is not followed.
        {"https://maps.app.goo.gl/abcDEF123", std::nullopt, "短縮URL"},
        // Prose that only the classic reading makes a point of.
        {"35.681236,139.767125 mapion", std::nullopt, ""},
        {"集合は 35.681236 139.767125 mapion の前で", std::nullopt, ""},
        // Words with no point at all.
        {"会議は午後3時から", std::nullopt, ""},
    };
    startWatching();
    for (const auto& c : cases) {
        const QString copied = QString::fromUtf8(c.copied);
        SCOPED_TRACE(copied.toStdString());
        form().grid.setRows(1);
        form().StatusText.setCaption(QStringLiteral("前の表示"));
        h.clipboard.copied(copied);
        if (c.added) {
            EXPECT_EQ(points(), QStringList{*c.added});
        } else {
            EXPECT_TRUE(points().isEmpty()) << points().join(' ').toStdString();
        }
        const QString said = QString::fromUtf8(c.said);
        const QString status = form().StatusText.Caption();
        if (said.isEmpty())
            EXPECT_EQ(status, QStringLiteral("前の表示"));
        else
            EXPECT_TRUE(status.contains(said)) << status.toStdString();
    }
}

TEST_F(ClipboardWatchTest, ClassicProseThatThePasteBoxTakesIsNotTakenFromTheClipboard) {
    const QString prose = QStringLiteral("集合は 35.681236 139.767125 mapion の前で");
    form().pasteBox.userEdited(prose);
    form().addPointButton.click();
    ASSERT_EQ(points().size(), 1) << "the classic reading makes a point of it";

    form().grid.setRows(1);
    startWatching();
    h.clipboard.copied(prose);
    EXPECT_TRUE(points().isEmpty());
}

TEST_F(ClipboardWatchTest, ProseWithTwoNumbersOutsideJapanIsNotTakenButANamedPairIs) {
    startWatching();
    // Two numbers beside words that make no place the device can show.
    h.clipboard.copied(QStringLiteral("1.5, 2.0 kg"));
    EXPECT_TRUE(points().isEmpty());
    // Degrees and minutes with a name: the place as written, named.
    h.clipboard.copied(QStringLiteral("N 34° 41.245', E 135° 31.572' 大阪城"));
    EXPECT_EQ(points(), QStringList{"34.687417,135.526200"});
    EXPECT_EQ(form().grid.TextMatrix(1, ColName), QStringLiteral("大阪城"));
}

TEST_F(ClipboardWatchTest, EachCopyIsOneUndoStepAndSavesThePage) {
    startWatching();
    h.clipboard.copied("34.702485, 135.495951");
    h.clipboard.copied("35.681236, 139.767125");
    EXPECT_EQ(points(), (QStringList{"34.702485,135.495951", "35.681236,139.767125"}));
    EXPECT_EQ(form().grid.TextMatrix(2, ColName), QStringLiteral("002"));
    EXPECT_EQ(h.readFile("ptmp/tmp0.tmp").count('\n'), 2);
    undo();
    EXPECT_EQ(points(), QStringList{"34.702485,135.495951"});
    undo();
    EXPECT_TRUE(points().isEmpty());
}

TEST_F(ClipboardWatchTest, CopiesWhileTheWindowIsBusyAreLeftAlone) {
    startWatching();
    bool busy = true;
    form().clipboardWatch().windowBusy = [&busy] { return busy; };
    h.clipboard.copied("34.702485, 135.495951");
    EXPECT_TRUE(points().isEmpty());
    busy = false;
    h.clipboard.copied("35.681236, 139.767125");
    EXPECT_EQ(points(), QStringList{"35.681236,139.767125"});
}

TEST_F(ClipboardWatchTest, TheProgramsOwnCopiesAreIgnored) {
    startWatching();
    // Put there through the port, as the row copy and the map address do.
    h.clipboard.setText("34.702485, 135.495951");
    // Copied in one of the window's own text boxes.
    h.clipboard.copied("35.681236, 139.767125", /*own=*/true);
    EXPECT_TRUE(points().isEmpty());
}

TEST_F(ClipboardWatchTest, WhereCopiesCannotBeWatchedTheItemSaysSoAndDoesNothing) {
    startWatching(); // window.ini says on
    h.clipboard.watchable = false;
    h.makeForm();
    ASSERT_TRUE(form().start());
    EXPECT_FALSE(watchItem().Enabled());
    EXPECT_TRUE(watchItem().Caption().startsWith(QStringLiteral("クリップボードを監視")));
    EXPECT_TRUE(watchItem().Caption().contains(QStringLiteral("使えません")))
        << watchItem().Caption().toStdString();
    EXPECT_FALSE(form().clipboardWatch().watching());
    form().clipboardWatch().setWatching(true);
    EXPECT_FALSE(form().clipboardWatch().watching());
    h.clipboard.copied("34.702485, 135.495951");
    EXPECT_TRUE(points().isEmpty());
    EXPECT_TRUE(h.readFile("window.ini").contains("watch=true")) << "the choice stays for later";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/tab_captions.h"
#include "formats/page_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Loads and saves the ten tab captions in a temporary data folder, together with the page files
// that decide which tabs carry a star. The star is only a display mark: loading adds it for a page
// that has content, and saving removes stars from the text. SetUp creates the page folder first,
// because the tests write page files into it.
class TabCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(PageFolderPath(dir.path())); }

    void write(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray captionsFile() const {
        QFile file(TabCaptionsPath(dir.path(), 0));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList captions() const {
        QStringList result;
        for (int tab = 0; tab < TabStrip::kTabCount; ++tab)
            result << tabs.TabCaption(tab);
        return result;
    }

    QTemporaryDir dir;
    TabStrip tabs;
};

} // namespace

TEST_F(TabCaptionsTest, WithoutAFileTheDefaultsAreShownWithMarkersAndStoredWithout) {
    // Page files count from 0, so index 2 marks P3 and index 9 marks P10.
    write(PageFilePath(dir.path(), 2), "A,1,2,3,4,5,0\n");
    write(PageFilePath(dir.path(), 9), "A,1,2,3,4,5,0\n");
    write(PageFilePath(dir.path(), 4), ""); // an empty page carries no marker
    // Loading sets the caption of every tab and must still leave the user's tab current.
    tabs.setTab(6);
    ASSERT_TRUE(LoadTabCaptions(tabs, dir.path(), 0).ok());
    EXPECT_EQ(captions(),
              (QStringList{"P1", "P2", "P3*", "P4", "P5", "P6", "P7", "P8", "P9", "P10*"}));
    EXPECT_EQ(tabs.Tab(), 6);
    // The load has created the file itself, with the defaults and no stars.
    EXPECT_EQ(captionsFile(), "P1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\nP7\r\nP8\r\nP9\r\nP10\r\n");
}

TEST_F(TabCaptionsTest, AStarTypedIntoACaptionIsLostOnSavingAndTheMarkerFollowsThePage) {
    LoadTabCaptions(tabs, dir.path(), 0);
    tabs.setTabCaption(0, "自宅*周辺");
    tabs.setTabCaption(1, "旅行*");
    ASSERT_TRUE(SaveTabCaptions(tabs, dir.path(), 0).ok());
    // Every star goes, the one inside the text as well as the one at the end.
    EXPECT_TRUE(captionsFile().startsWith(EncodeShiftJis("自宅周辺\r\n旅行\r\nP3\r\n").bytes));

    write(PageFilePath(dir.path(), 0), "A,1,2,3,4,5,0\n");
    LoadTabCaptions(tabs, dir.path(), 0);
    EXPECT_EQ(tabs.TabCaption(0), "自宅周辺*");
    // Page 1 has no file, so the star typed by the user does not return.
    EXPECT_EQ(tabs.TabCaption(1), "旅行");
}

TEST_F(TabCaptionsTest, AShortFileGivesTheMissingTabsTheirDefaultCaptions) {
    // The empty second line is a caption of its own and stays empty; defaults start only after the
    // last line, at P4.
    write(TabCaptionsPath(dir.path(), 0), EncodeShiftJis("自宅\r\n\r\n会社\r\n").bytes);
    LoadTabCaptions(tabs, dir.path(), 0);
    EXPECT_EQ(captions(),
              (QStringList{"自宅", "", "会社", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}));
}

TEST_F(TabCaptionsTest, LineBreaksInACaptionDoNotShiftTheOtherLines) {
    LoadTabCaptions(tabs, dir.path(), 0);
    // Written as typed, this would take two lines and push P5 down to the sixth tab.
    tabs.setTabCaption(3, "two\r\nlines");
    SaveTabCaptions(tabs, dir.path(), 0);
    // A new strip, so the captions can only come from the file.
    TabStrip reloaded;
    LoadTabCaptions(reloaded, dir.path(), 0);
    EXPECT_EQ(reloaded.TabCaption(3), "two lines");
    EXPECT_EQ(reloaded.TabCaption(4), "P5");
}

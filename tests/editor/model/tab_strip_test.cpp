// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/model/tab_strip.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pinwright;

// Drives the TabStrip model without a window and records what its callbacks see. A press raises
// onMouseDown while the old tab is still current, then changes the tab, and the release raises
// onMouseUp with the new one, so a handler can save the old page before the new one is loaded.
// Changes made by the program notify only the view.
TEST(TabStrip, PressComesBeforeAndReleaseAfterTheLeftOrRightButtonChangesTheTab) {
    TabStrip tabs;
    std::vector<QString> seen;
    tabs.onMouseDown = [&](int button) {
        seen.push_back(QStringLiteral("down %1 on %2").arg(button).arg(tabs.Tab()));
    };
    tabs.onMouseUp = [&](int button) {
        seen.push_back(QStringLiteral("up %1 on %2").arg(button).arg(tabs.Tab()));
    };
    tabs.pressMouse(TabStrip::LeftButton, 2);
    tabs.releaseMouse(TabStrip::LeftButton);
    tabs.pressMouse(TabStrip::RightButton, 5);
    tabs.releaseMouse(TabStrip::RightButton);
    tabs.pressMouse(4, 7); // the middle button leaves the tab
    tabs.releaseMouse(4);
    const std::vector<QString> expected = {"down 1 on 0", "up 1 on 2",   "down 2 on 2",
                                           "up 2 on 5",   "down 4 on 5", "up 4 on 5"};
    EXPECT_EQ(seen, expected);
}

TEST(TabStrip, TheProgramChangesTabsAndCaptionsWithoutRaisingEvents) {
    TabStrip tabs;
    int events = 0;
    int viewNotes = 0;
    tabs.onMouseDown = [&](int) { ++events; };
    tabs.onMouseUp = [&](int) { ++events; };
    tabs.view.currentChanged = [&] { ++viewNotes; };
    tabs.setTab(7);
    // Sets the caption of the current tab, which is 7 by now.
    tabs.setCaption("旅行");
    tabs.setTabCaption(3, "P4*");
    // Index 12 is out of range and ignored, so the tab stays 7 and the view gets no second note.
    tabs.setTab(12);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(viewNotes, 1);
    EXPECT_EQ(tabs.Tab(), 7);
    EXPECT_EQ(tabs.TabCaption(7), "旅行");
    EXPECT_EQ(tabs.Caption(), "旅行");
    EXPECT_EQ(tabs.TabCaption(3), "P4*");
}

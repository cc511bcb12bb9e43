// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/grid_wheel.h"
#include "fakes/editor_harness.h"
#include "support/page_lines.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

using pinwright::testing::NumberedPoints;

// Turns the wheel one notch towards the user, as the view passes it on, and
// returns the first visible row.
int TurnTowardsUser(MainPresenter& form) {
    // One notch towards the user is -1. Going through the form's own grid lets both tests use the
    // same call whether the window is open or closed.
    form.grid.ScrollGridRows(-1);
    return form.grid.TopRow();
}

} // namespace

// Just the exact word edit keeps the wheel from scrolling: the first visible row stays 1, while an
// empty command line moves it to 2. The case edit2 also gives 2, so the word is not matched as a
// prefix.
TEST(EditorWheelTest, TheWheelScrollsUnlessStartedForEditing) {
    const struct {
        const char* commandLine;
        int topRow;
    } cases[] = {{"", 2}, {"edit", 1}, {"edit2", 2}};
    for (const auto& c : cases) {
        EditorHarness h(QString::fromLatin1(c.commandLine));
        h.writeFile("ptmp/tmp0.tmp", NumberedPoints(30));
        ASSERT_TRUE(h.form->start());
        h.form->grid.setVisibleRowCount(10);
        EXPECT_EQ(TurnTowardsUser(*h.form), c.topRow) << "command line " << c.commandLine;
    }
}

TEST(EditorWheelTest, ClosingTheWindowRemovesTheHook) {
    EditorHarness h;
    h.writeFile("ptmp/tmp0.tmp", NumberedPoints(30));
    ASSERT_TRUE(h.form->start());
    h.form->grid.setVisibleRowCount(10);
    ASSERT_EQ(TurnTowardsUser(*h.form), 2);
    h.form->close();
    // The row was already 2 before the close, so a turn that still scrolled would give another
    // number here.
    EXPECT_EQ(TurnTowardsUser(*h.form), 2);
}

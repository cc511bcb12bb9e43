// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/files/file_menu_popup.h"

#include <gtest/gtest.h>

using namespace pinwright;

TEST(FileMenuPopup, EachButtonRunsItsCommand) {
    std::vector<int> ran;
    FileMenuPopup popup({[&] { ran.push_back(0); }, [&] { ran.push_back(1); },
                         [&] { ran.push_back(2); }, [&] { ran.push_back(3); }});
    for (int index : {3, 0, 2, 1, 4, -1})
        popup.choose(index);
    EXPECT_EQ(ran, (std::vector<int>{3, 0, 2, 1}));
}

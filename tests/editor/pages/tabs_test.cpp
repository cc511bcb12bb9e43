// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Both pages are plain ASCII, whose letters, digits and commas have the same bytes in Shift_JIS,
// so they can be written and compared without encoding.
const QByteArray kPage0 = "A,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n";
const QByteArray kPage2 = "C,5.000000,6.000000,6259,2008/05/01 13:45:00,1,0\n"
                          "D,7.000000,8.000000,6259,2008/05/01 13:45:00,1,0\n";

// Page 0 has one point and page 2 has two, so the row count alone tells which page the grid shows.
class EditorTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", kPage0);
        h.writeFile("ptmp/tmp2.tmp", kPage2);
        ASSERT_TRUE(form.start());
        // Takes the place of the view that would show the tab menu. It counts the openings and,
        // when chooseInMenu is set, clicks that item at once, while the right click is still being
        // handled.
        form.tabMenu.viewPopupRequested = [this] {
            ++tabMenus;
            if (chooseInMenu)
                clickTabMenu(chooseInMenu);
        };
    }

    // A click is a press and a release, and both are needed to go through the strip's whole mouse
    // handling.
    void clickTab(int tab, int button = TabStrip::LeftButton) {
        form.tabs.pressMouse(button, tab);
        form.tabs.releaseMouse(button);
    }

    // Chooses an item without opening the menu, so the command acts on the tab that is current at
    // that moment.
    void clickTabMenu(const char* item) { form.tabMenu.item(QString::fromLatin1(item))->click(); }

    QByteArray page(int index) const {
        return h.readFile(QStringLiteral("ptmp/tmp%1.tmp").arg(index));
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
    int tabMenus = 0;
    const char* chooseInMenu = nullptr; // the item chosen when the tab menu opens
};

} // namespace

TEST_F(EditorTabsTest, ALeftClickSavesTheOldPageAndLoadsTheNewOne) {
    // The edit is only in the grid, so finding it in tmp0.tmp afterwards proves that the page was
    // saved before the new one replaced it.
    grid.setTextMatrix(1, ColName, "Changed");
    clickTab(2);
    EXPECT_EQ(page(0), "Changed,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n");
    EXPECT_EQ(form.tabs.Tab(), 2);
    // The heading and the two points of page 2.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, ColName), "D");
    EXPECT_EQ(form.tabs.ToolTipText(), "P3*");
    EXPECT_EQ(tabMenus, 0);

    clickTab(2); // the current tab again: saved and read back
    // A page without edits is written back byte for byte.
    EXPECT_EQ(page(2), kPage2);
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(EditorTabsTest, ARightClickMakesTheTabCurrentThenOpensItsMenu) {
    grid.setTextMatrix(1, ColName, "Changed");
    clickTab(2, TabStrip::RightButton);
    EXPECT_EQ(tabMenus, 1);
    EXPECT_EQ(form.tabs.Tab(), 2);
    EXPECT_EQ(grid.TextMatrix(1, ColName), "C") << "the clicked tab's page is shown";
    EXPECT_EQ(page(0), "Changed,1.000000,2.000000,6259,2008/05/01 13:45:00,3,0\n")
        << "the page left was saved first";
    // The cancel item leaves the page file as it was.
    clickTabMenu("tabMenuCancelItem");
    EXPECT_EQ(page(2), kPage2);
}

TEST_F(EditorTabsTest, TheTabMenuActsOnTheClickedTab) {
    chooseInMenu = "clearPageItem";
    // The answer 1 cancels and 0 confirms, as the two runs below show.
    h.dialogs.messageAnswers = {1};
    clickTab(2, TabStrip::RightButton);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    // Default captions count from 1 while page indexes count from 0, so page 2 is asked about as
    // P3. The star is left out of the question.
    EXPECT_EQ(h.dialogs.messages[0].text, "P3 を消去してもよろしいですか");
    EXPECT_EQ(page(2), kPage2) << "cancelled";

    // Page 0 is made current again so that the right click has to change the page before the
    // command runs. Had the command used the old tab, page 0 would be the one cleared.
    clickTab(0);
    h.dialogs.messageAnswers = {0};
    clickTab(2, TabStrip::RightButton);
    EXPECT_EQ(h.dialogs.messages.back().text, "P3 を消去してもよろしいですか");
    EXPECT_EQ(page(2), "");
    EXPECT_EQ(page(0), kPage0) << "the page that was current before is untouched";

    clickTab(0);
    chooseInMenu = "namePageItem";
    h.dialogs.inputAnswers = {QStringLiteral("旅行")};
    clickTab(5, TabStrip::RightButton);
    EXPECT_EQ(h.dialogs.inputCalls.back().prompt, "P6に名前をつける");
    EXPECT_EQ(form.tabs.TabCaption(5), "旅行");
    // Page 0 was current before the right click on tab 5 and keeps its caption.
    EXPECT_EQ(form.tabs.TabCaption(0), "P1*");
}

TEST_F(EditorTabsTest, ClearingAsksFirstAndEmptiesThePageAndItsName) {
    clickTab(3);
    // The file is written after the click on tab 3, so readPage has to load it into the grid.
    h.writeFile("ptmp/tmp3.tmp", kPage0);
    form.pages().readPage(3);
    form.tabs.setCaption("自宅周辺");
    form.pages().SaveTabCaptions();
    // Loading the captions brings the star back because page 3 has a point. The test needs it
    // there to see that the question leaves it out.
    form.pages().LoadTabCaptions();
    ASSERT_EQ(form.tabs.Caption(), "自宅周辺*");
    // The question is placed at the strip's position within the window: 1000 + 120 = 1120 from the
    // left and 2000 + 240 = 2240 from the top.
    form.window.move(1000, 2000);
    form.tabs.setPosition(120, 240);

    h.dialogs.messageAnswers = {1};
    clickTabMenu("clearPageItem");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, "自宅周辺 を消去してもよろしいですか");
    EXPECT_TRUE(h.dialogs.messages[0].withCancel);
    EXPECT_EQ(h.dialogs.messages[0].where.left, 1120);
    EXPECT_EQ(h.dialogs.messages[0].where.top, 2240);
    EXPECT_EQ(page(3), kPage0) << "cancelled: nothing changes";
    EXPECT_EQ(form.tabs.Caption(), "自宅周辺*");

    h.dialogs.messageAnswers = {0};
    clickTabMenu("clearPageItem");
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(page(3), "");
    // Clearing also takes away the given name, so the caption falls back to the default for index
    // 3, without the star since no point is left.
    EXPECT_EQ(form.tabs.Caption(), "P4");
    EXPECT_TRUE(h.readFile("tabcaption0.txt").startsWith("P1\r\nP2\r\nP3\r\nP4\r\n"));
}

TEST_F(EditorTabsTest, NamingProposesTheCaptionWithoutTheMarker) {
    form.tabs.setPosition(100, 50);
    h.dialogs.inputAnswers = {QStringLiteral("旅行")};
    clickTabMenu("namePageItem");
    ASSERT_EQ(h.dialogs.inputCalls.size(), 1u);
    EXPECT_EQ(h.dialogs.inputCalls[0].prompt, "P1に名前をつける");
    EXPECT_EQ(h.dialogs.inputCalls[0].title, "");
    // The tab shows P1*, but the star is a marker and not part of the name, so it is not offered
    // for editing.
    EXPECT_EQ(h.dialogs.inputCalls[0].proposed, "P1");
    EXPECT_EQ(h.dialogs.inputCalls[0].where.left, 300);
    EXPECT_EQ(h.dialogs.inputCalls[0].where.top, 50);
    EXPECT_EQ(form.tabs.Caption(), "旅行*");
    // The new name is stored at once, in Shift_JIS and without the star.
    EXPECT_TRUE(h.readFile("tabcaption0.txt").startsWith(EncodeShiftJis("旅行\r\nP2\r\n").bytes));

    clickTab(2);
    // The first answer holds no value, which is a cancelled box; the second is a box confirmed
    // with empty text. Both must leave the caption alone.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional(QString())}) {
        h.dialogs.inputAnswers = {answer};
        clickTabMenu("namePageItem");
        EXPECT_EQ(h.dialogs.inputCalls.back().prompt, "P3に名前をつける");
        EXPECT_EQ(form.tabs.Caption(), "P3*") << "cancelled or empty: no new name";
    }
}

TEST_F(EditorTabsTest, NumberingFromTheButtonsAndTheMenuRewritesThePage) {
    h.writeFile("ptmp/tmp0.tmp", "Tokyo,1,2,6259,d,3,0\n015 Osaka,1,2,6259,d,3,0\n"
                                 "015Kyoto,1,2,6259,d,3,0\n");
    // The file was replaced behind the grid's back, so it must be read again before the button
    // works on its rows.
    form.pages().readPage(0);
    const QByteArray numbered = "001 Tokyo,1,2,6259,d,3,0\n002 Osaka,1,2,6259,d,3,0\n"
                                "003 Kyoto,1,2,6259,d,3,0\n";
    form.addNumbersButton.click();
    EXPECT_EQ(page(0), numbered);
    form.numberingMenu.item("addNumbersItem")->click();
    // The menu item does the same as the button. The old number is dropped before the new one is
    // added, so the numbers do not pile up.
    EXPECT_EQ(page(0), numbered) << "numbering again changes nothing";

    h.writeFile("ptmp/tmp0.tmp",
                EncodeShiftJis(QStringLiteral("001 Tokyo,1,2,6259,d,3,0\n2008年,1,2,6259,d,3,0\n"
                                              "12,1,2,6259,d,3,0\n"))
                    .bytes);
    form.pages().readPage(0);
    form.removeNumbersButton.click();
    EXPECT_EQ(grid.TextMatrix(1, ColName), "Tokyo");
    // Three leading digits are taken for a number even when they belong to the name, so 2008年
    // loses its 200. The name 12 is too short for that and stays.
    EXPECT_EQ(grid.TextMatrix(2, ColName), "8年");
    EXPECT_EQ(grid.TextMatrix(3, ColName), "12");
    // Adding and then removing brings back the name that was there: 8年 becomes 002 8年 and then 8年
    // again, not the earlier 2008年.
    form.addNumbersButton.click();
    form.numberingMenu.item("removeNumbersItem")->click();
    EXPECT_EQ(grid.TextMatrix(2, ColName), "8年");
}

TEST_F(EditorTabsTest, TheThousandthRowGetsFourDigits) {
    QByteArray bytes;
    // One thousand points put the last one in row 1000, the first whose number needs four digits.
    for (int k = 1; k <= 1000; ++k)
        bytes += "Tokyo,1,2,6259,d,3,0\n";
    h.writeFile("ptmp/tmp0.tmp", bytes);
    form.pages().readPage(0);
    form.addNumbersButton.click();
    EXPECT_EQ(grid.TextMatrix(999, ColName), "999 Tokyo");
    EXPECT_EQ(grid.TextMatrix(1000, ColName), "1000 Tokyo");
    // Only three digits are dropped as the old number, so 1000 Tokyo becomes 0 Tokyo before 1000
    // is put in front. Numbering twice is therefore not repeatable from row 1000 on.
    form.addNumbersButton.click();
    EXPECT_EQ(grid.TextMatrix(1000, ColName), "1000 0 Tokyo");
    EXPECT_TRUE(page(0).endsWith("1000 0 Tokyo,1,2,6259,d,3,0\n"));
}

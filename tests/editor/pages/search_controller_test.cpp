// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Builds the bytes of a page file from names with '|' between them. The first name becomes row 1,
// and the other fields are the same in each line, so a search can only tell the points apart by
// name.
QByteArray Page(const char* names) {
    QString lines;
    for (const QString& name : QString::fromUtf8(names).split(u'|'))
        lines += name + QStringLiteral(",35.000000,139.000000,6259,2008/05/01 13:45:00,3,0\n");
    return EncodeShiftJis(lines).bytes;
}

class SearchControllerTest : public ::testing::Test {
protected:
    // The filled pages 0, 2 and 9 have gaps between them, so a search of all pages has to pass
    // over pages without a file written here and reach the last one.
    void SetUp() override {
        h.writeFile("ptmp/tmp0.tmp", Page("東京駅|ｶﾀｶﾅ食堂|Cafe ABC|大阪"));
        h.writeFile("ptmp/tmp2.tmp", Page("かたかな書店|京都|ｃａｆｅ　ｘｙｚ"));
        h.writeFile("ptmp/tmp9.tmp", Page("カタカナ|駅前１２３"));
        ASSERT_TRUE(form.start());
        form.pages().readPage(0);
    }

    // The hits as "page:row:name".
    QStringList find(const char* text, bool allPages) const {
        QStringList found;
        for (const SearchHit& hit : form.search().find(QString::fromUtf8(text), allPages))
            found << QStringLiteral("%1:%2:%3").arg(hit.page).arg(hit.row).arg(hit.name);
        return found;
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
    Grid& grid = form.grid;
};

struct SearchCase {
    const char* text;
    bool allPages;
    const char* hits; // "page:row:name" joined by '|'; empty for none
};

} // namespace

TEST_F(SearchControllerTest, NamesMatchWhateverTheirWidthKanaAndCase) {
    // The same three hits come back whether the text is in hiragana or half-width katakana, and
    // each hit carries the name as it is stored, not in the form used for comparing. Blank text
    // finds nothing rather than everything.
    const SearchCase cases[] = {
        {"カタカナ", false, "0:2:ｶﾀｶﾅ食堂"},
        {"かたかな", true, "0:2:ｶﾀｶﾅ食堂|2:1:かたかな書店|9:1:カタカナ"},
        {"ｶﾀｶﾅ", true, "0:2:ｶﾀｶﾅ食堂|2:1:かたかな書店|9:1:カタカナ"},
        {"ＣＡＦＥ", true, "0:3:Cafe ABC|2:3:ｃａｆｅ　ｘｙｚ"},
        {"cafe x", true, "2:3:ｃａｆｅ　ｘｙｚ"},
        {"123", true, "9:2:駅前１２３"},
        {"京", false, "0:1:東京駅"},
        {"京", true, "0:1:東京駅|2:2:京都"},
        {"名古屋", true, ""},
        {"  ", true, ""},
    };
    for (const SearchCase& c : cases) {
        // Splitting an empty string gives a list with one empty entry, not an empty list, so a
        // case without hits needs its own branch.
        const QStringList expected =
            *c.hits ? QString::fromUtf8(c.hits).split(u'|') : QStringList();
        EXPECT_EQ(find(c.text, c.allPages), expected) << c.text << " " << c.allPages;
    }
}

TEST_F(SearchControllerTest, TheCurrentPageIsSearchedAsTheGridShowsIt) {
    // Only the grid changes. The file still has 大阪 in row 4, so the second hit can come from the
    // grid alone.
    grid.setTextMatrix(4, ColName, QStringLiteral("かたかな"));
    EXPECT_EQ(find("カタカナ", false), (QStringList{"0:2:ｶﾀｶﾅ食堂", "0:4:かたかな"}));
}

TEST_F(SearchControllerTest, GoingToAHitShowsItsPageAndMakesItsRowCurrent) {
    // This edit is not saved yet; it is what the check of tmp0.tmp below looks for.
    grid.setTextMatrix(1, ColName, QStringLiteral("東京駅 改"));
    const std::vector<SearchHit> hits = form.search().find(QStringLiteral("ｶﾀｶﾅ"), true);
    ASSERT_EQ(hits.size(), 3u);
    // Hits come in page order, 0:2, 2:1 and 9:1, so hits[2] is カタカナ on page 9.
    form.search().goTo(hits[2]);
    EXPECT_EQ(form.tabs.Tab(), 9);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), ColName);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), ColName), QStringLiteral("カタカナ"));
    EXPECT_TRUE(
        DecodeShiftJis(h.readFile("ptmp/tmp0.tmp")).startsWith(QStringLiteral("東京駅 改,")))
        << "the page left was saved, as a click on a tab saves it";

    // A hit stays usable after an earlier one has changed the page: it holds its own page and row.
    form.search().goTo(hits[1]);
    EXPECT_EQ(form.tabs.Tab(), 2);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), ColName), QStringLiteral("かたかな書店"));
}

TEST_F(SearchControllerTest, AHitFarDownIsScrolledIntoView) {
    // The names P1 to P200 make each row number readable from its name, and only P150 contains the
    // text searched for.
    QByteArray many;
    for (int i = 1; i <= 200; ++i)
        many += QByteArray("P") + QByteArray::number(i) +
                ",35.000000,139.000000,6259,2008/05/01 13:45:00,3,0\n";
    h.writeFile("ptmp/tmp4.tmp", many);
    const std::vector<SearchHit> hits = form.search().find(QStringLiteral("Ｐ１５０"), true);
    ASSERT_EQ(hits.size(), 1u);
    form.search().goTo(hits[0]);
    EXPECT_EQ(form.tabs.Tab(), 4);
    EXPECT_EQ(grid.Row(), 150);
    // Making row 150 current is not enough: with 200 rows the grid must also have scrolled to it.
    EXPECT_TRUE(grid.RowIsVisible(150));
}

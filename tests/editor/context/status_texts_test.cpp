// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/status_texts.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

TEST(StatusTextsTest, AnImportTellsOnlyTheCountsThatAreNotZero) {
    const struct {
        bool replacing;
        ImportCounts counts;
        const char* text;
    } cases[] = {
        {true, {6, 0, 0, 0, false}, "「a.kml」から 6 地点を読み込みました"},
        {true,
         {6, 3, 0, 0, false},
         "「a.kml」から 6 地点を読み込みました（前の 3 地点と置き換え）"},
        {false, {6, 3, 0, 0, false}, "「a.kml」から 6 地点を追加しました"},
        {false,
         {0, 0, 2, 0, false},
         "「a.kml」から 0 地点を追加しました（ページにある 2 地点は除外）"},
        {true,
         {1, 4, 0, 5, true},
         "「a.kml」から 1 地点を読み込みました（前の 4 地点と置き換え、読み飛ばし 5 件、"
         "最後までは読めませんでした）"},
        {false,
         {1, 0, 2, 3, false},
         "「a.kml」から 1 地点を追加しました（ページにある 2 地点は除外、読み飛ばし 3 件）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PointsImportedText(FileSourceText(QStringLiteral("/home/u/a.kml")), c.replacing,
                                     c.counts)
                      .toStdString(),
                  c.text);
    }
}

TEST(StatusTextsTest, NamesFromTheUserAreShownAsTheyAre) {
    // A "%2" in a file or page name is text, never a place for a number.
    EXPECT_EQ(PointsImportedText(FileSourceText(QStringLiteral("%2 %1.txt")), false, {3, 0, 0, 0})
                  .toStdString(),
              "「%2 %1.txt」から 3 地点を追加しました");
    EXPECT_EQ(PageClearedText(QStringLiteral("%2割引"), 7).toStdString(),
              "ページ「%2割引」の 7 地点を消去しました");
    EXPECT_EQ(PointsExportedText(QStringLiteral("/tmp/%2.gpx"), 4).toStdString(),
              "/tmp/%2.gpx に 4 地点を書き出しました");
    EXPECT_EQ(
        WriteCardMadeText(QStringLiteral("/media/CARD"), QStringLiteral("%3"), 5).toStdString(),
        "/media/CARD: にページ「%3」の 5 地点を書き込みました");
    EXPECT_EQ(BackupRestoredText(QStringLiteral("%3"), QStringLiteral("2008/05/01 12:34:56"), 2)
                  .toStdString(),
              "ページ「%3」を 2008/05/01 12:34:56 のバックアップに戻しました（2 地点）");
}

TEST(StatusTextsTest, ACellEmptiedIsToldSoAndACardWithoutDriveIsNamedTheCard) {
    EXPECT_EQ(CellEditedText(QStringLiteral("名称"), QString()).toStdString(),
              "名称を空にしました");
    EXPECT_EQ(CellEditedText(QStringLiteral("名称"), QStringLiteral("東京駅")).toStdString(),
              "名称を「東京駅」にしました");
    EXPECT_EQ(WriteCardNotMadeText(QString()).toStdString(), "SDカードには書き込みませんでした");
    EXPECT_EQ(ReadCardNotMadeText(QString()).toStdString(),
              "NAVIから読出用プログラムは書き込みませんでした");
}

} // namespace
} // namespace pinwright

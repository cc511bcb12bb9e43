#include "editor/model/grid.h"
#include "editor/model/point_record.h"
#include "formats/fav_list.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace pinwright;

TEST(FavList, WritesFiveCellsAndTheDigitOneWithoutTheSymbol) {
    Grid grid(4, PointColumnCount);
    const QString tokyo[] = {QStringLiteral("東京駅"),
                             QStringLiteral("35.681236"),
                             QStringLiteral("139.767125"),
                             QStringLiteral("6259"),
                             QStringLiteral("2008/05/01 13:45:00"),
                             QStringLiteral("3")};
    for (int col = ColName; col <= ColSymbol; ++col)
        grid.setTextMatrix(1, col, tokyo[col - 1]);
    // Row 2 stays blank; row 3 holds a name with a comma, written as it is.
    grid.setTextMatrix(3, ColName, QStringLiteral("A,B"));
    grid.setTextMatrix(3, ColSymbol, QStringLiteral("5"));

    EXPECT_EQ(favListLines(grid),
              (QStringList{QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,1"),
                           QStringLiteral(",,,,,1"), QStringLiteral("A,B,,,,,1")}));
    EXPECT_TRUE(favListLines(Grid(1, PointColumnCount)).isEmpty());
}

TEST(FavList, FolderPartKeepsTheLastSeparator) {
    EXPECT_EQ(folderPartOf(QStringLiteral("/media/me/CARD/fav/FavList.txt")),
              QStringLiteral("/media/me/CARD/fav/"));
    EXPECT_EQ(folderPartOf(QStringLiteral("/FavList.txt")), QStringLiteral("/"));
    EXPECT_EQ(folderPartOf(QStringLiteral("FavList.txt")), QString());
}

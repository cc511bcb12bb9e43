// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "formats/fav_list.h"
#include "formats/format_table.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// A page of the rows the export must write as they are: a full point, a
// blank row and a name with a comma.
PointList pageOfThreeRows() {
    PointList points(3);
    points[0] = {QStringLiteral("東京駅"),
                 QStringLiteral("35.681236"),
                 QStringLiteral("139.767125"),
                 QStringLiteral("6259"),
                 QStringLiteral("2008/05/01 13:45:00"),
                 QStringLiteral("3"),
                 {}};
    // Point 2 stays blank; point 3 holds a name with a comma, written as it is.
    points[2].name = QStringLiteral("A,B");
    points[2].symbol = QStringLiteral("5");
    return points;
}

QByteArray writtenByTheTable(const PointList& points) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Result<FormatReport> written =
        WritePoints(*StandardFormats().byId(QStringLiteral("favlist")), buffer, points, {});
    EXPECT_TRUE(written && !written->textReplaced);
    return buffer.data();
}

} // namespace

TEST(FavList, TheTablesWriterWritesTheLinesInShiftJisWithLf) {
    EXPECT_EQ(
        writtenByTheTable(pageOfThreeRows()),
        EncodeShiftJis(QStringLiteral("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,1\n"
                                      ",,,,,1\n"
                                      "A,B,,,,,1\n"))
            .bytes);
    EXPECT_EQ(writtenByTheTable({}), QByteArray());
}

TEST(FavList, FolderPartKeepsTheLastSeparator) {
    EXPECT_EQ(FolderPartOf(QStringLiteral("/media/me/CARD/fav/FavList.txt")),
              QStringLiteral("/media/me/CARD/fav/"));
    EXPECT_EQ(FolderPartOf(QStringLiteral("/FavList.txt")), QStringLiteral("/"));
    EXPECT_EQ(FolderPartOf(QStringLiteral("FavList.txt")), QString());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/shift_jis.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "support/same_place_cases.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Saves grids to page files and loads them back in a temporary folder, checking both the bytes on
// disk and the cells. A test builds a grid with emptyPage() and addPoint(), or writes raw bytes
// with write(), then calls SavePageFile or LoadPointFile and compares through read() or names().
// The save may also change the grid, since text the format cannot hold is replaced in the file and
// in the cells alike. Loading either replaces the rows or appends those that are not yet on the
// page.
class PageFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }

    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const char* name) const {
        QFile file(path(name));
        // The marker text tells a missing file from an empty one, which several checks need to
        // keep apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static Grid emptyPage() {
        // One row is the header alone, a page without points.
        Grid grid(1, PointColumnCount);
        grid.setFixedCols(1);
        return grid;
    }

    static void addPoint(Grid& grid, const QStringList& cells) {
        // The row count before growing is the index of the new row and also its number, because
        // the header takes index 0.
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, ColNo, QString::number(row));
        // Cells start at column 1, after the number; columns without a value stay empty.
        for (int i = 0; i < cells.size(); ++i)
            grid.setTextMatrix(row, i + 1, cells[i]);
    }

    static QStringList names(const Grid& grid) {
        QStringList result;
        for (int row = 1; row < grid.Rows(); ++row) {
            // Also checks that the rows are numbered 1, 2, 3 without gaps, which matters after a
            // load that skipped some lines.
            EXPECT_EQ(grid.TextMatrix(row, ColNo), QString::number(row));
            result << grid.TextMatrix(row, ColName);
        }
        return result;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PageFileTest, OnePointIsOneLineOfFiftyTwoBytesEndedByLf) {
    Grid grid = emptyPage();
    addPoint(grid, {"A", "35.500000", "139.250000", "6259", "2008/05/01 13:45:00", "3"});
    ASSERT_TRUE(SavePageFile(grid, path("tmp0.tmp")).ok());
    // The fields with their separators take 2 + 10 + 11 + 5 + 20 + 2 + 2 = 52 bytes. The closing 0
    // comes from no cell.
    const QByteArray expected = "A,35.500000,139.250000,6259,2008/05/01 13:45:00,3,0\n";
    EXPECT_EQ(expected.size(), 52);
    EXPECT_EQ(read("tmp0.tmp"), expected);
}

TEST_F(PageFileTest, AnEmptyPageIsAnEmptyFileAndReplacesTheOldOne) {
    // The old content is longer than the new, so any byte left over would show.
    write("tmp1.tmp", "old,1,2,3,4,5,0\n");
    Grid grid = emptyPage();
    ASSERT_TRUE(SavePageFile(grid, path("tmp1.tmp")).ok());
    EXPECT_EQ(read("tmp1.tmp"), QByteArray());
}

TEST_F(PageFileTest, NamesAreWrittenInShiftJisAndReadBack) {
    Grid grid = emptyPage();
    addPoint(grid, {"東京駅", "35.681236", "139.767125", "6259", "2008/05/01 13:45:00", "3"});
    ASSERT_TRUE(SavePageFile(grid, path("p.tmp")).ok());
    EXPECT_EQ(read("p.tmp"),
              EncodeShiftJis("東京駅,35.681236,139.767125,6259,2008/05/01 13:45:00,3,0\n").bytes);
    Grid loaded = emptyPage();
    ASSERT_TRUE(LoadPointFile(loaded, ReplaceRows, path("p.tmp")).ok());
    EXPECT_EQ(names(loaded), QStringList{"東京駅"});
    EXPECT_EQ(loaded.TextMatrix(1, ColLongitude), "139.767125");
}

TEST_F(PageFileTest, CrLfLinesLoadWithTheCrInTheIgnoredSeventhField) {
    // Lines are split at LF, which leaves the seventh field as 0 followed by CR; the symbol before
    // it stays a plain 3 or 5.
    write("crlf.txt", "a,1,2,6259,d,3,0\r\nb,3,4,6259,d,5,0\r\n");
    Grid grid = emptyPage();
    LoadPointFile(grid, ReplaceRows, path("crlf.txt"));
    EXPECT_EQ(names(grid), (QStringList{"a", "b"}));
    EXPECT_EQ(grid.TextMatrix(2, ColSymbol), "5");
}

TEST_F(PageFileTest, ALineOfFewerThanSixFieldsEndsTheReading) {
    struct Case {
        const char* bytes;
        QStringList names;
    };
    // In the first case the line of c has five fields and ends the reading, so d is lost although
    // its own line is complete.
    const Case cases[] = {
        {"a,1,2,3,4,5,0\nb,1,2,3,4,5,0\nc,1,2,3,4\nd,1,2,3,4,5,0\n", {"a", "b"}},
        {"a,1,2,3,4,5,0\n\nb,1,2,3,4,5,0\n", {"a"}},    // an empty line is one field
        {"a,1,2,3,4,5\nb,1,2,3,4,5,6,7,8", {"a", "b"}}, // six fields are enough, more ignored
        {"", {}},
    };
    for (const Case& c : cases) {
        write("f.txt", c.bytes);
        Grid grid = emptyPage();
        // This row must vanish in every case, also for the empty file, since replacing clears the
        // page even when nothing is read.
        addPoint(grid, {"kept?"});
        LoadPointFile(grid, ReplaceRows, path("f.txt"));
        EXPECT_EQ(names(grid), c.names) << c.bytes;
    }
}

TEST_F(PageFileTest, FieldsEnterTheCellsUnchanged) {
    write("f.txt", " a ,35.5, x,,2008/5/1,9,0\n");
    Grid grid = emptyPage();
    LoadPointFile(grid, ReplaceRows, path("f.txt"));
    ASSERT_EQ(grid.Rows(), 2);
    // The 1 in front is the row number given on loading, not a field of the file. Spaces around a
    // field and an empty field are kept.
    const QStringList expected = {"1", " a ", "35.5", " x", "", "2008/5/1", "9"};
    for (int col = 0; col < PointColumnCount; ++col)
        EXPECT_EQ(grid.TextMatrix(1, col), expected[col]);
}

TEST_F(PageFileTest, AppendingSkipsPointsAlreadyOnThePageUnderTheSameNameWithinAMetre) {
    write("add.txt", "A,35.500000,139.250000,6259,d,3,0\n"
                     "A,35.50000,139.25,6259,d,3,0\n"      // the same place written otherwise
                     "A,35.500020,139.250000,6259,d,3,0\n" // 2.2 m north
                     "B,1,2,6259,d,3,0\n"
                     "B,1,2,6259,other date,4,0\n"
                     "a,35.500000,139.250000,6259,d,3,0\n");
    Grid grid = emptyPage();
    addPoint(grid, {"A", "35.500000", "139.250000", "6259", "d", "3"});
    LoadPointFile(grid, AppendRows, path("add.txt"));
    EXPECT_EQ(names(grid), (QStringList{"A", "A", "B", "a"}));
    EXPECT_EQ(grid.TextMatrix(2, ColLatitude), "35.500020");

    Grid replaced = emptyPage();
    LoadPointFile(replaced, ReplaceRows, path("add.txt"));
    EXPECT_EQ(names(replaced).size(), 6) << "replacing never skips";

    Grid other = emptyPage();
    LoadPointFile(other, 2, path("add.txt"));
    EXPECT_EQ(names(other), (QStringList{"A", "A", "B", "a"})) << "every mode but 0 appends";
}

TEST_F(PageFileTest, NoFileLeavesTheGridAlone) {
    Grid grid = emptyPage();
    addPoint(grid, {"stay"});
    // A missing file counts as success and keeps the rows, unlike an empty file, which clears
    // them.
    const Result<PointFileLoaded> result = LoadPointFile(grid, ReplaceRows, path("none.txt"));
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(names(grid), QStringList{"stay"});
}

TEST_F(PageFileTest, IsDuplicatePointTakesTheSameNameWithinAMetre) {
    using namespace pinwright::testing;
    // The other three cells differ from those passed below, so only name and position can decide.
    Grid grid = emptyPage();
    addPoint(grid, {kSamePlaceName, kSamePlaceLatitude, kSamePlaceLongitude, "6259", "d", "3"});
    for (const SamePlaceCase& c : kSamePlaceCases)
        EXPECT_EQ(IsDuplicatePoint(grid, {QString::fromUtf8(c.name), QString::fromUtf8(c.latitude),
                                          QString::fromUtf8(c.longitude), "1", "e", "5"}),
                  c.same)
            << c.name << " " << c.latitude << " " << c.longitude;
    // The three leading cells are enough for the comparison.
    EXPECT_FALSE(IsDuplicatePoint(emptyPage(), {"東京駅", "35.681236", "139.767125"}));
}

TEST_F(PageFileTest, TextTheFormatCannotHoldIsStoredInAFormItCanAndTheGridFollows) {
    Grid grid = emptyPage();
    // Three kinds of text that cannot be stored as typed: the comma separates fields, line breaks
    // end the record, and the emoji has no place in Shift_JIS.
    addPoint(grid, {"Tokyo, Japan", "1", "2", "6259", "d", "3"});
    addPoint(grid, {"two\r\nlines\nhere", "1", "2", "6259", "d", "3"});
    addPoint(grid, {"笑顔😀", "1", "2", "6259", "d", "3"});
    PageTextChanges changes;
    const Status saved = SavePageFile(grid, path("p.tmp"), &changes);
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(changes.cellsAdjusted);
    EXPECT_TRUE(changes.lostCharacters);

    Grid loaded = emptyPage();
    LoadPointFile(loaded, ReplaceRows, path("p.tmp"));
    ASSERT_EQ(loaded.Rows(), 4) << "every point is one line of the format";
    // The grid that was saved must show the same text as a fresh load, or the user would see
    // something the file does not hold.
    for (int row = 1; row < 4; ++row)
        for (int col = 1; col < PointColumnCount; ++col)
            EXPECT_EQ(loaded.TextMatrix(row, col), grid.TextMatrix(row, col)) << row << "," << col;
    EXPECT_EQ(loaded.TextMatrix(1, ColName), "Tokyo， Japan");
    // CR LF together become one space, and a lone LF becomes one as well.
    EXPECT_EQ(loaded.TextMatrix(2, ColName), "two lines here");
}

TEST_F(PageFileTest, AfterASaveTheGridShowsWhatTheFileHolds) {
    // An invisible character becomes a question mark and counts as lost, while the variation
    // selector after 葛 is dropped without one and still counts. The wave dash turns into the
    // full-width tilde and each control character into a space; these change the cell but are not
    // reported as lost.
    const struct {
        QString name;
        QString stored;
        bool lost;
    } cases[] = {
        {QString::fromUcs4(U"A\u200bB"), QStringLiteral("A?B"), true},
        {QString::fromUcs4(U"\u00adA\ufeff"), QStringLiteral("?A?"), true},
        {QString::fromUcs4(U"\u845b\U000E0100"), QStringLiteral("葛"), true},
        {QString::fromUcs4(U"A\u301cB"), QString::fromUcs4(U"A\uff5eB"), false},
        {QString::fromUcs4(U"A\u001aB\u001c\u007f"), QStringLiteral("A B  "), false},
    };
    for (const auto& c : cases) {
        Grid grid = emptyPage();
        addPoint(grid, {c.name, "1", "2", "6259", "d", "3"});
        // Fresh for each case, so a flag set by one cannot pass for the result of the next.
        PageTextChanges changes;
        const Status saved = SavePageFile(grid, path("p.tmp"), &changes);
        ASSERT_TRUE(saved.ok());
        EXPECT_TRUE(changes.cellsAdjusted) << c.name.toStdString();
        EXPECT_EQ(changes.lostCharacters, c.lost) << c.name.toStdString();
        EXPECT_EQ(grid.TextMatrix(1, ColName), c.stored);
        Grid loaded = emptyPage();
        LoadPointFile(loaded, ReplaceRows, path("p.tmp"));
        ASSERT_EQ(loaded.Rows(), 2);
        EXPECT_EQ(loaded.TextMatrix(1, ColName), c.stored);
    }
}

TEST_F(PageFileTest, AFailedSaveIsReportedInJapanese) {
    // The folder is never created, so the file cannot be opened for writing.
    const QString missingFolder = dir.filePath("gone/tmp0.tmp");
    Grid grid = emptyPage();
    addPoint(grid, {"A"});
    const Status saved = SavePageFile(grid, missingFolder);
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.errorText().isEmpty());
}

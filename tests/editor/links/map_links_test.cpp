// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_format.h"
#include "coords/datum.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>
#include <optional>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// The grid texts of a pair given on the Tokyo datum, brought to WGS 84.
std::pair<QString, QString> fromTokyo(double lat, double lon) {
    // Overwrites lat and lon, which are this function's own copies. Six decimals match the way the
    // grid writes its coordinates, so results can be compared as text.
    TransformDatum(lat, lon, "JP", "MtoB");
    return {FormatFixed(lat, 6), FormatFixed(lon, 6)};
}

class EditorMapLinksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.start()); }

    // Takes the same path as a user, by filling the paste box and pressing the button, so parsing,
    // the new row, the status line and saving are all exercised.
    void paste(const QString& text) {
        form.pasteBox.userEdited(text);
        form.addPointButton.click();
    }

    EditorHarness h;
    MainPresenter& form = *h.form;
};

struct PasteCase {
    const char* text;
    // Empty when the text must add no row; otherwise the exact cell texts, trailing zeros
    // included.
    std::optional<std::pair<QString, QString>> expected; // latitude and longitude cells
};

TEST_F(EditorMapLinksTest, PastedTextsAddTheirPointOrNothing) {
    const std::pair<QString, QString> station{"35.681236", "139.767085"};
    const std::pair<QString, QString> marked{"35.681222", "139.767111"};
    const PasteCase cases[] = {
        {"35.681236,139.767125", std::pair<QString, QString>{"35.681236", "139.767125"}},
        {"35.681236,139.767125 mapion", std::pair<QString, QString>{"35.681236", "139.767125"}},
        {"mapfan 35.681236,139.767125", fromTokyo(35.681236, 139.767085)},
        {"mapfan 35.681236,139.767125 mapion", fromTokyo(35.681236, 139.767125)},
        {"lat=128452450&lon=503161650", station},
        {"35°40'52.4\"N 139°46'1.6\"E", marked},
        {"mapfan 35%C2%B040'52.4%22N 139%C2%B046'1.6%22E", marked},
        {"35°40’52.4\"N 139°46’1.6\"E", marked},
        {"http://example.jp/map?MAP=E139.46.1.6N35.40.52.4",
         std::pair<QString, QString>{"35.681222", "139.767071"}},
        {"3.5,139.767125", std::pair<QString, QString>{"3.500000", "139.767125"}},
        {"26.0", std::nullopt},
        {"48.0,150.0", std::pair<QString, QString>{"48.000000", "150.000000"}},
        {"35.1,36.2,139.5", std::pair<QString, QString>{"36.200000", "139.499960"}},
        {"1,2,3,4,5,6,7,8,9,35.5,139.5", std::nullopt},
        {"\"x\" 35°40'52.4N 139°46'1.6E", marked},
        {"35°4x'52.4\"N 139°46'1.6\"E", std::nullopt},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.text);
        form.grid.setRows(1);
        paste(QString::fromUtf8(c.text));
        EXPECT_EQ(form.pasteBox.Text(), QString::fromUtf8(c.text))
            << "the paste box keeps its text";
        if (!c.expected) {
            EXPECT_EQ(form.grid.Rows(), 1);
            continue;
        }
        ASSERT_EQ(form.grid.Rows(), 2);
        EXPECT_EQ(form.grid.TextMatrix(1, ColLatitude), c.expected->first);
        EXPECT_EQ(form.grid.TextMatrix(1, ColLongitude), c.expected->second);
    }
}

TEST_F(EditorMapLinksTest, TheStatusLineSaysWhatWasAddedOrWhyNothingWas) {
    const struct {
        const char* text;
        int rowsAdded;
        const char* said; // a part of the status line
    } cases[] = {
        // Two pairs far apart: neither is taken, both are listed.
        {"35.681236,139.767125 34.702485,135.495951", 0, "複数の地点 (2 地点)"},
        // A point the device cannot show is taken, with the warning.
        {"-33.856784, 151.215297", 1, "日本の範囲"},
        // A short link is not followed.
        {"https://maps.app.goo.gl/abcDEF123", 0, "短縮URL"},
        // Several lines: how many points came in and how many lines held none.
        {"35.681236,139.767125\nここには地点がない\n34.702485,135.495951", 2,
         "2 地点を追加しました (地点のない行: 1 行)"},
    };
    for (const auto& c : cases) {
        // The grid is not cleared between these cases, so each one is measured by the rows it adds
        // and not by the total.
        const int before = form.grid.Rows();
        paste(QString::fromUtf8(c.text));
        EXPECT_EQ(form.grid.Rows() - before, c.rowsAdded) << c.text;
        // Looks for a part of the text only, because the status line may say more around it.
        EXPECT_TRUE(form.StatusText.Caption().contains(QString::fromUtf8(c.said)))
            << c.text << " -> " << form.StatusText.Caption().toStdString();
    }
}

TEST_F(EditorMapLinksTest, SeveralLinesAddOnePointForEachLineThatHoldsOne) {
    paste("35.681236,139.767125 mapion\r\n"
          "\n"
          "ここには地点がない\n"
          "lat=128452450&lon=503161650\n"
          "34.702485,135.495951 mapion\n");
    const Grid& grid = form.grid;
    // Five lines hold three points: the empty line and the one without coordinates add nothing.
    // The header makes it four rows.
    ASSERT_EQ(grid.Rows(), 4);
    const QStringList expected[] = {{"001", "35.681236", "139.767125"},
                                    {"002", "35.681236", "139.767085"},
                                    {"003", "34.702485", "135.495951"}};
    // Names count the points added and not the lines pasted, so the point from the fourth line is
    // 002. The expected texts start at index 0, the point rows at 1.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.TextMatrix(row, ColName), expected[row - 1][0]);
        EXPECT_EQ(grid.TextMatrix(row, ColLatitude), expected[row - 1][1]);
        EXPECT_EQ(grid.TextMatrix(row, ColLongitude), expected[row - 1][2]);
    }
    // Checked before the undo, which takes the rows away again.
    EXPECT_EQ(h.readFile("ptmp/tmp0.tmp").count('\n'), 3);
    form.editMenu.item("undoItem")->click();
    EXPECT_EQ(grid.Rows(), 1) << "the lines were added as one step";
}

TEST_F(EditorMapLinksTest, NoPointIsMadeOfTheLatitudeOfOneLineAndTheLongitudeOfAnother) {
    for (const char* text : {"35.681236\n139.767125", "北緯35度40分52.4秒\n東経139度46分1.6秒",
                             "35.681236,\n139.767125 mapion"}) {
        SCOPED_TRACE(text);
        paste(QString::fromUtf8(text));
        // None of the texts may add a row, so the header stays alone through the whole loop
        // without a reset.
        EXPECT_EQ(form.grid.Rows(), 1);
    }
    // One line, with its line break or without, as ever.
    paste("35.681236,139.767125 mapion\n");
    // The loop added nothing, so the second row can only come from the line just pasted.
    ASSERT_EQ(form.grid.Rows(), 2);
    EXPECT_EQ(form.grid.TextMatrix(1, ColLongitude), "139.767125");
}

// A pair with words beside it is added as written, named by the words, as
// the command line reads the same text.
TEST_F(EditorMapLinksTest, APairWithWordsBesideItIsAddedUnderThoseWords) {
    const struct {
        const char* text;
        const char* lat;
        const char* lon;
        const char* name;
        bool asWritten; // else the classic reading, which finds the same place
    } cases[] = {
        {"N 34° 41.245', E 135° 31.572' 大阪城", "34.687417", "135.526200", "大阪城", true},
        {"大阪城 N 34° 41.245', E 135° 31.572'", "34.687417", "135.526200", "大阪城", true},
        {"N 34° 41.245', E 135° 31.572' osaka", "34.687417", "135.526200", "osaka", true},
        {"34°41.245'N 135°31.572'E 大阪城", "34.687417", "135.526200", "大阪城", true},
        // The classic reading with its longitude correction of -0.00004.
        {"大阪城 34.687417, 135.5262", "34.687417", "135.526160", "大阪城", false},
        {"N 34.687417, E 135.5262 大阪城", "34.687417", "135.526160", "大阪城", false},
        {"N 34° 41' 14.7\", E 135° 31' 34.3\" 大阪城", "34.687417", "135.526194", "大阪城", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        form.grid.setRows(1);
        paste(QString::fromUtf8(c.text));
        ASSERT_EQ(form.grid.Rows(), 2);
        EXPECT_EQ(form.grid.TextMatrix(1, ColLatitude), c.lat);
        EXPECT_EQ(form.grid.TextMatrix(1, ColLongitude), c.lon);
        EXPECT_EQ(form.grid.TextMatrix(1, ColName), QString::fromUtf8(c.name));
        if (c.asWritten) {
            EXPECT_EQ(form.StatusText.Caption(),
                      QStringLiteral("緯度経度の文字列から %1, %2 を「%3」として追加しました")
                          .arg(c.lat, c.lon, QString::fromUtf8(c.name)));
        }
    }
    // Several pairs beside words still add nothing.
    form.grid.setRows(1);
    paste(QStringLiteral("大阪城 34.687417,135.5262 東京駅 35.681236,139.767125"));
    EXPECT_EQ(form.grid.Rows(), 1);
    EXPECT_TRUE(form.StatusText.Caption().contains(QStringLiteral("複数の地点")))
        << form.StatusText.Caption().toStdString();
}

TEST_F(EditorMapLinksTest, TheNewRowIsNumberedNamedDatedAndSaved) {
    // Symbol and tab are set before the first paste because new rows take the default symbol and
    // go to the page in view.
    form.defaultSymbol = "5";
    form.tabs.setTab(2);
    // Four earlier points make the next one the fifth, which shows the number being padded to 005.
    for (int i = 0; i < 4; ++i)
        paste("35.5,139.5");
    paste("35.681236,139.767125");

    ASSERT_EQ(form.grid.Rows(), 6);
    QStringList row;
    for (int col = 0; col < PointColumnCount; ++col)
        row << form.grid.TextMatrix(5, col);
    // The date is compared as fixed text, so the harness has to keep its clock at that time.
    EXPECT_EQ(row, (QStringList{"5", "005", "35.681236", "139.767125", "6259",
                                "2008/05/01 12:34:56", "5"}));
    // Tab 2 is stored in tmp2.tmp. The file line leaves out the row number of column 0 and ends
    // with a further field, 0, that has no grid column.
    EXPECT_TRUE(h.readFile("ptmp/tmp2.tmp")
                    .endsWith("005,35.681236,139.767125,6259,2008/05/01 12:34:56,5,0\n"));
}

TEST_F(EditorMapLinksTest, TextWithoutAPointChangesNothing) {
    paste("26.0");
    EXPECT_EQ(form.grid.Rows(), 1);
    EXPECT_FALSE(h.exists("ptmp/tmp0.tmp")) << "the page is not saved";
    // Message boxes and messages with a position are recorded in separate lists, so both are
    // checked.
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_TRUE(h.dialogs.messageBoxes.isEmpty());
}

TEST_F(EditorMapLinksTest, ThePageScrollsOnceItHoldsMoreThanTenPoints) {
    for (int i = 0; i < 10; ++i)
        paste("35.5,139.5");
    // Ten points fill rows 1 to 10 and still fit, so the first one stays at the top.
    EXPECT_EQ(form.grid.TopRow(), 1);
    paste("35.5,139.5");
    EXPECT_EQ(form.grid.Rows(), 12);
    // The eleventh point moves the view down by one row, so rows 2 to 11 are shown and the new one
    // is visible.
    EXPECT_EQ(form.grid.TopRow(), 2);
    EXPECT_EQ(form.grid.TextMatrix(11, ColName), "011");
}

TEST_F(EditorMapLinksTest, TheGooDomainComesFromTheMapLinkSettings) {
    EXPECT_TRUE(h.readFile("maplinks.ini").contains("GooMapDomain=map.goo.ne.jp\r\n"))
        << "created at start-up";
    paste("http://map.goo.ne.jp/?lat=35.681236&lon=139.767125");
    // An address on the configured domain is read on the Tokyo datum with the longitude shifted by
    // 0.000040, hence 139.767085 in the expected value.
    EXPECT_EQ(form.grid.TextMatrix(1, ColLatitude), fromTokyo(35.681236, 139.767085).first);

    // The settings must be in place before the new form starts, since that is when they are read.
    h.writeFile("maplinks.ini", "GooMapDomain=chizu.example\r\n");
    h.makeForm();
    MainPresenter& again = *h.form;
    ASSERT_TRUE(again.start());
    again.pasteBox.userEdited("http://chizu.example/?lat=35.681236&lon=139.767125");
    again.addPointButton.click();
    // Takes the last row and not row 1, as the new form may open with the point the first form
    // saved to the page.
    EXPECT_EQ(again.grid.TextMatrix(again.grid.Rows() - 1, ColLongitude),
              fromTokyo(35.681236, 139.767085).second);
}

// --- Mapcode list -----------------------------------------------------------

Result<HttpReply> page(const QByteArray& body) {
    // The reply converts implicitly to a successful Result; failed look-ups are built with
    // Result's failure function instead.
    return HttpReply{200, body};
}

// The mapcode is the value of the input named "find"; the text around it must not end up in the
// result.
const QByteArray kFieldPage = "<html><head><title>mobile</title></head><body><form>..........."
                              "<input name=\"find\" value=\"49 425 346*24\"></form></body></html>";

// Adds two point rows to the started form, one with a name and coordinates and one blank, so that
// a run makes two look-ups unless a test changes the rows.
class EditorMapcodeTest : public EditorMapLinksTest {
protected:
    void SetUp() override {
        // The base class starts the form; the grid is filled after that so that starting cannot
        // replace the rows.
        EditorMapLinksTest::SetUp();
        Grid& grid = form.grid;
        grid.setRows(3);
        grid.setTextMatrix(1, ColName, "東京タワー");
        grid.setTextMatrix(1, ColLatitude, "35.658581");
        grid.setTextMatrix(1, ColLongitude, "139.745433");
        // Row 2 is a blank point row.
    }
};

TEST_F(EditorMapcodeTest, LooksUpEveryPointWritesTheListAndOpensIt) {
    // Replies are used in the order of the requests: row 1 finds its code, row 2 fails. One
    // failure must not stop the list from being finished.
    h.http.responses = {page(kFieldPage), Result<HttpReply>::failure("timed out")};
    std::vector<bool> buttonEnabled;
    // Samples the button during the run, because by the time click() returns it is enabled again.
    h.progress.onProgress = [&](int) { buttonEnabled.push_back(form.mapcodeButton.Enabled()); };
    const QString status = form.driveLabel.Caption();

    form.mapcodeButton.click();

    // The first message asks for consent before anything is sent, the second reports the result.
    // The size is asserted first because both are then read by index.
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_EQ(h.dialogs.messages[0].text,
              "www.mapion.co.jp に地点データを送信しますがよろしいですか");
    EXPECT_TRUE(h.dialogs.messages[0].withCancel);
    EXPECT_EQ(h.dialogs.messages[0].where.left, form.window.Left() + 8300) << "at the button";
    EXPECT_EQ(h.dialogs.messages[0].where.top, form.window.Top() + 3060);
    const QString service = "http://www.mapion.co.jp/f/mmail/send_mobile/SendMobile_map.html";
    // The longitude comes first in the query. The blank row is looked up as well, with both
    // coordinates sent as zero.
    EXPECT_EQ(h.http.requested, (QStringList{service + "?lon=139.745433&lat=35.658581",
                                             service + "?lon=0.000000&lat=0.000000"}));
    EXPECT_EQ(h.progress.stepCounts, std::vector<int>{2});
    EXPECT_EQ(h.progress.stepTexts(),
              (QStringList{"マップコードを問い合わせています (1/2)",
                           "マップコードを問い合わせています (2/2)", "終わりました"}));
    // Three samples match the three progress texts: one for each look-up and one for the end.
    EXPECT_EQ(buttonEnabled, (std::vector<bool>{false, false, false}))
        << "disabled while the look-ups run";
    EXPECT_EQ(h.progress.closes, 1);
    EXPECT_EQ(form.driveLabel.Caption(), status) << "driveLabel keeps the SD card drive";
    EXPECT_TRUE(form.mapcodeButton.Enabled());
    EXPECT_EQ(h.dialogs.messages[1].text,
              "マップコードが 1 地点で見つかり、1 地点で見つかりませんでした。\r\n" +
                  QDir::toNativeSeparators(h.path("mapcode.txt")) + " に書き出しました。");
    EXPECT_FALSE(h.dialogs.messages[1].withCancel);
    EXPECT_EQ(form.StatusText.Caption(),
              "マップコードが 1 地点で見つかり、1 地点で見つかりませんでした。");

    const QByteArray list = h.readFile("mapcode.txt");
    // Compared as raw bytes, since the list is not written in UTF-8 like the strings of this test.
    EXPECT_TRUE(list.startsWith("\x93\x8c\x8b\x9e\x83\x5e\x83\x8f\x81\x5b\r\n\t")) << "Shift-JIS";
    EXPECT_TRUE(list.contains("\t49 425 346*24\r\n"));
    // A failed look-up leaves ERR in the place of the code, and the entry goes on with its
    // remaining lines.
    EXPECT_TRUE(list.contains("\tERR\r\n\t10"));
    // The literal is split after each \x8b because a hex escape takes in every hex digit that
    // follows, so the 0 of the minutes would become part of the escape.
    EXPECT_TRUE(list.endsWith("\t0.000000 0.000000\r\n\t\x82\x55\x90\x69\x95\x5c\x8e\xa6\t"
                              "0\x81\x8b"
                              "0'0.0\"   0\x81\x8b"
                              "0'0.0\"\r\n"));
    EXPECT_EQ(h.shell.opened, QStringList{h.path("mapcode.txt")});
}

TEST_F(EditorMapcodeTest, CancelSendsAndWritesNothing) {
    // Old contents are put there so that a list emptied or rewritten before the answer would be
    // noticed.
    h.writeFile("mapcode.txt", "old\r\n");
    // Queues the answer that declines the question; without it the run goes ahead, as in the test
    // above.
    h.dialogs.messageAnswers = {1};

    form.mapcodeButton.click();

    EXPECT_TRUE(h.http.requested.isEmpty());
    EXPECT_EQ(h.readFile("mapcode.txt"), "old\r\n");
    EXPECT_TRUE(h.shell.opened.isEmpty());
    EXPECT_TRUE(form.mapcodeButton.Enabled());
}

TEST_F(EditorMapcodeTest, AnEmptyPageGivesAnEmptyListWithoutRequests) {
    // Only the header is left, so there is no point to look up, yet the list is still written and
    // opened.
    form.grid.setRows(1);
    form.mapcodeButton.click();
    EXPECT_TRUE(h.http.requested.isEmpty());
    EXPECT_EQ(h.readFile("mapcode.txt"), QByteArray());
    EXPECT_EQ(h.shell.opened.size(), 1);
}

TEST_F(EditorMapcodeTest, AListThatCannotBeWrittenIsReportedAndTheButtonComesBack) {
    // Opening a folder for writing fails, which gives a write error without depending on file
    // permissions.
    QDir(h.folder()).mkdir("mapcode.txt"); // a folder in the file's place

    form.mapcodeButton.click();

    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_TRUE(h.dialogs.messages[1].text.contains("mapcode.txt"));
    EXPECT_FALSE(h.dialogs.messages[1].withCancel);
    // The list file therefore has to be opened before the first request goes out; reversing that
    // order would send the points for nothing.
    EXPECT_TRUE(h.http.requested.isEmpty()) << "nothing is sent for a list that cannot be written";
    EXPECT_TRUE(h.shell.opened.isEmpty());
    EXPECT_TRUE(form.mapcodeButton.Enabled());
}

TEST_F(EditorMapcodeTest, TheServiceHostComesFromTheMapLinkSettings) {
    // The value carries a port as well and replaces the host part of the address as a whole; path
    // and query stay the same.
    h.writeFile("maplinks.ini", "MapcodeHost=127.0.0.1:8080\r\n");
    h.makeForm();
    MainPresenter& again = *h.form;
    ASSERT_TRUE(again.start());
    QString code;
    h.http.responses = {page(kFieldPage)};
    // Called directly, with no question or progress. It takes the latitude first, although the
    // query puts the longitude first, and returns the code through its last argument.
    again.mapLinks().FetchMapcode(35.5, 139.25, code);
    EXPECT_EQ(code, "49 425 346*24");
    EXPECT_EQ(h.http.requested,
              QStringList{"http://127.0.0.1:8080/f/mmail/send_mobile/SendMobile_map.html"
                          "?lon=139.250000&lat=35.500000"});
}

} // namespace

// --- Today's map addresses --------------------------------------------------

TEST_F(EditorMapLinksTest, ATodaysAddressAddsThePlacePinAsItIs) {
    // The address holds two positions: the map centre after @, with longitude 139.7645445, and the
    // place after !3d and !4d, with 139.7671248. The second is wanted, and it rounds to 139.767125
    // with no shift.
    paste("https://www.google.com/maps/place/%E6%9D%B1%E4%BA%AC%E9%A7%85/"
          "@35.6812362,139.7645445,17z/data=!3m1!4b1!4m6!3m5!8m2!3d35.6812362!4d139.7671248");
    ASSERT_EQ(form.grid.Rows(), 2);
    EXPECT_EQ(form.grid.TextMatrix(1, ColLatitude), "35.681236");
    EXPECT_EQ(form.grid.TextMatrix(1, ColLongitude), "139.767125");

    paste("北緯35度40分52.4秒 東経139度46分1.6秒");
    ASSERT_EQ(form.grid.Rows(), 3);
    // 139 + 46/60 + 1.6/3600 = 139.767111, so degrees written in Japanese are taken as WGS 84 and
    // unshifted too.
    EXPECT_EQ(form.grid.TextMatrix(2, ColLongitude), "139.767111");
    EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(EditorMapLinksTest, AShortLinkAddsNothingAndSaysToOpenItFirst) {
    paste("https://maps.app.goo.gl/Ab3dEf9hJk");
    EXPECT_EQ(form.grid.Rows(), 1);
    // Asserted before the message is read by index; the grid alone would not show whether the user
    // was told why nothing came in.
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.dialogs.messages[0].text.contains("ブラウザ"));
    EXPECT_FALSE(h.dialogs.messages[0].withCancel);
}

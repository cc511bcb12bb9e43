// SPDX-License-Identifier: GPL-3.0-or-later
// The mapcode list as a run that the user follows and can stop: the
// progress dialog, "中止", the question after failures in a row, the window
// closing, and the notice at the end. The HTTP client and the dialogs are
// the scripted fakes; tests/editor/qt holds the runs against a local server.

#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "fakes/editor_harness.h"

#include <gtest/gtest.h>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Runs the mapcode button of the main presenter against scripted HTTP replies, progress dialog and
// message answers, then reads back mapcode.txt, the messages and the requests. A run test fills
// the grid through points(), queues one reply per point, arranges the interruption and clicks the
// button. The checks follow straight after the click, so they rely on the whole run taking place
// inside that call. The replies are used in the order of the rows, which is why their position in
// the queue decides which point succeeds or fails.
Result<HttpReply> found(const char* code) {
    return HttpReply{200, QByteArray(80, ' ') + "<input name=\"find\" value=\"" + QByteArray(code) +
                              "\">"};
}
// Fails without any HTTP reply, so no status or page exists to look at; the run lists such a point
// as ERR.
Result<HttpReply> failure() {
    return Result<HttpReply>::failure(QStringLiteral("timed out"));
}

class EditorMapcodeRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form.start()); }

    // Points P1 … Pn on the page.
    void points(int count) {
        // Row 0 is the header, so five points need six rows.
        form.grid.setRows(count + 1);
        for (int row = 1; row <= count; ++row) {
            form.grid.setTextMatrix(row, ColName, QStringLiteral("P%1").arg(row));
            form.grid.setTextMatrix(row, ColLatitude, QStringLiteral("35.5"));
            form.grid.setTextMatrix(row, ColLongitude, QStringLiteral("139.5"));
        }
    }
    // The list as (name, code) pairs.
    QStringList list() const {
        // The split at CRLF leaves an empty string after the last line break.
        const QStringList lines =
            DecodeShiftJis(h.readFile("mapcode.txt")).split(QStringLiteral("\r\n"));
        QStringList entries;
        // An entry takes four lines: the name comes first and the code stands on the second line
        // after its second tab. Eight lines split into nine strings, and i + 1 < 9 stops the loop
        // before the empty ninth.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 4)
            entries << lines[i] + u'=' + lines[i + 1].section(u'\t', 2);
        return entries;
    }
    // The notice is the last message of a run, so a test that expects one reads it after the
    // click; with no message at all the text is empty.
    QString notice() const {
        return h.dialogs.messages.empty() ? QString() : h.dialogs.messages.back().text;
    }
    QString listPath() const { return QDir::toNativeSeparators(h.path("mapcode.txt")); }

    EditorHarness h;
    // Bound once, when the fixture is built, so h has to be declared before it. A test that calls
    // makeForm() goes through h.form from then on.
    MainPresenter& form = *h.form;
};

TEST_F(EditorMapcodeRunTest, TheQuestionNamesTheHostThatWillBeAsked) {
    // SetUp has already started a form without this file, so a second one is made to take up the
    // host.
    h.writeFile("maplinks.ini", "MapcodeHost=mapcode.example.jp:8080\r\n");
    h.makeForm();
    ASSERT_TRUE(h.form->start());
    // Answer 1 declines and 0 goes on. A question without a scripted answer counts as going on,
    // which the runs below rely on.
    h.dialogs.messageAnswers = {1};
    h.form->mapcodeButton.click();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text,
              "mapcode.example.jp:8080 に地点データを送信しますがよろしいですか");
    EXPECT_FALSE(h.dialogs.messages[0].text.contains(QStringLiteral("マピオン")));
    EXPECT_TRUE(h.progress.stepCounts.empty()) << "declined: no run";
}

TEST_F(EditorMapcodeRunTest, StopPressedKeepsWhatWasFoundAndSaysWhatWasLeft) {
    points(5);
    h.http.responses = {found("1 2*3"), failure(), found("4 5*6"), found("7 8*9"), found("0")};
    h.progress.cancelAtDone = 2; // "中止" while the third point is asked

    form.mapcodeButton.click();

    EXPECT_EQ(h.http.requested.size(), 2) << "nothing asked after the stop";
    EXPECT_EQ(list(), (QStringList{"P1=1 2*3", "P2=ERR"}));
    // Of five points two were asked: one found, one failed, and 5 - 2 = 3 left.
    EXPECT_EQ(notice(), "マップコードが 1 地点で見つかり、1 地点で見つかりませんでした。\r\n"
                        "中止したため、残りの 3 地点は問い合わせていません。\r\n" +
                            listPath() + " に書き出しました。");
    EXPECT_EQ(h.progress.stepTexts().last(), "中止しました");
    EXPECT_EQ(h.progress.closes, 1);
    EXPECT_TRUE(form.mapcodeButton.Enabled());
    // A stopped run still opens the list it has written.
    EXPECT_EQ(h.shell.opened, QStringList{h.path("mapcode.txt")});
}

TEST_F(EditorMapcodeRunTest, ThreeFailuresInARowAskWhetherToGoOn) {
    struct Case {
        const char* name;
        std::deque<int> answers; // the send question, then each failure question
        QStringList expectedList;
        int found;
        int failed;
    };
    const QStringList allSix{"P1=1", "P2=ERR", "P3=ERR", "P4=ERR", "P5=ERR", "P6=2"};
    const Case cases[] = {
        {"stop", {0, 1}, {"P1=1", "P2=ERR", "P3=ERR", "P4=ERR"}, 1, 3},
        {"go on", {0, 0}, allSix, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one harness, so the messages and requests of the first must not be
        // counted in the second.
        h.dialogs.messages.clear();
        h.http.requested.clear();
        points(6);
        // P2 to P5 fail. The third failure in a row is P4, where the question comes: stopping
        // there gives 1 found and 3 failed, with P5 and P6 missing from the list. Going on asks
        // both, and the fourth failure at P5 brings no second question, which makes 2 found and 4
        // failed.
        h.http.responses = {found("1"), failure(), failure(), failure(), failure(), found("2")};
        h.dialogs.messageAnswers = c.answers;

        form.mapcodeButton.click();

        EXPECT_EQ(list(), c.expectedList);
        int questions = 0;
        for (const auto& message : h.dialogs.messages)
            if (message.text.startsWith(
                    QStringLiteral("マップコードの問い合わせが3回続けて失敗"))) {
                ++questions;
                EXPECT_TRUE(message.withCancel);
            }
        EXPECT_EQ(questions, 1);
        EXPECT_TRUE(notice().startsWith(
            QStringLiteral("マップコードが %1 地点で見つかり、%2 地点で見つかりませんでした。")
                .arg(c.found)
                .arg(c.failed)))
            << notice().toStdString();
    }
}

TEST_F(EditorMapcodeRunTest, AFailureAtTheEndOrBetweenSuccessesAsksNothing) {
    points(6);
    // The success at P3 breaks the first pair of failures. The last three do make a row of three,
    // but the third is the final point, so there is nothing left to ask about.
    h.http.responses = {failure(), failure(), found("1"), failure(), failure(), failure()};
    form.mapcodeButton.click();
    EXPECT_EQ(h.dialogs.messages.size(), 2u) << "the send question and the final notice only";
    EXPECT_EQ(list().size(), 6);
}

TEST_F(EditorMapcodeRunTest, ClosingTheWindowStopsTheRunAndKeepsTheListQuietly) {
    points(4);
    h.http.responses = {found("1 2*3"), found("4 5*6"), found("7"), found("8")};
    // Closes the form from inside the run, after two points are done and before the third request
    // goes out.
    h.progress.onProgress = [&](int done) {
        if (done == 2)
            form.close(); // the close box while the third point is asked
    };

    form.mapcodeButton.click();

    EXPECT_EQ(h.http.requested.size(), 2);
    EXPECT_EQ(list(), (QStringList{"P1=1 2*3", "P2=4 5*6"}));
    EXPECT_EQ(h.dialogs.messages.size(), 1u) << "no notice for a closed window";
    EXPECT_TRUE(h.shell.opened.isEmpty());
    EXPECT_EQ(h.progress.closes, 1);
}

TEST_F(EditorMapcodeRunTest, EndingTheProgramStopsTheRunToo) {
    points(3);
    h.http.responses = {found("1"), found("2"), found("3")};
    // One point is done when the exit item is clicked, so only P1 reaches the list.
    h.progress.onProgress = [&](int done) {
        if (done == 1)
            form.exitItem.click();
    };
    form.mapcodeButton.click();
    EXPECT_EQ(list(), QStringList{"P1=1"});
    EXPECT_TRUE(form.ended());
}

} // namespace

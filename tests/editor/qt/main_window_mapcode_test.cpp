// SPDX-License-Identifier: GPL-3.0-or-later
// The mapcode list in the running window against a server on 127.0.0.1 that
// answers slowly, fails or never answers: the window keeps serving its
// events, "中止" and the close box stop the run at once, and the list holds
// what was found.

#include "base/shift_jis.h"
#include "editor/model/point_record.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_app.h"
#include "editor/qt/qt_progress_dialog.h"
#include "fakes/editor_harness.h"
#include "maplinks/local_http_server.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

using namespace pinwright;
using namespace std::chrono_literals;
using pinwright::testing::EditorHarness;
using pinwright::testing::LocalHttpServer;
using pinwright::testing::LocalReply;

namespace {

LocalReply codePage(const char* code, std::chrono::milliseconds delay = 0ms) {
    return {QByteArray(80, ' ') + "<input name=\"find\" value=\"" + code + "\">", 200, delay};
}
LocalReply silence() {
    return {{}, 200, 120s}; // far longer than any test runs
}

// One reply per request, in order; the last one repeats.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<LocalReply> replies)
        : replies_(std::move(replies)), server_([this](const QByteArray&) {
              const std::size_t at = std::min<std::size_t>(asked_++, replies_.size() - 1);
              return replies_[at];
          }) {}
    int asked() const { return asked_; }
    QByteArray hostAndPort() const { return server_.hostAndPort(); }

private:
    std::vector<LocalReply> replies_;
    std::atomic<int> asked_{0};
    LocalHttpServer server_;
};

class MainWindowMapcodeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }

    // The window over the real progress dialog and HTTP client, asking `server`.
    void start(const ScriptedServer& server, int pointCount) {
        h.writeFile("maplinks.ini",
                    "MapcodeHost=" + server.hostAndPort() +
                        "\r\nConnectTimeoutSeconds=5\r\nTotalTimeoutSeconds=60\r\n");
        h.form.reset();
        h.form = std::make_unique<MainPresenter>(
            EditorPorts{h.dialogs, h.shell, h.clock, h.drives, nullptr, &h.clipboard, &progress},
            h.folder(), QString());
        window = std::make_unique<MainWindow>(*h.form);
        progress.setParentWindow(window.get());
        ASSERT_TRUE(h.form->start());
        window->show();
        Grid& grid = h.form->grid;
        grid.setRows(pointCount + 1);
        for (int row = 1; row <= pointCount; ++row) {
            grid.setTextMatrix(row, ColName, QStringLiteral("P%1").arg(row));
            grid.setTextMatrix(row, ColLatitude, QStringLiteral("35.5"));
            grid.setTextMatrix(row, ColLongitude, QStringLiteral("139.5"));
        }
    }

    // Presses "マップコード出力" while a timer ticks every 10 ms and runs
    // `tick` at each tick; returns how long the run took.
    std::chrono::milliseconds run(const std::function<void()>& tick = {}) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (tick)
                tick();
        });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        window->findChild<QPushButton*>(QStringLiteral("mapcodeButton"))->click();
        return std::chrono::milliseconds(clock.elapsed());
    }

    QProgressDialog* progressDialog() const {
        return window->findChild<QProgressDialog*>(QStringLiteral("MapcodeProgress"));
    }
    void pressStop() {
        QProgressDialog* dialog = progressDialog();
        ASSERT_NE(dialog, nullptr);
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("中止"))
                return button->click();
        FAIL() << "no 中止 button";
    }

    QStringList list() const {
        const QStringList lines =
            DecodeShiftJis(h.readFile("mapcode.txt")).split(QStringLiteral("\r\n"));
        QStringList entries;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 4)
            entries << lines[i] + u'=' + lines[i + 1].section(u'\t', 2);
        return entries;
    }

    EditorHarness h;
    QtProgressDialog progress;
    std::unique_ptr<MainWindow> window;
    int ticks = 0;
};

TEST_F(MainWindowMapcodeTest, SlowAnswersLeaveTheWindowRunningAndShowKOfN) {
    ScriptedServer server({codePage("1 1*1", 250ms), codePage("2 2*2", 250ms)});
    start(server, 2);
    QStringList seen;
    bool buttonWaited = true;
    const auto took = run([&] {
        if (QProgressDialog* dialog = progressDialog(); dialog && dialog->isVisible()) {
            const QString shown =
                dialog->labelText() + u' ' + dialog->findChild<QProgressBar*>()->text();
            if (seen.isEmpty() || seen.last() != shown)
                seen << shown;
        }
        buttonWaited = buttonWaited && !h.form->mapcodeButton.Enabled();
    });

    EXPECT_GE(took, 500ms);
    EXPECT_GE(ticks, 10) << "the window's timer fired all along the run";
    EXPECT_TRUE(buttonWaited);
    EXPECT_EQ(seen, (QStringList{"マップコードを問い合わせています (1/2) 0/2",
                                 "マップコードを問い合わせています (2/2) 1/2"}));
    EXPECT_EQ(progressDialog(), nullptr) << "closed at the end";
    EXPECT_EQ(list(), (QStringList{"P1=1 1*1", "P2=2 2*2"}));
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_TRUE(h.dialogs.messages[1].text.startsWith(
        QStringLiteral("マップコードが 2 地点で見つかり、0 地点で見つかりませんでした。")));
    EXPECT_TRUE(h.form->mapcodeButton.Enabled());
}

TEST_F(MainWindowMapcodeTest, StopAbortsTheRequestThatGetsNoAnswer) {
    ScriptedServer server({codePage("1 1*1"), silence()});
    start(server, 3);
    QElapsedTimer sinceAsked;
    const auto took = run([&] {
        if (server.asked() == 2 && !sinceAsked.isValid())
            sinceAsked.start();
        if (sinceAsked.isValid() && sinceAsked.elapsed() > 300 && progressDialog() &&
            !progressDialog()->wasCanceled())
            pressStop();
    });

    EXPECT_LT(took, 10s) << "not the 60 s time-out";
    EXPECT_EQ(server.asked(), 2);
    EXPECT_EQ(list(), QStringList{"P1=1 1*1"});
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_TRUE(h.dialogs.messages[1].text.contains(
        QStringLiteral("中止したため、残りの 2 地点は問い合わせていません。")));
}

TEST_F(MainWindowMapcodeTest, ThreeFailuresInARowStopWhenTheUserSaysSo) {
    ScriptedServer server({codePage("1 1*1"), LocalReply{"server error", 500}});
    start(server, 6);
    h.dialogs.messageAnswers = {0, 1}; // send; then stop after the failures
    run();

    EXPECT_EQ(server.asked(), 4);
    EXPECT_EQ(list(), (QStringList{"P1=1 1*1", "P2=ERR", "P3=ERR", "P4=ERR"}));
    ASSERT_EQ(h.dialogs.messages.size(), 3u);
    EXPECT_TRUE(h.dialogs.messages[1].withCancel);
    EXPECT_TRUE(h.dialogs.messages[2].text.startsWith(
        QStringLiteral("マップコードが 1 地点で見つかり、3 地点で見つかりませんでした。")));
}

TEST_F(MainWindowMapcodeTest, ClosingTheWindowAbortsTheRunAndKeepsWhatWasFound) {
    ScriptedServer server({codePage("1 1*1"), silence()});
    start(server, 3);
    QElapsedTimer sinceAsked;
    const auto took = run([&] {
        if (server.asked() == 2 && !sinceAsked.isValid())
            sinceAsked.start();
        if (sinceAsked.isValid() && sinceAsked.elapsed() > 300 && window->isVisible())
            window->close();
    });

    EXPECT_LT(took, 10s);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(h.form->ended());
    EXPECT_EQ(list(), QStringList{"P1=1 1*1"});
    EXPECT_EQ(h.dialogs.messages.size(), 1u) << "only the question before sending";
    EXPECT_TRUE(h.shell.opened.isEmpty());
}

} // namespace

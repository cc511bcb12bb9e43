// A look-up that another thread cancels ends soon, whatever the server does.

#include "base/shift_jis.h"
#include "maplinks/curl_http_client.h"
#include "maplinks/local_http_server.h"
#include "maplinks/mapcode_list.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace pinwright {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::LocalReply;

// Sets `flag` after `delay` on a thread of its own.
class LateCancel {
public:
    // The thread starts at once and keeps a reference to `flag`, so the flag must outlive this
    // object; `delay` is copied.
    LateCancel(std::atomic<bool>& flag, std::chrono::milliseconds delay)
        : thread_([&flag, delay] {
              std::this_thread::sleep_for(delay);
              flag = true;
          }) {}
    // Blocks until the flag has been set, even when the request ended earlier. A std::thread
    // destroyed while still joinable would terminate the process.
    ~LateCancel() { thread_.join(); }
    LateCancel(const LateCancel&) = delete;
    LateCancel& operator=(const LateCancel&) = delete;

private:
    std::thread thread_;
};

TEST(CurlCancel, ARequestWithoutAnAnswerEndsSoonAfterTheFlagIsSet) {
    // The answer is held back for 60 s, far past the 5 s bound checked below, so waiting for the
    // body cannot pass the test.
    LocalHttpServer server([](const QByteArray&) { return LocalReply{"late", 200, 60s}; });
    CurlHttpClient http(HttpTimeouts{5s, 60s});
    std::atomic<bool> cancel{false};
    const auto start = std::chrono::steady_clock::now();
    // The lambda gives `late` its own scope: its thread is joined before the clock is read, so
    // `took` covers both the request and the join.
    const Result<HttpReply> response = [&] {
        LateCancel late(cancel, 300ms);
        return http.getCancellable("http://" + server.hostAndPort() + "/x", cancel);
    }();
    const auto took = std::chrono::steady_clock::now() - start;
    // A failure carries no reply, so no part of the late body either.
    EXPECT_FALSE(response.ok());
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 5s) << "aborted, not timed out";
}

TEST(CurlCancel, AnUnsetFlagChangesNothingAndTheClientGoesOn) {
    LocalHttpServer server([](const QByteArray& target) {
        return target.endsWith("/slow") ? LocalReply{"slow", 200, 60s} : LocalReply{"fine"};
    });
    CurlHttpClient http(HttpTimeouts{5s, 60s});
    std::atomic<bool> cancel{false};
    const QString base = "http://" + server.hostAndPort();
    const Result<HttpReply> response = http.getCancellable(base + "/a", cancel);
    ASSERT_TRUE(response.ok());
    EXPECT_EQ(response->body, "fine");
    {
        // The block joins the cancelling thread before `cancel` is cleared below. Otherwise a late
        // write could set the flag again and abort the next request.
        LateCancel late(cancel, 200ms);
        EXPECT_FALSE(http.getCancellable(base + "/slow", cancel).ok());
    }
    // The same client, after an aborted request, with and without a flag.
    cancel = false;
    // The server handles one connection at a time and leaves the held "/slow" reply early only
    // when it sees the client gone, so a quick answer here also needs the aborted connection to be
    // closed.
    const Result<HttpReply> again = http.getCancellable(base + "/b", cancel);
    ASSERT_TRUE(again.ok()) << again.errorText().toStdString();
    EXPECT_EQ(again->body, "fine");
    const Result<HttpReply> plain = http.get(base + "/c");
    ASSERT_TRUE(plain.ok()) << plain.errorText().toStdString();
    EXPECT_EQ(plain->body, "fine");
}

// Three points but only two codes: A has one, B has nullopt and is written as ERR, and C, which
// has no entry at all, must not reach the file.
TEST(MapcodeEntries, TheListHoldsTheLookedUpPointsOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mapcode.txt"));
    const std::vector<MapcodeListPoint> points{
        {QStringLiteral("A"), 35.5, 139.5},
        {QStringLiteral("B"), 35.6, 139.6},
        {QStringLiteral("C"), 35.7, 139.7},
    };
    const Status result =
        WriteMapcodeEntries(path, points, {QStringLiteral("1 2*3"), std::nullopt});
    ASSERT_TRUE(result.ok()) << result.errorText().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QByteArray expected;
    for (const QString& line : MapcodeEntryLines(points[0], QStringLiteral("1 2*3")) +
                                   MapcodeEntryLines(points[1], QStringLiteral("ERR")))
        expected += EncodeShiftJis(line).bytes + "\r\n";
    EXPECT_EQ(bytes, expected);
    // C's name would stand on a line of its own after the previous entry's line end.
    EXPECT_FALSE(bytes.contains("\nC\r\n"));
}

} // namespace
} // namespace pinwright

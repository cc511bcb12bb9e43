// SPDX-License-Identifier: GPL-3.0-or-later
// A look-up that another thread cancels ends soon, whatever the server does.

#include "base/shift_jis.h"
#include "maplinks/local_http_server.h"
#include "maplinks/mapcode_list.h"
#include "maplinks/qt_http_client.h"
#include "support/core_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace pinwright {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::LocalReply;

// Qt event loops need a QCoreApplication, so one is ensured once, before the first test of the
// suite.
class QtHttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::EnsureCoreApplication(); }
};

// Sets `flag` after `delay` on a thread of its own.
class LateCancel {
public:
    // The flag is held by reference and must outlive this object; the delay is copied into the
    // thread. The thread starts at once, so the delay counts from construction and not from the
    // start of the request.
    LateCancel(std::atomic<bool>& flag, std::chrono::milliseconds delay)
        : thread_([&flag, delay] {
              std::this_thread::sleep_for(delay);
              flag = true;
          }) {}
    // Waits until the flag has been set, so nothing writes to it after this object is gone. It may
    // block for the rest of the delay. Destroying a std::thread that is still joinable would end
    // the whole program.
    ~LateCancel() { thread_.join(); }
    // One object owns the thread and joins it once; deleting the copies also keeps implicit moves
    // from being generated.
    LateCancel(const LateCancel&) = delete;
    LateCancel& operator=(const LateCancel&) = delete;

private:
    std::thread thread_;
};

TEST_F(QtHttpClientTest, ARequestWithoutAnAnswerEndsSoonAfterTheFlagIsSet) {
    // A LocalReply here is a body, a status and a delay. With 60 s on both the server and the
    // client side, only the flag can end the request early.
    LocalHttpServer server([](const QByteArray&) { return LocalReply{"late", 200, 60s}; });
    QtHttpClient http(HttpTimeouts{5s, 60s});
    // Atomic because the LateCancel thread writes it while this thread's request is reading it.
    std::atomic<bool> cancel{false};
    // The steady clock is not moved by changes to the system time, so the measured span is
    // reliable.
    const auto start = std::chrono::steady_clock::now();
    // The lambda limits the life of late: the result is built first, then the thread is joined,
    // and only then is the time taken.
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

TEST_F(QtHttpClientTest, AnUnsetFlagChangesNothingAndTheClientGoesOn) {
    LocalHttpServer server([](const QByteArray& target) {
        return target.endsWith("/slow") ? LocalReply{"slow", 200, 60s} : LocalReply{"fine"};
    });
    QtHttpClient http(HttpTimeouts{5s, 60s});
    std::atomic<bool> cancel{false};
    const QString base = "http://" + server.hostAndPort();
    const Result<HttpReply> response = http.getCancellable(base + "/a", cancel);
    ASSERT_TRUE(response.ok());
    EXPECT_EQ(response->body, "fine");
    {
        // The block joins the thread before the flag is cleared below. If late lived on, its store
        // could come after the reset and abort the next request.
        LateCancel late(cancel, 200ms);
        EXPECT_FALSE(http.getCancellable(base + "/slow", cancel).ok());
    }
    // The same client, after an aborted request, with and without a flag.
    cancel = false;
    // Passes the same flag object again, now false; left at true it would cancel this request too.
    const Result<HttpReply> again = http.getCancellable(base + "/b", cancel);
    ASSERT_TRUE(again.ok()) << again.errorText().toStdString();
    EXPECT_EQ(again->body, "fine");
    const Result<HttpReply> plain = http.get(base + "/c");
    ASSERT_TRUE(plain.ok()) << plain.errorText().toStdString();
    EXPECT_EQ(plain->body, "fine");
}

// Any status is an answer with its body; the connection stays open for the
// next request.
TEST_F(QtHttpClientTest, AnyStatusIsAnAnswerAndTheConnectionIsKept) {
    LocalHttpServer server([](const QByteArray& target) {
        // Echoing the target in the body shows that each reply belongs to its own request, which
        // matters when several share one connection.
        return LocalReply{"body of " + target, target.endsWith("/missing") ? 404 : 200};
    });
    QtHttpClient http(HttpTimeouts{5s, 10s});
    const QString base = "http://" + server.hostAndPort();
    struct Case {
        const char* path;
        int status;
    };
    // The 404 stands between two successes, so the third request shows that an error status leaves
    // the connection usable.
    for (const Case& c : {Case{"/a", 200}, Case{"/missing", 404}, Case{"/b", 200}}) {
        const Result<HttpReply> reply = http.get(base + c.path);
        ASSERT_TRUE(reply.ok()) << reply.errorText().toStdString();
        EXPECT_EQ(reply->status, c.status) << c.path;
        EXPECT_EQ(reply->body, QByteArray("body of ") + c.path);
    }
    EXPECT_EQ(server.connections(), 1);
}

// Failures carry the reason; the client answers the next request as before.
TEST_F(QtHttpClientTest, FailuresAreReportedWithTheirReason) {
    // The target selects the failure: a reply later than the time limit, a dropped connection, a
    // body one byte over the limit, or an ordinary answer for the request that follows.
    LocalHttpServer server([](const QByteArray& target) {
        if (target.endsWith("/slow"))
            return LocalReply{"slow", 200, 60s};
        if (target.endsWith("/drop"))
            return LocalReply{{}, 200, {}, true};
        if (target.endsWith("/huge"))
            return LocalReply{QByteArray(QtHttpClient::kMaxBodyBytes + 1, 'x')};
        return LocalReply{"fine"};
    });
    // The 700 ms appear literally in the expected message of the slow case, so the two must be
    // changed together.
    QtHttpClient http(HttpTimeouts{2s, 700ms});
    const QString base = "http://" + server.hostAndPort();
    struct Case {
        QString url;
        const char16_t* reason;
    };
    // The ftp address names the running server on purpose: if the client did try it, the server
    // could record a target /x, which the check after the loop does not accept.
    for (const Case& c : {
             Case{base + "/slow", u"700 ミリ秒以内に応答が終わりませんでした"},
             Case{base + "/drop", u"HTTP 通信に失敗しました"},
             Case{base + "/huge", u"バイトを超えました"},
             Case{"file:///etc/passwd", u"http か https のアドレスではありません"},
             Case{"ftp://" + server.hostAndPort() + "/x",
                  u"http か https のアドレスではありません"},
         }) {
        const auto start = std::chrono::steady_clock::now();
        const Result<HttpReply> reply = http.get(c.url);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_FALSE(reply.ok()) << c.url.toStdString();
        // The common opening is checked for every failure and the specific reason after it. For
        // the dropped connection both are the same text.
        EXPECT_TRUE(reply.errorText().startsWith(u"HTTP 通信に失敗しました"))
            << reply.errorText().toStdString();
        EXPECT_TRUE(reply.errorText().contains(QString::fromUtf16(c.reason)))
            << reply.errorText().toStdString();
        EXPECT_LT(took, 5s) << c.url.toStdString();
        // Runs after each failure with the same client, so a state left behind by one kind of
        // failure shows up next to its cause.
        const Result<HttpReply> after = http.get(base + "/after");
        ASSERT_TRUE(after.ok()) << after.errorText().toStdString();
        EXPECT_EQ(after->body, "fine");
    }
    // Neither of the other schemes reached the server.
    for (const QByteArray& target : server.targets())
        EXPECT_TRUE(target == "/slow" || target == "/drop" || target == "/huge" ||
                    target == "/after")
            << target.toStdString();
}

TEST(MapcodeEntries, TheListHoldsTheLookedUpPointsOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mapcode.txt"));
    const std::vector<MapcodeListPoint> points{
        {QStringLiteral("A"), 35.5, 139.5},
        {QStringLiteral("B"), 35.6, 139.6},
        {QStringLiteral("C"), 35.7, 139.7},
    };
    // Three points but only two results: the first has a code, the second was looked up without
    // success and is written as ERR, and the third has no result and must not appear.
    const Status result =
        WriteMapcodeEntries(path, points, {QStringLiteral("1 2*3"), std::nullopt});
    ASSERT_TRUE(result.ok()) << result.errorText().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the CR LF pairs arrive as they were written.
    const QByteArray bytes = file.readAll();
    QByteArray expected;
    // The expected bytes come from MapcodeEntryLines itself, so this pins the order, the Shift_JIS
    // encoding and the line ends, not the layout of an entry.
    for (const QString& line : MapcodeEntryLines(points[0], QStringLiteral("1 2*3")) +
                                   MapcodeEntryLines(points[1], QStringLiteral("ERR")))
        expected += EncodeShiftJis(line).bytes + "\r\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(bytes.contains("\nC\r\n"));
}

} // namespace
} // namespace pinwright

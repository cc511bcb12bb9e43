// SPDX-License-Identifier: GPL-3.0-or-later
// The running editor's local socket: what a later start sends arrives whole,
// once a start, and nobody listening is a failed send.

#include "base/editor_lock.h"
#include "editor/qt/local_socket_channel.h"
#include "editor/qt/qt_app.h"
#include "support/gui_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace pinwright;

namespace {

class LocalSocketChannelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pinwright::testing::EnsureQApplication(); }
    QTemporaryDir folder;
    QString name = EditorServerName(folder.path());
};

TEST_F(LocalSocketChannelTest, EachSentMessageArrivesWholeAndInOrder) {
    LocalSocketChannel editor;
    std::vector<QByteArray> received;
    ASSERT_TRUE(editor.listen(name, [&received](const QByteArray& m) { received.push_back(m); }));

    // A long command line takes several writes; the message is still one.
    const QByteArray longer = QByteArray(200000, 'x');
    for (const QByteArray& message : {QByteArray("first"), longer}) {
        LocalSocketChannel later;
        EXPECT_TRUE(later.send(name, message));
    }
    ASSERT_TRUE(pinwright::testing::RunEventsUntil([&received] { return received.size() >= 2; }));
    EXPECT_EQ(received[0], "first");
    EXPECT_EQ(received[1], longer);
}

TEST_F(LocalSocketChannelTest, NobodyListeningIsAFailedSend) {
    LocalSocketChannel later;
    EXPECT_FALSE(later.send(name, "geo:35,139"));
}

TEST_F(LocalSocketChannelTest, AnEndedEditorsSocketDoesNotKeepTheNextFromListening) {
    // A crashed editor leaves its socket file behind (here: where Qt puts it).
    QFile left(QDir(QDir::tempPath()).filePath(name));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    std::vector<QByteArray> received;
    LocalSocketChannel next;
    ASSERT_TRUE(next.listen(name, [&received](const QByteArray& m) { received.push_back(m); }));
    LocalSocketChannel later;
    EXPECT_TRUE(later.send(name, "again"));
    ASSERT_TRUE(pinwright::testing::RunEventsUntil([&received] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<QByteArray>{"again"});
}

} // namespace

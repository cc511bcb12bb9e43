// SPDX-License-Identifier: GPL-3.0-or-later
// One editor a program folder: the first start holds the folder, a later
// start hands its command line over and ends, a crashed editor's lock is
// taken over.

#include "base/editor_lock.h"
#include "editor/model/point_record.h"
#include "editor/window/single_editor.h"
#include "fakes/editor_harness.h"
#include "support/stale_lock.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace pinwright;
using pinwright::testing::EditorHarness;

namespace {

// Listeners by name, as the system keeps local sockets: what one channel
// sends, another's listener gets at once.
struct ChannelBus {
    // One listener for each name; the name is the one thing that two channels on a bus have to
    // agree on.
    std::map<QString, std::function<void(const QByteArray&)>> listeners;
};

// Sending calls the other side's listener directly. When send returns, the message has been dealt
// with, so the tests need no second process, event loop or waiting.
class BusChannel : public EditorChannel {
public:
    explicit BusChannel(ChannelBus& bus) : bus_(bus) {}
    bool listen(const QString& name,
                const std::function<void(const QByteArray&)>& received) override {
        // Listening again under a name replaces the listener before it, which lets a later editor
        // on the same folder take the name over.
        bus_.listeners[name] = received;
        return true;
    }
    bool send(const QString& name, const QByteArray& message) override {
        // Counted before the lookup, so that attempts without a listener count as well; two tests
        // rely on this number.
        ++sendAttempts;
        const auto listener = bus_.listeners.find(name);
        // Nobody listens under the name. The sender learns of it from the result, and may try
        // again.
        if (listener == bus_.listeners.end())
            return false;
        listener->second(message);
        return true;
    }
    int sendAttempts = 0;

private:
    // The bus is not owned and has to outlive its channels, so the tests declare it first.
    ChannelBus& bus_;
};

// The two lists differ in name and position, so the grid and the saved page tell which file a row
// came from.
const QByteArray kFirstList = "A,35.500000,139.250000,6259,2008/05/01 00:00:00,3,0\r\n";
const QByteArray kSecondList = "B,36.500000,140.250000,6259,2008/05/01 00:00:00,1,0\r\n";

TEST(SingleEditor, TwoStartsOnOneFolderEndInOneEditorWithBothImports) {
    EditorHarness h;
    MainPresenter& form = *h.form;
    ASSERT_TRUE(form.start());
    h.writeFile("first.txt", kFirstList);
    QTemporaryDir elsewhere; // the later start's working folder
    QFile second(QDir(elsewhere.path()).filePath("second.txt"));
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write(kSecondList);
    second.close();
    h.dialogs.choiceAnswers = {0, 1}; // "新規読込" for the first, "追加読込" for the second

    ChannelBus bus;
    BusChannel firstChannel(bus);
    SingleEditor first(h.folder(), firstChannel);
    const QStringList firstArguments{h.path("first.txt")};
    // Claiming the folder comes before anything else is done with the command line, since only the
    // start that gets First opens it in its own window.
    ASSERT_EQ(first.claim(firstArguments, h.folder()), EditorStart::First);
    // From now on a command line handed over runs through the same call as the first editor's own,
    // on the line below.
    first.setReceiver(
        [&form](const QStringList& arguments) { form.deviceFiles().OpenCommandLine(arguments); });
    form.deviceFiles().OpenCommandLine(firstArguments);

    BusChannel laterChannel(bus);
    SingleEditor later(h.folder(), laterChannel);
    // The file name is relative and the file exists just in elsewhere, so the import can work only
    // if the name is resolved against the later start's folder before it is sent.
    EXPECT_EQ(later.claim({"second.txt", "geo:35.1,139.1"}, elsewhere.path()),
              EditorStart::HandedOver);

    // The header, A from the first file, the geo: point and B from the second.
    ASSERT_EQ(form.grid.Rows(), 4);
    EXPECT_EQ(form.grid.TextMatrix(1, ColName), "A");
    // As at a start with that command line: the address is added at once,
    // the file after its question.
    EXPECT_EQ(form.grid.TextMatrix(2, ColLatitude), "35.100000");
    EXPECT_EQ(form.grid.TextMatrix(3, ColName), "B");
    // The page on disk holds both points too, so the second import was added to the first and did
    // not overwrite it.
    const QByteArray saved = h.readFile("ptmp/tmp0.tmp");
    EXPECT_TRUE(saved.contains("A,35.500000") && saved.contains("B,36.500000")) << saved.data();
}

TEST(SingleEditor, CommandLinesBeforeTheWindowIsUpWaitInTheirOrder) {
    QTemporaryDir folder;
    ChannelBus bus;
    BusChannel firstChannel(bus), laterChannel(bus);
    SingleEditor first(folder.path(), firstChannel);
    ASSERT_EQ(first.claim({}, folder.path()), EditorStart::First);
    SingleEditor later(folder.path(), laterChannel);
    // The first editor has no receiver yet. The hand-over still succeeds, because the message is
    // accepted and kept until there is one.
    ASSERT_EQ(later.claim({"geo:35,139"}, folder.path()), EditorStart::HandedOver);
    ASSERT_EQ(later.claim({"/a/b.gpx"}, folder.path()), EditorStart::HandedOver);
    // The bus has just the first editor's listener, since a start that handed over does not
    // listen. The text is no valid message and must not turn up among the command lines below.
    bus.listeners.begin()->second("not a command line");

    std::vector<QStringList> received;
    // Setting the receiver delivers the waiting command lines within the call, oldest first, so
    // they can be checked at once.
    first.setReceiver([&received](const QStringList& arguments) { received.push_back(arguments); });
    EXPECT_EQ(received, (std::vector<QStringList>{{"geo:35,139"}, {"/a/b.gpx"}}));
}

TEST(SingleEditor, TheLockOfACrashedEditorIsTakenOver) {
    QTemporaryDir folder;
    // Leaves a lock file whose holder is gone, as after a crash.
    ASSERT_TRUE(pinwright::testing::LeaveStaleLock(EditorLockPath(folder.path())));
    ChannelBus bus;
    BusChannel channel(bus);
    SingleEditor editor(folder.path(), channel);
    EXPECT_EQ(editor.claim({}, folder.path()), EditorStart::First);
    // Nothing was sent: the lock was recognised as stale without first trying to reach its holder.
    EXPECT_EQ(channel.sendAttempts, 0);
    // The new holder also listens under the folder's name, so that later starts can reach it.
    EXPECT_EQ(bus.listeners.count(EditorServerName(folder.path())), 1u);
    EXPECT_TRUE(EditorHoldsFolder(folder.path())) << "the taken-over lock is held again";
}

TEST(SingleEditor, AnEditorThatDoesNotAnswerIsTriedAndReported) {
    QTemporaryDir folder;
    QLockFile hanging(EditorLockPath(folder.path()));
    ASSERT_TRUE(hanging.tryLock(0)); // holds the folder but never listens
    ChannelBus bus;
    BusChannel channel(bus);
    SingleEditor later(folder.path(), channel);
    // The last argument is the number of attempts. The lock is held and nobody listens, so 3 gives
    // three sends and then Unreachable, and the folder is not taken over.
    EXPECT_EQ(later.claim({"geo:35,139"}, folder.path(), 3), EditorStart::Unreachable);
    EXPECT_EQ(channel.sendAttempts, 3);
    EXPECT_TRUE(
        EditorNotAnsweringText(folder.path()).contains(QDir::toNativeSeparators(folder.path())));
}

TEST(SingleEditor, TheFolderIsFreeAgainWhenTheEditorEnds) {
    QTemporaryDir folder;
    ChannelBus bus;
    BusChannel channel(bus);
    {
        // The block ends the life of the editor, and its destructor gives the lock back. The claim
        // after it gets First without waiting.
        SingleEditor editor(folder.path(), channel);
        ASSERT_EQ(editor.claim({}, folder.path()), EditorStart::First);
        EXPECT_TRUE(EditorHoldsFolder(folder.path()));
    }
    EXPECT_FALSE(EditorHoldsFolder(folder.path()));
    SingleEditor next(folder.path(), channel);
    EXPECT_EQ(next.claim({}, folder.path()), EditorStart::First);
}

// Relative file names are joined to the folder and tidied, so sub/../points.gpx becomes
// /home/me/points.gpx. Absolute paths, geo: and file: addresses and the word edit pass unchanged;
// prefixing any of these with a folder would change its meaning.
TEST(HandOverMessage, FilesAreMadeAbsoluteAgainstTheStartsFolder) {
    struct Case {
        QString argument;
        QString handed;
    };
    const Case cases[] = {
        {"list.txt", "/home/me/list.txt"},
        {"sub/../points.gpx", "/home/me/points.gpx"},
        {"/tmp/fav.poi", "/tmp/fav.poi"},
        {"geo:35.681236,139.767125;u=10", "geo:35.681236,139.767125;u=10"},
        {"file:///tmp/a%20b.kml", "file:///tmp/a%20b.kml"},
        {"edit", "edit"},
        {QStringLiteral("東京.txt"), QStringLiteral("/home/me/東京.txt")},
    };
    for (const Case& c : cases) {
        // Writes and reads in one go, so the non-ASCII name and the address with its semicolon are
        // also shown to survive the message format.
        const std::optional<QStringList> read =
            ReadHandOverMessage(HandOverMessage({c.argument}, "/home/me"));
        ASSERT_TRUE(read.has_value()) << c.argument.toStdString();
        EXPECT_EQ(*read, QStringList{c.handed}) << c.argument.toStdString();
    }
}

TEST(HandOverMessage, OtherMessagesAreNotCommandLines) {
    // Besides text that is not JSON, these are a list without its object, a value that is not a
    // list, a list with a number in it, and an object with another key. They give nullopt as a
    // whole, with no partial list.
    for (const char* message : {"", "not json", "[\"a\"]", "{\"pinwright-arguments\":\"a\"}",
                                "{\"pinwright-arguments\":[1]}", "{\"other\":[\"a\"]}"})
        EXPECT_FALSE(ReadHandOverMessage(message).has_value()) << message;
    // A start without arguments is a valid message with an empty list, which differs from nullopt.
    EXPECT_EQ(ReadHandOverMessage(HandOverMessage({}, "/")), QStringList{});
}

} // namespace

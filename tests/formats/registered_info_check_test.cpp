// SPDX-License-Identifier: GPL-3.0-or-later
// The card's RegisteredInfo.bin checked before it is read: whole records and
// the end marker, else refused as an incomplete copy.
#include "formats/registered_info.h"
#include "formats/registered_info_check.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// Encodes to 1076 bytes: a two-byte marker, two 536-byte records and a two-byte end marker. The
// cut positions in the tests below count from this layout.
QByteArray twoRecords() {
    RegisteredRecord first;
    first.name = QStringLiteral("東京駅");
    first.latitude = 35.678;
    first.longitude = 139.770;
    RegisteredRecord second;
    second.name = QStringLiteral("富士山");
    second.symbol = 3;
    return EncodeRegisteredInfo({first, second});
}

} // namespace

// A whole file has 4 + 536 × n bytes, so 4, 540 and 1076 pass while a single byte either way
// fails. Size 0 is refused too, since even a list without records carries both markers.
TEST(RegisteredInfoCheck, WholeRecordsAreFourBytesAndMultiplesOfTheRecord) {
    const struct {
        qint64 size;
        bool whole;
    } cases[] = {
        {0, false},   {2, false},  {3, false},   {4, true},    {5, false},
        {539, false}, {540, true}, {541, false}, {1076, true}, {1075, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasWholeRegisteredRecords(c.size), c.whole) << c.size;
}

TEST(RegisteredInfoCheck, ACardFileCutShortOrWithoutItsEndMarkerIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray whole = twoRecords();
    // The cuts below are offsets into this image, so a change of the record size must stop the
    // test here instead of moving them to other places.
    ASSERT_EQ(whole.size(), 4 + 2 * kRegisteredInfoRecordSize);
    QByteArray endMarkerLost = whole;
    // Zeroing the marker in place keeps the length at 1076, which the size rule accepts. Only a
    // look at the last two bytes can refuse this case.
    endMarkerLost[endMarkerLost.size() - 2] = '\0';
    endMarkerLost[endMarkerLost.size() - 1] = '\0';
    const struct {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"two whole records", whole, true},
        {"no record", EncodeRegisteredInfo({}), true},
        {"empty", QByteArray(), false},
        {"first byte only", whole.left(1), false},
        {"cut in the first record", whole.left(2 + 268), false},
        {"cut after the first record", whole.left(2 + kRegisteredInfoRecordSize), false},
        {"last byte missing", whole.chopped(1), false},
        {"end marker zeros", endMarkerLost, false},
        {"one byte too many", whole + '\0', false},
    };
    for (const auto& c : cases) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("R_ResisteredInfo.bin"));
        QFile file(path);
        // Each case reuses the same path, and truncating keeps the tail of a longer earlier case
        // out of a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes QFile's buffer, so the check sees the full content when it opens the
        // path itself.
        file.close();
        const Status checked = CheckCardRegisteredInfo(path);
        EXPECT_EQ(checked.ok(), c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_TRUE(checked.errorText().contains(QDir::toNativeSeparators(path))) << c.what;
            EXPECT_TRUE(checked.errorText().contains(QStringLiteral("不完全"))) << c.what;
            EXPECT_TRUE(checked.errorText().contains(QStringLiteral("もう一度"))) << c.what;
        }
    }
}

// A file that can't be read gets its own message, not the one about an incomplete copy, so the
// user can tell the two apart.
TEST(RegisteredInfoCheck, AMissingCardFileCannotBeRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("missing.bin"));
    const Status checked = CheckCardRegisteredInfo(path);
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.errorText(),
              QStringLiteral("%1 を読み込めませんでした。").arg(QDir::toNativeSeparators(path)));
}

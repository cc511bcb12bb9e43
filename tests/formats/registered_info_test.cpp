// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace pinwright;

namespace {

// A failed open is reported but doesn't stop the test; the caller then gets no bytes.
QByteArray readFixture(const char* name) {
    QFile file(QStringLiteral(PINWRIGHT_TEST_DATA_DIR "/formats/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Feeds the bytes through the reader that takes a QIODevice and collects the records it hands out
// one by one, so its result can be compared with DecodeRegisteredInfo. The optional flag receives
// the reader's own verdict.
std::vector<RegisteredRecord> readThroughDevice(const QByteArray& bytes, bool* complete = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<RegisteredRecord> records;
    const bool ok =
        ReadRegisteredRecords(buffer, [&](const RegisteredRecord& r) { records.push_back(r); });
    if (complete)
        *complete = ok;
    return records;
}

} // namespace

TEST(RegisteredInfoLayout, EmptyListIsTheTwoMarkers) {
    EXPECT_EQ(EncodeRegisteredInfo({}), hex("15021502"));
    EXPECT_TRUE(DecodeRegisteredInfo(hex("15021502")).empty());
}

// Inside a record the symbol is at offset 4, the name takes 512 bytes from offset 8, the longitude
// is at 520 and the latitude at 528. The longitude comes first in the file, although
// RegisteredRecord lists the latitude first.
TEST(RegisteredInfoLayout, OnePointIs540BytesWithFieldsInPlace) {
    const QByteArray image = EncodeRegisteredInfo({{3, QStringLiteral("A駅"), 35.0, 135.0}});
    ASSERT_EQ(image.size(), 540);
    EXPECT_EQ(image.first(2), hex("1502"));
    EXPECT_EQ(image.sliced(538), hex("1502"));
    const QByteArray record = image.sliced(2, 536);
    EXPECT_EQ(record.first(8), hex("0000000003000000"));
    // UTF-16 with the low byte first: 41 00 is A and c5 99 is U+99C5.
    EXPECT_EQ(record.sliced(8, 6), hex("4100c5990000")); // "A駅" and its terminator
    // The rest of the name field, 512 - 6 = 506 bytes, must be zeros and not leftover memory.
    EXPECT_EQ(record.sliced(14, 506), QByteArray(506, '\0'));
    EXPECT_EQ(record.sliced(520, 8), hex("0000000000e06040")); // longitude 135.0
    EXPECT_EQ(record.sliced(528, 8), hex("0000000000804140")); // latitude 35.0
}

TEST(RegisteredInfoLayout, DecodesIndependentlyWrittenFixture) {
    const auto records = DecodeRegisteredInfo(readFixture("three_records_office_second.bin"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (RegisteredRecord{3, QStringLiteral("東京駅"), 35.67799, 139.77037}));
    EXPECT_EQ(records[1], (RegisteredRecord{1, QStringLiteral("会社"), 35.0, 135.0}));
    EXPECT_EQ(records[2], (RegisteredRecord{5, QStringLiteral("自宅(PC)"), 34.996803, 135.002796}));
    // Encoding the decoded records must give the stored file byte for byte, which shows that
    // decoding lost nothing.
    EXPECT_EQ(EncodeRegisteredInfo(records), readFixture("three_records_office_second.bin"));
}

TEST(RegisteredInfoLayout, NameFillingTheFieldHasNoTerminator) {
    const QByteArray bytes = readFixture("full_name.bin");
    const auto records = DecodeRegisteredInfo(bytes);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].name.size(), 256);
    // The last index is 255, and 255 % 80 = 15, so the 256th character is U+3051. Finding it shows
    // that the name was read to the very end of its field.
    EXPECT_EQ(records[0].name.back(), QChar(0x3042 + 255 % 80));
    EXPECT_EQ(records[0].latitude, 35.0); // the name did not run into the coordinates
    EXPECT_EQ(EncodeRegisteredInfo(records), bytes);
}

// The field holds 256 code units. After 255 characters only the first half of the pair would fit,
// so the whole pair is dropped and 255 units remain. After 254 the pair fits exactly and only the
// x is lost.
TEST(RegisteredInfoLayout, LongNamesAreCutAtTheFieldWithoutSplittingAPair) {
    struct Case {
        QString name;
        qsizetype storedUnits;
    };
    const QString pair = QString::fromUcs4(U"\U00020BB7"); // 𠮷, two code units
    const Case cases[] = {
        {QString(300, QChar(u'あ')), 256},
        {QString(255, QChar(u'あ')) + pair, 255},
        {QString(254, QChar(u'あ')) + pair + QStringLiteral("x"), 256},
    };
    for (const auto& c : cases) {
        const QByteArray image = EncodeRegisteredInfo({{0, c.name, 35.0, 135.0}});
        ASSERT_EQ(image.size(), 540);
        const auto back = DecodeRegisteredInfo(image);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].name, c.name.left(c.storedUnits));
        // The coordinates follow the name field directly, so a name written past its end would
        // show here.
        EXPECT_EQ(back[0].longitude, 135.0);
        EXPECT_EQ(back[0].latitude, 35.0);
    }
}

// Record n, counted from 0, starts at 2 + 536 × n and counts if that is less than size - 2. At 540
// bytes the second record would start at 538, which is not below 538, so there is one. At 541 the
// limit is 539 and there are two.
TEST(RegisteredInfoLayout, RecordsAreReadWhileTheyStartMoreThanTwoBytesBeforeTheEnd) {
    const struct {
        qint64 size;
        qsizetype records;
    } cases[] = {{0, 0},   {1, 0},   {3, 0},   {4, 0},    {5, 1},
                 {539, 1}, {540, 1}, {541, 2}, {1076, 2}, {1077, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(RegisteredRecordCount(c.size), c.records) << c.size;
}

TEST(RegisteredInfoLayout, ShortLastRecordIsCompletedWithZeros) {
    QByteArray image = EncodeRegisteredInfo({{4, QStringLiteral("AB"), 35.0, 135.0}});
    // The four bytes left of 135.0 are its low ones, which are all zero, so filling up with zeros
    // gives exactly 0.0. A longitude with other low bytes would leave a tiny number instead.
    image.truncate(2 + 520 + 4); // the longitude cut after four bytes, no latitude, no marker
    // Both readers must complete a short record in the same way.
    for (const auto& records : {DecodeRegisteredInfo(image), readThroughDevice(image)}) {
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].symbol, 4);
        EXPECT_EQ(records[0].name, QStringLiteral("AB"));
        EXPECT_EQ(records[0].longitude, 0.0); // its upper bytes were missing
        EXPECT_EQ(records[0].latitude, 0.0);
    }
}

TEST(RegisteredInfoLayout, StreamingReaderMatchesWholeImage) {
    const QByteArray bytes = readFixture("three_records_office_second.bin");
    bool complete = false;
    EXPECT_EQ(readThroughDevice(bytes, &complete), DecodeRegisteredInfo(bytes));
    EXPECT_TRUE(complete);
}

TEST(RegisteredInfoLayout, ReadFailurePartWayKeepsTheRecordsBefore) {
    // A device that delivers 600 bytes and then fails, like a card pulled out.
    class FailingDevice : public QBuffer {
    public:
        using QBuffer::QBuffer;

    protected:
        qint64 readData(char* data, qint64 maxSize) override {
            // The first record ends at byte 538, so the failure at 600 falls inside the second.
            // Returning -1 reports an error, which the reader must tell apart from the plain end
            // of a short file.
            if (pos() >= 600)
                return -1;
            return QBuffer::readData(data, std::min(maxSize, 600 - pos()));
        }
    };
    QByteArray bytes = readFixture("three_records_office_second.bin");
    // QBuffer works on the array it is given a pointer to, so bytes must outlive the device.
    FailingDevice device(&bytes);
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so the limit applies
    // to the reader's actual requests.
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    std::vector<RegisteredRecord> records;
    EXPECT_FALSE(
        ReadRegisteredRecords(device, [&](const RegisteredRecord& r) { records.push_back(r); }));
    // The record interrupted by the failure is not handed out, unlike the last record of a short
    // file, which is completed with zeros.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, QStringLiteral("東京駅"));
}

TEST(RegisteredInfoLayout, AnyBytesOfAnyLengthDecodeWithoutFault) {
    // Run under the sanitizers this also proves that nothing is read out of bounds.
    QRandomGenerator random(20080501);
    // Lengths up to 1081 take in each step of the record count from 0 to 3, the last one coming at
    // 1077 bytes.
    for (int length = 0; length < 2 * 536 + 10; ++length) {
        QByteArray bytes(length, '\0');
        for (auto& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        const auto records = DecodeRegisteredInfo(bytes);
        EXPECT_EQ(static_cast<qsizetype>(records.size()), RegisteredRecordCount(length));
        EXPECT_EQ(readThroughDevice(bytes).size(), records.size());
        // Random bytes seldom hold a terminator in the right place, so this checks that the end of
        // the field limits the name.
        for (const auto& record : records)
            EXPECT_LE(record.name.size(), 256);
    }
}

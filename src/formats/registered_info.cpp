// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/registered_info.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace pinwright {

namespace {

// Converts between RegisteredRecord values and the bytes of a registered-points file. Encoding
// grows one QByteArray, marker first, then each record appended in place, then the marker again.
// Decoding takes the number of records from the size alone: DecodeRegisteredInfo walks an image in
// memory, ReadRegisteredRecords a device in blocks, and both hand each record to
// DecodeRegisteredRecord, so a file cut short gives the same records either way. Coordinates pass
// through as stored, with no datum shift here.
quint16 unitAt(const char* record, qsizetype offset) {
    return qFromLittleEndian<quint16>(record + offset);
}

// The eight bytes are put in the host's order as an integer first and only then taken as a double,
// so the bit pattern survives on any host.
double doubleAt(const char* record, qsizetype offset) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(record + offset));
}

void putDouble(char* record, qsizetype offset, double value) {
    qToLittleEndian<quint64>(std::bit_cast<quint64>(value), record + offset);
}

// The name cut to the field: at most 256 code units, never ending in the
// first half of a surrogate pair.
qsizetype storedNameLength(const QString& name) {
    qsizetype length = std::min(name.size(), kRegisteredInfoNameUnits);
    // A name of 300 units with a surrogate pair at 255 and 256 is stored as 255 units. A first
    // half without its second half is kept as it is.
    if (length < name.size() && length > 0 && name.at(length - 1).isHighSurrogate() &&
        name.at(length).isLowSurrogate())
        --length;
    return length;
}

} // namespace

RegisteredRecord DecodeRegisteredRecord(QByteArrayView bytes) {
    // A short record is completed with zeros, so every field below is read
    // from a full-size buffer.
    char record[kRegisteredInfoRecordSize] = {};
    // The view may run far past this record, as DecodeRegisteredInfo passes the whole rest of the
    // image; the minimum keeps the copy inside the buffer.
    std::memcpy(record, bytes.data(),
                static_cast<std::size_t>(std::min(bytes.size(), kRegisteredInfoRecordSize)));

    RegisteredRecord decoded;
    decoded.symbol = static_cast<std::uint8_t>(record[kRegisteredInfoSymbolOffset]);

    char16_t units[kRegisteredInfoNameUnits];
    qsizetype length = 0;
    // A name that fills the field has no terminating zero, so the bound is what stops the loop
    // before the longitude bytes.
    while (length < kRegisteredInfoNameUnits) {
        const quint16 unit = unitAt(record, kRegisteredInfoNameOffset + 2 * length);
        if (unit == 0)
            break;
        units[length++] = unit;
    }
    decoded.name = QString(reinterpret_cast<const QChar*>(units), length);

    decoded.longitude = doubleAt(record, kRegisteredInfoLongitudeOffset);
    decoded.latitude = doubleAt(record, kRegisteredInfoLatitudeOffset);
    return decoded;
}

void AppendRegisteredRecord(QByteArray& image, const RegisteredRecord& record) {
    const qsizetype start = image.size();
    // The zero fill supplies the reserved bytes and the terminator of a shorter name. The pointer
    // below is taken after the resize, which may move the buffer.
    image.resize(start + kRegisteredInfoRecordSize, '\0');
    char* out = image.data() + start;
    out[kRegisteredInfoSymbolOffset] = static_cast<char>(record.symbol);
    const qsizetype length = storedNameLength(record.name);
    for (qsizetype i = 0; i < length; ++i)
        qToLittleEndian<quint16>(record.name.at(i).unicode(),
                                 out + kRegisteredInfoNameOffset + 2 * i);
    putDouble(out, kRegisteredInfoLongitudeOffset, record.longitude);
    putDouble(out, kRegisteredInfoLatitudeOffset, record.latitude);
}

qsizetype RegisteredRecordCount(qint64 fileSize) {
    // Records start at 2 + 536 k while that start is below fileSize - 2.
    const qint64 lastStart = fileSize - kRegisteredInfoMarkerSize - 1;
    // Without this test a size of 4 would count one record, as (1 - 2) / 536 rounds to 0 before
    // the 1 is added. Size 540 gives one record; 541 gives two, the second with only 3 bytes left.
    if (lastStart < kRegisteredInfoMarkerSize)
        return 0;
    return static_cast<qsizetype>(
        (lastStart - kRegisteredInfoMarkerSize) / kRegisteredInfoRecordSize + 1);
}

QByteArray EncodeRegisteredInfo(const std::vector<RegisteredRecord>& records) {
    QByteArray image;
    // The exact final size: three records need 3 * 536 + 4 = 1612 bytes.
    image.reserve(static_cast<qsizetype>(records.size()) * kRegisteredInfoRecordSize +
                  2 * kRegisteredInfoMarkerSize);
    image.append(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    for (const auto& record : records)
        AppendRegisteredRecord(image, record);
    image.append(kRegisteredInfoMarker, kRegisteredInfoMarkerSize);
    return image;
}

std::vector<RegisteredRecord> DecodeRegisteredInfo(QByteArrayView image) {
    std::vector<RegisteredRecord> records;
    const qsizetype count = RegisteredRecordCount(image.size());
    records.reserve(static_cast<std::size_t>(count));
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype start = kRegisteredInfoMarkerSize + k * kRegisteredInfoRecordSize;
        // The start is in range for every k, since the count admits only starts with at least
        // three bytes after them.
        records.push_back(DecodeRegisteredRecord(image.sliced(start)));
    }
    return records;
}

// The record given to `visit` is a temporary that lives only for the call. `visit` returns
// nothing, so it cannot stop the reading.
bool ReadRegisteredRecords(QIODevice& device,
                           const std::function<void(const RegisteredRecord&)>& visit) {
    const qint64 size = device.size();
    const qsizetype count = RegisteredRecordCount(size);
    // A file too short for a record counts as read in full, without a call of `visit`.
    if (count == 0)
        return true;
    if (!device.seek(kRegisteredInfoMarkerSize))
        return false;
    // Many records are read at a time, into one block of memory of a fixed size.
    constexpr qsizetype kBlockRecords = 128;
    // Left uninitialized because only the bytes that read() has filled are ever decoded.
    QByteArray block(kBlockRecords * kRegisteredInfoRecordSize, Qt::Uninitialized);
    qint64 offset = kRegisteredInfoMarkerSize;
    for (qsizetype k = 0; k < count;) {
        // 130 records are read as a block of 128 and a block of 2.
        const qsizetype records = std::min<qsizetype>(kBlockRecords, count - k);
        // The last record of a file cut short is read as far as it goes.
        const qint64 wanted = std::min<qint64>(
            static_cast<qint64>(records) * kRegisteredInfoRecordSize, size - offset);
        qint64 got = 0;
        // read() may return less than asked for, so the block is filled in as many calls as it
        // takes.
        while (got < wanted) {
            const qint64 read = device.read(block.data() + got, wanted - got);
            // Zero counts as a failure too: these bytes lie within the reported size, and going on
            // would loop forever. With 1000 bytes got, one record is visited and the other 464
            // bytes are dropped.
            if (read <= 0) {
                // The whole records read so far are still visited.
                for (qsizetype r = 0; (r + 1) * kRegisteredInfoRecordSize <= got; ++r)
                    visit(DecodeRegisteredRecord(
                        QByteArrayView(block.constData() + r * kRegisteredInfoRecordSize,
                                       kRegisteredInfoRecordSize)));
                return false;
            }
            got += read;
        }
        for (qsizetype r = 0; r < records; ++r) {
            // Only the last record of the file can be short: with 836 bytes got for two records,
            // the second is decoded from 300 bytes and completed with zeros.
            const qsizetype start = r * kRegisteredInfoRecordSize;
            visit(DecodeRegisteredRecord(
                QByteArrayView(block.constData() + start,
                               std::min<qint64>(kRegisteredInfoRecordSize, got - start))));
        }
        offset += got;
        k += records;
    }
    return true;
}

} // namespace pinwright

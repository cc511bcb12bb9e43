// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

namespace pinwright {

// The registered-points file of DiNAVI devices ("RegisteredInfo.bin"):
//   15 02, then one 536-byte record per point, then 15 02 again.
// A record (all values little-endian):
//   0..3 reserved, 4 symbol byte, 5..7 reserved,
//   8..519 name as UTF-16LE code units (at most 256, zero-terminated when shorter),
//   520 longitude, 528 latitude: IEEE-754 doubles, decimal degrees, Tokyo datum.
inline constexpr qsizetype kRegisteredInfoRecordSize = 536;
inline constexpr qsizetype kRegisteredInfoNameUnits = 256;
inline constexpr qsizetype kRegisteredInfoSymbolOffset = 4;
inline constexpr qsizetype kRegisteredInfoNameOffset = 8;
inline constexpr qsizetype kRegisteredInfoLongitudeOffset = 520;
inline constexpr qsizetype kRegisteredInfoLatitudeOffset = 528;
inline constexpr qsizetype kRegisteredInfoMarkerSize = 2;
inline constexpr char kRegisteredInfoMarker[kRegisteredInfoMarkerSize] = {0x15, 0x02};

// One record exactly as the device stores it: the coordinates are on the
// Tokyo datum, the name is at most 256 code units.
struct RegisteredRecord {
    std::uint8_t symbol = 0;
    QString name;
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const RegisteredRecord&) const = default;
};

// Decodes the record that starts at `bytes`. Fewer than 536 bytes are read
// as if the missing ones were zero (a file cut short in its last record).
RegisteredRecord DecodeRegisteredRecord(QByteArrayView bytes);

// Appends the 536 bytes of `record`. A name longer than the field is cut to
// 256 code units (one less when the cut would split a surrogate pair), so it
// never reaches the coordinates.
void AppendRegisteredRecord(QByteArray& image, const RegisteredRecord& record);

// Where the records of a file of `fileSize` bytes start: 2, 538, 1074, …
// for as long as the start lies more than two bytes before the end.
qsizetype RegisteredRecordCount(qint64 fileSize);

// The whole file image of `records` in order: markers included.
QByteArray EncodeRegisteredInfo(const std::vector<RegisteredRecord>& records);

// Every record of a file image; the markers are not checked.
std::vector<RegisteredRecord> DecodeRegisteredInfo(QByteArrayView image);

// Reads the records of an open, random-access device (a file) a block of
// records at a time, in time linear in its size and with the memory of one
// block whatever its size: `visit` is called for each record in file order.
// Returns false when reading failed part-way; the whole records read before
// stay visited.
bool ReadRegisteredRecords(QIODevice& device,
                           const std::function<void(const RegisteredRecord&)>& visit);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
// The device's registered-points file, read in memory and streamed from a
// device: both readings agree record for record, and writing the records
// again gives a file that reads back to the same records.
#include "formats/registered_info.h"
#include "fuzz/fuzz_support.h"

#include <QBuffer>
#include <cstring>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

// Compares the coordinates bit for bit, so that a NaN equals itself.
bool SameRecord(const RegisteredRecord& a, const RegisteredRecord& b) {
    return a.symbol == b.symbol && a.name == b.name &&
           std::memcmp(&a.latitude, &b.latitude, sizeof(double)) == 0 &&
           std::memcmp(&a.longitude, &b.longitude, sizeof(double)) == 0;
}

bool SameRecords(const std::vector<RegisteredRecord>& a, const std::vector<RegisteredRecord>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameRecord(a[i], b[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray image = Bytes(data, size);
    const std::vector<RegisteredRecord> inMemory = DecodeRegisteredInfo(image);
    FUZZ_CHECK(static_cast<qsizetype>(inMemory.size()) == RegisteredRecordCount(size));

    QBuffer device;
    device.setData(image);
    FUZZ_CHECK(device.open(QIODevice::ReadOnly));
    std::vector<RegisteredRecord> streamed;
    FUZZ_CHECK(
        ReadRegisteredRecords(device, [&](const RegisteredRecord& r) { streamed.push_back(r); }));
    FUZZ_CHECK(SameRecords(inMemory, streamed));

    const QByteArray written = EncodeRegisteredInfo(inMemory);
    FUZZ_CHECK(SameRecords(DecodeRegisteredInfo(written), inMemory));
    return 0;
}

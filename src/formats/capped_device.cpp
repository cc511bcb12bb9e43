// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/capped_device.h"

namespace pinwright {

CappedDevice::CappedDevice(QIODevice& source, qint64 limit) : source_(source), limit_(limit) {
    open(QIODevice::ReadOnly);
}

qint64 CappedDevice::readData(char* data, qint64 maxSize) {
    if (exceeded_)
        return -1;
    const qint64 read = source_.read(data, maxSize);
    if (read <= 0)
        return read;
    delivered_ += read;
    if (delivered_ > limit_) {
        exceeded_ = true;
        return -1;
    }
    return read;
}

} // namespace pinwright

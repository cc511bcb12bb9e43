// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>

namespace pinwright {

// A read-only view of another device that gives at most `limit` bytes: one
// byte more and it reports an error instead, so that an archive entry whose
// inflated size runs away is refused while it streams rather than after it
// has filled the memory.
class CappedDevice final : public QIODevice {
public:
    CappedDevice(QIODevice& source, qint64 limit);

    bool isSequential() const override { return true; }
    bool exceeded() const { return exceeded_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    qint64 limit_;
    qint64 delivered_ = 0;
    bool exceeded_ = false;
};

} // namespace pinwright

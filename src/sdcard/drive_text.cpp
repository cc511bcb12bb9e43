// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdcard/drive_text.h"

#include "base/number_format.h"

#include <cmath>

namespace pinwright {

namespace {

constexpr double kBytesPerGigabyte = 1073741824.0;

// Rounds half away from zero to the given number of decimals.
double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

QString DriveSizeText(qint64 bytes) {
    if (bytes < 0)
        return QStringLiteral("?GB");
    // Kept to four decimals first, then shown with one.
    const double gigabytes = RoundTo(static_cast<double>(bytes) / kBytesPerGigabyte, 4);
    return FormatFixed(gigabytes, 1) + QStringLiteral("GB");
}

QString DriveListItemText(const DriveInfo& drive) {
    return drive.id + QStringLiteral("  ") + drive.volumeName + QStringLiteral("  (") +
           DriveSizeText(drive.freeBytes) + QStringLiteral(" / ") +
           DriveSizeText(drive.totalBytes) + QStringLiteral(")");
}

} // namespace pinwright

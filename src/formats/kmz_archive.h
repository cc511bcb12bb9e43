// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

class QIODevice;

namespace pinwright {

// The largest inflated main KML of a KMZ that is read: 256 MiB.
inline constexpr qint64 kMaxKmzInflatedBytes = qint64(256) << 20;

// Reads the main KML of a KMZ archive: "doc.kml", else the first ".kml" at
// the archive's root. An entry that inflates to more than `maxInflatedBytes`
// is refused.
Result<FormatReport> ReadKmzArchive(QIODevice& input, const ReadOptions& options,
                                    const PointSink& sink,
                                    qint64 maxInflatedBytes = kMaxKmzInflatedBytes);

} // namespace pinwright

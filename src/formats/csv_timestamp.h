// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/interop_dates.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace pinwright {

// The local time of a CSV row whose date and time of day may stand in two
// columns ("2024/05/01" and "13:45:00", "2024-05-01" and "04:45:00Z") or in
// one (either cell holding both). `utc` when the columns hold UTC (gpsbabel's
// "utc_d" and "utc_t"), otherwise times without a zone are local.
std::optional<QDateTime> ReadCsvTimestamp(const QString& dateCell, const QString& timeCell,
                                          bool utc, int currentYear, LocalTimeCache& localTimes);

} // namespace pinwright

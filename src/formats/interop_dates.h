// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <unordered_map>

namespace pinwright {

// Dates between the page's "yyyy/mm/dd hh:nn:ss" (the machine's local time)
// and the timestamps of other programs' files.

// Converts UTC to local time with the machine's zone. The zone's offset is
// remembered per quarter hour of UTC (zones change their offset only at
// quarter hours), because asking the system for each of many points costs
// a file lookup each time.
class LocalTimeCache {
public:
    QDateTime toLocal(const QDateTime& utc);

private:
    std::unordered_map<qint64, int> offsets_;
};

// How a timestamp written without a zone is taken.
enum class ZonelessTime { Utc, Local };

// Reads an ISO 8601 timestamp ("2024-05-01T04:45:00Z", with or without
// fractions or an offset) or a date as the page and users write it
// ("2024/05/01 13:45:00"); the result is in local time. Nothing when the
// text is neither. A date without a year ("5/1") is in `currentYear`.
std::optional<QDateTime> ReadTimestamp(const QString& text, ZonelessTime zoneless, int currentYear,
                                       LocalTimeCache& localTimes);

// The page's date as an ISO 8601 UTC timestamp ("2024-05-01T04:45:00Z");
// empty when the text is no date.
QString UtcTimestampOfPageDate(const QString& pageDate);

} // namespace pinwright

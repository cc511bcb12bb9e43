// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_timestamp.h"

#include <QRegularExpression>

namespace pinwright {

// Brings the date and time cells of a CSV row into one text and leaves the reading of it to
// ReadTimestamp. A lone filled cell is passed on as it is, two cells of known shape become ISO
// 8601, and all other pairs are joined with a space.
std::optional<QDateTime> ReadCsvTimestamp(const QString& dateCell, const QString& timeCell,
                                          bool utc, int currentYear, LocalTimeCache& localTimes) {
    const ZonelessTime zoneless = utc ? ZonelessTime::Utc : ZonelessTime::Local;
    const QString date = dateCell.trimmed();
    const QString time = timeCell.trimmed();
    if (date.isEmpty() || time.isEmpty())
        return ReadTimestamp(date.isEmpty() ? time : date, zoneless, currentYear, localTimes);
    static const QRegularExpression fullDate(
        QStringLiteral("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})$"));
    // A fraction is accepted only after seconds. Ranges are not checked, so "25:99" matches too
    // and is left to ReadTimestamp.
    static const QRegularExpression timeOfDay(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(\\.\\d+)?)?(Z|[+-]\\d{2}:?\\d{2})?$"));
    const QRegularExpressionMatch day = fullDate.match(date);
    const QRegularExpressionMatch clock = timeOfDay.match(time);
    if (day.hasMatch() && clock.hasMatch()) {
        // Written as one ISO 8601 timestamp, so that a zone or UTC applies.
        const auto two = [](const QString& number) { return number.rightJustified(2, u'0'); };
        // "2024/5/1" with "4:45Z" becomes "2024-05-01T04:45:00Z": one-digit parts are padded,
        // missing seconds become "00".
        const QString iso =
            QStringLiteral("%1-%2-%3T%4:%5:%6%7%8")
                .arg(day.captured(1), two(day.captured(2)), two(day.captured(3)),
                     two(clock.captured(1)), clock.captured(2),
                     clock.captured(3).isEmpty() ? QStringLiteral("00") : clock.captured(3),
                     clock.captured(4), clock.captured(5));
        return ReadTimestamp(iso, zoneless, currentYear, localTimes);
    }
    return ReadTimestamp(date + u' ' + time, zoneless, currentYear, localTimes);
}

} // namespace pinwright

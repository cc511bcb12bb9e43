// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/interop_dates.h"

#include "base/date_text.h"

namespace pinwright {

namespace {

// Converts timestamps of other programs' files to local time and page dates back to UTC text.
// ReadTimestamp tries the cheap fixed-width ReadPlainUtc first, then Qt's ISO parser for text with
// a "T", then the page's own date forms. UTC results pass through the caller's LocalTimeCache, so
// one cache should serve a whole file to save zone lookups.
int Digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The common "2024-05-01T04:45:00Z" without the general parser, which is
// several times slower and dominates reading large GPX files.
std::optional<QDateTime> ReadPlainUtc(QStringView text) {
    if (text.size() != 20 || text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u'T' ||
        text.at(13) != u':' || text.at(16) != u':' || text.at(19) != u'Z')
        return std::nullopt;
    const QDate date(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    const QTime time(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QDateTime LocalTimeCache::toLocal(const QDateTime& utc) {
    const qint64 seconds = utc.toSecsSinceEpoch();
    // Rounds down also before 1970, where plain division would round towards zero: second -1 gives
    // (-1 - 899) / 900 = -1, not quarter 0, and -901 gives -2.
    const qint64 quarter = seconds >= 0 ? seconds / 900 : (seconds - 899) / 900;
    auto found = offsets_.find(quarter);
    if (found == offsets_.end()) {
        // Bounds the memory for files whose dates spread over many years. Clearing invalidates the
        // iterator, but it is set anew by the emplace below.
        if (offsets_.size() > 4096)
            offsets_.clear();
        found = offsets_.emplace(quarter, utc.toLocalTime().offsetFromUtc()).first;
    }
    return utc.toOffsetFromUtc(found->second);
}

std::optional<QDateTime> ReadTimestamp(const QString& text, ZonelessTime zoneless, int currentYear,
                                       LocalTimeCache& localTimes) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (auto utc = ReadPlainUtc(trimmed))
        return localTimes.toLocal(*utc);
    if (trimmed.contains(u'T')) {
        QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
        if (!parsed.isValid())
            parsed = QDateTime::fromString(trimmed, Qt::ISODate);
        if (!parsed.isValid())
            return std::nullopt;
        // Qt marks a timestamp without "Z" or offset as LocalTime. It is then either local
        // already, or its date and time are taken again unchanged as UTC before the conversion.
        if (parsed.timeSpec() == Qt::LocalTime) {
            if (zoneless == ZonelessTime::Local)
                return parsed;
            parsed = QDateTime(parsed.date(), parsed.time(), Qt::UTC);
        }
        return localTimes.toLocal(parsed.toUTC());
    }
    if (auto local = ReadDateTimeText(trimmed, currentYear))
        return *local;
    return std::nullopt;
}

QString UtcTimestampOfPageDate(const QString& pageDate) {
    // Parsing by a pattern without a zone gives a time in the machine's zone, which toUTC() then
    // shifts: at UTC+9, "2024/05/01 13:45:00" becomes "2024-05-01T04:45:00Z".
    const QDateTime local =
        QDateTime::fromString(pageDate.trimmed(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    if (!local.isValid())
        return {};
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/date_text.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace pinwright {

namespace {

// Years of one or two digits: below 30 in this century, else the last one.
int FullYear(const QString& digits) {
    // The number of digits typed decides, not the value: "29" gives 2029, "30" gives 1930, but
    // "0029" stays the year 29.
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> ReadDate(const QString& text, int currentYear) {
    // The \2 requires the same separator twice, so "2008/5-1" does not read.
    static const QRegularExpression withYear(
        QStringLiteral("^([0-9]{1,4})(?:([/.-])([0-9]{1,2})\\2([0-9]{1,2})|"
                       "年([0-9]{1,2})月([0-9]{1,2})日)$"));
    // No dot is accepted here, unlike with a year, so that a decimal number such as "5.1" is not
    // taken for a date.
    static const QRegularExpression withoutYear(
        QStringLiteral("^([0-9]{1,2})(?:[/-]([0-9]{1,2})|月([0-9]{1,2})日)$"));

    int year = 0;
    int month = 0;
    int day = 0;
    if (const auto match = withYear.match(text); match.hasMatch()) {
        // Group 2 is the separator and is filled only by the first form. It tells whether month
        // and day are in groups 3 and 4 or in 5 and 6.
        const bool separated = match.capturedLength(2) > 0;
        year = FullYear(match.captured(1));
        month = match.captured(separated ? 3 : 5).toInt();
        day = match.captured(separated ? 4 : 6).toInt();
    } else if (const auto short_ = withoutYear.match(text); short_.hasMatch()) {
        year = currentYear;
        month = short_.captured(1).toInt();
        day = short_.captured(short_.capturedLength(2) > 0 ? 2 : 3).toInt();
    } else {
        return std::nullopt;
    }
    // The patterns check only digit counts. This turns away days such as 2/30, the year 0, and
    // 2/29 when currentYear is no leap year.
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<QTime> ReadTime(const QString& text) {
    static const QRegularExpression clock(QStringLiteral(
        "^([0-9]{1,2})(?::([0-9]{1,2})(?::([0-9]{1,2}))?|時([0-9]{1,2})分(?:([0-9]{1,2})秒)?)$"));
    const auto match = clock.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Group 2 holds the minutes of the colon form alone; in the other form minutes and seconds are
    // in groups 4 and 5.
    const bool colons = match.capturedLength(2) > 0;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(colons ? 2 : 4).toInt();
    const int second = match.captured(colons ? 3 : 5).toInt(); // 0 when absent
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    return QTime(hour, minute, second);
}

QDateTime Combine(QDate date, QTime time) {
    // No time zone: a wall-clock time that a local zone skips (a daylight
    // saving gap) must still read exactly as typed.
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

std::optional<QDateTime> ReadDateTimeText(const QString& text, int currentYear) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    // The first blank splits date from time. Further blanks before the time are trimmed below, but
    // one inside the time makes it fail.
    const qsizetype blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    // A single word is tried as a date, then as a time. The two cannot be confused, since a time
    // needs ":" or "時", which no date form contains.
    if (blank < 0) {
        if (const auto date = ReadDate(trimmed, currentYear))
            return Combine(*date, QTime(0, 0));
        if (const auto time = ReadTime(trimmed))
            return Combine(QDate(kTimeOnlyYear, kTimeOnlyMonth, kTimeOnlyDay), *time);
        return std::nullopt;
    }

    const auto date = ReadDate(trimmed.left(blank), currentYear);
    const auto time = ReadTime(trimmed.mid(blank).trimmed());
    if (!date || !time)
        return std::nullopt;
    return Combine(*date, *time);
}

} // namespace pinwright

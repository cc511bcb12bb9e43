// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace pinwright {

// The day a time written without a date belongs to: day zero of the date
// values the editor's files were first written with, so "13:45" reads as
// 1899/12/30 13:45:00.
inline constexpr int kTimeOnlyYear = 1899;
inline constexpr int kTimeOnlyMonth = 12;
inline constexpr int kTimeOnlyDay = 30;

// Reads text that reads as a date, a time or both, as a user types them into
// the date column. Blanks around the text are ignored.
//   date:  y/m/d, y-m-d, y.m.d, y年m月d日 (one to four digit year), and m/d,
//          m-d, m月d日 in `currentYear`; a year of one or two digits is
//          2000–2029 below 30 and 1930–1999 from 30 on
//   time:  h:m, h:m:s, h時m分, h時m分s秒 (24-hour clock)
//   both:  a date, blanks, then a time
// Only real calendar days and times (hour 0–23, minute and second 0–59)
// read. Anything else gives nothing: plain numbers, words, "35°40'52.4".
// The result is a calendar date and time with no time zone attached.
std::optional<QDateTime> ReadDateTimeText(const QString& text, int currentYear);

} // namespace pinwright

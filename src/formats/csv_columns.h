// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pinwright {

// Which column of a CSV file holds what, by the header row's names in
// English or Japanese, as GPS programs and spreadsheets name them (the
// field names gpsbabel's "unicsv" reads among them).
struct CsvColumns {
    int name = -1;
    int latitude = -1;
    int longitude = -1;
    int date = -1; // a date, or a date and time
    int time = -1; // a time of day, or a date and time when there is no date
    int symbol = -1;
    int description = -1;
    // The date and time columns hold UTC ("utc_d", "utc_t").
    bool utc = false;
    // A grid the file gives coordinates in ("UTM", …); empty for none.
    QString grid;

    bool hasCoordinates() const { return latitude >= 0 && longitude >= 0; }
};

CsvColumns ColumnsOfHeader(const QStringList& header);

// A file without a header row: its first two columns are a latitude and a
// longitude, then come the name and the description.
CsvColumns ColumnsWithoutHeader();

} // namespace pinwright

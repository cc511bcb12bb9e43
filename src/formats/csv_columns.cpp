// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv_columns.h"

#include <initializer_list>

namespace pinwright {

namespace {

bool isOneOf(const QString& cell, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        if (cell.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Grid coordinates by their column names, and the grid's name for a message.
QString gridOf(const QString& cell) {
    if (isOneOf(cell, {u"utm", u"utm_z", u"utm_zone", u"utm_c", u"utm_e", u"utm_n", u"easting",
                       u"northing"}))
        return QStringLiteral("UTM");
    if (isOneOf(cell, {u"bng", u"bng_e", u"bng_n", u"bng_pos", u"osgb", u"os_grid"}))
        return QStringLiteral("英国の国家座標 (British National Grid)");
    if (isOneOf(cell, {u"swiss", u"swiss_e", u"swiss_n", u"ch1903", u"lv03", u"lv95"}))
        return QStringLiteral("スイスの座標 (Swiss grid)");
    return {};
}

} // namespace

CsvColumns ColumnsOfHeader(const QStringList& header) {
    static const struct {
        int CsvColumns::*column;
        std::initializer_list<const char16_t*> names;
    } kNames[] = {
        {&CsvColumns::name, {u"name", u"名称", u"名前", u"title", u"shortname"}},
        {&CsvColumns::latitude, {u"lat", u"latitude", u"緯度", u"ilat"}},
        {&CsvColumns::longitude,
         {u"lon", u"lng", u"long", u"longitude", u"経度", u"ilon", u"ilng"}},
        {&CsvColumns::date, {u"date", u"日付", u"utc_d", u"datetime", u"timestamp"}},
        {&CsvColumns::time, {u"time", u"時刻", u"utc_t"}},
        {&CsvColumns::symbol, {u"symbol", u"記号"}},
        {&CsvColumns::description, {u"description", u"desc", u"説明", u"メモ", u"notes"}},
    };
    CsvColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const QString cell = header.at(i).trimmed();
        if (columns.grid.isEmpty())
            columns.grid = gridOf(cell);
        for (const auto& entry : kNames) {
            if (columns.*entry.column < 0 && isOneOf(cell, entry.names)) {
                columns.*entry.column = i;
                if (isOneOf(cell, {u"utc_d", u"utc_t"}))
                    columns.utc = true;
                break;
            }
        }
    }
    return columns;
}

CsvColumns ColumnsWithoutHeader() {
    CsvColumns columns;
    columns.latitude = 0;
    columns.longitude = 1;
    columns.name = 2;
    columns.description = 3;
    return columns;
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pinwright {

// One line of the map template file Mapdata03.txt: a service name, the
// datum key its addresses expect ("JP" or "WGS"), two free fields and an
// address template with placeholders such as "<i>" and "<kMSEC>".
struct MapEntry {
    QString name;
    QString datum;
    QString field3;
    QString field4;
    QString urlTemplate;

    // A comment line: held like any other, but not listed.
    bool isComment() const { return name.startsWith(u'#'); }
};

// The file name in the program folder.
inline constexpr const char* kMapTemplateFileName = "Mapdata03.txt";

// Cuts a line into its five fields: the first four end at the first four
// commas, the template is the rest of the line, commas included. A line
// with fewer than four commas is no entry.
std::optional<MapEntry> ParseMapEntry(const QString& line);

// The entries of the file's lines in file order, comments included; lines
// that are no entry are skipped.
std::vector<MapEntry> ParseMapEntries(const QStringList& lines);

// The names the map list shows: those of the non-comment entries in order.
QStringList MapListNames(const std::vector<MapEntry>& entries);

// The entry behind a list position: the non-comment entry of that ordinal;
// nullptr when there is none (no selection, or a list without services).
const MapEntry* MapEntryAt(const std::vector<MapEntry>& entries, int listIndex);

// Replaces the thirteen placeholders of a template, in their fixed order and
// case-sensitively, with the forms of the given coordinates:
// <i> <k> <k+4> <i.4> <k.4> <i6> <k6> <i6.> <k6.> <iMSEC> <kMSEC> <iSEC> <kSEC>.
QString FillMapTemplate(const QString& urlTemplate, double lat, double lon);

// The address of a WGS 84 point in a service: the point moved to the
// entry's datum, then the template filled in.
// datumError, when given, receives the failure of an unknown datum key.
QString MapUrl(double lat, double lon, const MapEntry& entry, QString* datumError = nullptr);

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pinwright {

// The user-editable layout of a .poi file: a header, a record that is
// repeated for every point, and a footer. In the template file the three
// sections are separated by lines that hold exactly "#"; lines after a third
// "#" line are not part of the template. Each section is its lines joined
// with CR LF, without a line end after the last one.
struct PoiTemplate {
    QString header;
    QString record;
    QString footer;
};

inline const QString kPoiTemplateFileName = QStringLiteral("ストラーダpoiテンプレート.txt");

// Splits the lines of a template file into its sections. std::nullopt when
// a section is missing or empty: such a template cannot give a .poi file.
std::optional<PoiTemplate> ParsePoiTemplate(const QStringList& lines);

// The record filled in for one point: "#NAME#" first, then "#LAT#", then
// "#LON#", each at every occurrence and case-sensitively (so a name holding
// "#LAT#" has it replaced too).
QString FillPoiRecord(const QString& record, const QString& name, const QString& latitudeText,
                      const QString& longitudeText);

} // namespace pinwright

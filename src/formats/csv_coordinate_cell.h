// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace pinwright {

// A latitude or longitude in a cell of a CSV file as GPS and spreadsheet
// programs write it: every form of ReadCoordinateText, and also degrees and
// decimal minutes or degrees, minutes and seconds without the degree sign
// or without any mark ("S0 08.040", "S0 08'02.4\"", "35 40 52.4"). Where the
// file's separator is not a comma, a comma in the cell is a decimal comma
// ("1,234°S"). Nothing when the cell is none of these.
std::optional<double> ReadCsvCoordinateCell(const QString& cell, QChar delimiter);

} // namespace pinwright

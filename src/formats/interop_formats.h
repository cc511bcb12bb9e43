// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <memory>

namespace pinwright {

// The formats of other programs' point files, each read and written through
// the point-format interface:
//   "gpx"      GPX 1.0/1.1 in, GPX 1.1 out
//   "kml"      KML 2.2 (Google My Maps, Google Earth)
//   "kmz"      KMZ, the zipped KML of Google Earth
//   "geojson"  GeoJSON (RFC 7946), also Google Takeout's saved places
//   "csv"      CSV (RFC 4180) with a header row, UTF-8 or Shift-JIS
std::unique_ptr<PointFormat> MakeGpxFormat();
std::unique_ptr<PointFormat> MakeKmlFormat();
std::unique_ptr<PointFormat> MakeKmzFormat();
std::unique_ptr<PointFormat> MakeGeoJsonFormat();
std::unique_ptr<PointFormat> MakeCsvFormat();

// The namespace of the GPX extension element that carries the device's symbol
// code: <pw:symbol>3</pw:symbol>.
inline constexpr char16_t kPinwrightGpxNamespace[] = u"https://pinwright.example/gpx/1";

} // namespace pinwright

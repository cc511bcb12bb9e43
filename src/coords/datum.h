// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QString>
#include <optional>
#include <span>

namespace pinwright {

// The datums a coordinate can move between. The settings files and the
// device formats name them by key ("JP", "WGS").
enum class DatumId { Tokyo, Wgs84 };

// Which way a transformation goes: from WGS84 into the named datum (the
// "BtoM" of the text interface) or from the named datum into WGS84 ("MtoB").
enum class DatumDirection { FromWgs84, ToWgs84 };

// The datum a key names, compared exactly and case-sensitively; nothing for
// an unknown key.
std::optional<DatumId> DatumFromKey(const QString& key);

// The text interface's direction: "BtoM" is FromWgs84, any other text ToWgs84.
DatumDirection DatumDirectionFromText(const QString& direction);

// As below, with the datum and the direction already resolved.
void TransformDatum(double& lat, double& lon, DatumId datum, DatumDirection direction);

// The same for arrays of coordinates: lat[i] and lon[i] are one point, each
// converted exactly as one call of the form above converts it (the same
// arithmetic, the same results to the last bit), the constants worked out
// once. Points beyond the shorter array are left alone.
void TransformDatum(std::span<double> lat, std::span<double> lon, DatumId datum,
                    DatumDirection direction);

// Moves a coordinate between WGS84 and a named datum with one pass of the
// three-parameter Molodensky transformation at height 0. lat and lon are
// decimal degrees and are overwritten with the result.
//
// datum: "JP" (Tokyo datum, Bessel 1841) or "WGS" (WGS84), compared exactly
// and case-sensitively. direction: "BtoM" converts from WGS84 into the named
// datum; any other text (the callers use "MtoB") from the named datum into
// WGS84.
//
// An unknown datum returns the failure "Transform Error 0" and leaves lat
// and lon as they came. Input for which the arithmetic gives no
// finite result (NaN, infinities, absurd magnitudes) leaves both values as
// they came, without a message: they are never half converted.
Status TransformDatum(double& lat, double& lon, const QString& datum, const QString& direction);

} // namespace pinwright

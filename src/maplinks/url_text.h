// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maplinks/geo_point.h"

#include <QRegularExpression>
#include <QString>
#include <optional>

namespace pinwright {

// Helpers for reading coordinates out of map addresses as they are pasted:
// the whole address, often with text around it.

// The text with %XX escapes decoded (as UTF-8), twice at most, so that an
// address escaped inside another address is read too. "+" stays.
QString PercentDecoded(const QString& text);

// True when the text names the domain (case-insensitive) as a host or the
// end of one: "maps.google.co.jp" names "google.co.jp".
bool NamesDomain(const QString& text, const QString& domain);

// The value of the first parameter `key=` that follows "?", "&", "#" or ";"
// (or starts the text), up to the next "&", "#" or blank.
std::optional<QString> QueryValue(const QString& text, const QString& key);

// A signed decimal number as a whole; with two dots or more, a dotted
// degree–minute–second text (35.40.52.4).
std::optional<double> CoordinateNumber(const QString& text);

// Two parameters holding one coordinate number each ("lat=…&lon=…").
std::optional<GeoPoint> LatLonParameters(const QString& text, const QString& latKey,
                                         const QString& lonKey);

// "lat,lon" with blanks or "+" allowed after the comma and anything after
// the second number's end (",16z", "&...").
std::optional<GeoPoint> LatLonPair(const QString& text);

// A "lat,lon" parameter value, as LatLonPair reads it.
std::optional<GeoPoint> PairParameter(const QString& text, const QString& key);

// The two numbers the pattern captures (groups 1 and 2) as latitude and
// longitude; `lonFirst` when the address writes the longitude first.
std::optional<GeoPoint> CapturedPair(const QString& text, const QRegularExpression& pattern,
                                     bool lonFirst = false);

// The label a link writes in brackets after its pair: "35.68,139.76(東京駅)".
QString BracketLabel(const QString& text);

// A pair that can be a point on Earth: |lat| ≤ 90, |lon| ≤ 180, not 0,0.
bool IsOnEarth(const GeoPoint& point);

} // namespace pinwright

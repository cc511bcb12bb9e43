// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/point_format.h"

#include <memory>

class QIODevice;

namespace pinwright {

// KML 2.2 documents, shared by the KML and KMZ formats.

// Reads every Placemark with a Point, at any depth of Documents and Folders,
// the Points of MultiGeometry included. Lines and areas are counted as
// shapes, gx:Track as tracks, a Placemark without geometry as noPosition.
Result<FormatReport> ReadKmlDocument(QIODevice& input, const ReadOptions& options,
                                     const PointSink& sink);

// Writes a Document of Placemarks, each with its Point (lon,lat), name,
// description, and the date and symbol code as ExtendedData.
std::unique_ptr<PointWriter> MakeKmlDocumentWriter(QIODevice& output, const WriteOptions& options);

// How sure a file start is KML: 0 or more.
int SniffKml(QByteArrayView head);

} // namespace pinwright

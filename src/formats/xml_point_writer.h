// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/interop_points.h"
#include "formats/point_format.h"

#include <QString>
#include <QXmlStreamWriter>

class QIODevice;

namespace pinwright {

// What the GPX and KML writers share: an indented XML document streamed to
// the output as the points come, each point with a coordinate written as
// the format's element, the others counted and named in a warning at the
// end, and a failed write reported with the file's name.
class XmlPointWriter : public PointWriter {
public:
    Status write(const Point& point) final;
    Result<FormatReport> finish() final;

protected:
    // Starts the document: the XML declaration, indented by two blanks. The
    // writer goes on with its namespaces and root element.
    XmlPointWriter(QIODevice& output, const WriteOptions& options);

    // Writes the element of a point whose coordinate can be written.
    virtual void writePoint(const Point& point, const CoordinateToWrite& coordinate) = 0;

    QXmlStreamWriter& xml() { return xml_; }

    // A text element of a text given by the user, without the characters
    // XML cannot hold.
    void writeUserText(const QString& name, const QString& text);

    // The document's name: the file's name without its extension, empty
    // when there is none.
    QString documentTitle() const;

private:
    QString writeErrorText() const;

    QString fileName_;
    QXmlStreamWriter xml_;
    FormatReport report_;
};

} // namespace pinwright

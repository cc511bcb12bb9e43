// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/xml_point_writer.h"

#include "formats/format_texts.h"

#include <QFileInfo>

namespace pinwright {

// Carries one document from the XML declaration through a write call per point to finish, which
// closes the open elements and hands over the report. The derived class supplies the elements
// through writePoint, while report_ gathers the counts on the way.
XmlPointWriter::XmlPointWriter(QIODevice& output, const WriteOptions& options)
    : fileName_(options.fileName), xml_(&output) {
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    xml_.writeStartDocument();
}

Status XmlPointWriter::write(const Point& point) {
    // A point without a coordinate to write is no failure: write succeeds and the document gets no
    // element for it.
    const auto coordinate = CoordinateOf(point, report_.skipped);
    if (!coordinate)
        return {};
    writePoint(point, *coordinate);
    ++report_.points;
    if (xml_.hasError())
        return Status::failure(writeErrorText());
    return {};
}

Result<FormatReport> XmlPointWriter::finish() {
    xml_.writeEndDocument();
    // The stream writer keeps its error state, so a failure of an earlier write shows here too.
    if (xml_.hasError())
        return Result<FormatReport>::failure(writeErrorText());
    if (report_.skipped.total() > 0)
        report_.warnings << SkippedWhileWritingText(fileName_, report_.skipped);
    return report_;
}

void XmlPointWriter::writeUserText(const QString& name, const QString& text) {
    xml_.writeTextElement(name, XmlSafeText(text));
}

QString XmlPointWriter::documentTitle() const {
    return QFileInfo(fileName_).completeBaseName();
}

QString XmlPointWriter::writeErrorText() const {
    return FileLineText(fileName_, 0, kNotWrittenReason);
}

} // namespace pinwright

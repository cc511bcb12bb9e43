// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/interop_formats.h"
#include "formats/kml_document.h"

namespace pinwright {

namespace {

// Presents KML through the PointFormat interface by passing sniffing, reading and writing on to
// the functions of kml_document, which the KMZ format uses as well. It has no state of its own, so
// one object can serve several reads and writers.
class KmlFormat final : public PointFormat {
public:
    QString id() const override { return QStringLiteral("kml"); }
    QString displayName() const override { return QStringLiteral("KML"); }
    QStringList extensions() const override { return {QStringLiteral("kml")}; }
    int sniff(QByteArrayView head) const override { return SniffKml(head); }
    bool canRead() const override { return true; }
    bool canWrite() const override { return true; }
    Result<FormatReport> read(QIODevice& input, const ReadOptions& options,
                              const PointSink& sink) const override {
        return ReadKmlDocument(input, options, sink);
    }
    // Building the writer already starts the document, so the output has to be open for writing
    // before this call.
    Result<std::unique_ptr<PointWriter>> writer(QIODevice& output,
                                                const WriteOptions& options) const override {
        return {MakeKmlDocumentWriter(output, options)};
    }
};

} // namespace

std::unique_ptr<PointFormat> MakeKmlFormat() {
    return std::make_unique<KmlFormat>();
}

} // namespace pinwright

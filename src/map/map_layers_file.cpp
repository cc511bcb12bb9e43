// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/map_layers_file.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <optional>

namespace pinwright {

namespace {

// Reads maplayers.ini in two passes: ParseMapLayers gathers the lines into sections, then turns
// each section other than General into a layer through layerOf. A fault does not stop the reading;
// the line or section concerned is left out and a warning with its line number is added to the
// settings. ReadMapLayers supplies the bytes, or settings with a single warning when the file
// cannot be opened.
struct Section {
    QString name;
    int line = 0;
    QHash<QString, QString> values;
};

// Refuses a value outside the range instead of clamping it. Empty text is no number either, so
// "MinZoom=" is a fault, while a missing key takes the caller's default.
std::optional<int> zoomValue(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < kLowestZoom || value > kHighestZoom)
        return std::nullopt;
    return value;
}

QString warningAt(int line, const QString& text) {
    return QStringLiteral("maplayers.ini %1 行目: ").arg(line) + text;
}

// Checks name, address and zoom range in this order and stops at the first fault, so a section
// adds at most one warning.
std::optional<MapLayer> layerOf(const Section& section, QStringList& warnings) {
    // The name becomes the layer's id and cache folder, so slashes, dots and blanks must not get
    // in.
    static const QRegularExpression asciiId(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!asciiId.match(section.name).hasMatch()) {
        warnings << warningAt(section.line, QStringLiteral("レイヤーの名前 [%1] は英数字と - _ "
                                                           "だけにしてください")
                                                .arg(section.name));
        return std::nullopt;
    }
    MapLayer layer;
    layer.id = section.name;
    // The section name stands in only when the key is missing; "Name=" gives an empty name.
    layer.name = section.values.value(QStringLiteral("Name"), section.name);
    layer.urlTemplate = section.values.value(QStringLiteral("Url"));
    layer.attribution = section.values.value(QStringLiteral("Attribution"));
    layer.attributionUrl = section.values.value(QStringLiteral("AttributionUrl"));
    const QUrl url(layer.urlTemplate);
    const bool web =
        url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http");
    if (!web || url.host().isEmpty() || !layer.urlTemplate.contains(QStringLiteral("{z}")) ||
        !layer.urlTemplate.contains(QStringLiteral("{x}")) ||
        !layer.urlTemplate.contains(QStringLiteral("{y}"))) {
        warnings << warningAt(section.line,
                              QStringLiteral("[%1] の Url は {z} {x} {y} を含む http または "
                                             "https のアドレスにしてください")
                                  .arg(section.name));
        return std::nullopt;
    }
    // The defaults equal those of MapLayer. They take part in the comparison below: MinZoom=19
    // without a MaxZoom is refused, as 19 is above 18.
    const std::optional<int> low = zoomValue(section.values.value(QStringLiteral("MinZoom"), "0"));
    const std::optional<int> high =
        zoomValue(section.values.value(QStringLiteral("MaxZoom"), "18"));
    if (!low || !high || *low > *high) {
        warnings << warningAt(section.line,
                              QStringLiteral("[%1] の MinZoom と MaxZoom は 0～22 で MinZoom ≦ "
                                             "MaxZoom にしてください")
                                  .arg(section.name));
        return std::nullopt;
    }
    layer.minZoom = *low;
    layer.maxZoom = *high;
    return layer;
}

// Anything not listed here counts as true, an empty or misspelt value included.
bool isFalse(const QString& text) {
    const QString value = text.trimmed().toLower();
    return value == QStringLiteral("false") || value == QStringLiteral("0") ||
           value == QStringLiteral("no") || value == QStringLiteral("off");
}

} // namespace

// Gives the first layer of that name, since only ids are kept unique. The pointer leads into
// `layers` and holds only as long as that list is neither changed nor destroyed.
const MapLayer* MapLayerSettings::layerNamed(const QString& name) const {
    for (const MapLayer& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

QStringList MapLayerSettings::names() const {
    QStringList result;
    for (const MapLayer& layer : layers)
        result << layer.name;
    return result;
}

MapLayerSettings ParseMapLayers(const QByteArray& text) {
    MapLayerSettings settings;
    QList<Section> sections;
    const QString decoded = QString::fromUtf8(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text);
    const QStringList lines = decoded.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the CR that splitting at LF leaves on CR LF lines.
        const QString line = lines[i].trimmed();
        const int number = int(i + 1);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A repeated name gets a section of its own here, so that the second pass can warn
            // with the line of the repetition.
            sections.append({line.mid(1, line.size() - 2).trimmed(), number, {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Covers a line without "=" (-1), one with an empty key (0) and a value before the first
        // section, which would have nowhere to go.
        if (equals <= 0 || sections.isEmpty()) {
            settings.warnings << warningAt(number, QStringLiteral("読めない行です"));
            continue;
        }
        // Splits at the first "=", so an address ending in "?a=b" stays whole. A key repeated
        // within a section replaces the earlier value.
        sections.last().values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    QSet<QString> ids;
    for (const Section& section : sections) {
        if (section.name.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
            // Only switches off: a second General section cannot turn the tiles on again.
            if (isFalse(section.values.value(QStringLiteral("NetworkTiles"), "true")))
                settings.networkTiles = false;
            continue;
        }
        if (ids.contains(section.name)) {
            settings.warnings << warningAt(section.line,
                                           QStringLiteral("[%1] は二度目です").arg(section.name));
            continue;
        }
        if (std::optional<MapLayer> layer = layerOf(section, settings.warnings)) {
            // Only accepted layers enter the set, so a faulty section does not block a later one
            // of the same name.
            ids.insert(layer->id);
            settings.layers.append(*layer);
        }
    }
    return settings;
}

MapLayerSettings ReadMapLayers(const QString& programFolder) {
    QFile file(QDir(programFolder).filePath(kMapLayersFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        MapLayerSettings settings;
        settings.warnings << QStringLiteral("地図のレイヤーのファイルを読めません: ") +
                                 file.fileName();
        return settings;
    }
    return ParseMapLayers(file.readAll());
}

} // namespace pinwright

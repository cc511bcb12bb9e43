// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/map_command.h"

#include "base/program_folder.h"
#include "cli/cli_arguments.h"
#include "cli/page_source.h"
#include "formats/point.h"
#include "map/fit_points.h"
#include "map/map_layers_file.h"
#include "map/map_renderer.h"
#include "map/tile_disk_cache.h"
#include "map/tile_fetcher.h"
#include "map/tile_image_cache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <clocale>
#include <memory>
#include <optional>

namespace pinwright {

namespace {

// How long the picture waits for its tiles; those still missing are grey.
constexpr int kTileWaitMs = 30000;
constexpr int kMinimumSide = 64;
constexpr int kMaximumSide = 8192;

// Drawing text needs a GUI application; the command makes one for the time
// of the command when none runs. It opens no window. On Linux it works
// without a display (offscreen). On Windows it takes the system's own
// platform, whose fonts are the system's, Japanese ones among them: the
// offscreen platform there reads fonts from Qt's folder only and would draw
// every name as boxes. An explicit QT_QPA_PLATFORM is kept there.
class PictureApplication {
public:
    PictureApplication() {
        if (QCoreApplication::instance())
            return;
#ifndef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        // The C library keeps its "C" locale for numbers, as without an
        // application object.
        std::setlocale(LC_ALL, "C");
    }

private:
    int argc_ = 1;
    char name_[14] = "pinwright-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

std::optional<QSize> sizeOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX×](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < kMinimumSide || size.height() < kMinimumSide ||
        size.width() > kMaximumSide || size.height() > kMaximumSide)
        return std::nullopt;
    return size;
}

std::vector<MapMarker> markersOf(const PointList& points) {
    std::vector<MapMarker> markers;
    for (const Point& point : points) {
        MapMarker marker;
        marker.position = {LatitudeOf(point), LongitudeOf(point)};
        if (!IsDrawablePosition(marker.position))
            continue;
        marker.symbol = SymbolOf(point);
        marker.name = point.name;
        markers.push_back(marker);
    }
    return markers;
}

// Fetches the visible tiles and waits for them; the number that could not
// be had.
int fetchTiles(TileFetcher& fetcher, TileImageCache& images, const MapLayer& layer,
               const MapViewport& viewport) {
    int missing = 0;
    QObject::connect(&fetcher, &TileFetcher::tileReady, &fetcher,
                     [&images](const QString& id, const MapTile& tile, const QImage& image) {
                         images.insert(id, tile, image);
                     });
    QObject::connect(&fetcher, &TileFetcher::tileFailed, &fetcher,
                     [&missing](const QString&, const MapTile&) { ++missing; });
    QEventLoop loop;
    QObject::connect(&fetcher, &TileFetcher::idle, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTileWaitMs, &loop, &QEventLoop::quit);
    fetcher.request(layer, VisibleTiles(viewport));
    if (fetcher.isBusy())
        loop.exec();
    return missing;
}

} // namespace

CliCommand MapCommand() {
    CliCommand command;
    command.name = QStringLiteral("map");
    command.synopsis = QStringLiteral(
        "map --page N --out FILE.png [--size WxH] [--layer NAME] [--zoom Z] [--offline]");
    command.summary = QStringLiteral("ページ N の地点を地図に描いて PNG にする");
    command.help = QStringLiteral(
        "使い方: pinwright-cli map --page N --out FILE.png [--size WxH] [--layer 名前]\n"
        "                          [--zoom Z] [--offline]\n"
        "\n"
        "プログラムフォルダのページ N (1～10) の地点を、編集画面の地図と同じ描き方で地図に\n"
        "描き、PNG ファイルにします。記号ごとに色と形の違う印を付け、地図の出典を描きます。\n"
        "画面 (ディスプレイ) はいりません。\n"
        "\n"
        "  --size WxH    画像の大きさ (既定 800x600、64～8192)\n"
        "  --layer 名前  maplayers.ini のレイヤーの Name (既定は最初のレイヤー)\n"
        "  --zoom Z      地点の中心をこのズームで描く (なければページ全体が入るズーム)\n"
        "  --offline     ネットワークを使わず、キャッシュにあるタイルだけで描く\n"
        "\n"
        "タイルは編集画面と同じキャッシュ ($XDG_CACHE_HOME/pinwright/tiles、なければ\n"
        "~/.cache/pinwright/tiles、Windows では %LOCALAPPDATA%\\pinwright\\tiles) から使い、\n"
        "ないものはレイヤーのサーバーから取ります\n"
        "(このコマンドを実行することが、その回の地図の表示への同意です)。maplayers.ini の\n"
        "[General] に NetworkTiles=false があれば、ネットワークは使いません。\n"
        "取れなかったタイルは灰色になります。\n"
        "終了コード: 0 成功、1 座標のある地点がない・ファイルを書けない、2 引数の誤り\n"
        "例: pinwright-cli map --page 1 --out page1.png --size 1200x800\n");
    command.run = [](const CliCommand& self, const QStringList& words, CliConsole& console) {
        const CliArguments arguments = ParseCliArguments(words, {{"page", true},
                                                                 {"out", true},
                                                                 {"size", true},
                                                                 {"layer", true},
                                                                 {"zoom", true},
                                                                 {"offline", false}});
        if (!arguments.error.isEmpty())
            return UsageError(console, self, arguments.error);
        if (!arguments.positional.isEmpty())
            return UsageError(console, self,
                              QStringLiteral("余分な引数があります: ") + arguments.positional[0]);
        if (!arguments.has(QStringLiteral("page")))
            return UsageError(console, self, QStringLiteral("--page でページを指定してください"));
        const std::optional<int> page = PageNumberOf(arguments.value(QStringLiteral("page")));
        if (!page)
            return UsageError(console, self,
                              BadPageNumberText(arguments.value(QStringLiteral("page"))));
        const QString out = arguments.value(QStringLiteral("out"));
        if (out.isEmpty())
            return UsageError(console, self,
                              QStringLiteral("--out で PNG ファイルを指定してください"));
        QSize size(800, 600);
        if (arguments.has(QStringLiteral("size"))) {
            const std::optional<QSize> given = sizeOf(arguments.value(QStringLiteral("size")));
            if (!given)
                return UsageError(console, self,
                                  QStringLiteral("--size は 800x600 のように幅x高さ (64～8192) で"
                                                 "指定してください: ") +
                                      arguments.value(QStringLiteral("size")));
            size = *given;
        }
        std::optional<int> zoom;
        if (arguments.has(QStringLiteral("zoom"))) {
            bool ok = false;
            const int value = arguments.value(QStringLiteral("zoom")).toInt(&ok);
            if (!ok || value < kLowestZoom || value > kHighestZoom)
                return UsageError(console, self,
                                  QStringLiteral("--zoom は 0～22 の整数で指定してください: ") +
                                      arguments.value(QStringLiteral("zoom")));
            zoom = value;
        }

        const MapLayerSettings settings = ReadMapLayers(ProgramFolder());
        for (const QString& warning : settings.warnings)
            console.error(warning);
        if (settings.layers.isEmpty()) {
            console.error(QStringLiteral("地図のレイヤーがありません (maplayers.ini)"));
            return int(ExitFailure);
        }
        const MapLayer* layer = &settings.layers.first();
        if (arguments.has(QStringLiteral("layer"))) {
            layer = settings.layerNamed(arguments.value(QStringLiteral("layer")));
            if (!layer)
                return UsageError(console, self,
                                  QStringLiteral("そのレイヤーはありません: ") +
                                      arguments.value(QStringLiteral("layer")) +
                                      QStringLiteral("\nレイヤー: ") +
                                      settings.names().join(QStringLiteral("、")));
        }

        PointList points;
        if (!LoadPage(points, *page, console))
            return int(ExitFailure);
        const std::vector<MapMarker> markers = markersOf(points);
        if (markers.empty()) {
            console.error(QStringLiteral("ページ %1 に座標のある地点がありません").arg(*page));
            return int(ExitFailure);
        }

        PictureApplication application;
        // The whole page fitted with its names, as the editor's map fits it;
        // at a given zoom the points themselves in the centre.
        MapViewport viewport;
        if (zoom) {
            std::vector<GeoPosition> positions;
            for (const MapMarker& marker : markers)
                positions.push_back(marker.position);
            viewport = FitPositions(positions, size, layer->minZoom, layer->maxZoom);
            viewport.zoom = LayerZoom(*layer, *zoom);
        } else {
            viewport = FitTargets(FitTargetsOf(markers), size, layer->minZoom, layer->maxZoom);
        }

        TileDiskCache disk(DefaultTileCacheFolder());
        TileFetcher fetcher(disk);
        fetcher.setNetworkAllowed(settings.networkTiles &&
                                  !arguments.switches.contains(QStringLiteral("offline")));
        TileImageCache images;
        const int missing = fetchTiles(fetcher, images, *layer, viewport);
        if (missing > 0)
            console.error(
                QStringLiteral("地図のタイル %1 枚を取得できませんでした (灰色で描きます)")
                    .arg(missing));

        MapFrame frame;
        frame.viewport = viewport;
        frame.layer = layer;
        frame.markers = &markers;
        frame.tileImage = [&images, layer](const MapTile& tile) {
            return images.find(layer->id, tile);
        };
        MapRenderer renderer;
        const QImage picture = renderer.renderImage(frame);
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
            console.error(out + QStringLiteral(" に書き込めません: ") + file.errorString());
            return int(ExitFailure);
        }
        return int(ExitSuccess);
    };
    return command;
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/map_layers_file.h"
#include "map/map_renderer.h"
#include "map/map_tile.h"
#include "map/tile_disk_cache.h"
#include "map/tile_fetcher.h"
#include "map/tile_image_cache.h"

#include <QGraphicsView>
#include <QPointer>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QTimer;

namespace pinwright {

class MapPresenter;
class Shell;
struct PageMarker;

// The map beside the grid: tiles of the chosen layer drawn in the
// background from the in-memory cache (fetched by the tile fetcher through
// the disk cache), the page's markers, the scale bar and the layer's
// attribution, which opens its address. The wheel zooms about the cursor,
// dragging the background pans, dragging a marker moves its point, + and -
// zoom, the arrows pan, 0 fits the page, a double click zooms in; the right
// button offers adding and deleting points. Until the user has answered the
// bar inside the map, and while the answer is no or maplayers.ini turns the
// network off, only cached tiles are drawn. All behaviour is the presenter's.
class MapView : public QGraphicsView {
    Q_OBJECT
public:
    // Layers come from maplayers.ini in the program folder, tiles from the
    // user's tile cache.
    MapView(MapPresenter& presenter, Shell& shell, const QString& programFolder,
            QWidget* parent = nullptr);
    ~MapView() override;

    // The grid's contents changed; the markers are drawn again soon.
    void gridChanged();
    // The presenter's settings changed (the network answer, the lock).
    void settingsChanged();
    // Shows every marker of the page.
    void fitPage();
    // "キャッシュを消去": the disk and memory caches emptied.
    void clearCache();

    const MapViewport& mapViewport() const { return viewport_; }
    const MapLayer* layer() const;
    bool networkAllowed() const;
    // The markers as drawn now.
    const std::vector<MapMarker>& shownMarkers() const { return drawn_; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildOverlays();
    void placeOverlays();
    void refreshMarkers();
    void followCurrentRow();
    void setCentreAndZoom(const GeoPosition& centre, int zoom);
    void zoomAbout(const QPointF& pixel, int steps);
    void panBy(const QPointF& pixels);
    void viewChanged();
    void requestTiles();
    void answerConsent(bool allowed);
    void layerChosen(int index);
    // The row of the marker under the pixel, or nullopt.
    std::optional<int> markerRowAt(const QPointF& pixel) const;

    MapPresenter& presenter_;
    Shell& shell_;
    MapLayerSettings layers_;
    int layerIndex_ = 0;
    TileDiskCache diskCache_;
    TileFetcher fetcher_;
    TileImageCache images_;
    MapRenderer renderer_;
    MapViewport viewport_;
    std::vector<PageMarker> markers_;
    std::vector<MapMarker> drawn_;

    QFrame* consentBar_ = nullptr;
    QComboBox* layerList_ = nullptr;
    QLabel* layerCaption_ = nullptr;
    QLabel* cursorLabel_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    QTimer* requestTimer_ = nullptr;
    bool started_ = false; // tiles are asked for once the window is up
    // The view shows the fitted page and the user has not moved it since:
    // a new size fits the page again.
    bool showingFit_ = false;

    enum class Drag { None, Pan, Marker };
    Drag drag_ = Drag::None;
    QPointF pressedAt_;
    QPointF lastAt_;
    int dragRow_ = 0;
    bool dragMoved_ = false;
};

} // namespace pinwright

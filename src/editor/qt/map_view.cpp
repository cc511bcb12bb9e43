// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/map_view.h"

#include "base/number_format.h"
#include "base/ports/shell.h"
#include "editor/map/map_presenter.h"
#include "editor/qt/mnemonics.h"
#include "editor/qt/spoken_label.h"
#include "map/fit_points.h"
#include "map/map_renderer.h"
#include "map/marker_symbols.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace pinwright {

namespace {

constexpr int kMargin = 6;
constexpr int kArrowPanPixels = 96;
// How far the pointer moves before a press becomes a drag (pixels).
constexpr double kDragThreshold = 4;
// The current row's marker is kept at least this far inside the view.
constexpr int kFollowMargin = 24;
constexpr int kMinimumWidth = 160;
constexpr int kMinimumHeight = 160;

QStringList TileHosts(const QList<MapLayer>& layers) {
    QStringList hosts;
    for (const MapLayer& layer : layers)
        if (!hosts.contains(TileHost(layer)))
            hosts << TileHost(layer);
    return hosts;
}

// The question of the consent bar, naming the tile hosts.
QString ConsentText(const QStringList& hosts) {
    return QStringLiteral(
               "地図の画像を %1 から取得します。表示する場所がそのサーバーに伝わります。")
        .arg(hosts.join(QStringLiteral("、")));
}

// The hosts as shown: a line may break after a hyphen, so a host's hyphens
// become non-breaking ones and each name stays whole on its line.
QStringList UnbrokenHosts(const QList<MapLayer>& layers) {
    QStringList hosts = TileHosts(layers);
    for (QString& host : hosts)
        host.replace(u'-', QChar(0x2011));
    return hosts;
}

// The narrowest the question can be with every host name whole on a line.
int WidestHost(const QList<MapLayer>& layers, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& host : UnbrokenHosts(layers))
        widest = std::max(widest, metrics.horizontalAdvance(host) + 2);
    return widest;
}

} // namespace

MapView::MapView(MapPresenter& presenter, Shell& shell, const QString& programFolder,
                 QWidget* parent)
    : QGraphicsView(parent), presenter_(presenter), shell_(shell),
      layers_(ReadMapLayers(programFolder)), diskCache_(DefaultTileCacheFolder()),
      fetcher_(diskCache_), renderer_(1.0) {
    setObjectName(QStringLiteral("mapView"));
    setAccessibleName(QStringLiteral("地図ビュー"));
    setAccessibleDescription(presenter_.description());
    viewport()->setObjectName(QStringLiteral("mapViewport"));
    setScene(new QGraphicsScene(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The layer of the last run, while maplayers.ini still has it.
    for (int i = 0; i < layers_.layers.size(); ++i)
        if (layers_.layers[i].id == presenter_.layerId())
            layerIndex_ = i;
    viewport_.zoom = layer() ? layer()->minZoom : 5;

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { presenter_.gridChanged(); });
    requestTimer_ = new QTimer(this);
    requestTimer_->setSingleShot(true);
    requestTimer_->setInterval(0);
    connect(requestTimer_, &QTimer::timeout, this, [this] { requestTiles(); });

    connect(&fetcher_, &TileFetcher::tileReady, this,
            [this](const QString& layerId, const MapTile& tile, const QImage& image) {
                images_.insert(layerId, tile, image);
                viewport()->update();
            });

    buildOverlays();
    presenter_.markersChanged = [this] { refreshMarkers(); };
    presenter_.currentRowMoved = [this] { followCurrentRow(); };
    presenter_.fitRequested = [this] { fitPage(); };
    presenter_.clearTileCache = [this] { clearCache(); };
    settingsChanged();
}

MapView::~MapView() {
    presenter_.markersChanged = nullptr;
    presenter_.currentRowMoved = nullptr;
    presenter_.fitRequested = nullptr;
    presenter_.clearTileCache = nullptr;
}

const MapLayer* MapView::layer() const {
    if (layerIndex_ < 0 || layerIndex_ >= layers_.layers.size())
        return nullptr;
    return &layers_.layers[layerIndex_];
}

bool MapView::networkAllowed() const {
    return layers_.networkTiles && presenter_.consent() == MapNetworkConsent::Allowed;
}

void MapView::buildOverlays() {
    consentBar_ = new QFrame(this);
    consentBar_->setObjectName(QStringLiteral("mapConsentBar"));
    consentBar_->setAccessibleName(QStringLiteral("地図の取得の確認"));
    consentBar_->setAutoFillBackground(true);
    consentBar_->setFrameShape(QFrame::StyledPanel);
    // The question across the bar, its buttons below it on the right.
    auto* barLayout = new QVBoxLayout(consentBar_);
    barLayout->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin / 2);
    auto* question = new QLabel(ConsentText(UnbrokenHosts(layers_.layers)), consentBar_);
    question->setObjectName(QStringLiteral("mapConsentText"));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    question->setMinimumWidth(WidestHost(layers_.layers, question->fontMetrics()));
    barLayout->addWidget(question);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    barLayout->addLayout(buttonRow);
    auto* allow = new QPushButton(QStringLiteral("地図を表示する"), consentBar_);
    allow->setObjectName(QStringLiteral("mapConsentAllowButton"));
    allow->setAccessibleName(allow->text());
    auto* refuse = new QPushButton(QStringLiteral("表示しない"), consentBar_);
    refuse->setObjectName(QStringLiteral("mapConsentRefuseButton"));
    refuse->setAccessibleName(refuse->text());
    buttonRow->addWidget(allow);
    buttonRow->addWidget(refuse);
    connect(allow, &QPushButton::clicked, this, [this] { answerConsent(true); });
    connect(refuse, &QPushButton::clicked, this, [this] { answerConsent(false); });

    // The layer list in the map's corner, with a caption of its own that
    // names it for screen readers and takes the keyboard to it.
    layerCaption_ = new QLabel(QStringLiteral("種類(&L)"), this);
    layerCaption_->setObjectName(QStringLiteral("mapLayerCaption"));
    layerCaption_->setAutoFillBackground(true);
    layerCaption_->setContentsMargins(kMargin / 2, 0, kMargin / 2, 0);
    layerList_ = new QComboBox(this);
    layerList_->setObjectName(QStringLiteral("mapLayerList"));
    layerList_->setAccessibleName(QStringLiteral("地図の種類"));
    layerCaption_->setBuddy(layerList_);
    for (const MapLayer& each : layers_.layers)
        layerList_->addItem(each.name);
    layerList_->setCurrentIndex(layerIndex_);
    layerList_->setVisible(layers_.layers.size() > 1);
    layerCaption_->setVisible(layers_.layers.size() > 1);
    connect(layerList_, &QComboBox::activated, this, [this](int index) { layerChosen(index); });

    cursorLabel_ = new QLabel(this);
    cursorLabel_->setObjectName(QStringLiteral("mapCursorLabel"));
    MakeSpoken(cursorLabel_, QStringLiteral("カーソルの緯度経度"));
    cursorLabel_->setAutoFillBackground(true);
    cursorLabel_->hide();
}

void MapView::placeOverlays() {
    const int width = viewport()->width();
    consentBar_->setGeometry(0, 0, width,
                             consentBar_->heightForWidth(width) > 0
                                 ? consentBar_->heightForWidth(width)
                                 : consentBar_->sizeHint().height());
    const QSize listSize = layerList_->sizeHint();
    // Asked before the window shows too, when nothing reads as visible yet.
    const int listTop = !consentBar_->isHidden() ? consentBar_->height() + kMargin : kMargin;
    layerList_->setGeometry(width - listSize.width() - kMargin, listTop, listSize.width(),
                            listSize.height());
    const QSize captionSize = layerCaption_->sizeHint();
    layerCaption_->setGeometry(layerList_->x() - captionSize.width(), listTop, captionSize.width(),
                               listSize.height());
    cursorLabel_->adjustSize();
    cursorLabel_->move(kMargin, kMargin + listTop + listSize.height());
}

void MapView::settingsChanged() {
    const bool answered = presenter_.consent() != MapNetworkConsent::Unanswered;
    // NetworkTiles=false wins: nothing to ask then.
    const bool asking = !answered && layers_.networkTiles && !layers_.layers.isEmpty();
    consentBar_->setVisible(asking);
    // While the bar asks, the map is never narrower than its question and
    // buttons; the window's splitter lets the map give way instead.
    setMinimumWidth(asking ? std::max(kMinimumWidth, consentBar_->minimumSizeHint().width())
                           : kMinimumWidth);
    const bool wasAllowed = fetcher_.networkAllowed();
    fetcher_.setNetworkAllowed(networkAllowed());
    if (networkAllowed() && !wasAllowed)
        fetcher_.forgetFailures();
    placeOverlays();
    viewChanged();
}

void MapView::answerConsent(bool allowed) {
    presenter_.setConsent(allowed ? MapNetworkConsent::Allowed : MapNetworkConsent::Refused);
    settingsChanged();
}

void MapView::layerChosen(int index) {
    if (index < 0 || index >= layers_.layers.size())
        return;
    layerIndex_ = index;
    presenter_.setLayerId(layers_.layers[index].id);
    setCentreAndZoom(viewport_.centre, viewport_.zoom);
}

void MapView::gridChanged() {
    refreshTimer_->start();
}

void MapView::refreshMarkers() {
    markers_ = presenter_.markers();
    drawn_.clear();
    drawn_.reserve(markers_.size());
    for (const PageMarker& marker : markers_)
        drawn_.push_back(marker.marker);
    setAccessibleDescription(presenter_.description());
    viewport()->update();
}

void MapView::followCurrentRow() {
    refreshMarkers();
    const std::optional<GeoPosition> current = presenter_.currentPosition();
    if (!current)
        return;
    const QPointF at = ViewPixelOf(viewport_, *current);
    const QRectF inside =
        QRectF(QPointF(0, 0), QSizeF(viewport_.size))
            .adjusted(kFollowMargin, kFollowMargin, -kFollowMargin, -kFollowMargin);
    if (!inside.contains(at)) {
        showingFit_ = false;
        setCentreAndZoom(*current, viewport_.zoom);
    }
}

void MapView::fitPage() {
    refreshMarkers();
    const int low = layer() ? layer()->minZoom : kLowestZoom;
    const int high = layer() ? layer()->maxZoom : kHighestZoom;
    const MapViewport fitted = FitTargets(FitTargetsOf(drawn_), viewport_.size, low, high);
    setCentreAndZoom(fitted.centre, fitted.zoom);
    showingFit_ = true;
}

void MapView::clearCache() {
    diskCache_.clear();
    images_.clear();
    fetcher_.forgetFailures();
    viewChanged();
}

void MapView::setCentreAndZoom(const GeoPosition& centre, int zoom) {
    const int low = layer() ? layer()->minZoom : kLowestZoom;
    const int high = layer() ? layer()->maxZoom : kHighestZoom;
    viewport_.zoom = ClampZoom(zoom, low, high);
    // The centre stays within the world's square.
    const double world = WorldSize(viewport_.zoom);
    QPointF pixel = WorldPixelOf(centre, viewport_.zoom);
    pixel.setY(std::clamp(pixel.y(), 0.0, world));
    viewport_.centre = PositionOfWorldPixel(pixel, viewport_.zoom);
    viewChanged();
}

void MapView::zoomAbout(const QPointF& pixel, int steps) {
    const GeoPosition under = PositionOfViewPixel(viewport_, pixel);
    const int low = layer() ? layer()->minZoom : kLowestZoom;
    const int high = layer() ? layer()->maxZoom : kHighestZoom;
    const int zoom = ClampZoom(viewport_.zoom + steps, low, high);
    if (zoom == viewport_.zoom)
        return;
    showingFit_ = false;
    // The place under the pointer stays under it.
    const QPointF half(viewport_.size.width() / 2.0, viewport_.size.height() / 2.0);
    const QPointF centrePixel = WorldPixelOf(under, zoom) - (pixel - half);
    viewport_.zoom = zoom;
    viewport_.centre = PositionOfWorldPixel(centrePixel, zoom);
    viewChanged();
}

void MapView::panBy(const QPointF& pixels) {
    showingFit_ = false;
    const QPointF centre = WorldPixelOf(viewport_.centre, viewport_.zoom) - pixels;
    setCentreAndZoom(PositionOfWorldPixel(centre, viewport_.zoom), viewport_.zoom);
}

void MapView::viewChanged() {
    viewport()->update();
    if (started_)
        requestTimer_->start();
}

void MapView::requestTiles() {
    if (!layer() || !isVisible())
        return;
    std::vector<MapTile> wanted;
    for (const MapTile& tile : VisibleTiles(viewport_)) {
        const MapTile wrapped = WrappedTile(tile);
        if (images_.find(layer()->id, wrapped).isNull())
            wanted.push_back(wrapped);
    }
    fetcher_.request(*layer(), wanted);
}

void MapView::drawBackground(QPainter* painter, const QRectF&) {
    MapFrame frame;
    frame.viewport = viewport_;
    frame.layer = layer();
    const QString layerId = layer() ? layer()->id : QString();
    frame.tileImage = [this, &layerId](const MapTile& tile) {
        return images_.find(layerId, WrappedTile(tile));
    };
    frame.markers = &drawn_;
    painter->save();
    painter->resetTransform();
    renderer_.render(*painter, frame);
    painter->restore();
}

void MapView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    viewport_.size = viewport()->size();
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport_.size)));
    placeOverlays();
    // A fit made before the view had its final size (the window still
    // being laid out at the start) is made again for the size it has now,
    // until the user moves the map.
    if (showingFit_)
        fitPage();
    else
        viewChanged();
}

void MapView::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    if (started_) {
        viewChanged();
        return;
    }
    // The first tiles are asked for once the window is up, so that the
    // start never waits on the network.
    QTimer::singleShot(0, this, [this] {
        started_ = true;
        presenter_.gridChanged();
        viewChanged();
    });
}

std::optional<int> MapView::markerRowAt(const QPointF& pixel) const {
    // The topmost marker is the last drawn.
    for (auto it = markers_.rbegin(); it != markers_.rend(); ++it) {
        const QPointF at = ViewPixelOf(viewport_, it->marker.position);
        const double reach = MarkerSize(it->marker) / 2 + 2;
        if (std::abs(at.x() - pixel.x()) <= reach && std::abs(at.y() - pixel.y()) <= reach)
            return it->row;
    }
    return std::nullopt;
}

void MapView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() > 0 ? 1 : event->angleDelta().y() < 0 ? -1 : 0;
    if (steps != 0)
        zoomAbout(event->position(), steps);
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    pressedAt_ = lastAt_ = event->position();
    dragMoved_ = false;
    // The attribution opens its address.
    if (const MapLayer* shown = layer()) {
        if (!shown->attributionUrl.isEmpty() &&
            AttributionRect(shown->attribution, viewport_.size).contains(event->position())) {
            shell_.open(shown->attributionUrl);
            drag_ = Drag::None;
            return;
        }
    }
    if (const std::optional<int> row = markerRowAt(event->position())) {
        presenter_.markerClicked(*row);
        drag_ = presenter_.dragLocked() ? Drag::Pan : Drag::Marker;
        dragRow_ = *row;
    } else {
        drag_ = Drag::Pan;
    }
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const GeoPosition under = PositionOfViewPixel(viewport_, at);
    ShowSpokenText(cursorLabel_, QStringLiteral("%1, %2").arg(FormatFixed(under.latitude, 6),
                                                              FormatFixed(under.longitude, 6)));
    cursorLabel_->adjustSize();
    cursorLabel_->show();
    if (drag_ == Drag::None)
        return;
    if (!dragMoved_ && QLineF(at, pressedAt_).length() < kDragThreshold)
        return;
    dragMoved_ = true;
    if (drag_ == Drag::Pan) {
        panBy(at - lastAt_);
    } else {
        // The dragged marker follows the pointer until it is dropped.
        for (std::size_t i = 0; i < markers_.size(); ++i)
            if (markers_[i].row == dragRow_)
                drawn_[i].position = under;
        viewport()->update();
    }
    lastAt_ = at;
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    const Drag ended = std::exchange(drag_, Drag::None);
    if (ended == Drag::Marker && dragMoved_) {
        if (!presenter_.movePoint(dragRow_, PositionOfViewPixel(viewport_, event->position())))
            refreshMarkers();
    }
    event->accept();
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        zoomAbout(event->position(), 1);
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    const QPointF middle(viewport_.size.width() / 2.0, viewport_.size.height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAbout(middle, 1);
        break;
    case Qt::Key_Minus:
        zoomAbout(middle, -1);
        break;
    case Qt::Key_0:
        presenter_.fitPage();
        break;
    case Qt::Key_Left:
        panBy(QPointF(kArrowPanPixels, 0));
        break;
    case Qt::Key_Right:
        panBy(QPointF(-kArrowPanPixels, 0));
        break;
    case Qt::Key_Up:
        panBy(QPointF(0, kArrowPanPixels));
        break;
    case Qt::Key_Down:
        panBy(QPointF(0, -kArrowPanPixels));
        break;
    default:
        QGraphicsView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
    const QPointF at = event->reason() == QContextMenuEvent::Mouse
                           ? QPointF(event->pos())
                           : QPointF(viewport_.size.width() / 2.0, viewport_.size.height() / 2.0);
    const GeoPosition position = PositionOfViewPixel(viewport_, at);
    const std::optional<int> row = markerRowAt(at);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mapMenu"));
    // Each item is shown with its access key and heard without it.
    const auto addItem = [&menu](const QString& caption, const char* name) {
        QAction* item =
            menu.addAction(WithMnemonic(caption, MenuItemKey(QString::fromLatin1(name))));
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    QAction* add = addItem(QStringLiteral("ここに地点を追加"), "addPointHereItem");
    QAction* remove = nullptr;
    if (row)
        remove = addItem(QStringLiteral("この地点を削除"), "deletePointItem");
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == add)
        presenter_.addPointAt(position);
    else if (row && chosen == remove)
        presenter_.deletePoint(*row);
}

void MapView::leaveEvent(QEvent* event) {
    cursorLabel_->hide();
    QGraphicsView::leaveEvent(event);
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/map/map_presenter.h"

#include "base/number_format.h"
#include "editor/context/status_texts.h"
#include "editor/context/window_place.h"
#include "editor/history/page_step.h"
#include "editor/history/step_names.h"
#include "editor/links/map_links_controller.h"
#include "editor/model/point_record.h"
#include "editor/pages/pages_controller.h"
#include "editor/rows/row_editing_controller.h"
#include "map/web_mercator.h"

#include <utility>

namespace pinwright {

namespace {

constexpr int kPagesInGroup = 10;

// A coordinate cell as a number: the whole text must be one.
std::optional<double> CoordinateOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

MapPresenter::MapPresenter(EditorContext& context, PagesController& pages,
                           RowEditingController& rows, MapLinksController& mapLinks,
                           WindowControls& controls)
    : context_(context), pages_(pages), rows_(rows), mapLinks_(mapLinks), grid_(controls.grid),
      statusText_(controls.StatusText),
      viewMenu_(QStringLiteral("viewMenu"), QStringLiteral("表示")),
      settings_(ReadMapWindowSettings(WindowPlacePath(context.programFolder()))) {
    viewMenu_.add(QStringLiteral("mapShownItem"), QStringLiteral("地図")).onClick = [this] {
        setShown(!shown());
    };
    viewMenu_.add(QStringLiteral("mapNetworkItem"), QStringLiteral("地図をネットワークから取得"))
        .onClick = [this] {
        setConsent(consent() == MapNetworkConsent::Allowed ? MapNetworkConsent::Refused
                                                           : MapNetworkConsent::Allowed);
    };
    viewMenu_.add(QStringLiteral("clearTileCacheItem"), QStringLiteral("キャッシュを消去"))
        .onClick = [this] { call(clearTileCache); };
    viewMenu_.addSeparator();
    viewMenu_.add(QStringLiteral("mapDragLockItem"), QStringLiteral("地図で移動しない")).onClick =
        [this] { setDragLocked(!dragLocked()); };
    viewMenu_.add(QStringLiteral("fitPageItem"), QStringLiteral("ページ全体を表示")).onClick =
        [this] { fitPage(); };

    // The grid's current row is followed after what the rows do with it.
    grid_.onRowColChange = [previous = std::move(grid_.onRowColChange), this] {
        if (previous)
            previous();
        call(currentRowMoved);
    };
}

std::optional<GeoPosition> MapPresenter::positionOfRow(int row) const {
    if (row < 1 || row >= grid_.Rows())
        return std::nullopt;
    const std::optional<double> latitude = CoordinateOf(grid_.TextMatrix(row, ColLatitude));
    const std::optional<double> longitude = CoordinateOf(grid_.TextMatrix(row, ColLongitude));
    if (!latitude || !longitude)
        return std::nullopt;
    const GeoPosition position{*latitude, *longitude};
    if (!IsDrawablePosition(position))
        return std::nullopt;
    return position;
}

std::vector<PageMarker> MapPresenter::markers() const {
    std::vector<PageMarker> found;
    const int page = pages_.currentPageIndex();
    for (int row = 1; row < grid_.Rows(); ++row) {
        const std::optional<GeoPosition> position = positionOfRow(row);
        if (!position)
            continue;
        PageMarker marker;
        marker.row = row;
        marker.marker.position = *position;
        bool isNumber = false;
        const int symbol = grid_.TextMatrix(row, ColSymbol).trimmed().toInt(&isNumber);
        marker.marker.symbol = isNumber ? symbol : -1;
        marker.marker.name = grid_.TextMatrix(row, ColName);
        marker.marker.highlighted = row == grid_.Row();
        marker.marker.searchHit = searchHits_.count({page, row}) > 0;
        marker.marker.duplicate = duplicates_.count({page, row}) > 0;
        found.push_back(std::move(marker));
    }
    return found;
}

std::optional<GeoPosition> MapPresenter::currentPosition() const {
    return positionOfRow(grid_.Row());
}

int MapPresenter::pageNumber() const {
    return pages_.currentPageIndex() % kPagesInGroup + 1;
}

QString MapPresenter::description() const {
    return QStringLiteral("ページ%1の地点%2件").arg(pageNumber()).arg(markers().size());
}

void MapPresenter::gridChanged() {
    const int page = pages_.currentPageIndex();
    const bool switched = page != shownPageIndex_;
    shownPageIndex_ = page;
    // A page's first point, pasted or typed, is shown up close, as a switch
    // to the page would show it; one added on the map is where the user
    // looks already.
    const bool hadMarkers = shownPageHasMarkers_;
    shownPageHasMarkers_ = hasDrawableRow();
    const bool firstPoint = !switched && !hadMarkers && shownPageHasMarkers_ && !addedOnMap_;
    addedOnMap_ = false;
    call(markersChanged);
    if (switched || firstPoint)
        call(fitRequested);
}

bool MapPresenter::hasDrawableRow() const {
    for (int row = 1; row < grid_.Rows(); ++row)
        if (positionOfRow(row))
            return true;
    return false;
}

void MapPresenter::setSearchHits(const std::vector<SearchHit>& hits) {
    searchHits_.clear();
    for (const SearchHit& hit : hits)
        searchHits_.insert({hit.page, hit.row});
    call(markersChanged);
}

void MapPresenter::setDuplicateGroups(const std::vector<DuplicateEntries>& groups) {
    duplicates_.clear();
    for (const DuplicateEntries& group : groups)
        for (const DuplicateEntry& entry : group)
            duplicates_.insert({entry.page, entry.row});
    call(markersChanged);
}

void MapPresenter::markerClicked(int row) {
    if (row < 1 || row >= grid_.Rows())
        return;
    rows_.EndCellEdit();
    grid_.setRow(row);
    grid_.setCol(ColName);
    if (!grid_.RowIsVisible(row))
        grid_.setTopRow(row);
}

bool MapPresenter::movePoint(int row, const GeoPosition& to) {
    if (dragLocked_ || row < 1 || row >= grid_.Rows() || !IsDrawablePosition(to))
        return false;
    rows_.EndCellEdit();
    {
        PageStep step(pages_.history(), kStepMoveOnMap);
        grid_.setTextMatrix(row, ColLatitude, FormatFixed(to.latitude, 6));
        grid_.setTextMatrix(row, ColLongitude, FormatFixed(to.longitude, 6));
        pages_.savePage(pages_.currentPageIndex());
    }
    statusText_.setCaption(
        PointMovedText(grid_.TextMatrix(row, ColName), to.latitude, to.longitude));
    call(markersChanged);
    return true;
}

void MapPresenter::addPointAt(const GeoPosition& position) {
    if (!IsDrawablePosition(position))
        return;
    rows_.EndCellEdit();
    // The same name, symbol, scale and date as "追加" gives a point.
    addedOnMap_ = true;
    mapLinks_.AddPoint(position.latitude, position.longitude, FormatZeroPadded(grid_.Rows(), 3));
    call(markersChanged);
}

void MapPresenter::deletePoint(int row) {
    if (row < 1 || row >= grid_.Rows())
        return;
    rows_.EndCellEdit();
    grid_.setRow(row);
    grid_.setRowSel(row);
    rows_.deleteRows();
    call(markersChanged);
}

void MapPresenter::fitPage() {
    call(fitRequested);
}

void MapPresenter::setShown(bool on) {
    if (settings_.shown == on)
        return;
    settings_.shown = on;
    saveWindowSettings();
    call(settingsChanged);
}

void MapPresenter::setDragLocked(bool on) {
    dragLocked_ = on;
    call(settingsChanged);
}

void MapPresenter::setConsent(MapNetworkConsent consent) {
    settings_.consent = consent;
    saveWindowSettings();
    call(settingsChanged);
}

void MapPresenter::setLayerId(const QString& id) {
    if (settings_.layerId == id)
        return;
    settings_.layerId = id;
    saveWindowSettings();
}

void MapPresenter::setSplitterSizes(const QList<int>& sizes) {
    settings_.splitterSizes = sizes;
}

void MapPresenter::saveWindowSettings() const {
    WriteMapWindowSettings(WindowPlacePath(context_.programFolder()), settings_);
}

} // namespace pinwright

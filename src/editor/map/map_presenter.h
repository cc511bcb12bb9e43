// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/context/editor_context.h"
#include "editor/map/map_window_settings.h"
#include "editor/model/controls.h"
#include "editor/model/window_controls.h"
#include "editor/pages/duplicates_controller.h"
#include "editor/pages/search_controller.h"
#include "map/map_marker.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace pinwright {

class MapLinksController;
class PagesController;
class RowEditingController;

// A marker of the current page and the grid row it stands for.
struct PageMarker {
    MapMarker marker;
    int row = 0;
};

// The map beside the grid: which of the current page's points it shows and
// how, following the grid, and the edits made on it, each through the page's
// undo history like any other edit. It owns the "表示" menu (the map shown
// or hidden, the network answer, the cache, the drag lock, fitting the page)
// and what the window keeps of the map in window.ini. Toolkit-free: the view
// draws what it says and passes the user's input on.
class MapPresenter {
public:
    // Binds the "表示" menu and follows the grid's current row.
    MapPresenter(EditorContext& context, PagesController& pages, RowEditingController& rows,
                 MapLinksController& mapLinks, WindowControls& controls);
    MapPresenter(const MapPresenter&) = delete;
    MapPresenter& operator=(const MapPresenter&) = delete;

    // --- What the map shows -------------------------------------------------
    // One marker for each row of the current page with a drawable position,
    // in row order: its symbol, the current row highlighted, the search
    // bar's hits and the duplicate finder's groups flagged.
    std::vector<PageMarker> markers() const;
    // The current row's position when it has a drawable one.
    std::optional<GeoPosition> currentPosition() const;
    // "ページPの地点N件": the tab's number and how many points are drawn.
    QString description() const;

    // The view tells the presenter that the grid's contents changed; the
    // markers are drawn again, and a page switch fits the new page.
    void gridChanged();

    // The last hits of the search bar and groups of the duplicate finder.
    void setSearchHits(const std::vector<SearchHit>& hits);
    void setDuplicateGroups(const std::vector<DuplicateEntries>& groups);

    // --- The user's input on the map ----------------------------------------
    // A click on a marker: its row becomes the grid's current row.
    void markerClicked(int row);
    // A marker dropped at `to`: the point moves there, one undo step, the
    // page saved and the status line saying the new coordinate. Refused
    // (false, nothing changed) while the drag lock is on.
    bool movePoint(int row, const GeoPosition& to);
    // "ここに地点を追加": a new row at the position, as "追加" adds one.
    void addPointAt(const GeoPosition& position);
    // "この地点を削除": the row deleted as the row delete button does.
    void deletePoint(int row);
    // "ページ全体を表示".
    void fitPage();

    // --- The "表示" menu and what window.ini keeps ---------------------------
    Menu& viewMenu() { return viewMenu_; }
    bool shown() const { return settings_.shown; }
    void setShown(bool on);
    bool dragLocked() const { return dragLocked_; }
    void setDragLocked(bool on);
    MapNetworkConsent consent() const { return settings_.consent; }
    // The answer of the map's consent bar or the menu; kept at once.
    void setConsent(MapNetworkConsent consent);
    // The id of the layer the user chose last; empty until one was chosen.
    // The view falls back to its first layer when no layer has this id.
    const QString& layerId() const { return settings_.layerId; }
    // A layer chosen in the map's layer list; kept at once.
    void setLayerId(const QString& id);
    const QList<int>& splitterSizes() const { return settings_.splitterSizes; }
    void setSplitterSizes(const QList<int>& sizes);
    void saveWindowSettings() const;

    // --- For the view -------------------------------------------------------
    std::function<void()> markersChanged;  // draw the markers and description again
    std::function<void()> currentRowMoved; // highlight it and keep it in view
    std::function<void()> fitRequested;    // show every marker of the page
    std::function<void()> settingsChanged; // shown, lock or consent changed
    std::function<void()> clearTileCache;  // "キャッシュを消去"

private:
    static void call(const std::function<void()>& hook) {
        if (hook)
            hook();
    }
    std::optional<GeoPosition> positionOfRow(int row) const;
    bool hasDrawableRow() const;
    int pageNumber() const;

    EditorContext& context_;
    PagesController& pages_;
    RowEditingController& rows_;
    MapLinksController& mapLinks_;
    Grid& grid_;
    Label& statusText_;
    Menu viewMenu_;
    MapWindowSettings settings_;
    bool dragLocked_ = false;
    int shownPageIndex_ = -1;
    bool shownPageHasMarkers_ = false; // at the last redraw
    bool addedOnMap_ = false;          // the change to come is a point added on the map
    // Page index and row of each search hit and each duplicate.
    std::set<std::pair<int, int>> searchHits_;
    std::set<std::pair<int, int>> duplicates_;
};

} // namespace pinwright

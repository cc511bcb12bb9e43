// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <utility>
#include <vector>

class QMenu;
class QPushButton;
class QVBoxLayout;

namespace pinwright {

class Button;
class GridMapSplitter;
class MainPresenter;
class GridView;
class MapView;
class TabStripView;

// The editor's main window (MainPresenter): every control of the window, arranged by
// layouts from the places in twips of window_layout.h, each mirroring its model in the
// MainPresenter presenter and forwarding the user's input to it. All behaviour lives in the
// presenter.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainPresenter& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainPresenter& form() { return form_; }
    GridView* gridView() const { return grid_; }
    MapView* mapView() const { return map_; }
    // The column around the grid: a widget inserted at index 0 shows over it.
    QVBoxLayout* gridArea() const { return gridArea_; }

    // The size, position and column widths of the last run (window.ini in
    // the program folder), as far as they fit today's screens. Called once
    // the presenter has started, before the window shows.
    void restorePlace();
    // Keeps them for the next start; also done on closing and ending.
    void savePlace() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Files, map addresses and texts dropped anywhere on the window, the
    // grid and the paste box included.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window's size when no place was kept: the map gets room of its own.
    QSize firstStartSize() const;
    void buildControls();
    void buildMenus();
    // The map beside the grid and the "表示" menu's checks.
    void buildMap(QWidget* gridSide);
    // The header's sort arrow follows the page's sort.
    void showSortInHeader();
    void showMapSettings();
    void reportGeometry();
    // Tells the models where the tabs, the grid and the buttons now are.
    void reportPlaces();

    MainPresenter& form_;
    GridView* grid_ = nullptr;
    TabStripView* tabs_ = nullptr;
    QVBoxLayout* gridArea_ = nullptr;
    QWidget* panel_ = nullptr;
    MapView* map_ = nullptr;
    GridMapSplitter* mapSplitter_ = nullptr;
    bool sortCheckPending_ = false;
    std::vector<std::pair<Button*, QPushButton*>> buttons_;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/main_window.h"

#include "editor/context/window_layout.h"
#include "editor/context/window_place.h"
#include "editor/model/point_record.h"
#include "editor/pages/sort_controller.h"
#include "editor/qt/accessible_names.h"
#include "editor/qt/control_binding.h"
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/elided_label.h"
#include "editor/qt/grid_accessible.h"
#include "editor/qt/grid_map_splitter.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/grid_wheel_input.h"
#include "editor/qt/help_view.h"
#include "editor/qt/japanese_ui_font.h"
#include "editor/qt/map_view.h"
#include "editor/qt/search_bar.h"
#include "editor/qt/spoken_label.h"
#include "editor/qt/tab_strip_view.h"
#include "editor/qt/twips.h"
#include "editor/qt/undo_shortcuts.h"
#include "editor/qt/window_keyboard.h"
#include "editor/window/main_presenter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace pinwright {

using namespace window_layout;

namespace {

constexpr int kFontPoints = 9;

// The layout's edges and the least room its stretching controls keep
// (twips): at the least the window still shows every control whole.
constexpr int kClientWidth = 11520;
constexpr int kRightColumnRight = kRunnerLabel.left + kRunnerLabel.width;
constexpr int kBottomMargin = 150;
constexpr int kGridMinimumWidth = 4200;
constexpr int kGridMinimumHeight = 2400;
constexpr int kPasteBoxMinimumWidth = 3000;
// At the first start: the map's room beside the grid, and what the window
// leaves of the screen beyond it (its place from the screen's corner and a
// little more).
constexpr int kFirstStartMapWidth = 6000;
constexpr int kFirstStartMargin = 600;
constexpr int kMapChoiceCaptionWidth = 600;

void Put(QWidget* widget, const Place& place) {
    PlaceInTwips(widget, place.left, place.top, place.width, place.height);
}

template <typename Widget> Widget* Make(QWidget* parent, const char* name, const Place& place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    Put(widget, place);
    return widget;
}

} // namespace

MainWindow::MainWindow(MainPresenter& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setObjectName(QStringLiteral("mainWindow"));
    setAcceptDrops(true);
    // A Japanese face where there is one, as the captions are Japanese; its
    // narrow digits also keep full coordinates inside their columns.
    QFont windowFont = font();
    windowFont.setFamilies(JapaneseUiFamilies() << windowFont.family());
    windowFont.setPointSize(kFontPoints);
    setFont(windowFont);
    buildMenus();
    buildControls();
    // Once every text field exists: each keeps its own text undo.
    InstallUndoShortcuts(this, findChild<QAction*>(QStringLiteral("undoItem")),
                         findChild<QAction*>(QStringLiteral("redoItem")));
    BindWindow(form_.window, this);
    // Once every control and menu exists: keys, mnemonics, the focus order
    // and the names screen readers say.
    InstallWindowKeyboard(this, form_);
    ApplyAccessibleNames(this);
    showMapSettings();
    form_.onEnd = [this] {
        savePlace();
        QCoreApplication::exit(0);
    };
    // Mapcode look-ups run on a worker thread while this one keeps serving
    // the window's events: the progress dialog's "中止", the close box.
    form_.processPendingEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    form_.duplicates().openDialog = [this] {
        DuplicatesDialog dialog(form_.duplicates(), this);
        dialog.exec();
    };
}

MainWindow::~MainWindow() {
    // The grid's model still signals while the window's children are
    // destroyed, when this window is no longer one.
    if (grid_ && map_)
        grid_->model()->disconnect(map_);
    if (grid_) {
        grid_->model()->disconnect(this);
        grid_->horizontalHeader()->disconnect(this);
    }
    form_.map().settingsChanged = nullptr;
    form_.clipboardWatch().stateChanged = nullptr;
    form_.clipboardWatch().windowBusy = nullptr;
    form_.duplicates().openDialog = nullptr;
    form_.sorting().sortChanged = nullptr;
    form_.onEnd = nullptr;
    form_.processPendingEvents = nullptr;
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The window's arrangement in layouts: the page tabs over the grid on
    // the left, the button panel on the right, the paste box and the status
    // line below. A larger window goes to the grid and the paste box.
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(TwipsToPixels(kGrid.left), TwipsToPixels(kTabs.top),
                             TwipsToPixels(kClientWidth - kRightColumnRight),
                             TwipsToPixels(kBottomMargin));
    rows->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(TwipsToPixels(kRunnerLabel.left - (kGrid.left + kGrid.width)));
    rows->addLayout(columns, 1);
    // The page's grid and its map side by side, the line between them movable.
    mapSplitter_ = new GridMapSplitter(client);
    mapSplitter_->setObjectName(QStringLiteral("mapSplitter"));
    columns->addWidget(mapSplitter_, 1);
    auto* gridSide = new QWidget(mapSplitter_);
    gridSide->setObjectName(QStringLiteral("gridSide"));
    auto* gridColumn = new QVBoxLayout(gridSide);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    mapSplitter_->addWidget(gridSide);

    tabs_ = new TabStripView(form_.tabs, client);
    tabs_->setMinimumHeight(TwipsToPixels(kTabs.height));
    gridColumn->addWidget(tabs_);

    // The grid in a column of its own: a bar over the grid goes in at its top.
    gridArea_ = new QVBoxLayout;
    gridArea_->setObjectName(QStringLiteral("gridArea"));
    gridArea_->setSpacing(TwipsToPixels(60));
    gridColumn->addLayout(gridArea_, 1);
    grid_ = new GridView(form_.grid, client);
    InstallGridAccessibility(grid_);
    // Drops on the grid go to the window, which adds their point.
    grid_->setAcceptDrops(false);
    grid_->viewport()->setAcceptDrops(false);
    grid_->setMinimumSize(TwipsToPixels(kGridMinimumWidth), TwipsToPixels(kGridMinimumHeight));
    gridArea_->addWidget(grid_, 1);
    grid_->wheelHandler = MakeGridWheelHandler(form_.grid);
    showSortInHeader();
    auto* searchBar = new SearchBar(form_.search(), client);
    gridArea_->insertWidget(0, searchBar);
    // The search bar's hits show on the map too.
    searchBar->hitsChanged = [this](const std::vector<SearchHit>& hits) {
        form_.map().setSearchHits(hits);
    };
    buildMap(gridSide);

    // The button panel keeps its controls where the layout places them;
    // the panel itself moves with the window's right edge.
    panel_ = new QWidget(client);
    panel_->setObjectName(QStringLiteral("ControlPanel"));
    panel_->setFixedSize(TwipsToPixels(kRightColumnRight - kRunnerLabel.left),
                         TwipsToPixels(kRunnerLabel.top + kRunnerLabel.height - kTabs.top));
    columns->addWidget(panel_, 0, Qt::AlignTop);
    const auto inPanel = [](Place place) {
        return Place{place.left - kRunnerLabel.left, place.top - kTabs.top, place.width,
                     place.height};
    };

    auto* label2 = Make<QLabel>(panel_, "symbolCaption", inPanel(kSymbolCaption));
    BindLabel(form_.symbolCaption, label2);
    auto* combo1 = Make<QComboBox>(panel_, "symbolChoice", inPanel(kSymbolChoice));
    combo1->setEditable(true);
    combo1->setInsertPolicy(QComboBox::NoInsert);
    BindComboBox(form_.symbolChoice, combo1);
    label2->setBuddy(combo1); // the caption names the list for screen readers

    const auto button = [&](Button& model, const char* name, const Place& place) {
        auto* widget = Make<QPushButton>(panel_, name, inPanel(place));
        BindButton(model, widget);
        buttons_.push_back({&model, widget});
        return widget;
    };
    button(form_.blankRowButton, "blankRowButton", kBlankRowButton);
    for (int i = 0; i < 3; ++i)
        button(form_.rowButtons[static_cast<std::size_t>(i)], "rowButtons", kRowButtons[i])
            ->setProperty("index", i);
    button(form_.addNumbersButton, "addNumbersButton", kAddNumbersButton);
    button(form_.removeNumbersButton, "removeNumbersButton", kRemoveNumbersButton);

    // The map list with its caption at its left, in the list's own place.
    const Place mapPlace = inPanel(kMapChoice);
    auto* mapCaption =
        Make<QLabel>(panel_, "mapChoiceCaption",
                     {mapPlace.left, mapPlace.top, kMapChoiceCaptionWidth, mapPlace.height});
    mapCaption->setText(QStringLiteral("地図(&M)"));
    constexpr int kCaptionGap = 60;
    auto* combo2 =
        Make<QComboBox>(panel_, "mapChoice",
                        {mapPlace.left + kMapChoiceCaptionWidth + kCaptionGap, mapPlace.top,
                         mapPlace.width - kMapChoiceCaptionWidth - kCaptionGap, mapPlace.height});
    BindComboBox(form_.mapChoice, combo2);
    mapCaption->setBuddy(combo2);
    button(form_.showMapButton, "showMapButton", kShowMapButton);
    button(form_.mapcodeButton, "mapcodeButton", kMapcodeButton);
    button(form_.poiExportButton, "poiExportButton", kPoiExportButton);
    button(form_.fileMenuButton, "fileMenuButton", kFileMenuButton);
    button(form_.driveButton, "driveButton", kDriveButton);
    button(form_.writeCardButton, "writeCardButton", kWriteCardButton);
    button(form_.readCardButton, "readCardButton", kReadCardButton);
    for (int i = 0; i < 2; ++i)
        button(form_.cardImportButtons[static_cast<std::size_t>(i)], "cardImportButtons",
               kCardImportButtons[i])
            ->setProperty("index", i);

    auto* label3 = Make<QLabel>(panel_, "runnerLabel", inPanel(kRunnerLabel));
    BindLabel(form_.runnerLabel, label3);

    // The paste box takes the width; "追加" stays at its right end.
    rows->addSpacing(TwipsToPixels(kPasteBox.top - (kRunnerLabel.top + kRunnerLabel.height)));
    auto* pasteRow = new QHBoxLayout;
    pasteRow->setSpacing(TwipsToPixels(kAddPointButton.left - (kPasteBox.left + kPasteBox.width)));
    rows->addLayout(pasteRow);
    auto* pasteCaption = new QLabel(QStringLiteral("貼り付け(&P)"), client);
    pasteCaption->setObjectName(QStringLiteral("pasteCaption"));
    pasteRow->addWidget(pasteCaption);
    auto* pasteBox = new QLineEdit(client);
    pasteBox->setObjectName(QStringLiteral("pasteBox"));
    pasteBox->setFixedHeight(TwipsToPixels(kPasteBox.height));
    pasteBox->setMinimumWidth(TwipsToPixels(kPasteBoxMinimumWidth));
    pasteRow->addWidget(pasteBox, 1);
    pasteCaption->setBuddy(pasteBox);
    BindTextBox(form_.pasteBox, pasteBox);
    // A drop on the paste box adds its point at once, as the window does,
    // instead of inserting the text.
    pasteBox->setAcceptDrops(false);
    auto* add = new QPushButton(client);
    add->setObjectName(QStringLiteral("addPointButton"));
    add->setFixedSize(TwipsToPixels(kAddPointButton.width), TwipsToPixels(kAddPointButton.height));
    pasteRow->addWidget(add);
    BindButton(form_.addPointButton, add);
    buttons_.push_back({&form_.addPointButton, add});

    // The status line: driveLabel (the SD card drive, its width from the
    // presenter) and StatusText (what the last command did) in the rest.
    rows->addSpacing(TwipsToPixels(kDriveLabel.top - (kPasteBox.top + kPasteBox.height)));
    auto* statusArea = new QWidget(client);
    statusArea->setObjectName(QStringLiteral("StatusArea"));
    statusArea->setFixedHeight(TwipsToPixels(kDriveLabel.height));
    rows->addWidget(statusArea);
    auto* statusRow = new QHBoxLayout(statusArea);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(TwipsToPixels(60));
    for (auto [model, name] :
         {std::pair{&form_.driveLabel, "driveLabel"}, std::pair{&form_.StatusText, "StatusText"}}) {
        // The status line ends a text too long for it in "…".
        QLabel* label =
            model == &form_.StatusText ? new ElidedLabel(statusArea) : new QLabel(statusArea);
        label->setObjectName(QString::fromLatin1(name));
        if (model == &form_.StatusText)
            GiveAccessibleRole(label, QAccessible::StatusBar);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (model == &form_.StatusText) // takes the rest, however long its text
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusRow->addWidget(label, model == &form_.StatusText ? 1 : 0);
        BindLabel(*model, label);
        // A text longer than its half of the line shows whole in the tooltip.
        model->viewChanged = [shown = model->viewChanged, label] {
            shown();
            label->setToolTip(label->text());
        };
        model->viewChanged();
    }

    // The in-place editor floats over the grid while a cell is edited.
    auto* text1 = Make<QLineEdit>(client, "cellEditor", kCellEditor);
    text1->hide();
    BindTextBox(form_.cellEditor, text1);

    // The presenter places the in-place editor and its messages from where
    // the controls really are.
    for (QWidget* watched : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(grid_),
                             static_cast<QWidget*>(tabs_), static_cast<QWidget*>(add)})
        watched->installEventFilter(this);
    // Until the layout has placed them, the controls are where it starts them.
    form_.tabs.setPosition(kTabs.left, kTabs.top);
    form_.grid.setPosition(kGrid.left, kGrid.top);
}

void MainWindow::showSortInHeader() {
    // After a sort, and after a header click that sorted nothing (the header
    // turns its arrow on any click).
    const auto show = [this] {
        grid_->showSortIndicator(form_.sorting().sortedColumn(), form_.sorting().ascending());
    };
    form_.sorting().sortChanged = show;
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, show);
    // A page changed since its sort, or another page, has no arrow: checked
    // once the changes of one command are done.
    const auto later = [this, show] {
        if (sortCheckPending_)
            return;
        sortCheckPending_ = true;
        QTimer::singleShot(0, this, [this, show] {
            sortCheckPending_ = false;
            show();
        });
    };
    QAbstractItemModel* rows = grid_->model();
    connect(rows, &QAbstractItemModel::modelReset, this, later);
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [later](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Not the repaints of the cursor and the selection.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    later();
            });
    connect(rows, &QAbstractItemModel::rowsInserted, this, later);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, later);
    show();
}

void MainWindow::buildMap(QWidget* gridSide) {
    map_ = new MapView(form_.map(), form_.ports().shell, form_.programFolder(), mapSplitter_);
    mapSplitter_->addWidget(map_);
    // The grid keeps its width; a larger window goes to the map.
    mapSplitter_->setStretchFactor(0, 0);
    mapSplitter_->setStretchFactor(1, 1);
    // The smallest window is the same with the map as without it: the map
    // gives way, down to nothing, before the grid does.
    mapSplitter_->setCollapsible(1, true);
    // A map left given way to nothing in a small window comes back in its
    // default room.
    if (form_.map().splitterSizes().value(1) > 0)
        mapSplitter_->setSizes(form_.map().splitterSizes());
    else // the grid at its own width first, the map in the rest
        mapSplitter_->setSizes({gridSide->sizeHint().width(), 1});
    connect(mapSplitter_, &QSplitter::splitterMoved, this,
            [this] { form_.map().setSplitterSizes(mapSplitter_->sizes()); });
    // Every change of the grid's rows draws the markers again.
    QAbstractItemModel* rows = grid_->model();
    // The map itself, not the window, is captured: the grid's model still
    // signals while the window's children are destroyed.
    const auto changed = [map = map_] { map->gridChanged(); };
    connect(rows, &QAbstractItemModel::modelReset, map_, changed);
    connect(rows, &QAbstractItemModel::dataChanged, map_, changed);
    connect(rows, &QAbstractItemModel::rowsInserted, map_, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, map_, changed);
    connect(rows, &QAbstractItemModel::layoutChanged, map_, changed);
    form_.map().settingsChanged = [this] { showMapSettings(); };
    map_->setVisible(form_.map().shown());
}

void MainWindow::showMapSettings() {
    MapPresenter& map = form_.map();
    map_->setVisible(map.shown());
    map_->settingsChanged();
    const std::pair<const char*, bool> checks[] = {
        {"mapShownItem", map.shown()},
        {"mapNetworkItem", map.consent() == MapNetworkConsent::Allowed},
        {"mapDragLockItem", map.dragLocked()},
    };
    for (const auto& [name, on] : checks)
        if (auto* action = findChild<QAction*>(QString::fromLatin1(name))) {
            action->setCheckable(true);
            action->setChecked(on);
        }
}

void MainWindow::reportPlaces() {
    QWidget* client = centralWidget();
    const auto corner = [client](const QWidget* widget) {
        const QPoint at = widget->mapTo(client, QPoint(0, 0));
        return QPoint(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
    };
    const QPoint tabs = corner(tabs_);
    form_.tabs.setPosition(tabs.x(), tabs.y());
    const QPoint grid = corner(grid_);
    form_.grid.setPosition(grid.x(), grid.y());
    for (const auto& [model, widget] : buttons_) {
        const QPoint at = corner(widget);
        model->setPosition(at.x(), at.y());
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        reportPlaces();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildMenus() {
    for (Menu* model :
         {&form_.fileMenu, &form_.editMenu, &form_.map().viewMenu(), &form_.numberingMenu})
        BindMenu(*model, menuBar()->addMenu(model->Caption()));
    QAction* end = menuBar()->addAction(form_.exitItem.Caption());
    BindMenuItem(form_.exitItem, end);
    InstallHelp(this, form_.help());

    // "クリップボードを監視" shows whether the clipboard is watched by its check mark.
    if (auto* watch = findChild<QAction*>(QStringLiteral("clipboardWatchItem"))) {
        watch->setCheckable(true);
        const auto showWatch = [this, watch] {
            watch->setChecked(form_.clipboardWatch().watching());
        };
        form_.clipboardWatch().stateChanged = showWatch;
        showWatch();
        // A copy made while a dialog or a progress window is open is left
        // alone, so that no page changes under a running command.
        form_.clipboardWatch().windowBusy = [] {
            return QApplication::activeModalWidget() != nullptr;
        };
    }

    // Pop-up menus belong to the window but not to its menu bar.
    for (Menu* model : {&form_.tabMenu, &form_.gridMenu})
        BindMenu(*model, new QMenu(this));
}

void MainWindow::reportGeometry() {
    const QPoint position = pos();
    form_.window.userMoved(PixelsToTwips(position.x()), PixelsToTwips(position.y()),
                           PixelsToTwips(width()), PixelsToTwips(height()));
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    reportGeometry();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    reportGeometry();
}

void MainWindow::restorePlace() {
    const std::optional<WindowPlace> saved =
        ReadWindowPlace(WindowPlacePath(form_.programFolder()));
    if (!saved) {
        resize(firstStartSize());
        // The grid at its own width, the map in the rest, once the window
        // shows at its size.
        if (form_.map().shown())
            QTimer::singleShot(0, mapSplitter_, [this] {
                const int grid = mapSplitter_->widget(0)->sizeHint().width();
                mapSplitter_->setSizes({grid, mapSplitter_->width() - grid});
            });
        return;
    }
    Grid& grid = form_.grid;
    QList<int> current;
    for (int col = 0; col < grid.Cols(); ++col)
        current << grid.ColWidth(col);
    const QList<int> widths = ColumnWidthsToRestore(current, saved->columnWidths);
    // A name width the user chose stays; the default one takes the spare room.
    if (ColName < grid.Cols() && widths[ColName] != current[ColName])
        grid_->keepNameWidth();
    for (int col = 0; col < grid.Cols(); ++col)
        if (widths[col] != current[col])
            grid.setColWidth(col, widths[col]);

    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const RestoredPlace place =
        PlaceToRestore(saved->geometry, screens, minimumSizeHint().expandedTo(minimumSize()));
    if (place.position)
        setGeometry(QRect(*place.position, place.size));
    else
        resize(place.size);
    if (saved->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

QSize MainWindow::firstStartSize() const {
    const QSize layout = size().expandedTo(minimumSizeHint());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return FirstStartSize(layout, form_.map().shown() ? TwipsToPixels(kFirstStartMapWidth) : 0,
                          screen ? screen->availableGeometry().size() : QSize(),
                          TwipsToPixels(kFirstStartMargin));
}

void MainWindow::savePlace() const {
    WindowPlace place;
    place.geometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    place.maximized = isMaximized();
    const Grid& grid = form_.grid;
    for (int col = 0; col < grid.Cols(); ++col)
        place.columnWidths << grid.ColWidth(col);
    WriteWindowPlace(WindowPlacePath(form_.programFolder()), place);
    if (map_->isVisible())
        form_.map().setSplitterSizes(mapSplitter_->sizes());
    form_.map().saveWindowSettings();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    savePlace();
    form_.close();
    event->accept();
}

namespace {

// A drop the editor takes: a local file, or a text (a map address dragged
// from a browser comes as a URL).
bool IsTakenDrop(const QMimeData* data) {
    return data && (data->hasUrls() || data->hasText());
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (IsTakenDrop(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (IsTakenDrop(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!IsTakenDrop(data))
        return;
    event->acceptProposedAction();
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) {
                form_.deviceFiles().DropFile(url.toLocalFile());
                return;
            }
    }
    const QString text = data->hasText() ? data->text() : data->urls().value(0).toString();
    if (!text.isEmpty())
        form_.deviceFiles().DropText(text);
}

} // namespace pinwright

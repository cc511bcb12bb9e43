#include "editor/qt/main_window.h"

#include "editor/form1.h"
#include "editor/qt/accessible_names.h"
#include "editor/qt/control_binding.h"
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/grid_wheel_input.h"
#include "editor/qt/search_bar.h"
#include "editor/qt/tab_strip_view.h"
#include "editor/qt/twips.h"
#include "editor/qt/undo_shortcuts.h"
#include "editor/qt/window_keyboard.h"
#include "editor/window_layout.h"
#include "editor/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <tuple>

namespace pinwright {

using namespace window_layout;

namespace {

constexpr int kFontPoints = 9;

// The layout's edges and the least room its stretching controls keep
// (twips): at the least the window still shows every control whole.
constexpr int kClientWidth = 11520;
constexpr int kRightColumnRight = kLabel3.left + kLabel3.width;
constexpr int kBottomMargin = 150;
constexpr int kGridMinimumWidth = 4200;
constexpr int kGridMinimumHeight = 2400;
constexpr int kPasteBoxMinimumWidth = 3000;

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

MainWindow::MainWindow(Form1& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    // A Japanese face where there is one, as the captions are Japanese; its
    // narrow digits also keep full coordinates inside their columns.
    QFont windowFont = font();
    windowFont.setFamilies({QStringLiteral("Noto Sans CJK JP"), windowFont.family()});
    windowFont.setPointSize(kFontPoints);
    setFont(windowFont);
    buildMenus();
    buildControls();
    // Once every text field exists: each keeps its own text undo.
    InstallUndoShortcuts(this, findChild<QAction*>(QStringLiteral("menu_undo")),
                         findChild<QAction*>(QStringLiteral("menu_redo")));
    BindWindow(form_.Me, this);
    // Once every control and menu exists: keys, mnemonics, the focus order
    // and the names screen readers say.
    InstallWindowKeyboard(this, form_);
    ApplyAccessibleNames(this);
    form_.onEnd = [this] {
        savePlace();
        QCoreApplication::exit(0);
    };
    // Mapcode look-ups run on a worker thread while this one keeps serving
    // the window's events: the progress dialog's "中止", the close box.
    form_.processPendingEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    form_.Duplicates.openDialog = [this] {
        DuplicatesDialog dialog(form_.Duplicates, this);
        dialog.exec();
    };
}

MainWindow::~MainWindow() {
    form_.Duplicates.openDialog = nullptr;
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
    columns->setSpacing(TwipsToPixels(kLabel3.left - (kGrid.left + kGrid.width)));
    rows->addLayout(columns, 1);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(0);
    columns->addLayout(gridColumn, 1);

    tabs_ = new TabStripView(form_.SSTab1, client);
    tabs_->setMinimumHeight(TwipsToPixels(kTabs.height));
    gridColumn->addWidget(tabs_);

    // The grid in a column of its own: a bar over the grid goes in at its top.
    gridArea_ = new QVBoxLayout;
    gridArea_->setObjectName(QStringLiteral("gridArea"));
    gridArea_->setSpacing(TwipsToPixels(60));
    gridColumn->addLayout(gridArea_, 1);
    grid_ = new GridView(form_.MSFlexGrid1, client);
    // Drops on the grid go to the window, which adds their point.
    grid_->setAcceptDrops(false);
    grid_->viewport()->setAcceptDrops(false);
    grid_->setMinimumSize(TwipsToPixels(kGridMinimumWidth), TwipsToPixels(kGridMinimumHeight));
    gridArea_->addWidget(grid_, 1);
    grid_->wheelHandler = MakeGridWheelHandler(form_.MSFlexGrid1);
    gridArea_->insertWidget(0, new SearchBar(form_.Search, client));

    // The button panel keeps its controls where the layout places them;
    // the panel itself moves with the window's right edge.
    panel_ = new QWidget(client);
    panel_->setObjectName(QStringLiteral("ControlPanel"));
    panel_->setFixedSize(TwipsToPixels(kRightColumnRight - kLabel3.left),
                         TwipsToPixels(kLabel3.top + kLabel3.height - kTabs.top));
    columns->addWidget(panel_, 0, Qt::AlignTop);
    const auto inPanel = [](Place place) {
        return Place{place.left - kLabel3.left, place.top - kTabs.top, place.width, place.height};
    };

    auto* label2 = Make<QLabel>(panel_, "Label2", inPanel(kLabel2));
    BindLabel(form_.Label2, label2);
    auto* combo1 = Make<QComboBox>(panel_, "Combo1", inPanel(kCombo1));
    combo1->setEditable(true);
    combo1->setInsertPolicy(QComboBox::NoInsert);
    BindComboBox(form_.Combo1, combo1);

    const auto button = [&](Button& model, const char* name, const Place& place) {
        auto* widget = Make<QPushButton>(panel_, name, inPanel(place));
        BindButton(model, widget);
        buttons_.push_back({&model, widget});
        return widget;
    };
    button(form_.Command2, "Command2", kCommand2);
    for (int i = 0; i < 3; ++i)
        button(form_.Command9[static_cast<std::size_t>(i)], "Command9", kCommand9[i])
            ->setProperty("index", i);
    button(form_.Command12, "Command12", kCommand12);
    button(form_.Command13, "Command13", kCommand13);

    auto* combo2 = Make<QComboBox>(panel_, "Combo2", inPanel(kCombo2));
    BindComboBox(form_.Combo2, combo2);
    button(form_.Command3, "Command3", kCommand3);
    button(form_.Command10, "Command10", kCommand10);
    button(form_.Command11, "Command11", kCommand11);
    button(form_.Command14, "Command14", kCommand14);
    button(form_.Command8, "Command8", kCommand8);
    button(form_.Command7, "Command7", kCommand7);
    button(form_.Command5, "Command5", kCommand5);
    for (int i = 0; i < 2; ++i)
        button(form_.Command6[static_cast<std::size_t>(i)], "Command6", kCommand6[i])
            ->setProperty("index", i);

    auto* label3 = Make<QLabel>(panel_, "Label3", inPanel(kLabel3));
    label3->setAccessibleName(QStringLiteral("カードのQuellrunner"));
    BindLabel(form_.Label3, label3);

    // The paste box takes the width; "追加" stays at its right end.
    rows->addSpacing(TwipsToPixels(kText2.top - (kLabel3.top + kLabel3.height)));
    auto* pasteRow = new QHBoxLayout;
    pasteRow->setSpacing(TwipsToPixels(kCommand4.left - (kText2.left + kText2.width)));
    rows->addLayout(pasteRow);
    auto* pasteBox = new QLineEdit(client);
    pasteBox->setObjectName(QStringLiteral("Text2"));
    pasteBox->setFixedHeight(TwipsToPixels(kText2.height));
    pasteBox->setMinimumWidth(TwipsToPixels(kPasteBoxMinimumWidth));
    pasteRow->addWidget(pasteBox, 1);
    BindTextBox(form_.Text2, pasteBox);
    // A drop on the paste box adds its point at once, as the window does,
    // instead of inserting the text.
    pasteBox->setAcceptDrops(false);
    auto* add = new QPushButton(client);
    add->setObjectName(QStringLiteral("Command4"));
    add->setFixedSize(TwipsToPixels(kCommand4.width), TwipsToPixels(kCommand4.height));
    pasteRow->addWidget(add);
    BindButton(form_.Command4, add);
    buttons_.push_back({&form_.Command4, add});

    // The status line: Label1 (the SD card drive, its width from the
    // presenter) and StatusText (what the last command did) in the rest.
    rows->addSpacing(TwipsToPixels(kLabel1.top - (kText2.top + kText2.height)));
    auto* statusArea = new QWidget(client);
    statusArea->setObjectName(QStringLiteral("StatusArea"));
    statusArea->setFixedHeight(TwipsToPixels(kLabel1.height));
    rows->addWidget(statusArea);
    auto* statusRow = new QHBoxLayout(statusArea);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(TwipsToPixels(60));
    for (auto [model, name, accessible] : {std::tuple{&form_.Label1, "Label1", "SDカードドライブ"},
                                           std::tuple{&form_.StatusText, "StatusText", "状況"}}) {
        auto* label = new QLabel(statusArea);
        label->setObjectName(QString::fromLatin1(name));
        label->setAccessibleName(QString::fromUtf8(accessible));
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
    auto* text1 = Make<QLineEdit>(client, "Text1", kText1);
    text1->hide();
    BindTextBox(form_.Text1, text1);

    // The presenter places the in-place editor and its messages from where
    // the controls really are.
    for (QWidget* watched : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(grid_),
                             static_cast<QWidget*>(tabs_), static_cast<QWidget*>(add)})
        watched->installEventFilter(this);
    // Until the layout has placed them, the controls are where it starts them.
    form_.SSTab1.setPosition(kTabs.left, kTabs.top);
    form_.MSFlexGrid1.setPosition(kGrid.left, kGrid.top);
}

void MainWindow::reportPlaces() {
    QWidget* client = centralWidget();
    const auto corner = [client](const QWidget* widget) {
        const QPoint at = widget->mapTo(client, QPoint(0, 0));
        return QPoint(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
    };
    const QPoint tabs = corner(tabs_);
    form_.SSTab1.setPosition(tabs.x(), tabs.y());
    const QPoint grid = corner(grid_);
    form_.MSFlexGrid1.setPosition(grid.x(), grid.y());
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
    for (Menu* model : {&form_.menufile, &form_.menuedit, &form_.menurenban})
        BindMenu(*model, menuBar()->addMenu(model->Caption()));
    QAction* end = menuBar()->addAction(form_.menuend.Caption());
    BindMenuItem(form_.menuend, end);

    // Pop-up menus belong to the window but not to its menu bar.
    for (Menu* model : {&form_.menu_sstab, &form_.menu_grid})
        BindMenu(*model, new QMenu(this));
}

void MainWindow::reportGeometry() {
    const QPoint position = pos();
    form_.Me.userMoved(PixelsToTwips(position.x()), PixelsToTwips(position.y()),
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
    if (!saved)
        return;
    Grid& grid = form_.MSFlexGrid1;
    QList<int> current;
    for (int col = 0; col < grid.Cols(); ++col)
        current << grid.ColWidth(col);
    const QList<int> widths = ColumnWidthsToRestore(current, saved->columnWidths);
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

void MainWindow::savePlace() const {
    WindowPlace place;
    place.geometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    place.maximized = isMaximized();
    const Grid& grid = form_.MSFlexGrid1;
    for (int col = 0; col < grid.Cols(); ++col)
        place.columnWidths << grid.ColWidth(col);
    WriteWindowPlace(WindowPlacePath(form_.programFolder()), place);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    savePlace();
    form_.Form_Unload();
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
                form_.DropFile(url.toLocalFile());
                return;
            }
    }
    const QString text = data->hasText() ? data->text() : data->urls().value(0).toString();
    if (!text.isEmpty())
        form_.DropText(text);
}

} // namespace pinwright

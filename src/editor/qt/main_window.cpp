#include "editor/qt/main_window.h"

#include "editor/form1.h"
#include "editor/qt/control_binding.h"
#include "editor/qt/duplicates_dialog.h"
#include "editor/qt/grid_view.h"
#include "editor/qt/grid_wheel_input.h"
#include "editor/qt/search_bar.h"
#include "editor/qt/tab_strip_view.h"
#include "editor/qt/twips.h"
#include "editor/qt/undo_shortcuts.h"
#include "editor/window_layout.h"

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
#include <QUrl>
#include <tuple>

namespace pinwright {

using namespace window_layout;

namespace {

constexpr int kFontPoints = 9;

void Put(QWidget* widget, const Place& place) {
    PlaceInTwips(widget, place.left, place.top, place.width, place.height);
}

template <typename Widget> Widget* Make(QWidget* parent, const char* name, const Place& place) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    Put(widget, place);
    return widget;
}

// A button of a control array: the array's name and its index.
QPushButton* MakeElement(QWidget* parent, const char* name, int index, const Place& place) {
    auto* button = Make<QPushButton>(parent, name, place);
    button->setProperty("index", index);
    return button;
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
    form_.onEnd = [] { QCoreApplication::exit(0); };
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

    tabs_ = new TabStripView(form_.SSTab1, client);
    Put(tabs_, kTabs);
    form_.SSTab1.setPosition(kTabs.left, kTabs.top);

    grid_ = new GridView(form_.MSFlexGrid1, client);
    // Drops on the grid go to the window, which adds their point.
    grid_->setAcceptDrops(false);
    grid_->viewport()->setAcceptDrops(false);
    Put(grid_, kGrid);
    form_.MSFlexGrid1.setPosition(kGrid.left, kGrid.top);
    grid_->wheelHandler = MakeGridWheelHandler(form_.MSFlexGrid1_hWnd());
    Put(new SearchBar(form_.Search, client), kSearchBar);

    auto* label2 = Make<QLabel>(client, "Label2", kLabel2);
    BindLabel(form_.Label2, label2);
    auto* combo1 = Make<QComboBox>(client, "Combo1", kCombo1);
    combo1->setEditable(true);
    combo1->setInsertPolicy(QComboBox::NoInsert);
    BindComboBox(form_.Combo1, combo1);

    BindButton(form_.Command2, Make<QPushButton>(client, "Command2", kCommand2));
    for (int i = 0; i < 3; ++i)
        BindButton(form_.Command9[static_cast<std::size_t>(i)],
                   MakeElement(client, "Command9", i, kCommand9[i]));
    BindButton(form_.Command12, Make<QPushButton>(client, "Command12", kCommand12));
    BindButton(form_.Command13, Make<QPushButton>(client, "Command13", kCommand13));

    auto* combo2 = Make<QComboBox>(client, "Combo2", kCombo2);
    BindComboBox(form_.Combo2, combo2);
    BindButton(form_.Command3, Make<QPushButton>(client, "Command3", kCommand3));
    BindButton(form_.Command10, Make<QPushButton>(client, "Command10", kCommand10));
    BindButton(form_.Command11, Make<QPushButton>(client, "Command11", kCommand11));
    BindButton(form_.Command14, Make<QPushButton>(client, "Command14", kCommand14));
    BindButton(form_.Command8, Make<QPushButton>(client, "Command8", kCommand8));
    BindButton(form_.Command7, Make<QPushButton>(client, "Command7", kCommand7));
    BindButton(form_.Command5, Make<QPushButton>(client, "Command5", kCommand5));
    for (int i = 0; i < 2; ++i)
        BindButton(form_.Command6[static_cast<std::size_t>(i)],
                   MakeElement(client, "Command6", i, kCommand6[i]));

    auto* pasteBox = Make<QLineEdit>(client, "Text2", kText2);
    BindTextBox(form_.Text2, pasteBox);
    // A drop on the paste box adds its point at once, as the window does,
    // instead of inserting the text.
    pasteBox->setAcceptDrops(false);
    BindButton(form_.Command4, Make<QPushButton>(client, "Command4", kCommand4));

    // The status line: Label1 (the SD card drive, its width from the
    // presenter) and StatusText (what the last command did) in the rest.
    auto* statusArea = Make<QWidget>(client, "StatusArea", kLabel1);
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
    auto* label3 = Make<QLabel>(client, "Label3", kLabel3);
    label3->setAccessibleName(QStringLiteral("カードのQuellrunner"));
    BindLabel(form_.Label3, label3);

    // The in-place editor floats over the grid while a cell is edited.
    auto* text1 = Make<QLineEdit>(client, "Text1", kText1);
    text1->hide();
    BindTextBox(form_.Text1, text1);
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

void MainWindow::closeEvent(QCloseEvent* event) {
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

#pragma once

#include <QMainWindow>

class QMenu;

namespace pinwright {

class Form1;
class GridView;
class TabStripView;

// The editor's main window (Form1): every control of the window, laid out in
// twips, each mirroring its model in the Form1 presenter and forwarding the
// user's input to it. All behaviour lives in the presenter.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form1& form() { return form_; }
    GridView* gridView() const { return grid_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Files, map addresses and texts dropped anywhere on the window, the
    // grid and the paste box included.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void reportGeometry();

    Form1& form_;
    GridView* grid_ = nullptr;
    TabStripView* tabs_ = nullptr;
};

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

namespace pinwright {

class TabStrip;

// The page tabs on screen (tabs): shows the TabStrip's captions and
// current tab, and reports presses and releases to it. The tab strip model
// decides which tab is current; the bar never changes it by itself.
class TabStripView : public QTabBar {
    Q_OBJECT
public:
    explicit TabStripView(TabStrip& tabs, QWidget* parent = nullptr);
    ~TabStripView() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCurrent();

    TabStrip& tabs_;
};

} // namespace pinwright

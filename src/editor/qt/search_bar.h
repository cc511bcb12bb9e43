// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/pages/search_controller.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pinwright {

// The search bar above the grid: a name to find, whether to search all ten
// pages, and the hits ("P2  3行目  東京駅"), the first of which is shown at
// once. Choosing another hit goes to it; Enter again with the same text goes
// to the next one.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    SearchBar(SearchController& controller, QWidget* parent = nullptr);

    // Runs the search for the text in the box.
    void search();
    const std::vector<SearchHit>& hits() const { return hits_; }
    // Told the hits of every search.
    std::function<void(const std::vector<SearchHit>&)> hitsChanged;

private:
    void goToHit(int index);
    void returnPressed();

    SearchController& search_;
    QLineEdit* text_;
    QCheckBox* allPages_;
    QPushButton* find_;
    QComboBox* hitList_;
    QLabel* count_;
    std::vector<SearchHit> hits_;
    QString searchedText_;
    bool searchedAllPages_ = false;
};

} // namespace pinwright

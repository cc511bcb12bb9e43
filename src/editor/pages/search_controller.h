// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

namespace pinwright {

class PagesController;
struct WindowControls;

// One point whose name holds the searched text.
struct SearchHit {
    int page = 0; // page index, 0 to 9
    int row = 0;  // grid row, from 1
    QString name;
    bool operator==(const SearchHit&) const = default;
};

// Finding points by name, on the current page or on all ten pages, and
// going to one. Names match as SearchKey compares them: "ｶﾀｶﾅ", "カタカナ"
// and "かたかな" find each other, as do full-width and half-width letters
// and digits, whatever their case.
class SearchController {
public:
    SearchController(PagesController& pages, WindowControls& controls);
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    // The points whose name contains `text`, page after page and row after
    // row; nothing for a blank text. The current page is searched as the
    // grid shows it, the others as their page files hold them.
    std::vector<SearchHit> find(const QString& text, bool allPages) const;

    // Shows the hit's page (as a click on its tab would) and makes its row
    // current, scrolled into view. A row that is no longer there leaves the
    // current cell where it is.
    void goTo(const SearchHit& hit);

    // The tab caption of a page without its marker, for showing hits.
    QString pageCaption(int page) const;

private:
    PagesController& pages_;
    WindowControls& controls_;
};

} // namespace pinwright

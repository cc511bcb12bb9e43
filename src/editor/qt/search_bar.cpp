// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/search_bar.h"

#include "editor/qt/spoken_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace pinwright {

SearchBar::SearchBar(SearchController& controller, QWidget* parent)
    : QWidget(parent), search_(controller), text_(new QLineEdit(this)),
      allPages_(new QCheckBox(QStringLiteral("全ページ"), this)),
      find_(new QPushButton(QStringLiteral("検索"), this)), hitList_(new QComboBox(this)),
      count_(new QLabel(this)) {
    setObjectName(QStringLiteral("SearchBar"));
    setAccessibleName(QStringLiteral("名称の検索"));
    text_->setObjectName(QStringLiteral("SearchText"));
    text_->setPlaceholderText(QStringLiteral("名称で検索"));
    text_->setClearButtonEnabled(true);
    text_->setAccessibleName(QStringLiteral("検索する名称"));
    text_->setAccessibleDescription(
        QStringLiteral("半角と全角、ひらがなとカタカナを区別せずに名称を探します"));
    allPages_->setObjectName(QStringLiteral("SearchAllPages"));
    allPages_->setAccessibleName(QStringLiteral("全ページを検索"));
    allPages_->setAccessibleDescription(
        QStringLiteral("オンで10ページすべて、オフで今のページだけを検索します"));
    find_->setObjectName(QStringLiteral("SearchButton"));
    find_->setAccessibleName(QStringLiteral("検索"));
    find_->setAccessibleDescription(
        QStringLiteral("名称で地点を探し、最初の地点へ移動します。Enter で次の地点へ"));
    hitList_->setObjectName(QStringLiteral("SearchHits"));
    hitList_->setAccessibleName(QStringLiteral("検索結果"));
    hitList_->setAccessibleDescription(
        QStringLiteral("見つかった地点（ページ、行、名称）。選ぶとその地点へ移動します"));
    hitList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    hitList_->setMinimumContentsLength(9);
    hitList_->setEnabled(false);
    count_->setObjectName(QStringLiteral("SearchCount"));
    MakeSpoken(count_, QStringLiteral("検索結果の件数"));

    // Each box has its caption before it (Alt and its letter go to the box).
    auto* textCaption = new QLabel(QStringLiteral("検索(&S)"), this);
    textCaption->setObjectName(QStringLiteral("SearchTextCaption"));
    textCaption->setBuddy(text_);
    auto* hitsCaption = new QLabel(QStringLiteral("結果(&R)"), this);
    hitsCaption->setObjectName(QStringLiteral("SearchHitsCaption"));
    hitsCaption->setBuddy(hitList_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(textCaption);
    row->addWidget(text_, 2);
    row->addWidget(allPages_);
    row->addWidget(find_);
    row->addWidget(hitsCaption);
    row->addWidget(hitList_, 3);
    row->addWidget(count_);

    connect(text_, &QLineEdit::returnPressed, this, [this] { returnPressed(); });
    connect(find_, &QPushButton::clicked, this, [this] { search(); });
    connect(hitList_, &QComboBox::activated, this, [this](int index) { goToHit(index); });
}

void SearchBar::search() {
    searchedText_ = text_->text();
    searchedAllPages_ = allPages_->isChecked();
    hits_ = search_.find(searchedText_, searchedAllPages_);
    const QSignalBlocker blocker(hitList_);
    hitList_->clear();
    for (const SearchHit& hit : hits_)
        hitList_->addItem(QStringLiteral("%1  %2行目  %3")
                              .arg(search_.pageCaption(hit.page))
                              .arg(hit.row)
                              .arg(hit.name));
    hitList_->setEnabled(!hits_.empty());
    if (hitsChanged)
        hitsChanged(hits_);
    if (searchedText_.trimmed().isEmpty())
        ShowSpokenText(count_, QString());
    else
        ShowSpokenText(count_, hits_.empty() ? QStringLiteral("見つかりません")
                                             : QStringLiteral("%1件").arg(hits_.size()));
    if (!hits_.empty())
        goToHit(0);
}

void SearchBar::goToHit(int index) {
    if (index < 0 || index >= static_cast<int>(hits_.size()))
        return;
    {
        const QSignalBlocker blocker(hitList_);
        hitList_->setCurrentIndex(index);
    }
    search_.goTo(hits_[static_cast<std::size_t>(index)]);
}

void SearchBar::returnPressed() {
    // The same search again steps through its hits.
    if (!hits_.empty() && text_->text() == searchedText_ &&
        allPages_->isChecked() == searchedAllPages_) {
        goToHit((hitList_->currentIndex() + 1) % static_cast<int>(hits_.size()));
        text_->setFocus();
        return;
    }
    search();
}

} // namespace pinwright

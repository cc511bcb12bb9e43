// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/duplicates_dialog.h"

#include "editor/qt/spoken_label.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pinwright {

namespace {

constexpr int kDefaultMeters = 30;
constexpr int kLargestMeters = 10000;
enum Column { ColKeep, ColPage, ColRow, ColName, ColLatitude, ColLongitude, ColumnCount };

// Keeps each group's index with its items.
constexpr int kGroupRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

DuplicatesDialog::DuplicatesDialog(DuplicatesController& duplicates, QWidget* parent)
    : QDialog(parent), duplicates_(duplicates),
      thisPage_(new QRadioButton(QStringLiteral("このページ"), this)),
      allPages_(new QRadioButton(QStringLiteral("全ページ"), this)),
      sameName_(new QRadioButton(QStringLiteral("同じ名称で近い地点"), this)),
      nearOnly_(new QRadioButton(QStringLiteral("近い地点（名称を問わない）"), this)),
      meters_(new QSpinBox(this)), list_(new QTreeWidget(this)), summary_(new QLabel(this)),
      remove_(new QPushButton(QStringLiteral("残す地点以外を削除"), this)) {
    setObjectName(QStringLiteral("DuplicatesDialog"));
    setWindowTitle(QStringLiteral("重複を探す"));
    setAccessibleName(QStringLiteral("重複を探す"));

    auto* scope = new QGroupBox(QStringLiteral("探す範囲"), this);
    auto* scopeRow = new QHBoxLayout(scope);
    scopeRow->addWidget(thisPage_);
    scopeRow->addWidget(allPages_);
    thisPage_->setChecked(true);
    thisPage_->setObjectName(QStringLiteral("DuplicatesThisPage"));
    allPages_->setObjectName(QStringLiteral("DuplicatesAllPages"));
    thisPage_->setAccessibleName(QStringLiteral("このページで探す"));
    allPages_->setAccessibleName(QStringLiteral("全ページで探す"));

    auto* rule = new QGroupBox(QStringLiteral("重複とみなすもの"), this);
    auto* ruleRow = new QVBoxLayout(rule);
    ruleRow->addWidget(sameName_);
    ruleRow->addWidget(nearOnly_);
    sameName_->setChecked(true);
    sameName_->setObjectName(QStringLiteral("DuplicatesSameName"));
    nearOnly_->setObjectName(QStringLiteral("DuplicatesNearOnly"));
    sameName_->setAccessibleName(QStringLiteral("同じ名称で近い地点を重複とする"));
    nearOnly_->setAccessibleName(QStringLiteral("名称を問わず近い地点を重複とする"));
    auto* distanceRow = new QFormLayout;
    meters_->setObjectName(QStringLiteral("DuplicatesMeters"));
    meters_->setRange(1, kLargestMeters);
    meters_->setValue(kDefaultMeters);
    meters_->setSuffix(QStringLiteral(" m"));
    meters_->setAccessibleName(QStringLiteral("近いとみなす距離（メートル）"));
    distanceRow->addRow(QStringLiteral("距離(&D):"), meters_);
    ruleRow->addLayout(distanceRow);

    auto* find = new QPushButton(QStringLiteral("探す(&S)"), this);
    find->setObjectName(QStringLiteral("DuplicatesFind"));
    find->setAccessibleName(QStringLiteral("重複を探す"));
    find->setDefault(true);

    list_->setObjectName(QStringLiteral("DuplicatesList"));
    list_->setAccessibleName(QStringLiteral("重複した地点のグループ"));
    list_->setAccessibleDescription(
        QStringLiteral("各グループで残す地点に印をつけます。印のない地点が削除されます"));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({QStringLiteral("残す"), QStringLiteral("ページ"), QStringLiteral("行"),
                            QStringLiteral("名称"), QStringLiteral("緯度"),
                            QStringLiteral("経度")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumSize(560, 260);

    summary_->setObjectName(QStringLiteral("DuplicatesSummary"));
    MakeSpoken(summary_, QStringLiteral("見つかった重複"));
    remove_->setObjectName(QStringLiteral("DuplicatesRemove"));
    remove_->setAccessibleName(QStringLiteral("残す地点以外を削除"));
    remove_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("閉じる"));
    buttons->addButton(remove_, QDialogButtonBox::ActionRole);

    auto* top = new QHBoxLayout;
    top->addWidget(scope);
    top->addWidget(rule, 1);
    top->addWidget(find, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    connect(find, &QPushButton::clicked, this, [this] { findDuplicates(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeOthers(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { itemChanged(item); });
}

void DuplicatesDialog::findDuplicates() {
    groups_ = duplicates_.find(allPages_->isChecked(),
                               {static_cast<double>(meters_->value()), sameName_->isChecked()});
    keep_.assign(groups_.size(), 0);
    showGroups();
    duplicates_.showGroups(groups_);
}

void DuplicatesDialog::removeOthers() {
    duplicates_.removeAllBut(groups_, keep_);
    findDuplicates();
}

void DuplicatesDialog::keep(int group, int entry) {
    if (group < 0 || group >= static_cast<int>(groups_.size()) || entry < 0 ||
        entry >= static_cast<int>(groups_[static_cast<std::size_t>(group)].size()))
        return;
    keep_[static_cast<std::size_t>(group)] = entry;
    refreshMarks();
}

void DuplicatesDialog::refreshMarks() {
    filling_ = true;
    for (int g = 0; g < list_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* groupItem = list_->topLevelItem(g);
        for (int e = 0; e < groupItem->childCount(); ++e)
            groupItem->child(e)->setCheckState(
                ColKeep, keep_[static_cast<std::size_t>(g)] == e ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

void DuplicatesDialog::showGroups() {
    filling_ = true;
    list_->clear();
    int points = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const DuplicateEntries& entries = groups_[g];
        auto* groupItem = new QTreeWidgetItem(list_);
        groupItem->setText(ColKeep,
                           QStringLiteral("グループ %1（%2件）").arg(g + 1).arg(entries.size()));
        groupItem->setFirstColumnSpanned(true);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const DuplicateEntry& entry = entries[e];
            auto* item = new QTreeWidgetItem(groupItem);
            item->setData(ColKeep, kGroupRole, static_cast<int>(g));
            item->setData(ColKeep, kEntryRole, static_cast<int>(e));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(ColKeep,
                                keep_[g] == static_cast<int>(e) ? Qt::Checked : Qt::Unchecked);
            item->setText(ColPage, QStringLiteral("P%1").arg(entry.page + 1));
            item->setText(ColRow, QString::number(entry.row));
            item->setText(ColName, entry.name);
            item->setText(ColLatitude, entry.latitude);
            item->setText(ColLongitude, entry.longitude);
        }
        points += static_cast<int>(entries.size());
    }
    list_->expandAll();
    filling_ = false;
    ShowSpokenText(
        summary_, groups_.empty()
                      ? QStringLiteral("重複は見つかりませんでした")
                      : QStringLiteral("%1 グループ、%2 地点。残す地点以外の %3 地点を削除できます")
                            .arg(groups_.size())
                            .arg(points)
                            .arg(points - static_cast<int>(groups_.size())));
    remove_->setEnabled(!groups_.empty());
}

void DuplicatesDialog::itemChanged(QTreeWidgetItem* item) {
    if (filling_ || !item->parent())
        return;
    const int group = item->data(ColKeep, kGroupRole).toInt();
    const int entry = item->data(ColKeep, kEntryRole).toInt();
    // One point of each group is kept: marking one unmarks the others, and
    // the marked one cannot be unmarked by itself.
    if (item->checkState(ColKeep) == Qt::Checked)
        keep(group, entry);
    else
        refreshMarks();
}

} // namespace pinwright

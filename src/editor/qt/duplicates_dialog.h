// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/pages/duplicates_controller.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace pinwright {

// "重複を探す": where to look (this page or all pages), what counts as a
// duplicate (the same name near each other, or nearness alone) and how
// near; the groups found, one point of each marked to keep (the first until
// the user marks another), and the command that removes the others.
class DuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    DuplicatesDialog(DuplicatesController& duplicates, QWidget* parent = nullptr);

    // Searches with the choices shown and lists the groups.
    void findDuplicates();
    // Removes every point of each group but the one marked, then searches
    // again.
    void removeOthers();
    const std::vector<DuplicateEntries>& groups() const { return groups_; }
    // Marks the entry of a group to keep.
    void keep(int group, int entry);

private:
    void showGroups();
    void refreshMarks();
    void itemChanged(QTreeWidgetItem* item);

    DuplicatesController& duplicates_;
    QRadioButton* thisPage_;
    QRadioButton* allPages_;
    QRadioButton* sameName_;
    QRadioButton* nearOnly_;
    QSpinBox* meters_;
    QTreeWidget* list_;
    QLabel* summary_;
    QPushButton* remove_;
    std::vector<DuplicateEntries> groups_;
    std::vector<int> keep_;
    bool filling_ = false;
};

} // namespace pinwright

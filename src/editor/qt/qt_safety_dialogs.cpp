// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/qt_safety_dialogs.h"

#include "editor/qt/qt_dialogs.h"
#include "editor/qt/twips.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinwright {

bool QtSafetyDialogs::confirmRisky(const QString& text, TwipsPoint where) {
    QMessageBox box(QMessageBox::Warning, QtDialogs::programTitle(), text, QMessageBox::NoButton,
                    parent_);
    box.setObjectName(QStringLiteral("RiskyQuestion"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.move(TwipsToPixels(where.left, where.top));
    box.exec();
    return box.clickedButton() == ok;
}

std::optional<int> QtSafetyDialogs::chooseBackup(const QString& prompt, const QStringList& entries,
                                                 TwipsPoint where) {
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("BackupList"));
    dialog.setWindowTitle(QStringLiteral("バックアップから戻す"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel(prompt, &dialog);
    caption->setObjectName(QStringLiteral("backupsCaption"));
    layout->addWidget(caption);
    auto* list = new QListWidget(&dialog);
    caption->setBuddy(list);
    list->setObjectName(QStringLiteral("backups"));
    list->setAccessibleName(QStringLiteral("バックアップの一覧"));
    list->setAccessibleDescription(prompt);
    list->addItems(entries);
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* restore = buttons->addButton(QStringLiteral("戻す"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    restore->setEnabled(!entries.isEmpty());
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    dialog.move(TwipsToPixels(where.left, where.top));
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

} // namespace pinwright

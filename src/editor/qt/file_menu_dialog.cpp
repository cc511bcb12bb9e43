// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/file_menu_dialog.h"

#include "editor/qt/accessible_names.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace pinwright {

FileMenuDialog::FileMenuDialog(const QStringList& captions, std::function<void(int)> pressed,
                               QWidget* parent)
    : QDialog(parent), pressed_(std::move(pressed)) {
    setObjectName(QStringLiteral("fileMenuDialog"));
    setWindowTitle(QStringLiteral("FileMenu"));
    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < captions.size(); ++index) {
        auto* button = new QPushButton(captions[index]);
        button->setObjectName(QStringLiteral("fileMenuChoice"));
        button->setProperty("index", index);
        button->setAutoDefault(false);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (pressed_)
                pressed_(index);
            accept();
        });
    }
    ApplyAccessibleNames(this);
}

void RunFileMenuDialog(QWidget* parent, const QStringList& captions, const QPoint& topLeft,
                       const std::function<void(int)>& pressed) {
    FileMenuDialog dialog(captions, pressed, parent);
    dialog.move(topLeft);
    dialog.exec();
}

} // namespace pinwright

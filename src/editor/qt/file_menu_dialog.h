// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

namespace pinwright {

// The file popup ("FileMenu"): its buttons stacked top
// to bottom (each button's objectName is "fileMenuChoice", its "index" property
// its index). A press runs `pressed` with the index while the popup is still
// shown, then the popup closes.
class FileMenuDialog : public QDialog {
    Q_OBJECT
public:
    FileMenuDialog(const QStringList& captions, std::function<void(int)> pressed,
                   QWidget* parent = nullptr);

private:
    std::function<void(int)> pressed_;
};

// Shows the popup modally with its top-left corner at `topLeft` (global
// pixels); returns once it has closed.
void RunFileMenuDialog(QWidget* parent, const QStringList& captions, const QPoint& topLeft,
                       const std::function<void(int)>& pressed);

} // namespace pinwright

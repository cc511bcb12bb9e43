// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/main_window_start.h"

#include "editor/window/main_presenter.h"

namespace pinwright {

bool StartMainWindow(MainPresenter& form, const std::function<void()>& show) {
    if (!form.start())
        return false;
    form.window.setCaption(QStringLiteral("Pinwright001"));
    show();
    return true;
}

} // namespace pinwright

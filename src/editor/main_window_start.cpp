#include "editor/main_window_start.h"

#include "editor/form1.h"

namespace pinwright {

bool StartMainWindow(Form1& form, const std::function<void()>& show) {
    if (!form.Forminit())
        return false;
    form.Me.setCaption(QStringLiteral("Pinwright001"));
    show();
    return true;
}

} // namespace pinwright

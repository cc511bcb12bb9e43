// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/context/editor_context.h"

#include <utility>

namespace pinwright {

EditorContext::EditorContext(EditorPorts ports, QString programFolder, const WindowState& window)
    : ports_(ports), programFolder_(std::move(programFolder)), window_(window) {}

TwipsPoint EditorContext::besideWindow(int dx, int dy) const {
    return {window_.Left() + dx, window_.Top() + dy};
}

void EditorContext::showNotice(const QString& text, int offset) {
    ports_.dialogs.showMessageDialog(text, false, besideWindow(offset, offset));
}

} // namespace pinwright

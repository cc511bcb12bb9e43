#include "editor/form1.h"

namespace pinwright {

// Imports of a chosen file, the export in any format and drag and drop: the
// device files controller acts.

void Form1::ImportPointFile(const QString& path, const QString& mode) {
    deviceFiles_.ImportPointFile(path, mode);
}
void Form1::menuexport_Click() {
    deviceFiles_.exportInChosenFormat();
}
void Form1::DropFile(const QString& path) {
    deviceFiles_.DropFile(path);
}
void Form1::DropText(const QString& text) {
    deviceFiles_.DropText(text);
}

} // namespace pinwright

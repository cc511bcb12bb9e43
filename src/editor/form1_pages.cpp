#include "editor/form1.h"

namespace pinwright {

// The pages and their captions: the pages controller does the work.

int Form1::currentPageIndex() const {
    return pages_.currentPageIndex();
}
void Form1::Tmpsave(int index) {
    pages_.Tmpsave(index);
}
void Form1::Tmpread(int index) {
    pages_.Tmpread(index);
}
void Form1::LoadPointFile(int mode, const QString& path) {
    pages_.LoadPointFile(mode, path);
}
bool Form1::IsDuplicatePoint(const QStringList& fields) const {
    return pages_.IsDuplicatePoint(fields);
}
void Form1::LoadTabCaptions() {
    pages_.LoadTabCaptions();
}
void Form1::SaveTabCaptions() {
    pages_.SaveTabCaptions();
}

} // namespace pinwright

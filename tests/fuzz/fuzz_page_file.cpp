// SPDX-License-Identifier: GPL-3.0-or-later
// Page files and point lists: whatever a file holds, reading it, saving the
// page and reading the saved file again gives the page that the grid shows
// after the save; a second save writes the same bytes.
#include "base/safe_file.h"
#include "editor/model/page_file.h"
#include "editor/model/point_record.h"
#include "fuzz/fuzz_support.h"

#include <QFile>

using namespace pinwright;
using namespace pinwright::fuzz;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SamePage(const Grid& a, const Grid& b) {
    if (a.Rows() != b.Rows())
        return false;
    for (int row = 1; row < a.Rows(); ++row)
        for (int col = ColName; col <= ColSymbol; ++col)
            if (a.TextMatrix(row, col) != b.TextMatrix(row, col))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = ScratchPath("page_source.txt");
    const QString saved = ScratchPath("page_saved.txt");
    FUZZ_CHECK(WriteFileSafely(source, Bytes(data, size)).ok());

    Grid page(1, PointColumnCount);
    FUZZ_CHECK(LoadPointFile(page, ReplaceRows, source).ok());
    // Appending the same file again adds nothing new: every point is there.
    Grid appended = page;
    LoadPointFile(appended, AppendRows, source);
    FUZZ_CHECK(appended.Rows() == page.Rows());

    FUZZ_CHECK(SavePageFile(page, saved).ok());
    Grid reread(1, PointColumnCount);
    FUZZ_CHECK(LoadPointFile(reread, ReplaceRows, saved).ok());
    FUZZ_CHECK(SamePage(reread, page));

    const QByteArray first = FileBytes(saved);
    PageTextChanges changes;
    const Status again = SavePageFile(reread, saved, &changes);
    FUZZ_CHECK(again.ok() && !changes.cellsAdjusted && !changes.lostCharacters);
    FUZZ_CHECK(FileBytes(saved) == first);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The mapcode cut out of the send-to-mobile page: what is cut is a piece of
// the page that holds no quote.
#include "fuzz/fuzz_support.h"
#include "maplinks/mapcode_page.h"

using namespace pinwright;
using namespace pinwright::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString page = Utf8Text(data, size);
    if (const std::optional<QString> code = CutMapcodeFromPage(page)) {
        FUZZ_CHECK(page.contains(*code));
        FUZZ_CHECK(!code->contains(u'"'));
        FUZZ_CHECK(page.contains(QStringLiteral("find")));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Date, number and degree texts. A date that reads is written and read again
// to the same moment; a number formatted and read again formats the same; a
// degree value written as degree-minute-second text reads back within the
// tenth of a second that the text keeps.
#include "base/date_text.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "coords/dms_text.h"
#include "fuzz/fuzz_support.h"

#include <cmath>

using namespace pinwright;
using namespace pinwright::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = Utf8Text(data, size);

    if (const std::optional<QDateTime> moment = ReadDateTimeText(text, 2024)) {
        FUZZ_CHECK(moment->isValid());
        const std::optional<QDateTime> again = ReadDateTimeText(FormatDateTime(*moment), 1999);
        FUZZ_CHECK(again && *again == *moment);
    }

    const double leading = NumericValue(text);
    FUZZ_CHECK(std::isfinite(leading));
    if (const std::optional<double> whole = WholeNumberValue(text)) {
        FUZZ_CHECK(*whole == leading);
        for (const int decimals : {0, 4, 6}) {
            const QString formatted = FormatFixed(*whole, decimals);
            const std::optional<double> reread = WholeNumberValue(formatted);
            FUZZ_CHECK(reread.has_value());
            FUZZ_CHECK(FormatFixed(*reread, decimals) == formatted);
        }
    }
    FormatZeroPadded(static_cast<long long>(std::fmod(leading, 1e15)), static_cast<int>(size % 8));

    const double degrees = ParseDegreeText(text);
    if (std::isfinite(degrees) && degrees > 0 && degrees < 1e6) {
        for (const char* separator : {"/", ","}) {
            const QString dms = DegToDmsText(degrees, QString::fromLatin1(separator));
            const double reread = ParseDegreeText(QString(dms).replace(u',', u'/'));
            FUZZ_CHECK(std::fabs(reread - degrees) <= 0.051 / 3600 + 1e-9 * degrees);
        }
        DegToDmsText(degrees, QStringLiteral("°"));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rows/cell_rules.h"

#include "base/date_text.h"
#include "base/number_format.h"
#include "base/numeric_value.h"
#include "coords/typed_degrees.h"

#include <cmath>

namespace pinwright {

namespace {

// Checks the text typed into coordinate, date and symbol cells and returns either the text to
// store or a message that quotes the typed text. Latitude and longitude share one check and differ
// in their limit and in the word the message uses. A symbol is first brought to half-width and
// then tried as empty text, as a selector entry and as a number. The grid is not touched here;
// storing the text or showing the message is left to the caller.
constexpr int kCoordinateDecimals = 6;
constexpr double kHighestLatitude = 90;
constexpr double kHighestLongitude = 180;
constexpr double kLowestSymbol = 0;
constexpr double kHighestSymbol = 6;

const QString kCoordinateExamples = QStringLiteral(
    "35.658583、35/39/30.9、35°39'30.9\"、35度39分30.9秒 のように入力してください。");

Result<QString> CheckedCoordinateText(const QString& typed, const QString& what, double highest) {
    const std::optional<double> degrees = ReadTypedDegrees(typed);
    if (!degrees)
        return Result<QString>::failure(QStringLiteral("「%1」は%2として読めません。\r\n%3")
                                            .arg(typed, what, kCoordinateExamples));
    // The limit itself is accepted: a latitude of 90 passes, 90.5 does not. The typed text is
    // filled in last, so a "%1" inside it is not taken for a place marker.
    if (std::fabs(*degrees) > highest)
        return Result<QString>::failure(
            QStringLiteral("%1は -%2 から %2 までです。「%3」は範囲の外です。")
                .arg(what)
                .arg(highest)
                .arg(typed));
    // + 0.0 turns a negative zero into zero.
    return FormatFixed(*degrees + 0.0, kCoordinateDecimals);
}

// The text with full-width digits and marks as ASCII, blanks around it removed.
QString HalfWidth(const QString& text) {
    QString plain;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The full-width forms lie 0xFEE0 above their ASCII characters: U+FF13 (３) becomes U+0033
        // (3). The full-width blank is outside that range and is replaced separately.
        plain += (u >= u'\uFF01' && u <= u'\uFF5E') ? QChar(static_cast<char16_t>(u - 0xFEE0))
                 : u == u'\u3000'                   ? QChar(u' ')
                                                    : c;
    }
    return plain.trimmed();
}

QString SymbolList() {
    return SymbolEntries().join(u' ');
}

} // namespace

Result<QString> CheckedLatitudeText(const QString& typed) {
    return CheckedCoordinateText(typed, QStringLiteral("緯度"), kHighestLatitude);
}

Result<QString> CheckedLongitudeText(const QString& typed) {
    return CheckedCoordinateText(typed, QStringLiteral("経度"), kHighestLongitude);
}

Result<QString> CheckedDateText(const QString& typed, int currentYear) {
    // Text of blanks alone counts as empty and is stored as empty text.
    if (typed.trimmed().isEmpty())
        return QString();
    const std::optional<QDateTime> dateTime = ReadDateTimeText(typed, currentYear);
    if (!dateTime)
        return Result<QString>::failure(
            QStringLiteral("「%1」は日付として読めません。\r\n"
                           "2008/05/01 13:45:00、2008/05/01 のように入力してください。")
                .arg(typed));
    return FormatDateTime(*dateTime);
}

const QStringList& SymbolEntries() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const QStringList entries = {
        QStringLiteral("0:家"),   QStringLiteral("1:ビル"), QStringLiteral("2:ハート"),
        QStringLiteral("3:星"),   QStringLiteral("4:人"),   QStringLiteral("5:音符"),
        QStringLiteral("6:なし"),
    };
    return entries;
}

Result<QString> CheckedSymbolText(const QString& typed, const QString& defaultSymbol) {
    const QString plain = HalfWidth(typed);
    // The default is returned without the checks below, so the caller must supply a valid code.
    if (plain.isEmpty())
        return defaultSymbol;
    // The whole entry has to match; "３：星" does too, as it is "3:星" by now. Taking the first
    // character works as long as codes have one digit.
    for (const QString& entry : SymbolEntries())
        if (plain == entry)
            return entry.left(1);
    const std::optional<double> value = WholeNumberValue(plain);
    // A negative zero passes the lower limit, and + 0.0 then removes its sign.
    if (value && *value >= kLowestSymbol && *value <= kHighestSymbol)
        return FormatFixed(*value + 0.0, 0);
    return Result<QString>::failure(
        QStringLiteral(
            "記号は 0 から 6 の番号で入力してください。「%1」は記号ではありません。\r\n%2")
            .arg(typed, SymbolList()));
}

} // namespace pinwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/exact_coordinate_text.h"

#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"

#include <cmath>
#include <vector>

namespace pinwright {

namespace {

// Turns a line of text into a point in stages, giving up at the first stage that meets something
// unexpected. The text is normalised, cut into tokens, checked for being two bare whole numbers
// and split into two halves, then both halves become signed degrees with the axis their letter
// names. The order matters: later stages compare single characters and neighbouring tokens, so
// they rely on unified marks and on blanks being gone. Nothing is kept between calls, and a
// refusal reaches the caller as an empty optional.
enum class TokenKind { Number, Mark, Hemisphere, Separator };

struct Token {
    TokenKind kind;
    QString text;
    // For a mark this is also the index of the number it may follow, which valueOf relies on;
    // other tokens keep -1.
    int mark = -1; // 0 degrees, 1 minutes, 2 seconds
};

// Unknown means the value had no letter, so its place in the text decides.
enum class Axis { Unknown, Latitude, Longitude };

struct Value {
    double degrees = 0;
    Axis axis = Axis::Unknown;
};

// NFKC, then every spelling of the three marks as ° ' and ".
QString normalised(const QString& text) {
    QString normal = text.normalized(QString::NormalizationForm_KC).trimmed();
    // NFKC has already split ″ into two ′, so the pair is joined before the loop below makes
    // minute marks of single primes. In the other order 22″ would no longer match here.
    normal.replace(QStringLiteral("′′"), QStringLiteral("\""));
    normal.replace(QStringLiteral("''"), QStringLiteral("\""));
    for (const QChar c : {QChar(0x2032), QChar(0x2019), QChar(0x2018), QChar(0x00B4)})
        normal.replace(c, u'\'');
    for (const QChar c : {QChar(0x2033), QChar(0x201D), QChar(0x201C)})
        normal.replace(c, u'"');
    for (const QChar c : {QChar(0x00BA), QChar(0x02DA)})
        normal.replace(c, QChar(0x00B0));
    // NFKC turns a full-width comma into ',' but leaves this one alone.
    normal.replace(QChar(0x3001), u','); // 、
    return normal;
}

// Positions outside the text count as no letter, so callers may pass i - 1 and i + 1 at either
// end.
bool isLetter(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).isLetter();
}

// One character that fits no token refuses the whole text, which keeps sentences and addresses
// from passing as pairs. Blank text gives an empty list, not a refusal; halves turns that away.
std::optional<std::vector<Token>> tokensOf(const QString& text) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A sign counts only directly before a digit, so "- 35" is refused, while "35-139" gives
        // 35 and -139.
        const bool signedNumber =
            (c == u'-' || c == u'+') && i + 1 < text.size() && text.at(i + 1).isDigit();
        if (c.isDigit() || signedNumber) {
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            // The point needs a digit after it. In "35." the number ends at 35 and the leftover
            // point then refuses the text.
            if (end + 1 < text.size() && text.at(end) == u'.' && text.at(end + 1).isDigit()) {
                end += 2;
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
            }
            tokens.push_back({TokenKind::Number, text.mid(i, end - i)});
            i = end;
            continue;
        }
        if (c == QChar(0x00B0) || c == u'\'' || c == u'"') {
            tokens.push_back({TokenKind::Mark, QString(c), c == u'"' ? 2 : c == u'\'' ? 1 : 0});
        } else if (QStringLiteral("NSEWnsew").contains(c) && !isLetter(text, i - 1) &&
                   !isLetter(text, i + 1)) {
            tokens.push_back({TokenKind::Hemisphere, QString(c.toUpper())});
        } else if (c == u',' || c == u';' || c == u'/') {
            tokens.push_back({TokenKind::Separator, QString(c)});
        } else {
            return std::nullopt;
        }
        ++i;
    }
    return tokens;
}

using Tokens = std::vector<Token>;

// Where the first value ends and the second begins (an index into tokens),
// and whether a separator token stands there.
std::optional<std::pair<Tokens, Tokens>> halves(const Tokens& tokens) {
    std::vector<size_t> separators;
    std::vector<size_t> letters;
    std::vector<size_t> numbers;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Separator)
            separators.push_back(i);
        else if (tokens[i].kind == TokenKind::Hemisphere)
            letters.push_back(i);
        else if (tokens[i].kind == TokenKind::Number)
            numbers.push_back(i);
    }
    const auto split = [&](size_t first, size_t second) {
        return std::make_pair(Tokens(tokens.begin(), tokens.begin() + first),
                              Tokens(tokens.begin() + second, tokens.end()));
    };
    // The separator itself goes into neither half. If it stands first or last, one half is empty
    // and valueOf refuses it.
    if (separators.size() == 1)
        return split(separators[0], separators[0] + 1);
    if (!separators.empty() || tokens.empty())
        return std::nullopt;
    if (letters.size() == 2) {
        if (letters[0] == 0)
            return split(letters[1], letters[1]); // N35 E139
        if (letters[1] == tokens.size() - 1)
            return split(letters[0] + 1, letters[0] + 1); // 35N 139E
        return std::nullopt;
    }
    if (!letters.empty() || (numbers.size() != 2 && numbers.size() != 4 && numbers.size() != 6))
        return std::nullopt;
    // Blanks alone: as many numbers in each value. The first value takes the
    // marks that follow its last number.
    size_t end = numbers[numbers.size() / 2 - 1] + 1;
    // In "35°41' 139°46'" the second of four numbers is token 2, so end starts at 3 and moves to 4
    // past the minute mark, leaving 139 to open the second half.
    while (end < tokens.size() && tokens[end].kind == TokenKind::Mark)
        ++end;
    return split(end, end);
}

bool isWhole(const QString& number) {
    return !number.contains(u'.');
}

// Two whole numbers with nothing to say they are degrees ("1/2", "3, 4")
// are a fraction, a date or a count as often as a place: not a pair.
bool isTwoWholeNumbers(const Tokens& tokens) {
    int numbers = 0;
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::Mark || token.kind == TokenKind::Hemisphere)
            return false;
        if (token.kind == TokenKind::Number) {
            if (!isWhole(token.text))
                return false;
            ++numbers;
        }
    }
    return numbers == 2;
}

// Works on its own copy of the tokens: it strips a letter from one end, collects up to three
// numbers as degrees, minutes and seconds, then adds them up. Marks may be left out, but one that
// is present must match its number's rank.
std::optional<Value> valueOf(Tokens tokens) {
    QString letter;
    if (!tokens.empty() && tokens.front().kind == TokenKind::Hemisphere) {
        letter = tokens.front().text;
        tokens.erase(tokens.begin());
    }
    if (!tokens.empty() && tokens.back().kind == TokenKind::Hemisphere) {
        if (!letter.isEmpty())
            return std::nullopt;
        letter = tokens.back().text;
        tokens.pop_back();
    }
    std::vector<QString> parts;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Number) {
            if (parts.size() == 3)
                return std::nullopt;
            parts.push_back(token.text);
        } else if (token.kind == TokenKind::Mark) {
            // A mark closes the part of its own rank: ° the degrees, ' the minutes.
            if (token.mark != int(parts.size()) - 1 || i == 0 ||
                tokens[i - 1].kind != TokenKind::Number)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (parts.empty())
        return std::nullopt;
    // Only the last number may have decimals: "35°41.5'" is read, "35.5°41'" is refused.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!isWhole(parts[i]))
            return std::nullopt;
    }
    Value value;
    // The sign is taken from the text because the number loses it at zero: "-0°30'" must give
    // -0.5.
    const bool negative = parts[0].startsWith(u'-');
    // Minutes and seconds are added to the magnitude and the sign is applied last, so "-35°30'"
    // gives -35.5 and not -34.5.
    value.degrees = std::abs(parts[0].toDouble());
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].startsWith(u'-') || parts[i].startsWith(u'+'))
            return std::nullopt;
        const double sixtieths = parts[i].toDouble();
        if (sixtieths >= 60)
            return std::nullopt;
        // 35°41'22" becomes 35 + 41/60 + 22/3600, about 35.68944.
        value.degrees += sixtieths / (i == 1 ? 60.0 : 3600.0);
    }
    const bool southOrWest = letter == u"S" || letter == u"W";
    // A minus together with S or W would state the direction twice, so it is refused rather than
    // cancelled out.
    if (negative && southOrWest)
        return std::nullopt;
    if (negative || southOrWest)
        value.degrees = -value.degrees;
    // tokensOf lets through four letters, so one that is neither N nor S is E or W.
    if (letter == u"N" || letter == u"S")
        value.axis = Axis::Latitude;
    else if (!letter.isEmpty())
        value.axis = Axis::Longitude;
    return value;
}

} // namespace

std::optional<GeoPoint> ReadExactCoordinatePair(const QString& text) {
    const std::optional<Tokens> tokens = tokensOf(normalised(text));
    if (!tokens)
        return std::nullopt;
    // Must look at the whole list, since the separator and the two values are told apart only
    // afterwards.
    if (isTwoWholeNumbers(*tokens))
        return std::nullopt;
    const auto parts = halves(*tokens);
    if (!parts)
        return std::nullopt;
    const std::optional<Value> first = valueOf(parts->first);
    const std::optional<Value> second = valueOf(parts->second);
    if (!first || !second)
        return std::nullopt;
    // Two latitudes or two longitudes make no point. Two values without letters pass and are read
    // latitude first.
    if (first->axis != Axis::Unknown && first->axis == second->axis)
        return std::nullopt;
    // One letter is enough to settle both values: "139.7E, 35.6" becomes latitude 35.6, longitude
    // 139.7.
    const bool swapped = first->axis == Axis::Longitude || second->axis == Axis::Latitude;
    const GeoPoint point = swapped ? GeoPoint{second->degrees, first->degrees}
                                   : GeoPoint{first->degrees, second->degrees};
    if (!IsOnEarth(point))
        return std::nullopt;
    return point;
}

// A line that is a pair and nothing else is taken as written.
std::optional<Recognition> RecogniseExactCoordinateText(const PastedText& pasted) {
    const std::optional<GeoPoint> point = ReadExactCoordinatePair(pasted.text);
    if (!point)
        return std::nullopt;
    return PointRecognised(*point, "exact coordinate pair", QStringLiteral("緯度経度の文字列"),
                           QStringLiteral("緯度経度の文字列 (世界測地系のまま)"));
}

} // namespace pinwright

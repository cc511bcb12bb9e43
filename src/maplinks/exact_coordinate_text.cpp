// SPDX-License-Identifier: GPL-3.0-or-later
#include "maplinks/exact_coordinate_text.h"

#include "coords/great_circle.h"
#include "maplinks/classic_reading.h"
#include "maplinks/site_recognisers.h"
#include "maplinks/url_text.h"
#include "maplinks/words_beside_coordinates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pinwright {

namespace {

// How far the classic reading of a pair with words beside it may lie from
// the pair read as written and still be the same place: its longitude
// correction moves a point by a few metres.
constexpr double kSamePlaceAsClassicMeters = 50.0;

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

// NFKC: full-width digits and punctuation become their plain forms. The
// marks keep their spellings (and so their places in the text) and are told
// apart by markAt.
QString normalised(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC);
}

struct MarkAt {
    int rank = -1;        // 0 degrees, 1 minutes, 2 seconds; -1 no mark
    qsizetype length = 0; // characters the mark takes
};

// Every spelling of the three marks: ° (and º ˚), ' (and ′ ’ ‘ ´), " (and
// ″ ” “, and two primes in a row, which is what NFKC makes of ″).
MarkAt markAt(const QString& text, qsizetype at) {
    const QChar c = text.at(at);
    const bool prime = c == u'\'' || c == QChar(0x2032);
    if (prime && at + 1 < text.size() && text.at(at + 1) == c)
        return {2, 2};
    if (c == u'"' || c == QChar(0x2033) || c == QChar(0x201D) || c == QChar(0x201C))
        return {2, 1};
    if (prime || c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x00B4))
        return {1, 1};
    if (c == QChar(0x00B0) || c == QChar(0x00BA) || c == QChar(0x02DA))
        return {0, 1};
    return {};
}

bool isSeparator(QChar c) {
    return c == u',' || c == u';' || c == u'/' || c == QChar(0x3001); // 、
}

bool isHemisphereLetter(QChar c) {
    return QStringLiteral("NSEWnsew").contains(c);
}

// Positions outside the text count as no letter, so callers may pass i - 1 and i + 1 at either
// end.
bool isLetter(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).isLetter();
}

std::optional<std::vector<Token>> tokensOf(const QString& text) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const bool signedNumber =
            (c == u'-' || c == u'+') && i + 1 < text.size() && text.at(i + 1).isDigit();
        if (c.isDigit() || signedNumber) {
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            if (end + 1 < text.size() && text.at(end) == u'.' && text.at(end + 1).isDigit()) {
                end += 2;
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
            }
            tokens.push_back({TokenKind::Number, text.mid(i, end - i)});
            i = end;
            continue;
        }
        if (const MarkAt mark = markAt(text, i); mark.rank >= 0) {
            tokens.push_back({TokenKind::Mark, text.mid(i, mark.length), mark.rank});
            i += mark.length;
            continue;
        }
        if (isHemisphereLetter(c) && !isLetter(text, i - 1) && !isLetter(text, i + 1)) {
            tokens.push_back({TokenKind::Hemisphere, QString(c.toUpper())});
        } else if (isSeparator(c)) {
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

int numberCount(const Tokens& tokens) {
    return int(std::count_if(tokens.begin(), tokens.end(),
                             [](const Token& token) { return token.kind == TokenKind::Number; }));
}

// Whether anything says the numbers are degrees: a mark, a hemisphere letter
// or a decimal fraction.
bool looksLikeDegrees(const Tokens& tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
        return token.kind != TokenKind::Number ? token.kind != TokenKind::Separator
                                               : !isWhole(token.text);
    });
}

// How sure the reading must be of a pair: one that is the whole text is read
// in every form; one with words around it may have taken in a number of the
// words ("No.1 34.68, 135.52", "Gate 2 34 135 5"), so there both values must
// have as many parts and something must say the numbers are degrees.
enum class Surroundings { None, Words };

// The pair of a text of a pair's characters only: the tokens split in two
// values, each read, latitude first unless the letters say otherwise.
std::optional<GeoPoint> pairOf(const QString& normal, Surroundings surroundings) {
    const std::optional<Tokens> tokens = tokensOf(normal);
    if (!tokens)
        return std::nullopt;
    if (isTwoWholeNumbers(*tokens))
        return std::nullopt;
    const auto parts = halves(*tokens);
    if (!parts)
        return std::nullopt;
    if (surroundings == Surroundings::Words &&
        (numberCount(parts->first) != numberCount(parts->second) || !looksLikeDegrees(*tokens)))
        return std::nullopt;
    const std::optional<Value> first = valueOf(parts->first);
    const std::optional<Value> second = valueOf(parts->second);
    if (!first || !second)
        return std::nullopt;
    if (first->axis != Axis::Unknown && first->axis == second->axis)
        return std::nullopt;
    const bool swapped = first->axis == Axis::Longitude || second->axis == Axis::Latitude;
    const GeoPoint point = swapped ? GeoPoint{second->degrees, first->degrees}
                                   : GeoPoint{first->degrees, second->degrees};
    if (!IsOnEarth(point))
        return std::nullopt;
    return point;
}

bool isLatinLetter(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

// Whether the character outside a hemisphere letter at the pair's edge joins
// the letter to a word ("Sendai", "McDonald's"): a Latin letter or a mark. A
// letter written against Japanese ("139.7E大阪城") still stands alone.
bool joinsLetterToWord(const QString& text, qsizetype at) {
    if (at < 0 || at >= text.size())
        return false;
    const QChar c = text.at(at);
    return isLatinLetter(c) || c.isDigit() || markAt(text, at).rank >= 0;
}

qsizetype skipBlanksBackward(const QString& text, qsizetype at) {
    while (at > 0 && text.at(at - 1).isSpace())
        --at;
    return at;
}

qsizetype skipBlanksForward(const QString& text, qsizetype at) {
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// Where a pair can stand in a text with words around it: from its first
// digit (with a sign not written against a word, and a hemisphere letter
// before it) to its last digit (with the marks written against it and a
// hemisphere letter after them). Everything between must be the pair's; the
// letters are tried with and without, since a lone letter may be a word.
struct PairExtent {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype startWithLetter = -1; // -1: no letter stands before
    qsizetype endWithLetter = -1;   // -1: no letter stands after
};

std::optional<PairExtent> pairExtentOf(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !text.at(first).isDigit())
        ++first;
    if (first == text.size())
        return std::nullopt;
    qsizetype last = text.size() - 1;
    while (!text.at(last).isDigit())
        --last;

    PairExtent extent;
    extent.start = first;
    if (first > 0 && (text.at(first - 1) == u'-' || text.at(first - 1) == u'+') &&
        (first < 2 || !(text.at(first - 2).isLetterOrNumber())))
        extent.start = first - 1;
    const qsizetype before = skipBlanksBackward(text, extent.start) - 1;
    if (before >= 0 && isHemisphereLetter(text.at(before)) && !joinsLetterToWord(text, before - 1))
        extent.startWithLetter = before;

    extent.end = last + 1;
    while (extent.end < text.size()) {
        const MarkAt mark = markAt(text, extent.end);
        if (mark.rank < 0)
            break;
        extent.end += mark.length;
    }
    const qsizetype after = skipBlanksForward(text, extent.end);
    if (after < text.size() && isHemisphereLetter(text.at(after)) &&
        !joinsLetterToWord(text, after + 1))
        extent.endWithLetter = after + 1;
    return extent;
}

} // namespace

std::optional<ExactCoordinateText> ReadExactCoordinateText(const QString& text) {
    const QString normal = normalised(text);
    if (tokensOf(normal)) {
        // Nothing but a pair's characters: the text is the pair, or no pair.
        const std::optional<GeoPoint> point = pairOf(normal, Surroundings::None);
        if (!point)
            return std::nullopt;
        return ExactCoordinateText{*point, {}};
    }
    const std::optional<PairExtent> extent = pairExtentOf(normal);
    if (!extent)
        return std::nullopt;
    const qsizetype starts[] = {extent->startWithLetter, extent->start};
    const qsizetype ends[] = {extent->endWithLetter, extent->end};
    for (const qsizetype start : starts) {
        for (const qsizetype end : ends) {
            if (start < 0 || end < 0)
                continue;
            if (const std::optional<GeoPoint> point =
                    pairOf(normal.mid(start, end - start), Surroundings::Words)) {
                const QString words =
                    normal.left(start).trimmed() + u' ' + normal.mid(end).trimmed();
                return ExactCoordinateText{*point, words.trimmed()};
            }
        }
    }
    return std::nullopt;
}

std::optional<GeoPoint> ReadExactCoordinatePair(const QString& text) {
    const std::optional<ExactCoordinateText> read = ReadExactCoordinateText(text);
    if (!read || !read->words.isEmpty())
        return std::nullopt;
    return read->point;
}

// A line that is a pair, alone or with words before or after it that become
// the point's name, is taken as written. Words that are an address or name a
// map service say how the numbers are meant: the classic reading takes those.
std::optional<Recognition> RecogniseExactCoordinateText(const PastedText& pasted) {
    const std::optional<ExactCoordinateText> read = ReadExactCoordinateText(pasted.text);
    if (!read || NamesAddressOrMapService(read->words, pasted.gooMapDomain))
        return std::nullopt;
    // A pair with words beside it keeps the classic reading, its small
    // correction included, wherever that reading finds the same place; only
    // where it finds another place or none (degrees and minutes read as
    // loose numbers) is the pair taken as written.
    if (!read->words.isEmpty()) {
        const std::optional<GeoPoint> classic = ReadClassicPoint(pasted.text, pasted.gooMapDomain);
        if (classic && GreatCircleMeters(classic->lat, classic->lon, read->point.lat,
                                         read->point.lon) <= kSamePlaceAsClassicMeters)
            return std::nullopt;
    }
    return PointRecognised(read->point, kExactPairShape, QStringLiteral("緯度経度の文字列"),
                           QStringLiteral("緯度経度の文字列 (世界測地系のまま)"),
                           NameFromWords(read->words));
}

} // namespace pinwright

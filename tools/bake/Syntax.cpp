/*
 * Reads numbers, rectangles, transforms and colours from attribute values, and writes such values
 * back as text. The number parsers all rest on parseNumbers, and the stricter ones check the count
 * and range of what it returns. Their std::invalid_argument is what Element::parsed catches to
 * name the attribute. Functions that return views point into the caller's text, which must outlive
 * them.
 */
#include "Syntax.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::string_view SPACE = " \t\r\n";
constexpr std::string_view SPACE_OR_COMMA = " \t\r\n,";

// If nothing else is in the text, the search gives npos, which the minimum turns into an empty
// result where substr would throw.
std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view withoutOuter(std::string_view text, std::string_view characters) {
    text = withoutLeading(text, characters);
    // When nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

Matrix transformStep(std::string_view name, const std::vector<double>& n) {
    const size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::translation({n[0], count == 2 ? n[1] : 0});
    // With a single number, front and back are the same element, so both axes scale alike.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(n[0]);
    if (name == "rotate" && count == 3) {
        // Read from right to left: the centre moves to the origin, the turn is made, and the
        // centre moves back to where it was.
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    }
    if (name == "skewX" && count == 1) return {.c = std::tan(stage::toRadians(n[0]))};
    if (name == "skewY" && count == 1) return {.b = std::tan(stage::toRadians(n[0]))};
    if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw std::invalid_argument("no transform is called " + std::string(name) + " and takes that many numbers");
}

std::string listText(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text += (text.empty() ? "" : " ") + toText(number);
    return text;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    return withoutOuter(text, SPACE);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        // Splitting "a;; b ;" at semicolons gives "a" and "b".
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

// Separators are optional where the next number is plain without them, so "10-5px" gives 10 and
// -5. Empty text gives an empty list, which callers that need a number must refuse.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (!(text = withoutLeading(text, SPACE_OR_COMMA)).empty()) {
        // from_chars does not accept a leading plus.
        if (text.starts_with('+')) text.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan". The negated comparison refuses both, since nan
        // fails every comparison. The limit also lets parseFrame convert to int without overflow.
        if (error != std::errc() || !(std::abs(number) < 1e7)) throw std::invalid_argument("expected a number");
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
        if (text.starts_with("px")) text.remove_prefix(2);
    }
    return numbers;
}

double parseNumber(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (numbers.size() != 1) throw std::invalid_argument("expected one number");
    return numbers[0];
}

double parsePositive(std::string_view text) {
    const double number = parseNumber(text);
    if (number <= 0) throw std::invalid_argument("expected a number above 0");
    return number;
}

int parseFrame(std::string_view text) {
    const double number = parseNumber(text);
    if (number < 1 || number != std::floor(number)) throw std::invalid_argument("frames are whole numbers from 1");
    return static_cast<int>(number);
}

Rect parseRect(std::string_view text) {
    const auto n = parseNumbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw std::invalid_argument("expected x, y, width and height");
    return {n[0], n[1], n[2], n[3]};
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    while (!(text = withoutLeading(text, SPACE_OR_COMMA)).empty()) {
        // Without an opening bracket, open is npos and the second search fails as well, so
        // checking close covers both.
        const size_t open = text.find('('), close = text.find(')', open);
        if (close == std::string_view::npos) throw std::invalid_argument("expected a transform and its brackets");
        const auto numbers = parseNumbers(text.substr(open + 1, close - open - 1));
        // Each step is multiplied on the right, so the last one written acts on a point first:
        // "translate(10) scale(2)" takes x = 3 to 6 and then to 16.
        matrix = matrix * transformStep(trimmed(text.substr(0, open)), numbers);
        text.remove_prefix(close + 1);
    }
    return matrix;
}

std::uint32_t parseColour(std::string_view text) {
    // The digits are checked beforehand because stoul would ignore trailing rubbish and accept
    // signs and spaces.
    const bool wellFormed = text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) throw std::invalid_argument("expected #rgb or #rrggbb");
    std::string digits;
    // Short colours have each digit doubled: #1af becomes 11aaff.
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
}

std::vector<std::string_view> urlsIn(std::string_view value) {
    std::vector<std::string_view> urls;
    for (size_t at = 0; (at = value.find("url(", at)) != std::string_view::npos;) {
        at += 4;
        // If the closing bracket is absent, the count is huge and substr stops at the end of the
        // value.
        urls.push_back(withoutOuter(value.substr(at, value.find(')', at) - at), " '\""));
    }
    return urls;
}

std::string toText(double number) {
    std::array<char, 32> digits;
    // Adding 0.0 turns -0 into 0, so -0.0000001 is written as "0". The shortest form of a double
    // takes at most 24 characters, so the array suffices.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::round(number * 1e6) / 1e6 + 0.0).ptr};
}

std::string toText(const Rect& rect) {
    return listText({rect.x, rect.y, rect.width, rect.height});
}

std::string attributeText(std::string_view name, std::string_view value) {
    return ' ' + std::string(name) + "=\"" + escaped(value) + '"';
}

std::string transformText(const Matrix& m) {
    const std::string numbers = listText({m.a, m.b, m.c, m.d, m.tx, m.ty});
    // Comparing the rounded text also drops a matrix that differs from the identity by less than
    // the six decimals show.
    return numbers == "1 0 0 1 0 0" ? "" : attributeText("transform", "matrix(" + numbers + ")");
}

std::string placeText(const Rect& rect) {
    return attributeText("x", toText(rect.x)) + attributeText("y", toText(rect.y)) +
           attributeText("width", toText(rect.width)) + attributeText("height", toText(rect.height));
}

// Takes plain text: an "&lt;" that is passed in comes out as "&amp;lt;". Single quotes stay as
// they are, which suits the double quotes of attributeText.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace bake

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Geometry.h"

/// The small languages of attribute values. Each parser throws std::invalid_argument, saying what it expected.
namespace bake {

using stage::Matrix;
using stage::Point;
using stage::Rect;

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

std::vector<double> parseNumbers(std::string_view text);
double parseNumber(std::string_view text);
double parsePositive(std::string_view text);
int parseFrame(std::string_view text);
Rect parseRect(std::string_view text);
Matrix parseTransform(std::string_view text);
std::uint32_t parseColour(std::string_view text);

/// What stands inside each `url(...)` of a value, as views into it.
std::vector<std::string_view> urlsIn(std::string_view value);

/// Numbers are written to six decimals, so that rounding errors do not tell equal artwork apart.
std::string toText(double number);
std::string toText(const Rect& rect);

/// ` name="value"`
std::string attributeText(std::string_view name, std::string_view value);

/// ` transform="matrix(...)"`, or nothing for the identity.
std::string transformText(const Matrix& matrix);

/// ` x="..." y="..." width="..." height="..."`
std::string placeText(const Rect& rect);

std::string escaped(std::string_view text);

}  // namespace bake

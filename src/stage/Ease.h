#pragma once

#include <optional>
#include <string_view>

namespace stage {

/// Quad is the square, strong the fifth power; back overshoots before it settles.
enum class Ease { linear, quadIn, quadOut, quadInOut, strongIn, strongOut, strongInOut, backIn, backOut, backInOut };

/// The share of the way that is done at the share `t` of the time.
double eased(Ease ease, double t);

std::optional<Ease> easeNamed(std::string_view name);

}  // namespace stage

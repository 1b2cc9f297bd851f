// Floats as text and back, the same on every toolchain and in every locale: the decimal point
// is always '.', and the text written is the shortest that reads back to the same float.
//
// Where the standard library has floating-point std::from_chars / std::to_chars they do the
// work; elsewhere (libc++ 14, the browser build's) the portable forms below do, and they give
// the same results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// The whole of `text` as a float ("0.7", "-2", "1e-3", "inf", "nan"); nothing for an empty
// text, anything left over, a leading '+' or space, or a value beyond a float's range.
std::optional<float> ParseFloat(std::string_view text);
// The shortest text that ParseFloat reads back as exactly `v`.
std::string FloatText(float v);

namespace detail {
// The portable forms, built on every toolchain so that tests hold them to the library's.
std::optional<float> ParseFloatPortable(std::string_view text);
std::string FloatTextPortable(float v);
}  // namespace detail

}  // namespace sprout

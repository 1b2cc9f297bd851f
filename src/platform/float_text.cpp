/*
 * Converts floats to text and back, through the standard library's charconv where it handles
 * floats and through streams elsewhere. The choice is made at compile time, but the portable pair
 * is always built. The portable writer tests its candidates with the portable parser, so a change
 * to one has to suit the other.
 */
#include "platform/float_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <system_error>

namespace sprout {

namespace detail {

std::optional<float> ParseFloatPortable(std::string_view text) {
  // Stream extraction would also take leading spaces and a '+'; the library's parser does not.
  if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '\t') return std::nullopt;
  const bool minus = text[0] == '-';
  const std::string_view rest = minus ? text.substr(1) : text;
  // Handled by hand, as stream extraction does not read these words.
  if (rest == "inf" || rest == "infinity")
    return minus ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  if (rest == "nan")
    return std::copysign(std::numeric_limits<float>::quiet_NaN(), minus ? -1.f : 1.f);
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  // Requiring the end of input refuses "1.5x", where a number is followed by something else.
  if (in.fail() || !in.eof() || !std::isfinite(v)) return std::nullopt;
  const auto f = static_cast<float>(v);
  if (!std::isfinite(f)) return std::nullopt;  // beyond a float's range
  return f;
}

std::string FloatTextPortable(float v) {
  // NaN equals nothing, itself included, so the read-back test below could never accept it.
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::string text;
  // Tries the fewest digits first: 0.1f already reads back from "0.1" and stops at one.
  for (int digits = 1; digits <= 9; ++digits) {  // nine significant digits always round-trip
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(digits);
    out << static_cast<double>(v);
    text = out.str();
    if (const auto back = ParseFloatPortable(text); back && *back == v) break;
  }
  return text;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::optional<float> ParseFloat(std::string_view text) {
  float v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so p must have reached the end.
  if (text.empty() || ec != std::errc{} || p != end) return std::nullopt;
  return v;
}

std::string FloatText(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, hence the explicit end pointer.
  return r.ec == std::errc{} ? std::string(buf, r.ptr) : detail::FloatTextPortable(v);
}
#else
std::optional<float> ParseFloat(std::string_view text) {
  return detail::ParseFloatPortable(text);
}

std::string FloatText(float v) {
  return detail::FloatTextPortable(v);
}
#endif

}  // namespace sprout

#include "platform/settings_file.h"

#include <charconv>
#include <optional>

namespace sprout::settings_file {

namespace {

constexpr std::string_view kHeader = "# sprout settings 1";

std::string Escape(std::string_view s, bool isKey) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '%' || (isKey && c == ' ')) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view s) {
  T v{};
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc{} || p != end) return std::nullopt;
  return v;
}

template <class T>
std::string FormatNumber(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back exactly
  return std::string(buf, r.ptr);
}

}  // namespace

std::variant<Values, std::string> Parse(std::string_view text) {
  if (text.empty()) return std::string("empty file");
  if (text.back() != '\n') return std::string("incomplete last line");
  Values out;
  std::size_t lineNo = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line != kHeader) return std::string("not a settings file");
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    std::string bad = "line " + std::to_string(lineNo) + " is damaged";
    std::size_t s1 = line.find(' ');
    std::size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos) return bad;
    auto key = Unescape(line.substr(0, s1));
    std::string_view type = line.substr(s1 + 1, s2 - s1 - 1);
    std::string_view value = line.substr(s2 + 1);
    if (!key || key->empty()) return bad;
    if (type == "int") {
      auto v = ParseNumber<int>(value);
      if (!v) return bad;
      out[*key] = *v;
    } else if (type == "float") {
      auto v = ParseNumber<float>(value);
      if (!v) return bad;
      out[*key] = *v;
    } else if (type == "string") {
      auto v = Unescape(value);
      if (!v) return bad;
      out[*key] = std::move(*v);
    } else {
      return bad;
    }
  }
  return out;
}

std::string Serialize(const Values& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, v] : values) {
    out += Escape(key, true);
    if (const int* i = std::get_if<int>(&v)) {
      out += " int " + FormatNumber(*i);
    } else if (const float* f = std::get_if<float>(&v)) {
      out += " float " + FormatNumber(*f);
    } else {
      out += " string " + Escape(std::get<std::string>(v), false);
    }
    out += '\n';
  }
  return out;
}

}  // namespace sprout::settings_file

/*
 * Converts settings between a map of typed values and text that holds a fixed header and one `key
 * type value` line per key. Serialize escapes the bytes that would break a line apart and Parse
 * reverses that, so keys and strings come back unchanged. Parse refuses the whole text only when
 * it is empty or its header is wrong; other faults cost just their own line. Printable is a
 * separate, one-way escape for messages.
 */
#include "platform/settings_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>

#include "platform/float_text.h"

namespace sprout::settings_file {

namespace {

// Serialize writes this line and Parse compares it exactly, so changing it makes existing files
// count as not ours.
constexpr std::string_view kHeader = "# sprout settings 1";

std::string Escape(std::string_view s, bool isKey) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    // A line break would end the line and '%' starts an escape. A space is escaped only in keys,
    // because the value is the last field: "a b%" becomes "a%20b%25" as a key and "a b%25" as a
    // value. Bytes above 127 pass unchanged.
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
    // Two digits must follow the '%': "%41" has size 3 and gives 4 * 16 + 1 = 65, 'A', while "%4"
    // is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  // The whole text must be the number: "12x" stops before the end, and 2147483648 is out of range
  // for a 32-bit int.
  if (s.empty() || ec != std::errc{} || p != end) return std::nullopt;
  return v;
}

}  // namespace

int SaturatedAdd(int a, int b) {
  // Added in the wider type, since overflow of int is undefined; INT_MAX + 1 then clamps to
  // INT_MAX.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int IntIn(const Values& values, std::string_view key) {
  auto it = values.find(key);
  const int* v = it == values.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : 0;
}

std::string Printable(std::string_view bytes, std::size_t max) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Tested only when another byte follows, so a text of exactly `max` bytes gets no dots. The
    // limit counts input bytes, each of which can become four characters.
    if (i == max) return out + "...";
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 || c >= 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

namespace {

// The key and value of one `key type value` line; nothing, with the reason in `why`, when the
// line cannot be read.
std::optional<Value> ParseLine(std::string_view line, std::string& key, std::string& why) {
  std::size_t s1 = line.find(' ');
  // Only the first two spaces separate fields: "title string Big Top" has the value "Big Top". An
  // empty string still needs its second space.
  std::size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
  if (s2 == std::string_view::npos) {
    why = "expected 'key type value'";
    return std::nullopt;
  }
  auto k = Unescape(line.substr(0, s1));
  if (!k || k->empty()) {
    why = "bad key";
    return std::nullopt;
  }
  key = std::move(*k);
  std::string_view type = line.substr(s1 + 1, s2 - s1 - 1);
  std::string_view value = line.substr(s2 + 1);
  std::optional<Value> v;
  if (type == "int") {
    // A failed conversion leaves `v` empty, which the shared message below reports.
    if (auto i = ParseInt(value)) v = *i;
  } else if (type == "float") {
    if (auto f = ParseFloat(value)) v = *f;
  } else if (type == "string") {
    if (auto t = Unescape(value)) v = std::move(*t);
  } else {
    why = "unknown type '" + Printable(type, 40) + "'";
    return std::nullopt;
  }
  if (!v) why = "bad " + std::string(type) + " value '" + Printable(value, 40) + "'";
  return v;
}

}  // namespace

Parsed Parse(std::string_view text) {
  Parsed out;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  if (text.empty()) {
    out.notOurs = "empty file";
    return out;
  }
  std::size_t lineNo = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    ++lineNo;
    // Accepts line breaks of the CR LF kind. A string that itself ends in '\r' loses nothing, as
    // Escape wrote it as %0D.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line != kHeader) {
        out.notOurs = "not a settings file";
        return out;
      }
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    std::string key, why;
    // When a key occurs twice, the later good line wins.
    if (auto v = ParseLine(line, key, why))
      out.values[key] = std::move(*v);
    else
      out.badLines.push_back("line " + std::to_string(lineNo) + ": " + why);
  }
  return out;
}

std::string Serialize(const Values& values) {
  std::string out(kHeader);
  out += '\n';
  // The map is sorted, so equal values always give the same text.
  for (const auto& [key, v] : values) {
    out += Escape(key, true);
    if (const int* i = std::get_if<int>(&v)) {
      out += " int " + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&v)) {
      out += " float " + FloatText(*f);
    } else {
      // What is neither int nor float must be a string here. A type added to Value needs its own
      // branch here and in ParseLine, or std::get throws.
      out += " string " + Escape(std::get<std::string>(v), false);
    }
    out += '\n';
  }
  return out;
}

}  // namespace sprout::settings_file

// The text form of the settings store's file (see settings_store.h for the format).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sprout::settings_file {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Parsed {
  Values values;                      // every value on a good line
  std::vector<std::string> badLines;  // "line 3: <reason>" for each line that was skipped
  std::string notOurs;  // set when the text as a whole is not a settings file (values empty)
};
// Reads a whole file. A UTF-8 byte-order mark and a last line without its line break are
// accepted; a damaged line is skipped and named, the others still count.
Parsed Parse(std::string_view text);
// a + b held to the range of int.
int SaturatedAdd(int a, int b);
// The int under `key`; 0 when absent or of another type.
int IntIn(const Values& values, std::string_view key);
// `bytes` fit for a terminal: control bytes, DEL, bytes above 127 and '\' as `\xNN`, cut
// after `max` bytes with "...". A file's text reaches the log only through this.
std::string Printable(std::string_view bytes, std::size_t max = 200);
// The whole file for `values`, header line first, one line per key in key order.
std::string Serialize(const Values& values);

}  // namespace sprout::settings_file

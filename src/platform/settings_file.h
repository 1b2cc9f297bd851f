// The text form of the settings store's file (see settings_store.h for the format).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sprout::settings_file {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The values of a whole file, or the reason it is not a settings file of ours (or is damaged).
std::variant<Values, std::string> Parse(std::string_view text);
// The whole file for `values`, header line first, one line per key in key order.
std::string Serialize(const Values& values);

}  // namespace sprout::settings_file

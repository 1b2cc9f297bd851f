// What a field written from the console may hold, where the game relies on a range.
//
// Every number the console writes is finite and within ±kConsoleNumberLimit, so no write can
// make the game's own arithmetic overflow (a position of 1e38, a count of 2147483647 + 1). A
// few fields are narrower: an index must point into the list beside it, a size that allocates
// or builds objects has a ceiling, a direction is -1 or 1, a volume stays within 0..1.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace sprout {

inline constexpr double kConsoleNumberLimit = 1e6;

// The value of a JSON integer; nothing for another kind of value or one beyond 64 bits.
std::optional<long long> WholeNumber(const nlohmann::ordered_json& v);

// Empty when `value` may be written to `field` (a top-level field name) of a component of type
// `type`, whose fields read as `fields`; else the reason, e.g. "expected a whole number from 0
// to 11".
// The component types and fields that have limits of their own.
std::vector<std::pair<std::string_view, std::string_view>> LimitedFields();

// `c`, when given, is the component itself, for limits set by a collaborator (the points of the
// curve a tracer follows).
std::string CheckFieldLimit(std::string_view type, std::string_view field,
                            const nlohmann::ordered_json& fields,
                            const nlohmann::ordered_json& value, const Component* c = nullptr);
// The same for the field of component `c`.
std::string CheckFieldLimit(const Component& c, std::string_view field,
                            const nlohmann::ordered_json& fields,
                            const nlohmann::ordered_json& value);

}  // namespace sprout

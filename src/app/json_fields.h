// Components' fields as JSON, for the automation console: read all, write one by path.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace sprout {

// Lists longer than this print as {"count": N, "first": [...]} in dumps.
constexpr std::size_t kDumpListLimit = 50;

// Object path of whatever a reference points at (a component prints its object's path).
std::string PathOf(const Object* o);

// Whatever `visit` lists to an inspector, as one JSON object (records such as a sound play).
nlohmann::ordered_json InspectToJson(const std::function<void(Inspector&)>& visit);

// All fields of `c` as one JSON object; lists longer than `listLimit` are cut (0: never).
nlohmann::ordered_json FieldsToJson(Component& c, std::size_t listLimit = 0);

// One step of a field path: a field name, or an index into a list.
struct PathStep {
  std::string name;  // empty for an index
  std::size_t index = 0;
};
// Lists are never this long; a larger index is refused while parsing.
constexpr std::size_t kMaxListIndex = 1'000'000'000;
// Parses "slots[2].NumberValue" into steps; false when malformed, with the reason in `why`
// when there is more to say than "bad field".
bool ParseFieldPath(const std::string& text, std::vector<PathStep>& out,
                    std::string* why = nullptr);

// Follows `steps` into `fields`; null json pointer when there is no such field.
const nlohmann::ordered_json* FindField(const nlohmann::ordered_json& fields,
                                        const std::vector<PathStep>& steps);

// Writes `value` into the field at `steps`. On failure returns false with the reason in `error`.
// References take an object path (or null); enumerations a member name or number. Numbers are
// held to what the game can compute with (see field_limits.h).
bool WriteField(Component& c, const std::vector<PathStep>& steps,
                const nlohmann::ordered_json& value, std::string& error);

// The subtree of `o` as the console's dump prints it.
nlohmann::ordered_json DumpObject(GameObject& o);

}  // namespace sprout

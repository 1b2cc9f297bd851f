#include "app/field_limits.h"

#include <algorithm>
#include <limits>

namespace sprout {

namespace {

struct Limit {
  std::string_view type, field;
  long long lo, hi;
  std::string_view indexInto = {};  // the list whose size bounds the field (hi is ignored)
  bool fraction = false;            // any number from lo to hi, not only whole ones
};

// The fields whose values the game uses as indices, sizes or steps.
constexpr Limit kLimits[] = {
    {"LetterGameManager", "coupleIndex", 0, 0, "couples"},
    {"LetterGameManager", "next", -1, 1},
    {"ParticleSystem", "maxParticles", 0, 10000},
    {"DraggableLettersSlider", "StartNumber", -1000, 1000},
    {"DraggableLettersSlider", "EndNumber", -1000, 1000},
    // Loudness is a factor of the sound as made: above 1 it clips, and speakers are near ears.
    {"AudioSource", "volume", 0, 1, {}, true},
    {"FireWorks", "SoundVolume", 0, 1, {}, true},
};

}  // namespace

std::optional<long long> WholeNumber(const nlohmann::ordered_json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return std::nullopt;
    return static_cast<long long>(u);
  }
  if (v.is_number_integer()) return v.get<long long>();
  return std::nullopt;
}

std::string CheckFieldLimit(std::string_view type, std::string_view field,
                            const nlohmann::ordered_json& fields,
                            const nlohmann::ordered_json& value) {
  for (const Limit& l : kLimits) {
    if (l.type != type || l.field != field) continue;
    long long lo = l.lo, hi = l.hi;
    if (!l.indexInto.empty()) {
      const std::string list(l.indexInto);
      const auto& entries = fields.contains(list) ? fields[list] : nlohmann::ordered_json();
      // A dump-style cut list reads {"count": N, ...}; the field listing holds the whole list.
      const long long size = entries.is_array() ? static_cast<long long>(entries.size()) : 0;
      hi = std::max(size, 1LL) - 1;  // 0 stays allowed while the list is empty
    }
    if (l.fraction) {
      const bool inside = value.is_number() && value.get<double>() >= static_cast<double>(lo) &&
                          value.get<double>() <= static_cast<double>(hi);
      if (!inside)
        return "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", got " + value.dump();
      continue;
    }
    const std::optional<long long> v = WholeNumber(value);
    if (!v || *v < lo || *v > hi)
      return "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
             ", got " + value.dump();
  }
  return {};
}

}  // namespace sprout

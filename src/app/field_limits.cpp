#include "app/field_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tracing/letter_tracer.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

namespace {

struct Limit {
  std::string_view type, field;
  double lo, hi;
  std::string_view indexInto = {};  // the list whose size bounds the field (hi is ignored)
  bool fraction = false;            // any number from lo to hi, not only whole ones
  // The last place of a list held by another component (hi is ignored); -1 when it cannot tell.
  long long (*lastPlace)(const Component&) = nullptr;
};

// The tracer's handle stands on one point of the curve it follows.
long long LastCurvePoint(const Component& c) {
  const auto* tracer = dynamic_cast<const LetterTracer*>(&c);
  if (!tracer || !tracer->curve) return -1;
  return tracer->curve->PointCount() - 1;
}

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
    // The tracers' places on their letter: a curve point and a stroke of the letter.
    {"LetterTracer", "curvePosition", 0, 0, {}, false, LastCurvePoint},
    {"WordTracer", "curvePosition", 0, 0, {}, false, LastCurvePoint},
    {"LetterTracer", "currentSectionIndex", 0, 0, "sections"},
    {"WordTracer", "currentSectionIndex", 0, 0, "sections"},
    // A brush paints a disc of this radius in texels, every texel of it each frame.
    {"LetterTracerDrawMask", "brushSize", 0, 256},
    // Rockets go up one after another: with no pause between them they would never stop.
    {"FireworkShow", "launchInterval", 0.05, 60, {}, true},
    // The widest view a scene keeps: beyond a few screens nothing on it can be seen or touched.
    {"SceneCameraFit", "minHalfWidth", 0, 100, {}, true},
};

std::string Range(const char* kind, double lo, double hi) {
  auto text = [](double d) {
    nlohmann::ordered_json j = d;
    if (d == std::floor(d)) j = static_cast<long long>(d);
    return j.dump();
  };
  return std::string("expected ") + kind + " from " + text(lo) + " to " + text(hi);
}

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

std::vector<std::pair<std::string_view, std::string_view>> LimitedFields() {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  for (const Limit& l : kLimits) out.emplace_back(l.type, l.field);
  return out;
}

std::string CheckFieldLimit(const Component& c, std::string_view field,
                            const nlohmann::ordered_json& fields,
                            const nlohmann::ordered_json& value) {
  return CheckFieldLimit(c.TypeName(), field, fields, value, &c);
}

std::string CheckFieldLimit(std::string_view type, std::string_view field,
                            const nlohmann::ordered_json& fields,
                            const nlohmann::ordered_json& value, const Component* c) {
  for (const Limit& l : kLimits) {
    if (l.type != type || l.field != field) continue;
    double lo = l.lo, hi = l.hi;
    if (!l.indexInto.empty()) {
      const std::string list(l.indexInto);
      const auto& entries = fields.contains(list) ? fields[list] : nlohmann::ordered_json();
      // A dump-style cut list reads {"count": N, ...}; the field listing holds the whole list.
      const long long size = entries.is_array() ? static_cast<long long>(entries.size()) : 0;
      hi = static_cast<double>(std::max(size, 1LL) - 1);  // 0 stays allowed while it is empty
    }
    if (l.lastPlace) hi = static_cast<double>(std::max(c ? l.lastPlace(*c) : 0, 0LL));
    if (l.fraction) {
      const bool inside =
          value.is_number() && value.get<double>() >= lo && value.get<double>() <= hi;
      if (!inside) return Range("a number", lo, hi) + ", got " + value.dump();
      continue;
    }
    const std::optional<long long> v = WholeNumber(value);
    if (!v || static_cast<double>(*v) < lo || static_cast<double>(*v) > hi)
      return Range("a whole number", lo, hi) + ", got " + value.dump();
  }
  return {};
}

}  // namespace sprout

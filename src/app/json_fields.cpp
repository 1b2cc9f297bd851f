/*
 * Reads and writes component fields as JSON by walking them with an Inspector. JsonReader builds a
 * JSON tree from the visited fields, while JsonWriter follows a parsed path through the same kind
 * of visit and changes the one field it ends on. A write goes from ParseFieldPath to WriteField,
 * which checks the field's own limits first and reports a refusal as text. DumpObject uses the
 * reader to describe an object and its children.
 */
#include "app/json_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/field_limits.h"
#include "platform/asset.h"
#include "platform/engine.h"

namespace sprout {

using json = nlohmann::ordered_json;

namespace {

// Floats print with the digits they really hold (0.7f prints as 0.7, not 0.699999988).
double Tidy(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
  return std::strtod(buf, nullptr);
}
// Fifteen digits hide the rounding of the last bits: 0.1 + 0.2 prints as 0.3, not
// 0.30000000000000004.
double Tidy(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return std::strtod(buf, nullptr);
}

json ToJson(Vec2 v) {
  return json::array({Tidy(v.x), Tidy(v.y)});
}
json ToJson(Vec3 v) {
  return json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)});
}
json ToJson(Quat q) {
  return json::array({Tidy(q.x), Tidy(q.y), Tidy(q.z), Tidy(q.w)});
}
json ToJson(Color c) {
  return json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
}

// Builds the JSON in place: the top of the stack is the object or list being filled, and Begin and
// End calls must pair up so that later fields land in the right one.
class JsonReader : public Inspector {
 public:
  // A limit of 0 leaves lists whole.
  JsonReader(json& root, std::size_t limit) : limit_(limit) { stack_.push_back(&root); }

  void Value(std::string_view n, bool& v) override { Put(n, v); }
  void Value(std::string_view n, int& v) override { Put(n, v); }
  void Value(std::string_view n, float& v) override { Put(n, Tidy(v)); }
  void Value(std::string_view n, double& v) override { Put(n, Tidy(v)); }
  void Value(std::string_view n, std::string& v) override { Put(n, v); }
  void Value(std::string_view n, Vec2& v) override { Put(n, ToJson(v)); }
  void Value(std::string_view n, Vec3& v) override { Put(n, ToJson(v)); }
  void Value(std::string_view n, Quat& v) override { Put(n, ToJson(v)); }
  void Value(std::string_view n, Color& v) override { Put(n, ToJson(v)); }
  void Enum(std::string_view n, int& v, std::span<const std::string_view> names) override {
    // A value outside the names is shown as its bare number rather than read past the end of the
    // span.
    if (v >= 0 && static_cast<std::size_t>(v) < names.size())
      Put(n, std::string(names[static_cast<std::size_t>(v)]));
    else
      Put(n, v);
  }
  void Reference(std::string_view n, RefBase& r, bool (*)(Object*)) override {
    Object* o = r.GetObject();
    Put(n, o ? json(PathOf(o)) : json(nullptr));
  }
  void AssetValue(std::string_view n, const Asset* a) override {
    Put(n, a ? json(a->name) : json(nullptr));
  }
  bool BeginRecord(std::string_view n) override {
    // The pointer stays good while the record is open, because its parent gains no entry until
    // EndRecord has popped it.
    stack_.push_back(&Put(n, json::object()));
    return true;
  }
  void EndRecord() override { stack_.pop_back(); }
  bool BeginList(std::string_view n, std::size_t) override {
    stack_.push_back(&Put(n, json::array()));
    return true;
  }
  void EndList() override {
    json& list = *stack_.back();
    stack_.pop_back();
    // With a limit of 3, a list of 5 becomes {"count": 5, "first": [three entries]}. The
    // replacement is built in full before it is assigned, since it reads the size and entries of
    // the list it overwrites. Inner lists end first, so they are already cut by then.
    if (limit_ && list.size() > limit_) {
      json first(list.begin(), list.begin() + static_cast<long>(limit_));
      json cut = {{"count", list.size()}, {"first", std::move(first)}};
      list = std::move(cut);
    }
  }

 private:
  // Entries of a list are appended and their name is dropped; in an object the name is the key,
  // and a repeated name replaces the earlier value.
  json& Put(std::string_view name, json v) {
    json& cur = *stack_.back();
    if (cur.is_array()) {
      cur.push_back(std::move(v));
      return cur.back();
    }
    json& slot = cur[std::string(name)];
    slot = std::move(v);
    return slot;
  }
  std::vector<json*> stack_;
  std::size_t limit_;
};

// A number the game can compute with: finite and within the console's limit.
bool InLimit(const json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) <= kConsoleNumberLimit;
}

bool ReadFloat(const json& v, float& out) {
  if (!InLimit(v)) return false;
  out = static_cast<float>(v.get<double>());
  return true;
}

// Asks for exactly N numbers. A failure can leave `out` partly filled, so the callers read into a
// local array and assign the field only on success.
template <std::size_t N>
bool ReadFloats(const json& v, float (&out)[N]) {
  if (!v.is_array() || v.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!ReadFloat(v[i], out[i])) return false;
  return true;
}

// Walks the fields and writes the one whose path matches.
constexpr const char* kWholeInLimit = "a whole number from -1000000 to 1000000";
// Both texts spell out kConsoleNumberLimit, so a change to that constant must be made here too.
constexpr const char* kNumberInLimit = "a number from -1000000 to 1000000";

// `found` means the path's end was reached or ruled out, not that a write happened: `error` tells
// that. Once it is set, later fields are ignored.
class JsonWriter : public Inspector {
 public:
  JsonWriter(const std::vector<PathStep>& target, const json& value)
      : target_(target), value_(value) {}

  bool found = false;
  std::string error;

  void Value(std::string_view n, bool& v) override {
    if (Hit(n) && Expect(value_.is_boolean(), "a boolean")) v = value_.get<bool>();
  }
  void Value(std::string_view n, int& v) override {
    if (!Hit(n)) return;
    // Only JSON integers pass, so 2.0 is refused as well as 2.5. The limit is checked before the
    // cast, which therefore cannot overflow an int.
    const auto whole = WholeNumber(value_);
    constexpr auto limit = static_cast<long long>(kConsoleNumberLimit);
    if (Expect(whole && *whole >= -limit && *whole <= limit, kWholeInLimit))
      v = static_cast<int>(*whole);
  }
  void Value(std::string_view n, float& v) override {
    if (Hit(n) && Expect(InLimit(value_), kNumberInLimit))
      v = static_cast<float>(value_.get<double>());
  }
  void Value(std::string_view n, double& v) override {
    if (Hit(n) && Expect(InLimit(value_), kNumberInLimit)) v = value_.get<double>();
  }
  void Value(std::string_view n, std::string& v) override {
    // Any other kind of value is stored as its JSON text: writing 12 to a string field gives "12".
    if (Hit(n)) v = value_.is_string() ? value_.get<std::string>() : value_.dump();
  }
  void Value(std::string_view n, Vec2& v) override {
    float f[2];
    if (Hit(n) && Expect(ReadFloats(value_, f), "[x, y]")) v = {f[0], f[1]};
  }
  void Value(std::string_view n, Vec3& v) override {
    float f[3];
    if (Hit(n) && Expect(ReadFloats(value_, f), "[x, y, z]")) v = {f[0], f[1], f[2]};
  }
  void Value(std::string_view n, Quat& v) override {
    float f[4];
    // Normalised because a rotation needs unit length: [0, 0, 0, 2] is stored as [0, 0, 0, 1].
    if (Hit(n) && Expect(ReadFloats(value_, f), "[x, y, z, w]"))
      v = Quat{f[0], f[1], f[2], f[3]}.Normalized();
  }
  void Value(std::string_view n, Color& v) override {
    float f[4];
    if (Hit(n) && Expect(ReadFloats(value_, f), "[r, g, b, a]")) v = {f[0], f[1], f[2], f[3]};
  }
  // Takes either a member's number or its exact name. Anything else, such as 1.5 or an unknown
  // name, is answered with the list of names.
  void Enum(std::string_view n, int& v, std::span<const std::string_view> names) override {
    if (!Hit(n)) return;
    if (const auto whole = WholeNumber(value_)) {
      // Only a member: any other value would be undefined behaviour once the game reads it.
      if (*whole >= 0 && static_cast<std::size_t>(*whole) < names.size())
        v = static_cast<int>(*whole);
      else
        error = "expected a member number from 0 to " + std::to_string(names.size() - 1) +
                ", got " + value_.dump();
      return;
    }
    if (value_.is_string())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value_.get<std::string>()) {
          v = static_cast<int>(i);
          return;
        }
    std::string all;
    for (auto nm : names) all += (all.empty() ? "" : ", ") + std::string(nm);
    error = "expected one of " + all;
  }
  void Reference(std::string_view n, RefBase& r, bool (*accepts)(Object*)) override {
    if (!Hit(n)) return;
    if (value_.is_null()) {
      r.Reset(nullptr);
      return;
    }
    if (!Expect(value_.is_string(), "an object path or null")) return;
    GameObject* o = Engine::Current().FindByPath(value_.get<std::string>());
    if (!o) {
      error = "no object at " + value_.get<std::string>();
      return;
    }
    // The path names an object, but the field may want its transform or a component. Candidates
    // are tried in this order and the first accepted one wins, so of two components that both fit,
    // the earlier is taken.
    std::vector<Object*> candidates{o, &o->transform()};
    for (auto& c : o->components()) candidates.push_back(c.get());
    for (Object* cand : candidates)
      if (accepts(cand)) {
        r.Reset(cand);
        return;
      }
    error = "the object at " + value_.get<std::string>() + " has nothing of the field's type";
  }
  void AssetValue(std::string_view n, const Asset*) override {
    // Counts as a hit so that the answer gives this reason instead of "no such field".
    if (Hit(n)) error = "asset fields cannot be written from the console";
  }
  bool BeginRecord(std::string_view n) override { return Enter(n, false); }
  void EndRecord() override { Leave(); }
  bool BeginList(std::string_view n, std::size_t) override { return Enter(n, true); }
  void EndList() override { Leave(); }

 private:
  // An open record or list; `next` is the index the next visited entry of a list will get.
  struct Level {
    bool isList;
    std::size_t next = 0;
  };
  // Advances the list's counter, so it must run exactly once for each visited entry, matching or
  // not. Hit and Enter call it before any test for that reason: to reach index 2, entries 0 and 1
  // have to be counted first.
  PathStep StepFor(std::string_view name) {
    if (!levels_.empty() && levels_.back().isList) return {"", levels_.back().next++};
    return {std::string(name), 0};
  }
  // List entries have an empty name and compare by index; named fields compare by name alone.
  static bool Same(const PathStep& a, const PathStep& b) {
    return a.name == b.name && (!a.name.empty() || a.index == b.index);
  }
  // Only levels on the way to the target are entered, so the depth says how much matched.
  bool OnPath(const PathStep& step) const {
    std::size_t depth = path_.size();
    return depth < target_.size() && Same(step, target_[depth]);
  }
  // True when this field is the target and may be assigned. A path that goes on past a single
  // value, such as "volume.x" on a number, is found but refused.
  bool Hit(std::string_view name) {
    PathStep step = StepFor(name);
    if (found || !OnPath(step)) return false;
    found = true;
    if (path_.size() + 1 != target_.size()) {
      error = "the field is a single value, not a record or list";
      return false;
    }
    return true;
  }
  // Opens a level only if the target lies inside it. When it returns false nothing was pushed, so
  // the matching End call must not follow, or Leave would pop a level that belongs to the parent.
  bool Enter(std::string_view name, bool isList) {
    PathStep step = StepFor(name);
    if (found || !OnPath(step)) return false;
    if (path_.size() + 1 == target_.size()) {
      found = true;
      error = "the field is a record or a list; write one of its entries";
      return false;
    }
    path_.push_back(step);
    levels_.push_back({isList});
    return true;
  }
  void Leave() {
    path_.pop_back();
    levels_.pop_back();
  }
  // Leaves the reason in `error` on failure; the callers test it before they assign, so a refused
  // value leaves the field as it was.
  bool Expect(bool ok, const char* what) {
    if (!ok) error = std::string("expected ") + what + ", got " + value_.dump();
    return ok;
  }

  const std::vector<PathStep>& target_;
  const json& value_;
  std::vector<PathStep> path_;
  std::vector<Level> levels_;
};

}  // namespace

// A transform or component gives the path of the object it sits on, so the path alone does not
// tell which of them was meant. Null or another kind of object gives an empty string.
std::string PathOf(const Object* o) {
  if (auto* g = dynamic_cast<const GameObject*>(o)) return g->Path();
  if (auto* t = dynamic_cast<const Transform*>(o)) return t->gameObject().Path();
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().Path();
  return {};
}

json InspectToJson(const std::function<void(Inspector&)>& visit) {
  json root = json::object();
  JsonReader reader(root, 0);
  visit(reader);
  return root;
}

json FieldsToJson(Component& c, std::size_t listLimit) {
  json root = json::object();
  JsonReader reader(root, listLimit);
  c.Inspect(reader);
  return root;
}

// Splits "points[2].x" into the name "points", the index 2 and the name "x". Empty text, "a.",
// "[]" and "[-1]" are refused. `why` may be null and is filled only for an index that is too
// large; after a failure `out` may hold the steps read so far.
bool ParseFieldPath(const std::string& text, std::vector<PathStep>& out, std::string* why) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[') {
      std::size_t close = text.find(']', i);
      if (close == std::string::npos || close == i + 1) return false;
      std::string digits = text.substr(i + 1, close - i - 1);
      if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
      std::size_t index = 0;
      for (char d : digits) {
        index = index * 10 + static_cast<std::size_t>(d - '0');
        // Tested after each digit, so a long run of digits is refused before the sum can overflow.
        if (index > kMaxListIndex) {
          if (why) *why = "list index " + digits + " out of range";
          return false;
        }
      }
      out.push_back({"", index});
      i = close + 1;
      if (i < text.size() && text[i] == '.') ++i;
      continue;
    }
    std::size_t end = text.find_first_of(".[", i);
    if (end == std::string::npos) end = text.size();
    if (end == i) return false;
    out.push_back({text.substr(i, end - i), 0});
    i = end;
    if (i < text.size() && text[i] == '.') {
      ++i;
      if (i == text.size()) return false;
    }
  }
  return !out.empty();
}

// Returns a pointer into `fields`, valid only as long as that JSON is kept unchanged, or null when
// a step does not fit. No steps at all gives `fields` itself.
const json* FindField(const json& fields, const std::vector<PathStep>& steps) {
  const json* cur = &fields;
  for (const PathStep& s : steps) {
    if (!s.name.empty()) {
      // The key must be known to exist, because indexing a const JSON object with a missing one is
      // undefined.
      if (!cur->is_object() || !cur->contains(s.name)) return nullptr;
      cur = &(*cur)[s.name];
    } else {
      if (!cur->is_array() || s.index >= cur->size()) return nullptr;
      cur = &(*cur)[s.index];
    }
  }
  return cur;
}

bool WriteField(Component& c, const std::vector<PathStep>& steps, const json& value,
                std::string& error) {
  // The narrower limits are listed by top-level field name, so a longer path meets only the
  // writer's general checks. The current fields go along because an index is bounded by the list
  // beside it.
  if (steps.size() == 1 && !steps[0].name.empty()) {
    error = CheckFieldLimit(c, steps[0].name, FieldsToJson(c), value);
    if (!error.empty()) return false;
  }
  JsonWriter writer(steps, value);
  // The visit hands the writer references to the component's own members, so a match changes the
  // component directly.
  c.Inspect(writer);
  if (!writer.found) {
    error = "no such field";
    return false;
  }
  error = writer.error;
  return error.empty();
}

// Recurses through the children, giving a tree shaped like the scene's hierarchy. Inactive objects
// are included and marked by "active".
json DumpObject(GameObject& o) {
  json out = {{"name", o.name},
              {"active", o.activeSelf()},
              {"position", ToJson(o.transform().position())},
              {"scale", ToJson(o.transform().lossyScale())}};
  json comps = json::array();
  for (auto& c : o.components()) {
    // A component already marked destroyed can still be in the list, so it is passed over here.
    if (c->IsDestroyed()) continue;
    comps.push_back({{"type", std::string(c->TypeName())},
                     {"enabled", c->enabled()},
                     {"fields", FieldsToJson(*c, kDumpListLimit)}});
  }
  out["components"] = std::move(comps);
  json children = json::array();
  for (Transform* ch : o.transform().children()) children.push_back(DumpObject(ch->gameObject()));
  out["children"] = std::move(children);
  return out;
}

}  // namespace sprout

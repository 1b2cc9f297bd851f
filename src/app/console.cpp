/*
 * Drives the running game from a text script. Run reads one line at a time and Execute runs it,
 * with the host supplying a game frame whenever the command waits. ExecuteTask splits the line
 * into words, hands them to Command, and turns an exception into a "line N" message and a false
 * result. The helpers therefore report bad input just by throwing std::invalid_argument, and Run
 * stops at the first line that fails. Field commands go through Resolve, which finds the object
 * and component that Get or Set then reads or writes.
 */
#include "app/console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "app/field_limits.h"
#include "app/json_fields.h"
#include "autoplay/autoplayer.h"
#include "autoplay/menu_player.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "shell/scene_names.h"

namespace sprout {

using json = nlohmann::ordered_json;

namespace {

// Splits on any whitespace, so no word is empty and a trailing carriage return vanishes. A blank
// line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> w;
  for (std::string t; s >> t;) w.push_back(t);
  return w;
}

// Limits of what a line may ask for: beyond them a script has gone wrong, and obeying would
// stall the run or feed the game values it cannot compute with.
constexpr double kMaxCoordinate = kConsoleNumberLimit;  // world units
constexpr int kMaxFrames = 1'000'000;                   // over nine hours of game time
constexpr int kMaxScreenSide = 16384;                   // as --size allows
constexpr int kMaxFinger = 1000;
constexpr int kMaxDragSteps = 10'000;
// A line of the script: far more than any command needs (a dump path, a list written whole),
// small enough that an endless input (a device, a broken pipe's writer) cannot fill memory.
constexpr std::size_t kMaxLine = 1 << 20;

// Reads `text`, a non-empty word, as a number from `lo` to `hi`, both included. The whole word
// must be used up: for "12px" std::stod stops after 2 of 4 characters, so it is refused.
double Number(const std::string& text, const char* what, double lo, double hi) {
  std::size_t used = 0;
  double v = 0;
  try {
    v = std::stod(text, &used);
  } catch (...) {
    // With nothing counted as used, the length check below fails, so a word that is no number gets
    // the same message as one out of range.
    used = 0;
  }
  // std::stod also accepts "nan" and "inf"; NaN would slip through both range comparisons, which
  // are false for it.
  if (used != text.size() || !std::isfinite(v) || v < lo || v > hi) {
    char range[64];
    std::snprintf(range, sizeof range, " (%.10g to %.10g)", lo, hi);
    throw std::invalid_argument(std::string("bad ") + what + " '" + text + "'" + range);
  }
  return v;
}

// The range is checked in double before the value is narrowed to float.
float Coordinate(const std::string& text, const char* what) {
  return static_cast<float>(Number(text, what, -kMaxCoordinate, kMaxCoordinate));
}

// Goes through Number, so "1e3" is accepted as 1000 while "2.5" is refused. The range check comes
// first, which keeps the cast to int from overflowing.
int Integer(const std::string& text, const char* what, int lo, int hi) {
  double v = Number(text, what, lo, hi);
  if (v != std::floor(v))
    throw std::invalid_argument(std::string("bad ") + what + " '" + text + "': not a whole number");
  return static_cast<int>(v);
}

// The line after its first `skip` words, trimmed: paths may hold spaces.
std::string Rest(const std::string& line, int skip) {
  // Each round steps over blanks and then over one word. For "get  A B:T.f" with one word skipped,
  // `at` stops at 3, `begin` at 5, and the result is "A B:T.f". Once the line runs out, `at` stays
  // npos and further rounds change nothing.
  std::size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
  }
  std::size_t begin = line.find_first_not_of(" \t", at);
  // The carriage return is trimmed too, so scripts with Windows line endings give the same paths.
  std::size_t end = line.find_last_not_of(" \t\r");
  return begin == std::string::npos ? std::string() : line.substr(begin, end - begin + 1);
}

// Every scene by the base name `scene` takes (the loaded name less its layout suffix).
nlohmann::ordered_json SceneList() {
  const std::string suffix = AspectRatioSceneName::GetSceneName("");
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (std::string name : Engine::SceneNames()) {
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      name.resize(name.size() - suffix.size());
    out.push_back(name);
  }
  return out;
}

// The counts include the command word itself: "frames N" needs exactly 2.
void Need(const std::vector<std::string>& w, std::size_t min, std::size_t max, const char* usage) {
  if (w.size() < min || w.size() > max) throw std::invalid_argument(std::string("usage: ") + usage);
}

// The special pseudo-fields of every object.
bool ReadObjectField(GameObject& o, const std::string& type, const std::string& field, json& out) {
  Transform& t = o.transform();
  auto vec = [](Vec3 v) { return json::array({v.x, v.y, v.z}); };
  if (type == "Transform") {
    if (field == "position")
      out = vec(t.position());
    else if (field == "localPosition")
      out = vec(t.localPosition());
    else if (field == "localScale")
      out = vec(t.localScale());
    else if (field == "lossyScale")
      out = vec(t.lossyScale());
    else if (field == "eulerAngles")
      out = vec(t.eulerAngles());
    else if (field == "localEulerAngles")
      out = vec(t.localEulerAngles());
    else
      return false;
    // Round away float noise, as component fields are.
    for (auto& e : out) e = std::round(e.get<double>() * 1e6) / 1e6;
    return true;
  }
  if (type == "GameObject") {
    if (field == "active")
      out = o.activeSelf();
    else if (field == "activeInHierarchy")
      out = o.activeInHierarchy();
    else if (field == "name")
      out = o.name;
    else
      return false;
    return true;
  }
  // Get does not come here: Resolve leaves the component null only for the two types above.
  return false;
}

// Takes two or three numbers. A missing z becomes 0 and is not kept from the object: setting a
// position to [3, 4] puts it at z 0.
Vec3 ReadVec3(const json& v) {
  const char* expected = "expected [x, y, z] with numbers from -1000000 to 1000000, got ";
  if (!v.is_array() || v.size() < 2 || v.size() > 3)
    throw std::invalid_argument(expected + v.dump());
  // Every element is checked before any is converted, so a bad list throws before the object is
  // touched.
  for (auto& e : v)
    if (!e.is_number() || !std::isfinite(e.get<double>()) ||
        std::fabs(e.get<double>()) > kMaxCoordinate)
      throw std::invalid_argument(expected + v.dump());
  auto at = [&](std::size_t i) { return static_cast<float>(v[i].get<double>()); };
  return {at(0), at(1), v.size() == 3 ? at(2) : 0.0f};
}

// True when the file at `path` ends with a PNG's IEND chunk.
bool EndsAsPng(const std::string& path) {
  static constexpr unsigned char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // The file is opened at its end, so tellg gives its size. Requiring 8 + 12 = 20 bytes also keeps
  // the seek 12 bytes back inside the file.
  if (!in || in.tellg() < static_cast<std::streamoff>(8 + sizeof kEnd)) return false;
  in.seekg(-static_cast<std::streamoff>(sizeof kEnd), std::ios::end);
  unsigned char tail[sizeof kEnd] = {};
  in.read(reinterpret_cast<char*>(tail), sizeof tail);
  // The stream is tested first, so a short read counts as a failure whatever `tail` holds.
  return in && std::equal(std::begin(tail), std::end(tail), std::begin(kEnd));
}

// False means that the field cannot be written; a value of the wrong kind throws instead, so Set
// can tell the two apart. Fewer fields are known here than in ReadObjectField: lossyScale and
// activeInHierarchy can be read but not set.
bool WriteObjectField(GameObject& o, const std::string& type, const std::string& field,
                      const json& v) {
  Transform& t = o.transform();
  if (type == "Transform") {
    if (field == "position")
      t.SetPosition(ReadVec3(v));
    else if (field == "localPosition")
      t.SetLocalPosition(ReadVec3(v));
    else if (field == "localScale")
      t.SetLocalScale(ReadVec3(v));
    else if (field == "eulerAngles")
      t.SetEulerAngles(ReadVec3(v));
    else if (field == "localEulerAngles")
      t.SetLocalEulerAngles(ReadVec3(v));
    else
      return false;
    return true;
  }
  if (type == "GameObject") {
    if (field == "active") {
      if (!v.is_boolean()) throw std::invalid_argument("expected true or false, got " + v.dump());
      o.SetActive(v.get<bool>());
    } else if (field == "name") {
      if (!v.is_string()) throw std::invalid_argument("expected a string, got " + v.dump());
      o.name = v.get<std::string>();
    } else {
      return false;
    }
    return true;
  }
  return false;
}

// A console value: JSON where it parses as JSON, else the bare word as a string.
json ParseValue(const std::string& text) {
  json v = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // So 12 is a number, true a boolean and hello a string, while "12" in quotes stays a string.
  if (v.is_discarded()) return json(text);
  return v;
}

// What a path refers to, as Resolve found it. The pointers own nothing, so use them at once and do
// not keep them across a frame, in which the scene may change.
struct FieldTarget {
  // Set whenever Resolve returns, so Get and Set use it without a null check.
  GameObject* object = nullptr;
  Component* component = nullptr;  // null for Transform / GameObject pseudo-fields
  std::string type, field;         // field: the text after "Type."
};

// Two kinds of search. With `within`, only that object's own components are looked at, and it may
// be inactive. Without it, the scene is walked from the roots, parents before children, and the
// first match wins.
Component* FirstActiveOfType(Engine& e, const std::string& type, GameObject* within) {
  Component* found = nullptr;
  auto visit = [&](auto&& self, GameObject& o) -> void {
    // An inactive object cuts off its whole subtree, and once something is found the remaining
    // calls return at once.
    if (found || !o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (!c->IsDestroyed() && c->TypeName() == type) {
        found = c.get();
        return;
      }
    for (Transform* ch : o.transform().children()) self(self, ch->gameObject());
  };
  if (within) {
    for (auto& c : within->components())
      if (!c->IsDestroyed() && c->TypeName() == type) return c.get();
    return nullptr;
  }
  for (Transform* r : e.roots()) visit(visit, r->gameObject());
  return found;
}

// Splits [OBJECT:]Type.field and looks up its parts, throwing with the reason when one is missing.
FieldTarget Resolve(Engine& e, const std::string& path) {
  FieldTarget t;
  std::string rest = path;
  // The last colon separates the object, so object names may hold colons themselves: "A:B:T.f"
  // means the object "A:B" and the field "T.f".
  std::size_t colon = path.rfind(':');
  if (colon != std::string::npos) {
    std::string objPath = path.substr(0, colon);
    t.object = e.FindByPath(objPath);
    if (!t.object) throw std::invalid_argument("no object at '" + objPath + "'");
    rest = path.substr(colon + 1);
  }
  // The first dot ends the type, so a nested field keeps its own dots: "T.a.b" gives the type "T"
  // and the field "a.b".
  std::size_t dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
    throw std::invalid_argument("bad path '" + path + "': expected [OBJECT:]Type.field");
  t.type = rest.substr(0, dot);
  t.field = rest.substr(dot + 1);
  if (t.type == "Transform" || t.type == "GameObject") {
    // Every object has these fields, so without a named object there would be nothing to choose
    // one by.
    if (!t.object) throw std::invalid_argument(t.type + " fields need an object: OBJECT:" + rest);
    return t;
  }
  t.component = FirstActiveOfType(e, t.type, t.object);
  if (!t.component)
    throw std::invalid_argument(t.object ? "no " + t.type + " on '" + t.object->Path() + "'"
                                         : "no active " + t.type + " in the scene");
  // When the path named no object, this fills in the one the search found.
  t.object = &t.component->gameObject();
  return t;
}

}  // namespace

// Only references are kept: the engine, the host and both streams must outlive the console.
Console::Console(Engine& engine, ConsoleHost& host, std::ostream& out, std::ostream& err)
    : engine_(engine), host_(host), out_(out), err_(err) {}

// dump() without an indent escapes line breaks inside strings, which keeps each answer on one
// line. The flush lets a program at the other end of a pipe read the answer before the next
// command runs.
void Console::Print(const json& j) {
  out_ << j.dump() << '\n';
  out_.flush();
}

// With n = 0 it finishes without waiting for a frame.
FrameTask<> Console::Frames(int n) {
  for (int i = 0; i < n && !quit_; ++i) co_await NextTaskFrame{};
}

// The name with its "_a" ending is tried first, then the name as given, so a full scene name works
// as well. An unknown name throws before the current scene is left.
FrameTask<> Console::LoadScene(std::string name) {
  std::string full = name + "_a";
  if (!Engine::HasScene(full)) {
    if (!Engine::HasScene(name)) throw std::invalid_argument("no scene named '" + name + "'");
    full = name;
  }
  engine_.LoadSceneNow(full);
  // Run frames until every component has had its Start (a scene that loads another at once
  // settles on the one it loads).
  for (int i = 0; i < 600; ++i) {
    // At least one frame passes before the first check. The wait is bounded: after 600 frames the
    // command ends without an error even if some component has not started.
    co_await NextTaskFrame{};
    if (engine_.AllStarted()) break;
  }
}

// Scripts give world positions, while the input state takes screen ones, so the main camera
// converts them at the moment of the call. Lifting a finger needs no position: "up" ignores x and
// y and works without a camera.
FrameTask<> Console::Touch(std::string what, int id, float x, float y) {
  Camera* cam = Camera::main();
  if (!cam && what != "up") throw std::invalid_argument("the scene has no camera");
  InputState& in = engine_.input();
  if (what == "down") {
    Vec3 s = cam->WorldToScreenPoint({x, y, 0});
    in.FingerDown(id, s.xy());
  } else if (what == "move") {
    Vec3 s = cam->WorldToScreenPoint({x, y, 0});
    in.FingerMove(id, s.xy());
  } else {
    in.FingerUp(id);
  }
  // Each touch change gets a frame of its own; otherwise a press and its release could reach the
  // game within the same frame.
  co_await NextTaskFrame{};
}

namespace {
// Turns a false result of ParseFieldPath into an exception, with a general message when no reason
// was given.
std::vector<PathStep> FieldPath(const std::string& field) {
  std::vector<PathStep> steps;
  std::string why;
  if (!ParseFieldPath(field, steps, &why))
    throw std::invalid_argument(why.empty() ? "bad field '" + field + "'" : why);
  return steps;
}
}  // namespace

json Console::Get(const std::string& path) {
  FieldTarget t = Resolve(engine_, path);
  if (!t.component) {
    json v;
    if (!ReadObjectField(*t.object, t.type, t.field, v))
      throw std::invalid_argument("no field '" + t.field + "' on " + t.type);
    return v;
  }
  std::vector<PathStep> steps = FieldPath(t.field);
  // The whole component is turned into JSON and the path is followed inside it, so nested parts
  // are read like plain fields.
  json fields = FieldsToJson(*t.component);
  // A field of the component's own named "enabled" takes precedence; only without one does the
  // name mean the component's switch. Set follows the same rule.
  if (steps.size() == 1 && steps[0].name == "enabled" && !fields.contains("enabled"))
    return t.component->enabled();
  const json* v = FindField(fields, steps);
  if (!v) throw std::invalid_argument("no field '" + t.field + "' on " + t.type);
  return *v;
}

void Console::Set(const std::string& path, const std::string& text) {
  FieldTarget t = Resolve(engine_, path);
  json value = ParseValue(text);
  if (!t.component) {
    if (!WriteObjectField(*t.object, t.type, t.field, value))
      throw std::invalid_argument("no field '" + t.field + "' on " + t.type);
    return;
  }
  std::vector<PathStep> steps = FieldPath(t.field);
  // A value that is not a boolean goes on to WriteField like that of any other field.
  if (steps.size() == 1 && steps[0].name == "enabled" && value.is_boolean()) {
    json fields = FieldsToJson(*t.component);
    if (!fields.contains("enabled")) {
      t.component->SetEnabled(value.get<bool>());
      return;
    }
  }
  std::string error;
  if (!WriteField(*t.component, steps, value, error))
    throw std::invalid_argument(t.type + "." + t.field + ": " + error);
}

// Lists the paths of active objects, parents before their children; no match gives an empty list,
// not a failure.
json Console::Find(const std::string& type) {
  json out = json::array();
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (!c->IsDestroyed() && c->TypeName() == type) {
        out.push_back(o.Path());
        // An object with two components of the type is listed once.
        break;
      }
    for (Transform* ch : o.transform().children()) self(self, ch->gameObject());
  };
  for (Transform* r : engine_.roots()) visit(visit, r->gameObject());
  return out;
}

FrameTask<> Console::Solve(int exercises, double mistakeRate) {
  AutoplayOptions options;
  options.mistakeRate = mistakeRate;
  Autoplayer player(engine_, options);
  co_await player.SolveTask(exercises);
  const AutoplayReport r = player.report();
  // Printed before the success check, so the output shows how far the player got even when the
  // command then fails.
  Print({{"exercises", r.exercises},
         {"drops", r.drops},
         {"mistakes", r.mistakes},
         {"borrows", r.borrows},
         {"frames", r.frames},
         {"success", r.success}});
  if (!r.success) throw std::invalid_argument("solve: " + r.reason);
}

FrameTask<> Console::SolveMenu(std::string scene) {
  MenuPlayer player(engine_);
  co_await player.OpenTask(scene);
  const MenuReport r = player.report();
  Print({{"scene", r.scene}, {"presses", r.presses}, {"frames", r.frames}, {"success", r.success}});
  if (!r.success) throw std::invalid_argument("solve: " + r.reason);
}

// For callers that have no frame loop of their own: it returns only when the command is done.
bool Console::Execute(const std::string& line, int lineNumber) {
  FrameTask<bool> task = ExecuteTask(line, lineNumber);
  return RunToEnd(task, [this] { host_.AdvanceFrame(); });
}

// The line is taken by value because the task outlives this call: a reference could dangle once
// the task has waited for a frame.
FrameTask<bool> Console::ExecuteTask(std::string line, int lineNumber) {
  std::vector<std::string> w = Words(line);
  // Blank lines and comments succeed without running a frame. The empty check must come first, as
  // w[0] is read next.
  if (w.empty() || w[0][0] == '#') co_return true;
  bool failed = false;
  std::string reason;
  try {
    co_await Command(std::move(line), std::move(w));
  } catch (const std::exception& e) {
    failed = true;
    reason = e.what();
  }
  if (!failed) co_return true;
  err_ << "line " << lineNumber << ": " << reason << '\n';
  err_.flush();
  co_return false;
}

FrameTask<> Console::Command(std::string line, std::vector<std::string> w) {
  // Refers into the task's own copy of the words, so it stays valid across the waits below.
  const std::string& cmd = w[0];
  if (cmd == "scene") {
    Need(w, 2, 2, "scene NAME");
    co_await LoadScene(w[1]);
  } else if (cmd == "frames") {
    Need(w, 2, 2, "frames N");
    co_await Frames(Integer(w[1], "frame count", 0, kMaxFrames));
  } else if (cmd == "seconds") {
    Need(w, 2, 2, "seconds S");
    // Counted in frames, so a game that stops its clock cannot hold the console forever.
    const double frame = host_.frameTime();
    // The upper bound is kMaxFrames worth of time, so the frame count below stays within the limit
    // of "frames".
    double s = Number(w[1], "seconds", 0, kMaxFrames * frame);
    // Rounded up, so at least S seconds pass: at 0.02 s a frame, 1.01 s is 50.5 frames and runs
    // 51. The small subtraction keeps floating-point noise, such as 50.0000001, from costing an
    // extra frame.
    co_await Frames(static_cast<int>(std::ceil(s / frame - 1e-6)));
  } else if (cmd == "down" || cmd == "move") {
    Need(w, 4, 4, "down|move ID X Y");
    // The finger stays down until an "up" with the same ID, across later lines too. Since tap and
    // drag use finger 0, a script that holds a finger meanwhile should give it another ID.
    co_await Touch(cmd, Integer(w[1], "finger", 0, kMaxFinger), Coordinate(w[2], "x"),
                   Coordinate(w[3], "y"));
  } else if (cmd == "up") {
    Need(w, 2, 2, "up ID");
    co_await Touch(cmd, Integer(w[1], "finger", 0, kMaxFinger), 0, 0);
  } else if (cmd == "tap") {
    Need(w, 3, 3, "tap X Y");
    float x = Coordinate(w[1], "x"), y = Coordinate(w[2], "y");
    co_await Touch("down", 0, x, y);
    // With the frame inside each Touch, a tap takes three frames.
    co_await NextTaskFrame{};
    co_await Touch("up", 0, x, y);
  } else if (cmd == "drag") {
    Need(w, 5, 6, "drag X1 Y1 X2 Y2 [N]");
    float x1 = Coordinate(w[1], "x1"), y1 = Coordinate(w[2], "y1");
    float x2 = Coordinate(w[3], "x2"), y2 = Coordinate(w[4], "y2");
    int n = w.size() == 6 ? Integer(w[5], "step count", 1, kMaxDragSteps) : 10;
    co_await Touch("down", 0, x1, y1);
    for (int i = 1; i <= n; ++i) {
      // Runs from 1/n to 1, so the last move is at the end point: "drag 0 0 4 2 4" moves to (1,
      // 0.5), (2, 1), (3, 1.5) and (4, 2). With the press and the lift, a drag takes n + 2 frames.
      float f = static_cast<float>(i) / static_cast<float>(n);
      co_await Touch("move", 0, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    co_await Touch("up", 0, x2, y2);
  } else if (cmd == "solve" && w.size() == 2 && std::isalpha(static_cast<unsigned char>(w[1][0]))) {
    // A single argument that starts with a letter is a scene to open; anything else is read as an
    // exercise count below.
    co_await SolveMenu(w[1]);
  } else if (cmd == "solve") {
    Need(w, 1, 3, "solve [N [MISTAKE_RATE]]");
    int n = w.size() >= 2 ? Integer(w[1], "exercise count", 1, 1000) : 1;
    double rate = w.size() == 3 ? Number(w[2], "mistake rate", 0, 1) : 0;
    co_await Solve(n, rate);
  } else if (cmd == "get") {
    // The upper bound is loose because a path with spaces in its object names counts as several
    // words here.
    Need(w, 2, 99, "get PATH");
    Print(Get(Rest(line, 1)));
  } else if (cmd == "set") {
    // No upper bound, as the value may be any number of words. The path must be a single word
    // here, unlike for "get".
    if (w.size() < 3) throw std::invalid_argument("usage: set PATH VALUE");
    // The value is the rest of the line, so strings and arrays may hold spaces.
    std::size_t at = line.find(w[1]) + w[1].size();
    // The word count above guarantees that something follows the path. For "set A:T.f [1, 2]" the
    // value is "[1, 2]".
    std::string value = line.substr(line.find_first_not_of(" \t", at));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    Set(w[1], value);
  } else if (cmd == "find") {
    Need(w, 2, 2, "find Type");
    Print(Find(w[1]));
  } else if (cmd == "scenes") {
    Need(w, 1, 1, "scenes");
    Print(SceneList());
  } else if (cmd == "dump") {
    if (w.size() >= 2) {
      std::string path = Rest(line, 1);
      GameObject* o = engine_.FindByPath(path);
      if (!o) throw std::invalid_argument("no object at '" + path + "'");
      Print(DumpObject(*o));
    } else {
      // Every root is dumped, inactive ones included, whereas "find" skips those.
      json roots = json::array();
      for (Transform* r : engine_.roots()) roots.push_back(DumpObject(r->gameObject()));
      Print({{"scene", engine_.activeSceneName()}, {"objects", std::move(roots)}});
    }
  } else if (cmd == "size") {
    Need(w, 3, 3, "size W H");
    std::string error;
    if (!host_.Resize(Integer(w[1], "width", 64, kMaxScreenSide),
                      Integer(w[2], "height", 64, kMaxScreenSide), error))
      throw std::invalid_argument(error);
    // The new size holds from the next frame on, so one is run before the script continues.
    co_await Frames(1);
  } else if (cmd == "screenshot") {
    Need(w, 2, 2, "screenshot FILE");
    Screenshot(w[1]);
  } else if (cmd == "log") {
    Need(w, 1, 1, "log");
    Print(Log::TakeRecent());
  } else if (cmd == "sounds") {
    Need(w, 1, 1, "sounds");
    Print(host_.TakeSounds());
  } else if (cmd == "settings") {
    Need(w, 1, 1, "settings");
    Print(host_.StoredSettings());
  } else if (cmd == "quit") {
    Need(w, 1, 1, "quit");
    // Run sees this before it reads another line, and ends with status 0.
    quit_ = true;
  } else {
    throw std::invalid_argument("unknown command '" + cmd + "'");
  }
}

void Console::Screenshot(const std::string& path) {
  // Only into a regular file (new or old): a device or a pipe would swallow the picture or
  // stall the run. Opened without blocking, and checked on the open descriptor.
  bool created = false;
  // An existing file is opened without truncating it, so this check leaves its contents alone.
  // Without O_NONBLOCK, opening a pipe that nobody reads would wait for a reader.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // O_EXCL makes the call fail if the file has appeared meanwhile, so `created` is true only for
    // a file made right here.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    created = fd >= 0;
  }
  if (fd < 0) throw std::invalid_argument("cannot write " + path + ": " + std::strerror(errno));
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular) throw std::invalid_argument("cannot write " + path + ": not a regular file");
  std::string error;
  bool ok = host_.Screenshot(path, error);
  // The picture is whole only when the file ends with the PNG's closing chunk (a full disk can
  // cut it short without the encoder noticing).
  if (ok && !EndsAsPng(path)) {
    ok = false;
    error = "cannot write " + path + ": the picture was cut short";
  }
  if (!ok) {
    // Only a file this call made is removed; one that was there before stays, whatever the host
    // wrote to it.
    if (created) ::unlink(path.c_str());
    throw std::invalid_argument(error);
  }
}

namespace {
// Reads one line of at most kMaxLine characters into `line`. False at the end of the input, or
// with `tooLong` set when the line goes on past the bound (what follows is not read).
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    // The line break is tested before the length, so a line of exactly kMaxLine characters is
    // still accepted.
    if (c == '\n') return true;
    if (line.size() == kMaxLine) {
      tooLong = true;
      return false;
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line break counts as a line; only an end with nothing read gives false.
  return !line.empty();
}
}  // namespace

// Returns 0 when the script ends or something asks to quit, and 2 when a line fails or cannot be
// read.
int Console::Run(std::istream& in) {
  std::string line;
  int number = 0;
  bool tooLong = false;
  // Both quit checks come before ReadLine, so after a quit no more input is taken or waited for.
  while (!quit_ && !engine_.quitRequested() && ReadLine(in, line, tooLong)) {
    ++number;
    if (!Execute(line, number)) return 2;
  }
  if (tooLong) {
    // The overlong line never reached the counter in the loop, hence the + 1.
    err_ << "line " << number + 1 << ": longer than " << kMaxLine << " characters\n";
    err_.flush();
    return 2;
  }
  // An ordinary end of input sets the eof and fail bits but not the bad bit, so a complete script
  // passes this check.
  if (in.bad()) {
    // A folder given as the script, or a read error part way: the script did not run through.
    err_ << "line " << number + 1 << ": cannot read the script\n";
    err_.flush();
    return 2;
  }
  return 0;
}

}  // namespace sprout

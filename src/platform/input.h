// Touches, mouse and keyboard as the running frame sees them.
//
// Backends report raw events (a finger down, moved, up; a button; a key); at the start of every
// frame they become per-finger touch records whose phase lasts exactly one frame: began, then
// moved or stationary on each later frame, then ended (or cancelled), then gone. Positions are
// screen pixels with the origin at the bottom left.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace sprout {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{};
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
};

// Key codes: printable keys are their lower-case character; a few others are named here.
namespace Key {
constexpr int Escape = 27, Space = ' ', Return = '\r', Backspace = 8;
constexpr int F11 = 0x4000'0044, Left = 0x4000'0050, Right = 0x4000'004F, Up = 0x4000'0052,
              Down = 0x4000'0051;
}  // namespace Key

class InputState {
 public:
  // Raw events, in the order they happened.
  void FingerDown(int id, Vec2 px);
  void FingerMove(int id, Vec2 px);
  void FingerUp(int id, bool cancelled = false);
  void MouseButton(int button, bool down);
  void MouseMove(Vec2 px);
  void KeyEvent(int key, bool down);
  // Turns the events since the previous frame into this frame's records.
  void BeginFrame();
  // Every finger down now (or pressed and not yet reported) is never reported again, to its
  // end: a press that began before a new scene was shown is no press in that scene.
  void IgnoreFingersDownNow();
  // The finger `id` reported as begun this frame is never reported again, to its end.
  void IgnoreFinger(int id);
  void Clear();
  // Changes whenever the records change (BeginFrame, Clear).
  std::uint64_t version() const { return version_; }

  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool mouseHeld(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool mouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vec2 mousePosition() const { return mouse_; }
  bool keyDown(int k) const;
  bool keyHeld(int k) const;
  bool keyUp(int k) const;
  bool AnyFingerActive() const { return !fingers_.empty(); }

 private:
  struct Finger {
    int id;
    Vec2 pos, reported;
    bool begun = false;   // began has been reported
    bool lifted = false;  // up arrived, ended not yet reported
    bool cancelled = false;
    bool endReported = false;  // gone at the next frame
    bool ignored = false;      // lives on unreported (IgnoreFingersDownNow)
  };
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 mouse_{};
  bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
  bool pendDown_[3] = {}, pendUp_[3] = {};
  struct KeyRec {
    int key;
    bool held, down, up, pendDown, pendUp;
  };
  std::vector<KeyRec> keys_;
  std::uint64_t version_ = 0;
};

// The running engine's input, for components.
struct Input {
  static int touchCount();
  static Touch GetTouch(int i);
  static const std::vector<Touch>& touches();
  static bool GetMouseButtonDown(int b);
  static bool GetMouseButton(int b);
  static bool GetMouseButtonUp(int b);
  static Vec3 mousePosition();
  static bool GetKeyDown(int key);
  static bool GetKey(int key);
  static bool GetKeyUp(int key);
};

}  // namespace sprout

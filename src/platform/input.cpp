/*
 * Gathers raw finger, mouse and key events between frames and turns them into records that hold
 * still for one frame. The event methods mostly set pending state; BeginFrame then publishes it as
 * touches and down, up and held flags, and clears what was pending. A finger stays listed until
 * the frame after its end was handled, so a quick tap still yields a beginning and an end.
 */
#include "platform/input.h"

#include <algorithm>

namespace sprout {

void InputState::FingerDown(int id, Vec2 px) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) {
      f.pos = px;  // a second down without an up: treat as a move
      return;
    }
  // A lifted finger with the same id may still be listed. The new press goes behind it, and
  // BeginFrame relies on that order; at most one finger per id is not lifted.
  fingers_.push_back(Finger{id, px, px});
}

void InputState::FingerMove(int id, Vec2 px) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) f.pos = px;
}

void InputState::FingerUp(int id, bool cancelled) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) {
      f.lifted = true;
      f.cancelled = cancelled;
    }
}

void InputState::MouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  (down ? pendDown_ : pendUp_)[b] = true;
}

void InputState::MouseMove(Vec2 px) {
  mouse_ = px;
}

void InputState::KeyEvent(int key, bool down) {
  for (auto& k : keys_)
    if (k.key == key) {
      (down ? k.pendDown : k.pendUp) = true;
      return;
    }
  // A key's first event creates its record, which stays until Clear; later events find it by key.
  keys_.push_back(KeyRec{key, false, false, false, down, !down});
}

void InputState::BeginFrame() {
  ++version_;
  // Fingers whose end was reported last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  touches_.clear();
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    Finger& f = fingers_[i];
    // A finger lifted and pressed again before this frame (the mouse is always finger 0) ends
    // first: the new press waits for the next frame, so that no finger is ever reported twice.
    if (!f.begun && std::any_of(fingers_.begin(), fingers_.begin() + static_cast<long>(i),
                                [&](const Finger& o) { return o.id == f.id; }))
      continue;
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    if (!f.begun) {
      // Began wins even if the finger is already lifted: a tap between two frames reports Began
      // now and Ended on the next.
      t.phase = TouchPhase::Began;
      f.begun = true;
      f.reported = f.pos;
    } else if (f.lifted) {
      t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
      t.deltaPosition = f.pos - f.reported;
      f.endReported = true;
    } else {
      // Measured from the last reported position, so several moves add up: reported at x 10, then
      // moved to 14 and 19, gives 9.
      t.deltaPosition = f.pos - f.reported;
      t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
      f.reported = f.pos;
    }
    // Ignored fingers pass through the same phases unseen, so they still reach endReported and get
    // erased.
    if (!f.ignored) touches_.push_back(t);
  }
  for (int b = 0; b < 3; ++b) {
    mouseDown_[b] = pendDown_[b];
    mouseUp_[b] = pendUp_[b];
    if (pendDown_[b]) mouseHeld_[b] = true;
    if (pendUp_[b] && !pendDown_[b]) mouseHeld_[b] = false;
    pendDown_[b] = pendUp_[b] = false;
  }
  for (auto& k : keys_) {
    k.down = k.pendDown;
    k.up = k.pendUp;
    if (k.pendDown) k.held = true;
    if (k.pendUp && !k.pendDown) k.held = false;
    k.pendDown = k.pendUp = false;
  }
}

void InputState::IgnoreFingersDownNow() {
  for (auto& f : fingers_) f.ignored = true;
  if (touches_.empty()) return;
  touches_.clear();
  // Raised only when visible touches were removed, so anyone comparing versions sees the change
  // within the frame.
  ++version_;
}

void InputState::IgnoreFinger(int id) {
  for (auto& f : fingers_)
    if (f.id == id && !f.lifted) f.ignored = true;
  const auto gone = std::erase_if(touches_, [id](const Touch& t) { return t.fingerId == id; });
  if (gone) ++version_;
}

void InputState::Clear() {
  // The version keeps counting instead of restarting, so an older number cannot match again. The
  // mouse position is kept too.
  ++version_;
  fingers_.clear();
  touches_.clear();
  keys_.clear();
  for (int b = 0; b < 3; ++b)
    mouseHeld_[b] = mouseDown_[b] = mouseUp_[b] = pendDown_[b] = pendUp_[b] = false;
}

bool InputState::keyDown(int key) const {
  for (auto& k : keys_)
    if (k.key == key) return k.down;
  return false;
}
bool InputState::keyHeld(int key) const {
  for (auto& k : keys_)
    if (k.key == key) return k.held;
  return false;
}
bool InputState::keyUp(int key) const {
  for (auto& k : keys_)
    if (k.key == key) return k.up;
  return false;
}

}  // namespace sprout

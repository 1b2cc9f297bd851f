// Building blocks of the exercise boards, shared by the scenes that show them: the backdrop,
// the digit set, answer slots with their looks and sounds, operand numbers, signs and rules,
// and the number rail with its arrow buttons. Sizes are world units of the board camera
// (half height 1.68).
#pragma once

#include <memory>
#include <string>

#include "platform/math.h"

namespace sprout {

class Engine;
class GameObject;
class Transform;
class Digits;
class LetterSlot;
class LetterSlotStatusDetails;
class FixedNumber;
class DraggableLettersManager;
class DraggableLettersSlider;

// Colours of the board, chosen to read at once for a child.
namespace BoardColors {
inline constexpr Color Ink = Color::Rgb(0x3b4a6b);      // digits and signs
inline constexpr Color Open = Color::Rgb(0xffd84d);     // a slot waiting for an answer
inline constexpr Color Wrong = Color::Rgb(0xff6b6b);    // the last answer was wrong
inline constexpr Color Right = Color::Rgb(0x7ed957);    // answered
inline constexpr Color Waiting = Color::Rgb(0xc9ced6);  // not reachable yet
}  // namespace BoardColors

// An answer slot's boxes: one box for a one-digit value, a wider one for a two-digit value
// shown in full, or a tens box beside the units box; and a carry box above the next column.
struct SlotShape {
  int digits = 1;                 // 2: one wide box that shows a two-digit value inside it
  bool tensBox = false;           // a second box on the left for the tens of a column result
  const Vec3* carryAt = nullptr;  // where the carry box sits (world), none when null
  float carrySize = 0.42f;        // the carry box's side
  bool carryPlus = false;         // the carry is written with its "+"
};

// Sizes of the pieces, world units.
inline constexpr float kSlotSize = 0.62f;       // an answer box, about 18 % of the screen's height
inline constexpr float kWideSlotWidth = 0.96f;  // a box for two digits
inline constexpr float kSlotDigitScale = 0.8f;  // digits written into a box (LetterSlot default)
// The inside of a box's drawing, within its thick border, as a share of its side (slot_box.svg:
// the inside spans 19 to 121 of 140).
inline constexpr float kBoxInside = 102.0f / 140.0f;
inline constexpr float kRuleHalfWidth = 0.0225f;  // half the thickness of a rule
// Texels of the digit set per screen pixel at scale 1: one texel a screen pixel where digits
// are drawn largest (an addition's operands, 1.45), fewer where they are drawn smaller.
inline constexpr float kDigitTexelsPerPixel = 1.45f;

// What the pieces of one board share; made once per scene build.
struct BoardKit {
  Engine& engine;
  class Camera* camera = nullptr;  // the scene's camera (scene_catalog.h: what it sees)
  float pixelsPerUnit;             // texels per world unit: one a screen pixel at scale 1
  Digits* digits = nullptr;
  LetterSlotStatusDetails* idleLook = nullptr;
  LetterSlotStatusDetails* errorLook = nullptr;
  LetterSlotStatusDetails* correctLook = nullptr;
  LetterSlotStatusDetails* disabledLook = nullptr;

  // The camera, the backdrop, the digit set and the slot looks.
  explicit BoardKit(Engine& engine);

  // An answer slot under `parent` at world `at`; `tensBox` adds a second box on its left,
  // `carryAt` (when given) a small carry box there.
  LetterSlot* Slot(Transform& parent, int index, Vec3 at, bool tensBox = false,
                   const Vec3* carryAt = nullptr);
  // The same with every option of its shape.
  LetterSlot* Slot(Transform& parent, int index, Vec3 at, const SlotShape& shape);
  // The widest ink of a digit (0-9) at `scale`, world units.
  float DigitWidth(float scale) const;
  // Half the distance between the centres of two digits written side by side at `scale`:
  // the widest digit and a little air (the glyphs are centred on their ink, so a narrow "1"
  // already stands apart).
  float DigitHalfPitch(float scale) const { return DigitWidth(scale) * 0.56f; }
  // The ink width of a number of up to three digits (`count`) drawn by an operand at `scale` whose
  // DigitDistance is DigitHalfPitch(scale) (the outer digits that far from the centre).
  float NumberWidth(int count, float scale) const {
    return DigitWidth(scale) + (count > 1 ? 2 * DigitHalfPitch(scale) : 0);
  }
  // The scale of a carried ten that comes to rest in a carry box of side `size`: its digit (with
  // the "+" beside it when `plus`) stands inside the box's border with air around it.
  float CarryScale(float size, bool plus) const;
  // The ink width of `text` drawn by Sign at `height`.
  float SignWidth(const std::string& text, float height) const;
  // An operand number under `parent` at world `at`, its digits `columnWidth` apart.
  FixedNumber* Operand(Transform& parent, int index, Vec3 at, int number, float columnWidth);
  // A sign or word drawn in ink ("+", "−", "=").
  GameObject* Sign(Transform* parent, const std::string& text, Vec3 at, float height);
  // The glyphs of a sign `height` tall, its digits in the chosen numerals.
  std::shared_ptr<class Sprite> SignSprite(const std::string& text, float height) const;
  // The rule under a column sum, from x0 to x1 at height y.
  GameObject* Rule(Transform* parent, float x0, float x1, float y);
  // On a window taller than wide, the camera fits the exercise this scene lays out (see
  // scene_camera.h) rather than the board's whole width.
  // `minReach` (world x either side of the middle) is kept in view whatever the first
  // exercise shows: the room a board's later exercises may take.
  void FitContentOnTallScreens(float minReach = 0);
  // The number rail for [start, end] along the bottom, its tile owner and its arrow buttons;
  // it keeps to the bottom of the view and spans its width on every shape of the screen.
  DraggableLettersSlider* Rail(int start, int end);

 private:
  std::shared_ptr<class Sprite> ArtOrBlank(const char* name, float w, float h);
};

}  // namespace sprout

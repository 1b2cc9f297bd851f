// One answer box on the exercise board: a bordered place into which the player drops a digit or
// letter tile.
//
// Status changes are animated "pops" (sound, colour, highlight, particles and a swell of the
// scale); the status itself changes only when the pop ends, so until then the slot reports its
// previous status. A request for another status during a pop replaces the running pop, so that
// a right answer given while a wrong one still pops ends green. Once answered the slot draws its
// expected value as digit sprites (one or two side by side, or a units digit with the tens sent to
// a carry box or to the second box of a double-width slot) or shows any sprite. It can pulse its
// digits to draw the eye and hands presses to a parent that takes them (the word-guessing game).
#pragma once

#include <memory>
#include <vector>

#include "board/digits.h"
#include "board/letter_border_status.h"
#include "board/letter_slot_status_details.h"
#include "platform/animation_curve.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace sprout {

class LetterSlot;

// A component among a slot's parents that wants to hear of presses on the slot.
class LetterSlotPressReceiver {
 public:
  virtual ~LetterSlotPressReceiver() = default;
  // A press began on `slot`'s collider.
  virtual void OnPress(LetterSlot* slot) = 0;
};

class LetterSlot : public Component {
  SPROUT_COMPONENT(LetterSlot)
 public:
  // --- Status and look ---------------------------------------------------------------------
  // Resets the slot for a new exercise: Disabled, no digits, no carries.
  void Initialise();
  // Opens the slot: its opening sound, then a pop into Idle.
  void PopToIdle();
  // The right-answer sound, higher for every later slot, then a pop into Correct.
  void PopToCorect();
  // The wrong-answer sound, then a pop into Error.
  void PopToError();
  // Animated status change; the status changes when the pop ends.
  void PopTo(LetterBorderStatus stat, LetterSlotStatusDetails* details);
  // Immediate status change to `stat` with the look `details`; a running pop is stopped.
  void ApplyStatus(LetterBorderStatus stat, LetterSlotStatusDetails* details);
  // Immediate change to Correct with its look.
  void ForceCorrect();
  // Immediate change to Disabled with its look.
  void ForceDisabled();
  // True when the slot takes tiles (Idle or Error).
  bool CanAcceptDrop() const;
  // True when the slot takes tiles now or once its running pop ends: it is, or pops into, Idle
  // or Error. A slot popping into Correct has just taken its answer and takes no other.
  bool TakesAnswers() const;
  // Shows or hides the exclamation marks as status `stat` wants them.
  void ApplayExc(LetterBorderStatus stat);
  // Takes the current local scale as the rest scale.
  void SetOriginalScale();
  // Plays `clip` on the slot's own source at `volume` × the effects volume, cutting it off.
  void PlayAudioClip(std::shared_ptr<AudioClip> clip, float volume, float pitch);
  // Starts (focus) or stops the pulse of the slot's digits.
  void Focus(bool focus, float amplitude);

  // --- Content -------------------------------------------------------------------------------
  // Draws NumberValue as one or two digits inside the box.
  void GenerateDigit();
  // Draws the units digit and sends the tens digit to the double box or the carry box.
  void GenerateDigitSplit(bool carry_withplus);
  // Creates the carried tens digit at the slot and glides it to the carry box, with a "+" on
  // its left when `withplus`; the two are centred on the box together.
  void SplitNumberToCarry(bool withplus);
  // Draws the tens digit in the second box.
  void SplitNumberToDouble();
  // Glides `carry` to the world point `target`, shrinking it to Carryscale, in 0.4 s.
  Sequence MoveCarry(Ref<Transform> carry, Vec3 target);
  // Removes every carried digit of this slot.
  void ClearCarry();
  // Shows or hides the second box (and its mark, particles and highlight).
  void ActivateDouble(bool b);
  // Shows `sprite` in the box with the digit look.
  void GenerateSprite(std::shared_ptr<Sprite> sprite);
  // Shows `sprite` in the box with the given look.
  void GenerateSprite(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> material,
                      float scale, Color color);
  // The sprite the slot shows now, or null.
  std::shared_ptr<Sprite> GetSprite() const;
  // Distance from `point` to the nearest drawn box (spr[0], and spr[1] when it is shown): 0 over
  // a box's drawn area, else to its nearest edge, depth included. A slot without boxes measures
  // to its own position.
  float DistanceToBoxes(Vec3 point) const;

  // Between a carry's "+" and its digit, as a share of the digit's drawn height.
  static constexpr float kCarryPlusGap = 0.1f;

  LetterBorderStatus Status() const { return status; }
  bool StatusPending() const { return statusPending; }

  void Inspect(Inspector& in) override;

  // --- Fields --------------------------------------------------------------------------------
  std::vector<Ref<SpriteRenderer>> ExlamtionPoint;      // marks on waiting slots (renderer on)
  std::vector<Ref<SpriteRenderer>> HighLightSprite;     // coloured during a pop, clear otherwise
  std::vector<Ref<ParticleSystem>> PopParticlesEffect;  // played when a pop starts
  std::vector<Ref<SpriteRenderer>> spr;  // border sprites: [0] the box, [1] a tens box
  Ref<Transform> SpritesParent;          // parent of generated sprites; else child "SpritesParent"
  Ref<Transform> carryPosition;          // where a carried tens digit comes to rest
  float Carryscale = 0.6f;               // final uniform scale of a carried digit
  int Index = 0;                         // place in the answering order
  int NumberValue = 0;                   // the value a right tile carries, drawn once answered
  AnimationCurve PopToCurveScale;        // swell profile of a pop over [0, 1]
  Ref<LetterSlotStatusDetails> IdleStatusDetails;
  Ref<LetterSlotStatusDetails> ErrorStatusDetails;
  Ref<LetterSlotStatusDetails> CorrectStatusDetails;
  Ref<LetterSlotStatusDetails> DisabledStatusDetails;
  Vec3 originalScale = Vec3::One();  // rest scale
  // statusPending and status (read through StatusPending() and Status()) sit below.
  Ref<Collider2D> _collider2D;  // first collider on the slot or below; target of presses
  std::shared_ptr<AudioClip> Aud_popToCorrect;
  std::shared_ptr<AudioClip> Aud_popToError;
  std::shared_ptr<AudioClip> Aud_popToIdle;
  Ref<AudioSource> audioSource;  // the slot's own; plays the pop sounds
  bool isDuplicate = false;      // removes its own object at its first Initialise
  bool originalScaleTakenFlg = false;
  float popToAnimationDurtion = 0.5f;  // pop length, seconds
  float popToAnimationSale = 0.2f;     // share of the rest scale added at curve value 1
  bool ShowExlamtionPoint = true;      // whether the marks are used at all
  Color DigitFillColor = Color::White();
  std::shared_ptr<Material> DigitMaterial;
  float DigitScale = 0.8f;     // uniform scale of generated digits
  float DigitDistance = 0.2f;  // half the spacing of two digits side by side, local units
  Ref<Digits> digits;
  Touch t;  // the press kept for the touch helpers
  // The widest two digits drawn side by side may stand, local units; zero: no bound. Wider
  // ones are drawn smaller together (a two-digit value in a box made for one).
  float DigitsWidth = 0;
  // Half the width and height of the room around the slot's centre that its digits may fill
  // while they pulse, world units; zero: no bound. Beyond the inside of its box a pulsing
  // digit runs over the border and into the pieces next to it.
  Vec2 PulseRoom{};

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence Pop(LetterBorderStatus stat, Ref<LetterSlotStatusDetails> details);
  Sequence Pulse(float amplitude);
  // Half the width and height of the drawn digits about the centre of SpritesParent at its rest
  // scale, world units.
  Vec2 DigitsHalfSize() const;
  void StatusChange(LetterBorderStatus stat, LetterSlotStatusDetails* details);
  void FindDigits();
  void ClearSprites();
  int BoxOrder(int box) const;  // sorting order of spr[box], 0 without it
  GameObject* AddSprite(Transform& parent, std::shared_ptr<Sprite> sprite,
                        std::shared_ptr<Material> material, float scale, Color color, int order);

  bool statusPending = false;                                    // a pop runs
  LetterBorderStatus pendingStatus_ = LetterBorderStatus::Idle;  // where the running pop ends
  LetterBorderStatus status = LetterBorderStatus::Idle;
  OwnedSequence popSequence_;
  OwnedSequence pulseSequence_;
};

}  // namespace sprout

// The letter tracer: shows one letter or digit at a time as a dashed guide, lets the child pull
// the drag handle along each stroke in writing order, paints the traced part into a mask so
// that the letter fills in behind the finger, collects the stars on the strokes' control
// points, and celebrates the finished letter, after which the demonstration traces it again.
//
// Following the finger: the handle goes on to the curve point nearest the finger among the
// points ahead that lie within SnappingDistance of it (up to where the stroke first leaves that
// reach), when the finger pulls that way (a dot product above 0.25 with the way to that point),
// in one frame however many points that is, so that a quick finger is followed; it never goes
// back.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "shell/next_previous.h"

namespace sprout {

class EnglishLetterTracers;
class FireWorks;
class LetterTracerAuto;
class LetterTracerDrag;
class LetterTracerDrawMask;
class LetterTracerLetter;
class LetterTracerSection;
class LetterTracerStar;
class PlaySound;
class SimpleBezierCurve;
class SoundEffects;

class LetterTracer : public INextPrevious {
  SPROUT_COMPONENT(LetterTracer)
 public:
  static constexpr float kLetterSnap = 0.4f;  // world units, letters
  static constexpr float kWordSnap = 0.3f;    // world units, words
  static constexpr float kMinDot = 0.25f;     // the finger within about 75.5 degrees
  static constexpr float kHandleScaleTime = 0.2f;

  void Restart() override;
  void GoNext() override;
  void GoPrevious() override;
  // Shows _letters[letterIndex] from scratch.
  virtual void Reset();
  // Moves the handle to `position` (shrinking and growing it on the way).
  void MoveDrag(Vec3 position);
  // Clears the mask and starts the pulse of the first LetterTracerAnimator below.
  void CompleteAnimate();
  // The curve point the finger at `mousePos` reaches from curvePosition.
  int SnapToCurve(Vec2 mousePos) const;
  // The letter is finished (until the next layout).
  bool completed() const { return completed_; }
  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> Clipart;
  AnimationCurve StarCurveScaleAnimation;
  std::vector<Ref<LetterTracerLetter>> _letters;
  Ref<LetterTracerLetter> letter;
  Ref<LetterTracerDrag> drag;
  int curvePosition = 0;
  Ref<SimpleBezierCurve> curve;
  bool GetNumbersNotLetters = false;
  int AutoTracerCycles = 2;
  bool Shuffle = false;
  Vec3 dragLocalScale = Vec3::One();
  Ref<LetterTracerAuto> auto_;
  Ref<FireWorks> fireWorks;
  Ref<AudioSource> audioSource;
  Ref<SpriteRenderer> Stroke;
  Ref<SpriteRenderer> Fill;
  Ref<LetterTracerDrawMask> mask;
  int letterIndex = 0;
  Ref<EnglishLetterTracers> englishLetterTracers;
  std::shared_ptr<AudioClip> collectStarSound;
  Ref<SoundEffects> soundEffects;
  Ref<PlaySound> playSound;
  Ref<LetterTracerSection> currentSection;
  int currentSectionIndex = 0;
  Vec2 mousePos;
  bool dragging = false;
  bool DragReady = false;
  Touch touch;
  Ref<GameObject> LetterTracerStarParent;
  Ref<SpriteRenderer> Dashed;
  Ref<LetterTracerStar> starTemplate;
  std::vector<Ref<LetterTracerStar>> stars;
  std::vector<Ref<LetterTracerSection>> sections;
  float SnappingDistance = kLetterSnap;
  Event<> Completed;  // raised once the letter (or word) is finished and celebrated

 protected:
  void Start() override;
  void Update() override;
  // Called when a stroke becomes the current one (currentSection set).
  virtual void StrokeStarted() {}
  // Paints the mask at a world point.
  virtual void Paint(Vec3 world);
  // The last stroke is finished.
  virtual void OnComplete();

  Sequence ResetLater(int frames);
  // The scene's players and fireworks, the picture, the star parent, the handle and the
  // demonstration.
  void FindCompanions();
  // A list index moved past either end comes round to the other.
  static int Wrap(int index, int count);
  // Stops what the last letter left running: the demonstration, the handle's move, the sounds,
  // the fireworks.
  void StopRunning();
  // The handle back at its own size, hidden until the first stroke's move, its effects on.
  void PrepareHandle();
  // Starts stroke currentSectionIndex (or completes the letter after the last).
  void IncrementSection();
  // New stars on the strokes, sorted, the first one waiting.
  void LayOutStars();
  // The cheer, the handle shrinking away and the fireworks.
  void Celebrate();

  OwnedSequence cycles_;
  bool completed_ = false;
  bool speechPending_ = false;  // the letter's clips are still being made

 private:
  Sequence MoveDragTo(Vec3 position);
  Sequence DemonstrationCycles();
  void InitLetter(LetterTracerLetter& l);
  // Gives the scene's PlaySound the letter's two clips and plays them after `delay`; when the
  // catalogue has not made them yet, they are played as soon as they arrive.
  void SpeakLetter(const LetterTracerLetter& l, float delay);
  void CheckStar(int sectionIndex, int position, const AnimationCurve* starCurveScaleAnimation);
  void PlayStarPopSound(int i);
  void GenerateStars();
  void CreateStar(int sectionIndex, Vec3 position, int curveIndex);
  // The picture of the letter's catalogue entry.
  std::shared_ptr<Sprite> LetterPicture(const LetterTracerLetter& l) const;

  OwnedSequence move_;
};

}  // namespace sprout

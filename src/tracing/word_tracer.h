// The word tracer: a short word assembled from the alphabet's letter templates, laid out side by
// side and centred, each letter with its own fill, outline, dashed guide and paintable mask,
// traced stroke after stroke across the letters with one drag handle. Following the finger,
// the stars, the painting and the navigation are the letter tracer's; the snap distance is
// smaller, painting goes into the mask of the letter being traced, and the finished word is not
// demonstrated.
#pragma once

#include <string>
#include <vector>

#include "tracing/letter_tracer.h"

namespace sprout {

class EnglishWord;
class EnglishWords;

class WordTracer : public LetterTracer {
  SPROUT_COMPONENT(WordTracer)
 public:
  static constexpr int kFillOrder = 3, kGuideOrder = 4;
  static constexpr int kBrush = 15;  // texels
  static constexpr std::size_t kShorterThan = 6;

  WordTracer() { SnappingDistance = kWordSnap; }

  void Restart() override;
  void GoNext() override;
  void GoPrevious() override;
  void Reset() override;
  // Clears nothing and starts the pulse of the first LetterTracerAnimator below.
  void CompleteAnimate();
  // Lays `_word` out under FillParent.
  void InitWord(EnglishWord& _word);
  // Sets the word's letters side by side, LettersInbetween world units apart, the word
  // centred on the tracer, at whatever scale FillParent draws them.
  void SpaceLetters();
  // A new object under `parent` (local position zero) drawing `s` in colour `c`.
  GameObject* CreateSpriteObject(Transform& parent, const std::string& name,
                                 std::shared_ptr<Sprite> s, std::shared_ptr<Material> m, Color c,
                                 int sortingOrder);
  // A new object under `parent` with a sprite mask and a LetterTracerDrawMask over `s`.
  LetterTracerDrawMask* CreateMaskObject(Transform& parent, const std::string& name,
                                         SpriteRenderer* s);
  void Inspect(Inspector& in) override;

  std::vector<Ref<LetterTracerLetter>> alllettersUppercase;
  std::vector<Ref<LetterTracerLetter>> alllettersLowercase;
  std::vector<Ref<LetterTracerLetter>> allletters;
  std::shared_ptr<Material> FillMaterial, StrokelMaterial, DashedMaterial;
  std::vector<Ref<EnglishWord>> _words;
  Ref<EnglishWord> word;
  Ref<EnglishWords> englishWords;
  Ref<GameObject> FillParent;
  std::vector<Ref<LetterTracerDrawMask>> masks;
  int wordIndex = 0;
  std::vector<Ref<SpriteRenderer>> Dasheds;
  bool lowercase = true;
  Ref<LetterTracerDrawMask> currentMask;
  Color FillColor = {0, 0, 1, 1};
  Color OutlineColor = Color::White();
  float LettersInbetween = 0;

 protected:
  void Start() override;
  void StrokeStarted() override;
  void Paint(Vec3 world) override;
  void OnComplete() override;

 private:
  Sequence Waits();
};

}  // namespace sprout

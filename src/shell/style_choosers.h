// The two-option choosers of the settings panel. Each shows a mark on the option the settings
// hold; a press on an option stores it at once and refreshes the marks from the store.
#pragma once

#include "platform/component.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"

namespace sprout {

// Subtraction: equal additions (diagonal marks, style 1) or decomposition (style 0).
class SelectSubstractionButtons : public Component {
  SPROUT_COMPONENT(SelectSubstractionButtons)
 public:
  // Rereads the settings and shows the mark of the stored style.
  void ReadSettings();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> ColliderAddSubstraction, ColliderSubSubstraction;
  Ref<SpriteRenderer> SpriteRendererAddSubstraction, SpriteRendererSubSubstraction;

 protected:
  void Start() override;
  void Update() override;
};

// Long division: the United States layout (style 0) or the French one (style 1).
class SelectDivisionButtons : public Component {
  SPROUT_COMPONENT(SelectDivisionButtons)
 public:
  void ReadSettings();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> ColliderUSADivision, ColliderFRDivision;
  Ref<SpriteRenderer> SpriteRendererUSADivision, SpriteRendererFRDivision;

 protected:
  void Start() override;
  void Update() override;
};

// The digits every board and picture is drawn with: Western Arabic (0-9, style 0) or Eastern
// Arabic (style 1). A change raises GameSettings::updateNumerals, so that what is in sight is
// drawn again; boards opened later read the stored style.
class SelectNumbersButtons : public Component {
  SPROUT_COMPONENT(SelectNumbersButtons)
 public:
  void ReadSettings();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> ColliderNumbersIndians, ColliderNumbersArabic;
  Ref<SpriteRenderer> SpriteRendererNumbersArabic, SpriteRendererNumbersIndian;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Choose(int style);
};

}  // namespace sprout

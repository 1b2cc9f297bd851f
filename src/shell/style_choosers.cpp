/*
 * Three choosers share one cycle over the static GameSettings fields. Start and each handled press
 * end in ReadSettings, which reloads those fields and switches the two marks from the reloaded
 * value, so the marks show what was stored. Update polls both colliders every frame. A press must
 * set its field and save it before the reread, or the reread could bring the old style back.
 */
#include "shell/style_choosers.h"

#include "board/utils.h"
#include "platform/log.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {
// An unset collider counts as not pressed. The touch that InputDown fills is dropped, as a press
// acts at once and needs no tracking.
bool Pressed(const Ref<Collider2D>& c) {
  Touch t;
  return c && Utils::InputDown(c, t);
}
void Show(const Ref<SpriteRenderer>& mark, bool on) {
  if (mark) mark->SetEnabled(on);
}
}  // namespace

void SelectSubstractionButtons::Start() {
  ReadSettings();
}

void SelectSubstractionButtons::ReadSettings() {
  GameSettings::ReadSettings();
  // Any nonzero style counts as 1 here, so exactly one of the two marks is asked to show.
  const bool diagonal = GameSettings::SubstractionsStyle != 0;
  Show(SpriteRendererAddSubstraction, diagonal);
  Show(SpriteRendererSubSubstraction, !diagonal);
}

void SelectSubstractionButtons::Update() {
  if (Pressed(ColliderAddSubstraction)) {
    GameSettings::SubstractionsStyle = 1;
    GameSettings::SaveSettings();
    ReadSettings();
  }
  // Tested independently of the first option: if both report a press in one frame, this one is
  // stored last and style 0 stays.
  if (Pressed(ColliderSubSubstraction)) {
    GameSettings::SubstractionsStyle = 0;
    GameSettings::SaveSettings();
    ReadSettings();
  }
}

void SelectSubstractionButtons::Inspect(Inspector& in) {
  Field(in, "ColliderAddSubstraction", ColliderAddSubstraction);
  Field(in, "ColliderSubSubstraction", ColliderSubSubstraction);
  Field(in, "SpriteRendererAddSubstraction", SpriteRendererAddSubstraction);
  Field(in, "SpriteRendererSubSubstraction", SpriteRendererSubSubstraction);
}

void SelectDivisionButtons::Start() {
  ReadSettings();
}

void SelectDivisionButtons::ReadSettings() {
  GameSettings::ReadSettings();
  const bool french = GameSettings::DivisionStyle != 0;
  Show(SpriteRendererFRDivision, french);
  Show(SpriteRendererUSADivision, !french);
}

void SelectDivisionButtons::Update() {
  if (Pressed(ColliderUSADivision)) {
    Log::Info("ColliderUSADivision");
    GameSettings::DivisionStyle = 0;
    GameSettings::SaveSettings();
    ReadSettings();
  }
  if (Pressed(ColliderFRDivision)) {
    Log::Info("ColliderFRDivision");
    GameSettings::DivisionStyle = 1;
    GameSettings::SaveSettings();
    ReadSettings();
  }
}

void SelectDivisionButtons::Inspect(Inspector& in) {
  Field(in, "ColliderUSADivision", ColliderUSADivision);
  Field(in, "ColliderFRDivision", ColliderFRDivision);
  Field(in, "SpriteRendererUSADivision", SpriteRendererUSADivision);
  Field(in, "SpriteRendererFRDivision", SpriteRendererFRDivision);
}

void SelectNumbersButtons::Start() {
  ReadSettings();
}

void SelectNumbersButtons::ReadSettings() {
  GameSettings::ReadSettings();
  // Only exactly 1 selects this mark; a stored 2 would mark the Arabic option, whereas the other
  // two choosers treat 2 like 1.
  const bool eastern = GameSettings::NumeralsStyle == 1;
  Show(SpriteRendererNumbersIndian, eastern);
  Show(SpriteRendererNumbersArabic, !eastern);
}

void SelectNumbersButtons::Choose(int style) {
  // Compared before the assignment below, which would otherwise make it always false.
  const bool changed = GameSettings::NumeralsStyle != style;
  GameSettings::NumeralsStyle = style;
  GameSettings::SaveSettings();
  ReadSettings();
  // Raised last, so listeners find the new style already saved and reloaded. Pressing the option
  // in force saves again but raises nothing.
  if (changed) GameSettings::updateNumerals();
}

void SelectNumbersButtons::Update() {
  if (Pressed(ColliderNumbersArabic)) Choose(0);
  if (Pressed(ColliderNumbersIndians)) Choose(1);
}

void SelectNumbersButtons::Inspect(Inspector& in) {
  Field(in, "ColliderNumbersIndians", ColliderNumbersIndians);
  Field(in, "ColliderNumbersArabic", ColliderNumbersArabic);
  Field(in, "SpriteRendererNumbersArabic", SpriteRendererNumbersArabic);
  Field(in, "SpriteRendererNumbersIndian", SpriteRendererNumbersIndian);
}

}  // namespace sprout

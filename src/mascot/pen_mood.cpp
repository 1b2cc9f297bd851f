/*
 * Each frame shows the face group of the current mood and hides the other three, so a changed
 * `mood` takes effect at the next Update.
 */
#include "mascot/pen_mood.h"

namespace sprout {

namespace {
// Skips unset entries, and calls SetActive only where the state differs.
void Show(std::vector<Ref<GameObject>>& group, bool on) {
  for (auto& o : group)
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void Pen::Update() {
  Show(idleFaces, mood == Mood::idle);
  Show(amazedFaces, mood == Mood::amazed);
  Show(angryFaces, mood == Mood::angry);
  Show(happyFaces, mood == Mood::happy);
}

void Pen::Inspect(Inspector& in) {
  Field(in, "mood", mood);
  Field(in, "idleFaces", idleFaces);
  Field(in, "amazedFaces", amazedFaces);
  Field(in, "angryFaces", angryFaces);
  Field(in, "happyFaces", happyFaces);
}

}  // namespace sprout

/*
 * Finds letters by character and lays words out as rows of sprites. Initialize fills Letters from
 * the object's children, and each lookup goes through GetLetter, which scans that list for a
 * lower-case key, so an empty list makes every lookup return null. ComposeWord asks the same
 * lookups for each character's sprite, so a character without an entry still gets an object, only
 * with no picture and no width.
 */
#include "words/english_letter.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace sprout {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void EnglishLetter::Inspect(Inspector& in) {
  // The console reads and writes the key as a one-letter text.
  std::string key(1, static_cast<char>(letter));
  Field(in, "letter", key);
  // An emptied text leaves the old key in place. Going through unsigned char keeps the byte's
  // value: 0xE9 becomes 0x00E9, where a signed char would widen to 0xFFE9.
  if (!key.empty()) letter = static_cast<char16_t>(static_cast<unsigned char>(key[0]));
  Field(in, "Uppercase", Uppercase);
  Field(in, "UppercaseT", UppercaseT);
  Field(in, "Lowercase", Lowercase);
  Field(in, "LowercaseT", LowercaseT);
  Field(in, "Image", Image);
  Field(in, "audioClip", audioClip);
  Field(in, "audioClip2", audioClip2);
}

void EnglishLetters::Start() {
  Initialize();
}

void EnglishLetters::Initialize() {
  Letters.clear();
  for (EnglishLetter* l : gameObject().GetComponentsInChildren<EnglishLetter>())
    Letters.emplace_back(l);
}

EnglishLetter* EnglishLetters::GetLetter(char l) const {
  // Only A to Z are folded, so an entry whose key is stored in upper case is never matched.
  const char16_t key = static_cast<char16_t>(static_cast<unsigned char>(Lower(l)));
  for (const Ref<EnglishLetter>& e : Letters)
    if (e && e->letter == key) return e.get();
  return nullptr;
}

std::shared_ptr<Sprite> EnglishLetters::GetUpperCase(char l, bool centred) const {
  EnglishLetter* e = GetLetter(l);
  if (!e) return nullptr;
  return centred ? e->UppercaseT : e->Uppercase;
}

std::shared_ptr<Sprite> EnglishLetters::GetLowerCase(char l, bool centred) const {
  EnglishLetter* e = GetLetter(l);
  if (!e) return nullptr;
  return centred ? e->LowercaseT : e->Lowercase;
}

Transform* EnglishLetters::ComposeWord(std::string_view word, std::shared_ptr<Material> material,
                                       Color color, float /*inbetween*/, bool upperCase,
                                       int sortingOrder) {
  Engine& e = engine();
  Transform& strip = e.CreateObject(std::string(word))->transform();
  // The letters stand edge to edge: each one's centre half its width past the previous edge.
  float s = 0;
  for (char c : word) {
    GameObject* o = e.CreateObject(std::string(1, c), &strip);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->material = material;
    r->color = color;
    r->sprite = upperCase ? GetUpperCase(c, false) : GetLowerCase(c, false);
    r->sortingOrder = sortingOrder;
    // The width comes from the renderer's bounds, so the sprite has to be assigned first.
    const float w = r->sprite ? r->bounds().width : 0.0f;
    s += w / 2;
    o->transform().SetLocalPosition({s, 0, 0});
    s += w / 2;
  }
  // s now holds the full width. Widths 2 and 4 put the centres at 1 and 4 with s = 6; shifting by
  // 3 gives -2 and 1, a row from -3 to 3.
  for (Transform* child : strip.children()) {
    Vec3 p = child->localPosition();
    child->SetLocalPosition({p.x - s / 2, p.y, p.z});
  }
  return &strip;
}

void EnglishLetters::Inspect(Inspector& in) {
  Field(in, "Letters", Letters);
}

}  // namespace sprout

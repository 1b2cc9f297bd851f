/*
 * Builds the closed settings panel as a tree of sprites and colliders centred on the camera, then
 * hands those parts to slider, chooser and button components that do the work. BuildSettingsPanel
 * makes the inactive root and either fills it at once or queues the filling as later work.
 * FillPanel sizes the card from the view, then works down it from the sound sliders to the
 * choosers, using Panel's helpers for the parts. Positions are relative to the root, so the card's
 * middle is 0, 0.
 */
#include "scenes/settings_panel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/art.h"
#include "content/glyphs.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/later_work.h"
#include "scenes/menu_pictures.h"
#include "scenes/numeral_pictures.h"
#include "shell/panel_open_close_button.h"
#include "shell/settings_slider.h"
#include "shell/style_choosers.h"

namespace sprout {

namespace {

// The panel shares one sorting layer, so sorting order alone stacks it: 0 veil, 1 card, 2 icons
// and slider tracks, 3 option cards, 4 knobs, 5 closing cross, 6 choice rings. A new part has to
// fit into this sequence.
constexpr int kLayer = SortingLayer::Ui;
constexpr Color kChosen = Color::Rgb(0x37b24d);
constexpr Color kCard = Color::Rgb(0xf1f3f5);

// A rounded card with a soft rim, `w` × `h` units, drawn texel by texel.
std::shared_ptr<Sprite> CardSprite(float w, float h, float ppu) {
  // At least 8 texels each way, so a tiny size or scale still gives a texture that can be drawn.
  const int tw = std::max(8, static_cast<int>(w * ppu)),
            th = std::max(8, static_cast<int>(h * ppu));
  auto tex = Texture::Create(tw, th, Color::Clear(), "settings_card");
  const float r = 0.3f * ppu, rim = 0.04f * ppu;
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      // Distance inside the rounded rectangle's edge.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Zero between the two corner centres and growing towards a side, so only texels near a
      // corner have both dx and dy above zero.
      const float dx = std::max({r - px, px - (static_cast<float>(tw) - r), 0.0f});
      const float dy = std::max({r - py, py - (static_cast<float>(th) - r), 0.0f});
      // Worked in texels with r = 30: the outermost texel halfway down a side has dx = 29.5 and dy
      // = 0, so inside is 0.5 and alpha one half. The corner texel has 29.5 both ways, a distance
      // of about 41.7, so inside is negative and it stays clear.
      const float inside = r - std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(inside, 0.0f, 1.0f);
      const float shade = inside < rim ? 0.88f : 1.0f;
      tex->SetPixel(x, y, {shade, shade, shade, a});
    }
  tex->Apply();
  // Dividing the whole texel count by w undoes the rounding down: 5.3 units at 33 texels give 174,
  // and 174 / 5.3 makes the sprite 5.3 units wide again.
  return Sprite::Create(tex, {0.5f, 0.5f}, static_cast<float>(tw) / w);
}

struct Panel {
  Engine& e;
  Transform& root;
  float ppu;

  // Inside Panel this method's name hides the sprite type, which is why the type is written
  // sprout::Sprite here.
  SpriteRenderer* Sprite(const std::string& name, Transform& parent, Vec3 at,
                         std::shared_ptr<sprout::Sprite> s, int order, Color c = Color::White()) {
    GameObject* o = e.CreateObject(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->color = c;
    r->sortingLayer = kLayer;
    r->sortingOrder = order;
    return r;
  }
  SpriteRenderer* Icon(const char* emoji, Vec3 at, float size) {
    return Sprite("Icon", root, at,
                  GlyphSprite(emoji, Font::kEmoji, static_cast<int>(size * ppu), ppu), 2);
  }

  // A slider from `x0` to `x1` at height `y`; returns its object for the volume component.
  GameObject* Slider(const std::string& name, float x0, float x1, float y) {
    // The slider's object stays at the root's origin, so x0, x1 and y mean the same for its
    // children as for the rest of the panel. Min and Max mark the ends of the knob's travel.
    GameObject* o = e.CreateObject(name, &root);
    o->transform().SetLocalPosition({0, 0, 0});
    auto* slider = o->AddComponent<SettingsSlider>();
    GameObject* lo = e.CreateObject("Min", &o->transform());
    lo->transform().SetLocalPosition({x0, y, 0});
    GameObject* hi = e.CreateObject("Max", &o->transform());
    hi->transform().SetLocalPosition({x1, y, 0});
    slider->min = &lo->transform();
    slider->max = &hi->transform();
    // The track is 0.2 longer than the travel, so it shows 0.1 beyond the knob's centre at either
    // end.
    Sprite("Track", o->transform(), {(x0 + x1) / 2, y, 0},
           ArtSprite("slider_track", x1 - x0 + 0.2f, 0.22f, ppu), 2);
    const float knob = 0.42f;
    auto* k = Sprite("Knob", o->transform(), {x0, y, -0.01f},
                     ArtSprite("slider_knob", knob, knob, ppu), 4, Color::Rgb(0xffd43b));
    // The touch circle is larger than the drawn knob, a radius of 0.252 against 0.21, which makes
    // it easier to grab.
    k->gameObject().AddComponent<CircleCollider2D>()->radius = knob * 0.6f;
    slider->collider2 = k->gameObject().GetComponent<Collider2D>();
    return o;
  }

  // An option card with its picture's box; `mark` is the ring shown when it is chosen.
  Collider2D* Option(const std::string& name, Vec3 at, Vec2 size, SpriteRenderer*& mark,
                     Transform*& picture) {
    // The ring and the picture's holder are children of the card and so move with it. Both come
    // back through the reference parameters, while the return value is the collider to tap.
    SpriteRenderer* card = Sprite(name, root, at, ArtSprite("tile", size.x, size.y, ppu), 3, kCard);
    auto* box = card->gameObject().AddComponent<BoxCollider2D>();
    box->size = size;
    mark = Sprite("Mark", card->transform(), {0, 0, -0.01f},
                  ArtSprite("choice_ring", size.x * 1.12f, size.y * 1.14f, ppu), 6, kChosen);
    GameObject* p = e.CreateObject("Example", &card->transform());
    p->transform().SetLocalPosition({0, 0, -0.01f});
    picture = &p->transform();
    return box;
  }
  PictureStyle Look() const { return {ppu * 2, kLayer, 4}; }
  // A worked example under `holder`, drawn now and again whenever the numerals change.
  void Example(Transform& holder, std::function<void()> make) {
    KeepInNumerals(holder, std::move(make))->Draw();
  }
};

// What the camera sees, for the veil and the card's size.
struct View {
  // The queued filling copies these numbers, so it needs no camera later and keeps to the size
  // seen when the panel was built.
  float halfWidth, halfHeight;
};

// The panel's contents under `root`, which may be closed (inactive) meanwhile: what is put in
// it wakes when it first opens.
void FillPanel(Engine& e, GameObject* root, View view, float ppu) {
  // With a view 2.688 by 1.68 in half sizes, W is 5.176, limited by the screen, and H is 3.25,
  // limited by the cap.
  const float W = std::min(5.3f, view.halfWidth * 2 - 0.2f);
  const float H = std::min(3.25f, view.halfHeight * 2 - 0.1f);
  Panel p{e, root->transform(), ppu};

  // The card, and behind it a veil over the whole screen that keeps the menu from taking the
  // touches while the panel is open.
  auto* veil = p.Sprite(
      "Veil", root->transform(), {0, 0, 0.02f},
      sprout::Sprite::Create(Texture::Create(4, 4, Color::White(), "veil"), {0.5f, 0.5f}, 4), 0,
      Color::Rgb(0x000000, 0.25f));
  // The veil's sprite is 4 texels at 4 per unit, one unit square, so the scale is its size in
  // units: a tenth more than the view each way. The 1 by 1 collider grows with it.
  veil->transform().SetLocalScale({view.halfWidth * 2.2f, view.halfHeight * 2.2f, 1});
  veil->gameObject().AddComponent<BoxCollider2D>()->size = {1, 1};
  // A third of the density means a ninth of the texels for CardSprite's loop.
  p.Sprite("Card", root->transform(), {0, 0, 0.01f}, CardSprite(W, H, ppu / 3), 1,
           Color::Rgb(0xfffdf5));

  // Closing: a big cross in the card's top right corner.
  auto* close =
      p.Sprite("Close", root->transform(), {W / 2 - 0.32f, H / 2 - 0.3f, 0},
               GlyphSprite("\u274c", Font::kEmoji, static_cast<int>(0.36f * ppu), ppu), 5);
  close->gameObject().AddComponent<CircleCollider2D>()->radius = 0.3f;
  auto* closer = close->gameObject().AddComponent<PanelOpenCloseButton>();
  closer->isClose = true;
  closer->Panel = &root->transform();

  // Sound: a note for the music, a speaker for the effects, each with its slider.
  const float left = -W / 2 + 0.35f, right = W / 2 - 0.8f;
  const float y1 = H / 2 - 0.38f, y2 = y1 - 0.6f;
  p.Icon("\U0001F3B5", {left, y1, 0}, 0.4f);
  p.Icon("\U0001F50A", {left, y2, 0}, 0.4f);
  p.Slider("MusicSlider", left + 0.5f, right, y1)->AddComponent<SettingsSoundMusic>();
  p.Slider("EffectsSlider", left + 0.5f, right, y2)->AddComponent<SettingsSoundEffects>();

  // The choosers: subtraction and division side by side, numerals under them.
  const Vec2 card{std::min(1.05f, (W - 0.6f) / 4.4f), 0.95f};
  // For H = 3.25 the sliders are at 1.245 and 0.645, which puts the middle of this row at -0.38.
  const float y3 = y2 - 0.55f - card.y / 2;
  // A ring is 1.12 cards wide too, so the rings of two neighbours would just meet midway between
  // them.
  const float gap = card.x * 1.12f;
  // Option overwrites both on each call, so mark must be stored and pic used or copied before the
  // next option is made.
  SpriteRenderer* mark = nullptr;
  Transform* pic = nullptr;
  GameObject* choosers = e.CreateObject("Choosers", &root->transform());

  auto* sub = choosers->AddComponent<SelectSubstractionButtons>();
  const float subX = -W / 4 - gap / 2 + 0.1f;
  sub->ColliderSubSubstraction = p.Option("Decomposition", {subX, y3, 0}, card, mark, pic);
  sub->SpriteRendererSubSubstraction = mark;
  // The drawing function is kept for later redraws, when p and pic are gone; it therefore copies
  // pic, card and the look, and refers only to the engine, which outlives this call.
  p.Example(*pic, [&e, pic, card, look = p.Look()] {
    BorrowPicture(e, *pic, 0, card.x * 0.8f, card.y * 0.82f, look);
  });
  sub->ColliderAddSubstraction = p.Option("EqualAdditions", {subX + gap, y3, 0}, card, mark, pic);
  sub->SpriteRendererAddSubstraction = mark;
  p.Example(*pic, [&e, pic, card, look = p.Look()] {
    BorrowPicture(e, *pic, 1, card.x * 0.8f, card.y * 0.82f, look);
  });

  auto* div = choosers->AddComponent<SelectDivisionButtons>();
  // Mirrors the subtraction pair: for W = 5.176 the centres are about -1.78 and -0.61 on the left,
  // 0.61 and 1.78 on the right.
  const float divX = W / 4 - gap / 2 - 0.1f;
  div->ColliderUSADivision = p.Option("DivisionUS", {divX, y3, 0}, card, mark, pic);
  div->SpriteRendererUSADivision = mark;
  p.Example(*pic, [&e, pic, card, look = p.Look()] {
    DivisionPicture(e, *pic, 0, card.x * 0.8f, card.y * 0.8f, look);
  });
  div->ColliderFRDivision = p.Option("DivisionFR", {divX + gap, y3, 0}, card, mark, pic);
  div->SpriteRendererFRDivision = mark;
  p.Example(*pic, [&e, pic, card, look = p.Look()] {
    DivisionPicture(e, *pic, 1, card.x * 0.8f, card.y * 0.8f, look);
  });

  auto* numerals = choosers->AddComponent<SelectNumbersButtons>();
  const Vec2 small{card.x, 0.5f};
  // The second value keeps the row 0.1 above the card's bottom edge. With H = 3.25 the spacing
  // alone gives -1.305, the limit gives -1.275, and the limit wins.
  const float y4 = std::max(y3 - card.y / 2 - 0.2f - small.y / 2, -H / 2 + small.y / 2 + 0.1f);
  numerals->ColliderNumbersArabic =
      p.Option("NumeralsWestern", {-gap / 2, y4, 0}, small, mark, pic);
  numerals->SpriteRendererNumbersArabic = mark;
  // Drawn once, without Example: the flag fixes which numerals this picture shows, so a change of
  // the chosen numerals leaves it as it is.
  NumeralsPicture(e, *pic, false, small.x * 0.7f, small.y * 0.6f, p.Look());
  numerals->ColliderNumbersIndians =
      p.Option("NumeralsEastern", {gap / 2, y4, 0}, small, mark, pic);
  numerals->SpriteRendererNumbersIndian = mark;
  NumeralsPicture(e, *pic, true, small.x * 0.7f, small.y * 0.6f, p.Look());
}

}  // namespace

Transform* BuildSettingsPanel(Engine& e, const Camera& cam, float ppu, LaterWork* later) {
  const Vec3 c = cam.transform().position();
  GameObject* root = e.CreateObject("SettingsPanel");
  root->transform().SetPosition({c.x, c.y, -0.3f});
  // Has to come before the filling, since the parts are meant to wake at the first opening and not
  // while they are being put together.
  root->SetActive(false);
  const View view{cam.halfWidth(), cam.orthographicSize};
  if (!later) {
    FillPanel(e, root, view, ppu);
  } else {
    later->NewBatch();
    // Root, view and ppu are copied because this call has returned by the time the batch runs; the
    // engine is held by reference.
    later->Add([&e, root, view, ppu] { FillPanel(e, root, view, ppu); });
  }
  // Can be wired to a button straight away, though with later work the root has no children until
  // its batch has run.
  return &root->transform();
}

}  // namespace sprout

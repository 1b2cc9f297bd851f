/*
 * Pins objects to the screen's edges by turning a screen pixel into a world point and adding an
 * offset in world units. Each Place first makes sure a camera is held, then asks Anchor for its
 * edge or corner and writes the transform. Start and Update both lead to Place, so a new screen
 * size or a moved camera takes effect at the next update. Positive offsets point inwards from the
 * edge.
 */
#include "layout/edge_placers.h"

#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/transform.h"

namespace sprout {

Camera* AspectRatioPlacer::TakeCamera() {
  // The lookup runs only while cam is empty, so a camera set through the inspector wins over the
  // main one.
  if (!cam) cam = Camera::mainOf(engine());
  return cam.get();
}

Vec3 AspectRatioPlacer::Anchor(float px, float py) {
  Camera* c = TakeCamera();
  // Without a camera the result is the world origin, so each Place checks TakeCamera first and
  // leaves its object where it is.
  if (!c) return {};
  const Vec3 w = c->ScreenToWorldPoint({px, py, 0});
  return {w.x, w.y, 0};
}

float AspectRatioPlacer::screenW() const {
  return static_cast<float>(engine().screenWidth());
}
float AspectRatioPlacer::screenH() const {
  return static_cast<float>(engine().screenHeight());
}

namespace {
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};
float HalfWidthPixel(const Engine& e) {
  // Integer division: a width of 1081 gives pixel 540, not 540.5.
  return static_cast<float>(e.screenWidth() / 2);
}
}  // namespace

void AspectRatioBottomCenterPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetBottom", OffsetBottom);
  Field(in, "cam", cam);
}
void AspectRatioBottomCenterPlacer::OnEnable() {
  // An object that is enabled again is placed at once instead of at its next Update.
  Place();
}
void AspectRatioBottomCenterPlacer::Place() {
  if (!TakeCamera()) return;
  transform().SetPosition(Anchor(HalfWidthPixel(engine()), 0) + kUp * OffsetBottom);
}

void AspectRatioBottomLeftCornorPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetLeft", OffsetLeft);
  Field(in, "OffsetBottom", OffsetBottom);
  Field(in, "height", height);
  Field(in, "cam", cam);
}
void AspectRatioBottomLeftCornorPlacer::Place() {
  if (!TakeCamera()) return;
  transform().SetPosition(Anchor(0, 0) + kUp * OffsetBottom + kRight * OffsetLeft);
}

void AspectRatioBottomRightCornorPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetRight", OffsetRight);
  Field(in, "OffsetBottom", OffsetBottom);
  Field(in, "height", height);
  Field(in, "cam", cam);
}
void AspectRatioBottomRightCornorPlacer::Place() {
  if (!TakeCamera()) return;
  transform().SetPosition(Anchor(screenW(), 0) + kUp * OffsetBottom - kRight * OffsetRight);
}

void AspectRatioTopCenterPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetBottom", OffsetBottom);
  Field(in, "height", height);
  Field(in, "cam", cam);
}
void AspectRatioTopCenterPlacer::Place() {
  if (!TakeCamera()) return;
  transform().SetPosition(Anchor(HalfWidthPixel(engine()), screenH()) - kUp * OffsetBottom);
}

void AspectRatioTopLeftCornorPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetLeft", OffsetLeft);
  Field(in, "OffsetTop", OffsetTop);
  Field(in, "height", height);
  Field(in, "cam", cam);
}
void AspectRatioTopLeftCornorPlacer::Place() {
  if (!TakeCamera()) return;
  transform().SetPosition(Anchor(0, screenH()) - kUp * OffsetTop + kRight * OffsetLeft);
}

void AspectRatioTopRightCornorPlacer::Inspect(Inspector& in) {
  Field(in, "OffsetRight", OffsetRight);
  Field(in, "OffsetTop", OffsetTop);
  Field(in, "cam", cam);
}
void AspectRatioTopRightCornorPlacer::Place() {
  if (!TakeCamera()) return;
  Vec3 p = Anchor(screenW(), screenH()) - kUp * OffsetTop - kRight * OffsetRight;
  // Anchor gives z = 0, so the object's own depth is put back before the write.
  p.z = transform().position().z;
  transform().SetPosition(p);
}

void AspectRatioTopStretch::Inspect(Inspector& in) {
  Field(in, "boudsOffset", boudsOffset);
  Field(in, "spr", spr);
  Field(in, "cam", cam);
  Field(in, "height", height);
}
void AspectRatioTopStretch::Start() {
  spr = GetComponent<SpriteRenderer>();
  // Place sizes the bar by s, which is read here once; a sprite given to the renderer later does
  // not change the fit.
  if (spr) s = spr->sprite;
  Place();
}
void AspectRatioTopStretch::Place() {
  if (!TakeCamera()) return;
  const Vec3 a = Anchor(0, screenH());
  const float w = Anchor(screenW(), screenH()).x - a.x;
  Vec3 p = a - kUp * height;
  // Guards the divisions below. Without a usable sprite the scale stays as it is and only the
  // position is set.
  if (s && s->rect.width > 0 && s->rect.height > 0) {
    // p is the bar's bottom left corner, but a sprite is positioned by its pivot, so p moves by
    // the pivot's share of the bar. With w = 6, a 100 pixel wide sprite and pivot.x = 50, it moves
    // right by 3.
    p = p + kRight * (w * s->pivot.x / s->rect.width) +
        kUp * (height * s->pivot.y / s->rect.height);
    const float ppu = s->pixelsPerUnit;
    // Unscaled, the sprite is rect.width / ppu units wide: 200 pixels at 100 per unit make 2
    // units, so w = 6 needs a scale of 6 * 100 / 200 = 3.
    transform().SetLocalScale({w * ppu / s->rect.width, height * ppu / s->rect.height, 1});
  }
  transform().SetPosition(p);
}

}  // namespace sprout

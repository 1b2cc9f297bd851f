/*
 * Keeps a set of child sprite objects, one for each line that yields a sprite, in step with the
 * label's public fields. LateUpdate compares the current fields with the snapshot last drawn, and
 * a difference makes Refresh destroy the line objects and build new ones. Nothing is updated in
 * place, so references to old line objects do not survive a change.
 */
#include "content/text_label.h"

#include <memory>

#include "content/glyphs.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace sprout {

void TextLabel::Inspect(Inspector& in) {
  Field(in, "text", text);
  Field(in, "lineHeight", lineHeight);
  Field(in, "pixelHeight", pixelHeight);
  Field(in, "bold", bold);
  Field(in, "alignment", alignment);
  Field(in, "color", color);
  Field(in, "sortingOrder", sortingOrder);
}

TextLabel::Drawn TextLabel::Wanted() const {
  return {text, lineHeight, pixelHeight, bold, alignment, color, sortingOrder};
}

void TextLabel::LateUpdate() {
  // The flag forces a first draw even if the fields equal a default snapshot.
  if (!everDrawn_ || !(drawn_ == Wanted())) Refresh();
}

void TextLabel::OnDestroy() {
  ClearLines();
}

void TextLabel::ClearLines() {
  for (auto& line : lines_)
    if (line) engine().Destroy(line.get());
  lines_.clear();
}

void TextLabel::Refresh() {
  ClearLines();
  // Recorded before the size check, so that an unusable size is not tried again every frame.
  drawn_ = Wanted();
  everDrawn_ = true;
  if (pixelHeight <= 0 || lineHeight <= 0) return;
  // The glyphs' pixels are laid out so that a font size fills one line's height.
  const float pixelsPerUnit = static_cast<float>(pixelHeight) / lineHeight;
  const Font font = bold ? Font::kBold : Font::kRegular;
  std::string_view rest = text;
  // Rows without a sprite still count: in "a\n\nb" the b sits two line heights down.
  for (int row = 0;; ++row) {
    const auto cut = rest.find('\n');
    const std::string_view line = rest.substr(0, cut);
    if (auto sprite = GlyphSprite(line, font, pixelHeight, pixelsPerUnit)) {
      GameObject* o = engine().CreateObject("Line " + std::to_string(row), &transform());
      const float width = sprite->rect.width / pixelsPerUnit;
      const float x = alignment == TextAlignment::Left ? width / 2 : 0;
      o->transform().SetLocalPosition({x, -row * lineHeight, 0});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = std::move(sprite);
      r->color = color;
      r->sortingOrder = sortingOrder;
      lines_.emplace_back(o);
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
}

}  // namespace sprout

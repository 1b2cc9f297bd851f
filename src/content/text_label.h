// A label of one or more lines of text drawn with the game's glyphs (see glyphs.h): each line is
// a sprite on a child object, the first line centred on the label's object and the next ones
// `lineHeight` below, either starting at the object's x or centred on it. The sprites are made
// again whenever `text` or the look changes, at the end of the frame it changed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

enum class TextAlignment { Left = 0, Center = 1 };

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::string_view names[] = {"Left", "Center"};
};

class TextLabel : public Component {
  SPROUT_COMPONENT(TextLabel)
 public:
  void Inspect(Inspector& in) override;

  // Draws the lines now instead of at the end of the frame.
  void Refresh();
  // The child objects drawing the lines (an empty line or one without ink has none).
  const std::vector<Ref<GameObject>>& lineObjects() const { return lines_; }

  std::string text;         // lines separated by "\n"
  float lineHeight = 0.2f;  // world units from one line to the next
  int pixelHeight = 48;     // font size the glyphs are drawn at
  bool bold = false;
  TextAlignment alignment = TextAlignment::Left;
  Color color{0.17f, 0.18f, 0.29f, 1};
  int sortingOrder = 50;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Drawn {
    std::string text;
    float lineHeight = 0;
    int pixelHeight = 0;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    Color color{};
    int sortingOrder = 0;
    bool operator==(const Drawn&) const = default;
  };
  Drawn Wanted() const;
  void ClearLines();

  std::vector<Ref<GameObject>> lines_;
  Drawn drawn_;
  bool everDrawn_ = false;
};

}  // namespace sprout

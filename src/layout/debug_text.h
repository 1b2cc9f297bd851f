// A line of text on screen for whoever builds a scene: the first one enabled becomes the
// class-wide `instance`, so any code can show a message with DebugText::instance->SetText.
#pragma once

#include <string>

#include "content/text_label.h"
#include "platform/component.h"

namespace sprout {

class DebugText : public Component {
  SPROUT_COMPONENT(DebugText)
 public:
  void Inspect(Inspector& in) override;

  // Shows `text` and a line break on the label.
  void SetText(std::string text);

  static inline Ref<DebugText> instance;  // the first enabled one still alive, or none
  Ref<TextLabel> txt;                     // the label on the same object, taken at start

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace sprout

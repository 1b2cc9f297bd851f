/*
 * Makes the first enabled component the shared instance and passes messages on to the label beside
 * it.
 */
#include "layout/debug_text.h"

#include <utility>

namespace sprout {

void DebugText::Inspect(Inspector& in) {
  Field(in, "txt", txt);
}

void DebugText::OnEnable() {
  if (!instance) instance = this;
}

void DebugText::Start() {
  txt = GetComponent<TextLabel>();
}

void DebugText::SetText(std::string text) {
  // Until Start has found a label, messages are dropped.
  if (txt) txt->text = std::move(text) + "\n";
}

}  // namespace sprout

// The mood rig: one group of face objects shown per mood.
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"

namespace sprout {

enum class Mood { idle = 0, amazed = 1, angry = 2, happy = 3 };

template <>
struct EnumNames<Mood> {
  static constexpr std::string_view names[] = {"idle", "amazed", "angry", "happy"};
};

class Pen : public Component {
  SPROUT_COMPONENT(Pen)
 public:
  Mood mood = Mood::idle;
  std::vector<Ref<GameObject>> idleFaces, amazedFaces, angryFaces, happyFaces;

  void Inspect(Inspector& in) override;

 protected:
  void Update() override;
};

}  // namespace sprout

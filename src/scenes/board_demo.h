// A demonstration board: the shared mechanics of the arithmetic exercises on one screen.
//
//   27        9 + 5 = [ ][ ]
// + 48
// ----
//  [ ][ ]     (a carry box above the tens)
//
// The number rail 0-19 runs along the bottom. Answering the units with 15 writes 5 and sends
// the 1 to the carry box; the tens take 7; the double box takes 14.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

namespace sprout {

class Engine;
class DraggableLetter;
class LetterSlotsManager;
class DraggableLettersSlider;

// Writes each right answer into its slot, and starts the board again a while after the last.
class BoardDemoController : public Component {
  SPROUT_COMPONENT(BoardDemoController)
 public:
  Ref<LetterSlotsManager> slots;
  Ref<DraggableLettersSlider> rail;
  int completed = 0;  // exercises finished since the scene started

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void SetValues();
  void Deal();
  void OnAnswer(int from, int to, DraggableLetter* tile);
  Sequence Again();
  Connection answered_, done_;
};

void BuildBoardDemo(Engine& engine);

}  // namespace sprout

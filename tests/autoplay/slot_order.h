// The order a board's slots are answered in, watched from outside: every right answer must go
// into the one slot the board showed open in the frame before (a probe reads the slots after
// every frame), the answers of one exercise must be slots 0, 1, 2, ... with none skipped or
// answered twice, every slot shown during the exercise must be answered, and the completion
// must come after the last answer. The written multiplications and divisions, whose step
// handlers show and open their working slots one by one, are what this is for.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout::testing {

// Notes, after every frame, which shown slots are open and which have been shown.
class OpenSlotsProbe : public Component {
  SPROUT_COMPONENT(OpenSlotsProbe)
 public:
  Ref<LetterSlotsManager> slots;
  std::set<int> open;   // in the last frame
  std::set<int> shown;  // since the exercise began

 protected:
  void LateUpdate() override {
    open.clear();
    if (!slots) return;
    for (const auto& s : slots->slots) {
      if (!s || !s->gameObject().activeInHierarchy()) continue;
      shown.insert(s->Index);
      const LetterBorderStatus status = s->Status();
      if (status == LetterBorderStatus::Idle || status == LetterBorderStatus::Error)
        open.insert(s->Index);
    }
  }
};

class SlotOrderWatch {
 public:
  SlotOrderWatch(Engine& engine, LetterSlotsManager& slots) {
    probe_ = engine.CreateObject("OpenSlotsProbe")->AddComponent<OpenSlotsProbe>();
    probe_->slots = &slots;
    answered_ = slots.OnActivateNextSlot.Subscribe(
        [this](int from, int, DraggableLetter*) { Answered(from); });
    completed_ = slots.OnGameComplete.Subscribe([this](int) { Completed(); });
  }

  // A new exercise is on the board (the slots of the last one may linger until it comes).
  void Begin() {
    order_.clear();
    faults_.clear();
    complete_ = false;
    probe_->shown.clear();
  }
  // After an exercise: its answers went in order into the open slots, all of them, before the
  // completion.
  void ExpectAnsweredInOrder() const {
    EXPECT_EQ(faults_, "");
    EXPECT_TRUE(complete_) << "no completion after the answers " << Listed(order_);
    std::vector<int> expected;
    for (int i = 0; i < static_cast<int>(order_.size()); ++i) expected.push_back(i);
    EXPECT_EQ(order_, expected) << "answers out of order: " << Listed(order_);
    std::set<int> unanswered = shownBeforeEnd_;
    for (int i : order_) unanswered.erase(i);
    EXPECT_TRUE(unanswered.empty()) << "shown but never answered: " << Listed(unanswered);
  }

 private:
  void Answered(int from) {
    if (complete_) faults_ += "slot " + std::to_string(from) + " answered after the completion\n";
    if (probe_->open != std::set<int>{from})
      faults_ += "slot " + std::to_string(from) + " answered while open were " +
                 Listed(probe_->open) + "\n";
    order_.push_back(from);
  }
  void Completed() {
    if (complete_) faults_ += "a second completion\n";
    complete_ = true;
    shownBeforeEnd_ = probe_->shown;
  }
  template <class C>
  static std::string Listed(const C& c) {
    std::string s = "[";
    for (int i : c) s += (s.size() > 1 ? " " : "") + std::to_string(i);
    return s + "]";
  }

  Ref<OpenSlotsProbe> probe_;
  Connection answered_, completed_;
  std::vector<int> order_;
  std::set<int> shownBeforeEnd_;
  std::string faults_;
  bool complete_ = false;
};

}  // namespace sprout::testing

// The autoplayer acts through fingers alone. Watched from outside, through the touches the game
// saw each frame: every answer on a board comes at the lift of a finger that pressed a tile and
// travelled with it to the answered box, every step of a traced stroke has a finger on the
// reached point, every solved guess has a finger pressing the right choice in that frame; what
// it reads is never changed between frames but by the game; and with its fingers cut off (the
// input emptied before every frame) it answers nothing at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/json_fields.h"
#include "arithmetic/borrow_helper.h"
#include "autoplay/scene_fixture.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/camera.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/simple_bezier_curve.h"
#include "words/guess_game.h"

namespace sprout {
namespace {

// How far a lifting finger may be from the box it answers (it may have pressed anywhere on its
// tile), how much further than its tile a finger may travel (a held tile rises a little above
// the fingertip, a slot pulls it in), and how far the tracing handle may trail the finger.
constexpr float kFingerReach = 0.6f;
constexpr float kCarryReach = 0.35f;
constexpr float kTraceReach = 0.3f;

class FingersOnly : public testing::SceneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  struct Seen {
    int finger;
    Vec3 at;  // world point
    TouchPhase phase;
    Vec3 tile;  // for a press: the centre of the tile under it
    bool onTile = false;
  };
  std::vector<std::vector<Seen>> frames_;  // the touches the game saw, frame by frame
  std::vector<std::string> faults_;        // answers no finger gave, fields written
  int answers_ = 0;
  bool cutOff_ = false;
  bool readOnly_ = false;  // compare what it reads before and after the autoplayer's turns
  nlohmann::ordered_json after_;

  // What the autoplayer reads and a cheat would write: the fields of the tiles, slots, rails,
  // tracers, guessing games and borrowing digits, and where each of them stands.
  nlohmann::ordered_json Scene() const {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    auto add = [&](auto* c) {
      nlohmann::ordered_json j = FieldsToJson(*c);
      const Transform& t = c->transform();
      j["at"] = {t.position().x, t.position().y, t.position().z};
      all.push_back(std::move(j));
    };
    for (auto* c : engine.FindObjectsOfType<DraggableLetter>()) add(c);
    for (auto* c : engine.FindObjectsOfType<LetterSlot>()) add(c);
    for (auto* c : engine.FindObjectsOfType<DraggableLettersSlider>()) add(c);
    for (auto* c : engine.FindObjectsOfType<LetterTracer>()) {
      add(c);
      if (c->drag) add(c->drag.get());
    }
    for (auto* c : engine.FindObjectsOfType<GuessGame>()) add(c);
    for (auto* c : engine.FindObjectsOfType<BorrowHelper>()) add(c);
    return all;
  }
  // The path of the first value that differs, or empty.
  static std::string FirstDifference(const nlohmann::ordered_json& a,
                                     const nlohmann::ordered_json& b, const std::string& at) {
    if (a.type() != b.type() || a.size() != b.size() || (!a.is_structured() && a != b)) return at;
    if (a.is_object()) {
      for (auto it = a.begin(); it != a.end(); ++it) {
        if (!b.contains(it.key())) return at + "/" + it.key();
        const std::string d = FirstDifference(it.value(), b.at(it.key()), at + "/" + it.key());
        if (!d.empty()) return d;
      }
    } else if (a.is_array()) {
      for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string d = FirstDifference(a[i], b[i], at + "[" + std::to_string(i) + "]");
        if (!d.empty()) return d;
      }
    }
    return "";
  }

  void SetUp() override {
    Load(GetParam(), 9);
    if (auto* slots = engine.FindObjectOfType<LetterSlotsManager>())
      answered_ =
          slots->OnActivateNextSlot.Subscribe([this, slots](int from, int, DraggableLetter*) {
            if (from < 0 || from >= static_cast<int>(slots->slots.size())) return;
            const LetterSlot& s = *slots->slots[static_cast<std::size_t>(from)];
            const Rect b = s.spr[0]->bounds();
            pendingBoxes_.push_back({b.x + b.width / 2, b.y + b.height / 2, 0});
          });
  }

  std::unique_ptr<Autoplayer> Watched() {
    return std::make_unique<Autoplayer>(
        engine, [this] { Advance(); },
        AutoplayOptions{
            .seed = 4, .mistakeRate = 0.3, .framesPerExercise = testing::ExerciseFrames(engine)});
  }

  void Advance() {
    if (cutOff_) engine.input().Clear();
    if (readOnly_) {
      // Between the end of the last frame and this one only the autoplayer ran.
      const std::string where = FirstDifference(after_, Scene(), "");
      if (!where.empty())
        faults_.push_back("before frame " + std::to_string(frames_.size()) + ": " + where +
                          " was written between frames");
    }
    Step();
    if (readOnly_) after_ = Scene();
    std::vector<Seen> now;
    if (const Camera* cam = Camera::mainOf(engine))
      for (const Touch& t : engine.input().touches()) {
        Seen s{t.fingerId, cam->ScreenToWorldPoint({t.position.x, t.position.y, 0}), t.phase, {}};
        s.at.z = 0;
        if (t.phase == TouchPhase::Began)
          if (Collider2D* top = Physics2D::OverlapPoint(s.at.xy()))
            if (top->GetComponent<DraggableLetter>()) {
              const Rect b = top->bounds();
              s.tile = {b.x + b.width / 2, b.y + b.height / 2, 0};
              s.onTile = true;
            }
        now.push_back(s);
      }
    frames_.push_back(std::move(now));
    for (const Vec3& box : pendingBoxes_) CheckDrop(box);
    pendingBoxes_.clear();
    CheckTracing();
    CheckGuess();
  }

  // An answer on a board: a finger lifts over the box now, and its press was on a tile that it
  // carried there (the finger moved as far as the tile had to).
  void CheckDrop(Vec3 box) {
    ++answers_;
    const int last = static_cast<int>(frames_.size()) - 1;
    for (int f = last; f >= 0 && f >= last - 1; --f)
      for (const Seen& up : frames_[static_cast<std::size_t>(f)]) {
        if (up.phase != TouchPhase::Ended || Distance(up.at, box) > kFingerReach) continue;
        for (int g = f; g >= 0; --g)
          for (const Seen& down : frames_[static_cast<std::size_t>(g)])
            if (down.finger == up.finger && down.phase == TouchPhase::Began) {
              const Vec3 fingerWay = up.at - down.at, tileWay = box - down.tile;
              if (down.onTile && Distance(fingerWay, tileWay) < kCarryReach) return;
              faults_.push_back("frame " + std::to_string(last) + ": the finger lifted over the " +
                                "box did not carry a tile there");
              return;
            }
      }
    faults_.push_back("frame " + std::to_string(last) + ": an answer without a finger lifted " +
                      "over its box");
  }

  // A traced stroke moves on only where a finger holds the reached point.
  void CheckTracing() {
    auto* tracer = engine.FindObjectOfType<LetterTracer>();
    if (!tracer || !tracer->curve) return;
    const bool on = tracer->currentSectionIndex == section_ && !tracer->completed();
    if (on && tracer->curvePosition > reached_) {
      const Vec3 point = tracer->curve->GetCurvePointWorldPosition(tracer->curvePosition);
      bool held = false;
      for (const Seen& s : frames_.back())
        held = held || (s.phase != TouchPhase::Ended && Distance(s.at, point) < kTraceReach);
      if (!held)
        faults_.push_back("frame " + std::to_string(frames_.size() - 1) + ": stroke " +
                          std::to_string(section_) + " reached point " +
                          std::to_string(tracer->curvePosition) + " with no finger on it");
      ++answers_;
    }
    section_ = tracer->currentSectionIndex;
    reached_ = tracer->curvePosition;
  }

  // A guess is solved in the frame a finger presses the right choice.
  void CheckGuess() {
    auto* game = engine.FindObjectOfType<GuessGame>();
    if (!game) return;
    if (game->GameFinished && !finished_) {
      ++answers_;
      bool pressed = false;
      for (const Seen& s : frames_.back())
        if (s.phase == TouchPhase::Began)
          if (Collider2D* top = Physics2D::OverlapPoint(s.at.xy()))
            if (auto* slot = top->GetComponent<LetterSlot>())
              pressed = pressed || game->IsRight(*slot);
      if (!pressed)
        faults_.push_back("frame " + std::to_string(frames_.size() - 1) +
                          ": solved without a press on the right choice");
    }
    finished_ = game->GameFinished;
  }

 private:
  Connection answered_;
  std::vector<Vec3> pendingBoxes_;
  int section_ = -1, reached_ = 0;
  bool finished_ = false;
};

TEST_P(FingersOnly, EveryAnswerIsGivenByAFinger) {
  auto player = Watched();
  ASSERT_TRUE(player->Solve(2)) << player->report().reason;
  EXPECT_GT(answers_, 0);
  EXPECT_EQ(faults_, std::vector<std::string>{});
}

// The game's fields as good as read-only to the autoplayer: what it reads is the same before its
// turn between two frames as after the frame before it.
class ReadOnly : public FingersOnly {};

TEST_P(ReadOnly, BetweenFramesItWritesNothing) {
  readOnly_ = true;
  after_ = Scene();
  auto player = Watched();
  ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
  EXPECT_EQ(faults_, std::vector<std::string>{});
}

TEST_P(FingersOnly, WithItsFingersCutOffNothingIsAnswered) {
  cutOff_ = true;
  auto player = Watched();
  EXPECT_FALSE(player->SolveExercise());
  EXPECT_EQ(player->report().exercises, 0);
  EXPECT_EQ(answers_, 0) << "answered without a touch reaching the game";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FingersOnly,
                         ::testing::Values("Add_level4_a", "Mult_Level6_a", "EnglishWordCompose_a",
                                           "LetterTracing_a", "WordTracing_a", "WordGuess_a",
                                           "NumberGuess_a"),
                         testing::TestName);
// The rail board of Add_level4 stands for the written multiplication here: comparing its long
// rail's tiles every frame through a whole written multiplication takes half a minute.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadOnly,
                         ::testing::Values("Add_level4_a", "EnglishWordCompose_a",
                                           "LetterTracing_a", "WordTracing_a", "WordGuess_a",
                                           "NumberGuess_a"),
                         testing::TestName);

}  // namespace
}  // namespace sprout

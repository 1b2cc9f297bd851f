// Every exercise board as it is drawn, for every exercise its generator deals, on every screen
// shape: each value fits inside its box, nothing overlaps, signs keep an even gap to the numbers
// beside them, and the whole board stays in view and clear of the buttons; the letters, pictures
// and numbers of the word and guessing games stand inside their tiles and choices. On the written
// boards every carry stands inside its carry box with its "+" clear of its digit, and a digit
// that pulses to draw the eye (an operand's or an answered slot's) never grows into its
// neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "content/image_ops.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_scenes.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "shell/next_previous.h"

namespace sprout {
namespace {

struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{1024, 768}, {1280, 720}, {1520, 720}, {720, 1280}};

struct Case {
  NumberGameType type;
  Screen screen;
  bool french = false;  // the French layout of a written division
};

std::vector<Case> EveryBoardOnEveryScreen() {
  std::vector<Case> out;
  for (const LevelRow& level : LevelCatalogue())
    if (level.Playable())
      for (Screen s : kScreens) {
        out.push_back({level.type, s});
        if (level.board.IsWrittenDivision()) out.push_back({level.type, s, true});
      }
  return out;
}

// A drawn piece of the board and what it is, for the messages.
struct Piece {
  std::string what;
  Rect box;
  bool sign = false;
};

float Right(const Rect& r) {
  return r.x + r.width;
}
float Top(const Rect& r) {
  return r.y + r.height;
}
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) &&
         Top(inner) <= Top(outer);
}
// The gap between two boxes: negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
  const float dx = std::max(b.x - Right(a), a.x - Right(b));
  const float dy = std::max(b.y - Top(a), a.y - Top(b));
  return std::max(dx, dy);
}
Rect Union(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(Right(a), Right(b)) - x, std::max(Top(a), Top(b)) - y};
}
Rect Shrunk(const Rect& r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}
std::string Text(const Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(Right(r)) + "] x [" +
         std::to_string(r.y) + ", " + std::to_string(Top(r)) + "]";
}

// Where the ink of a drawn sprite lies (texels of some opacity), in world units.
Rect InkOf(const SpriteRenderer& r) {
  const Sprite& s = *r.sprite;
  const auto ink = InkBounds(*s.texture, 0.2f);
  if (!ink) return {};
  const float ppu = s.pixelsPerUnit, rows = static_cast<float>(s.texture->height());
  // Texel rows count from the top, the sprite's rect and pivot from the bottom.
  const float x0 = (static_cast<float>(ink->x) - s.rect.x - s.pivot.x) / ppu;
  const float x1 = x0 + static_cast<float>(ink->width) / ppu;
  const float y1 = (rows - static_cast<float>(ink->y) - s.rect.y - s.pivot.y) / ppu;
  const float y0 = y1 - static_cast<float>(ink->height) / ppu;
  const Mat4& m = r.transform().LocalToWorld();
  const Vec3 a = m.MultiplyPoint({x0, y0, 0}), b = m.MultiplyPoint({x1, y1, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The inside of a box's or a tile's drawing, within its border or bevel, as shares of the
// drawing from its left and from its bottom (the art under assets/art/).
struct ArtInside {
  const char* art;
  float left, right, bottom, top;
};
constexpr ArtInside kInsides[] = {
    {"slot_box", 19 / 140.0f, 121 / 140.0f, 19 / 140.0f, 121 / 140.0f},
    {"slot_box_double", 19 / 270.0f, 251 / 270.0f, 19 / 140.0f, 121 / 140.0f},
    {"tile", 12 / 140.0f, 128 / 140.0f, 23 / 140.0f, 131 / 140.0f},
};
// The inside of the drawing `box` shows, in world units; its whole quad for other art.
Rect InsideOf(const SpriteRenderer& box) {
  const Rect b = box.bounds();
  for (const ArtInside& in : kInsides)
    if (box.sprite && box.sprite->name == in.art)
      return {b.x + in.left * b.width, b.y + in.bottom * b.height, (in.right - in.left) * b.width,
              (in.top - in.bottom) * b.height};
  return b;
}

class BoardGeometry : public ::testing::TestWithParam<Case> {
 protected:
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* manager = nullptr;
  std::map<const FixedNumber*, Vec3> lastPlaces_;  // where each number stood the frame before

  void SetUp() override {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(20240611);
    engine.SetScreenSize(GetParam().screen.width, GetParam().screen.height);
    ASSERT_TRUE(
        engine.LoadSceneNow(EnumName(GetParam().type) + (GetParam().french ? "_2_a" : "_a")));
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
    game = engine.FindObjectOfType<LetterGameManager>();
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(manager, nullptr);
  }

  static std::vector<SpriteRenderer*> Renderers(Transform& t) {
    std::vector<SpriteRenderer*> out;
    for (auto* r : t.gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite && r->enabled() && r->gameObject().activeInHierarchy()) out.push_back(r);
    return out;
  }
  // A relation tile of the comparison boards showing `code`, or null.
  DraggableLetter* RelationTile(int code) const {
    for (DraggableLetter* t : engine.FindObjectsOfType<DraggableLetter>())
      if (t->NumberValue == code) return t;
    return nullptr;
  }
  // A written multiplication or division, whose step handler moves the working on after each
  // answer (slots turned into plain numbers, rows shown and folded away, digits brought down).
  static bool Stepped() {
    const LevelRow& level = LevelOf(GetParam().type);
    return level.answer == AnswerWrite::StepHandler;
  }
  // The largest Index among the shown slots: the slot whose answer completes the exercise.
  int LastShownIndex() const {
    int last = -1;
    for (LetterSlot* s : manager->slots)
      if (s->gameObject().activeInHierarchy()) last = std::max(last, s->Index);
    return last;
  }
  // Writes every slot's answer the way the controller does after a right drop; on a stepped
  // board each answer's steps (slots turned into plain numbers, digits brought down) run out
  // before the next answer, as they do for a child.
  void AnswerEverySlot() {
    // The digits the first answer needs pulse from the start.
    if (Pulses())
      for (int i = 0; i < 38; ++i) {
        engine.Frame(1.0 / 30.0);
        CheckPulses(-1);
      }
    for (std::size_t k = 0; k < manager->slots.size(); ++k) {
      // In the order the slots open: by Index.
      LetterSlot* s = nullptr;
      for (LetterSlot* c : manager->slots)
        if (c->Index == static_cast<int>(k)) s = c;
      if (!s) continue;
      const int from = static_cast<int>(k);
      game->LetterSlotsManager_OnActivateNextSlot(from, from + 1, RelationTile(s->NumberValue));
      // Like the slot manager, look for the last shown slot only once the answer's steps have
      // shown or hidden slots: answering it completes the exercise.
      const bool complete = from >= LastShownIndex();
      if (Stepped()) {
        for (int i = 0; i < 36; ++i) {
          engine.Frame(1.0 / 30.0);
          CheckPulses(from);
        }
        CheckCarries(from);
      }
      if (complete) break;
    }
  }
  // A written multiplication or division pulses the digits (and, dividing, the answered slots)
  // to work with next.
  static bool Pulses() { return Stepped(); }
  // Whether `holder` is drawn larger than at rest: its pulse is swelling.
  static bool Swells(const Ref<Transform>& holder) {
    return holder && holder->localScale().x > 1.0001f;
  }
  // The ink of every pulsing operand's digits and every pulsing slot's digits stays clear of the
  // ink of every other digit, sign, rule and box, and a slot's digits inside the border of
  // their own box (`from`: the slot answered last, -1 before the first answer).
  void CheckPulses(int from) {
    if (!Pulses()) return;
    // Each piece with the operand or slot it belongs to (several numbers may share a name) and,
    // for a box, the inside of its border.
    struct Other {
      Piece piece;
      const Component* of;
      const SpriteRenderer* box = nullptr;
    };
    std::vector<Other> others;
    const auto numbers = game->gameObject().GetComponentsInChildren<FixedNumber>();
    for (FixedNumber* n : numbers)
      for (SpriteRenderer* d : Renderers(*n->DigitsParents))
        others.push_back({{n->gameObject().name, InkOf(*d)}, n});
    for (LetterSlot* s : manager->slots) {
      if (!s->gameObject().activeInHierarchy()) continue;
      if (s->SpritesParent)
        for (SpriteRenderer* d : Renderers(*s->SpritesParent))
          others.push_back({{s->gameObject().name, InkOf(*d)}, s});
      for (auto& box : s->spr)
        if (box && box->gameObject().activeInHierarchy())
          others.push_back({{s->gameObject().name + " box", box->bounds()}, s, box.get()});
    }
    for (const Piece& p : Pieces())
      if (p.sign || p.what.find("carry box") != std::string::npos) others.push_back({p, nullptr});
    for (SpriteRenderer* r : Renderers(game->transform()))
      if (r->gameObject().name == "Rule") others.push_back({{"a rule", r->bounds()}, nullptr});
    // A pulsing digit of `owner` stays clear of every piece but its owner's own; one that stands
    // in a box (a plain number where a box waits) keeps inside its border.
    auto clear = [&](const Component* owner, const Rect& ink) {
      for (const auto& [p, of, box] : others) {
        if (of == owner) continue;
        const float x = ink.x + ink.width / 2, y = ink.y + ink.height / 2;
        if (box && x > p.box.x && x < Right(p.box) && y > p.box.y && y < Top(p.box))
          EXPECT_TRUE(Inside(ink, InsideOf(*box)))
              << "after slot " << from << ", " << owner->gameObject().name << " pulses to "
              << Text(ink) << " across the border of " << p.what << " " << Text(InsideOf(*box));
        else
          EXPECT_GT(Gap(ink, p.box), 0.0f)
              << "after slot " << from << ", " << owner->gameObject().name << " pulses to "
              << Text(ink) << " into " << p.what << " " << Text(p.box);
        if (HasFailure()) return;
      }
    };
    // A digit brought down passes over the pieces on its way: it counts once it rests.
    std::map<const FixedNumber*, Vec3> was;
    was.swap(lastPlaces_);
    for (FixedNumber* n : numbers) lastPlaces_[n] = n->transform().position();
    for (FixedNumber* n : numbers)
      if (Swells(n->DigitsParents) &&
          (!was.count(n) || Distance(was[n], n->transform().position()) < 1e-5f))
        for (SpriteRenderer* d : Renderers(*n->DigitsParents)) {
          clear(n, InkOf(*d));
          if (HasFailure()) return;
        }
    for (LetterSlot* s : manager->slots) {
      if (!s->gameObject().activeInHierarchy() || !Swells(s->SpritesParent)) continue;
      for (SpriteRenderer* d : Renderers(*s->SpritesParent)) {
        const Rect ink = InkOf(*d);
        clear(s, ink);
        bool inside = false;
        for (auto& box : s->spr)
          if (box && box->gameObject().activeInHierarchy())
            inside = inside || Inside(ink, InsideOf(*box));
        EXPECT_TRUE(inside) << "after slot " << from << ", " << s->gameObject().name
                            << " pulses to " << Text(ink) << ", across the border of its box "
                            << Text(InsideOf(*s->spr[0]));
        if (HasFailure()) return;
      }
    }
  }
  // Every carry that has come to rest stands inside its carry box, its "+" (when it has one)
  // left of its digit, clear of it and level with its middle.
  void CheckCarries(int from) {
    for (LetterSlot* s : manager->slots) {
      if (!s->carryPosition) continue;
      auto* box = s->carryPosition->gameObject().GetComponent<SpriteRenderer>();
      if (!box || !box->gameObject().activeInHierarchy()) continue;
      const Rect inside = InsideOf(*box);
      for (Transform* carry : s->carryPosition->children()) {
        auto* digit = carry->gameObject().GetComponent<SpriteRenderer>();
        if (!digit || !digit->sprite) continue;
        const Rect d = InkOf(*digit);
        EXPECT_TRUE(Inside(d, inside))
            << "after slot " << from << ", the carry of " << s->gameObject().name << " at "
            << Text(d) << " crosses the border of its box " << Text(inside);
        for (Transform* mark : carry->children()) {
          auto* plus = mark->gameObject().GetComponent<SpriteRenderer>();
          if (!plus || !plus->sprite) continue;
          const Rect p = InkOf(*plus);
          EXPECT_TRUE(Inside(p, inside))
              << "after slot " << from << ", the + of " << s->gameObject().name << " at " << Text(p)
              << " crosses the border of its box " << Text(inside);
          EXPECT_GT(d.x - Right(p), d.height * 0.05f)
              << "after slot " << from << ", the + of " << s->gameObject().name << " at " << Text(p)
              << " runs into its digit " << Text(d);
          EXPECT_NEAR(p.y + p.height / 2, d.y + d.height / 2, d.height * 0.1f)
              << "after slot " << from << ", the + of " << s->gameObject().name;
        }
      }
    }
  }
  // The drawn pieces: each operand's digits as one piece (the plain numbers a stepped board
  // makes too), each sign, each shown box.
  std::vector<Piece> Pieces() const {
    std::vector<Piece> out;
    const auto numbers = game->gameObject().GetComponentsInChildren<FixedNumber>();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const auto digits = Renderers(*numbers[k]->DigitsParents);
      if (digits.empty()) continue;
      Rect all = digits[0]->bounds();
      for (auto* d : digits) all = Union(all, d->bounds());
      out.push_back({numbers[k]->gameObject().name + " " + std::to_string(k), all});
    }
    for (SpriteRenderer* r : Renderers(game->transform()))
      if (r->gameObject().name.rfind("Sign ", 0) == 0)
        out.push_back({r->gameObject().name, r->bounds(), true});
    std::vector<const Transform*> carryBoxes;  // a carry box two slots share counts once
    for (LetterSlot* s : manager->slots) {
      for (auto& box : s->spr)
        if (box && box->gameObject().activeInHierarchy())
          out.push_back({s->gameObject().name + " box", box->bounds()});
      if (s->carryPosition && std::find(carryBoxes.begin(), carryBoxes.end(),
                                        s->carryPosition.get()) == carryBoxes.end()) {
        carryBoxes.push_back(s->carryPosition.get());
        GameObject& box = s->carryPosition->gameObject();
        for (auto* r : box.GetComponents<SpriteRenderer>())
          if (r->sprite && r->enabled() && box.activeInHierarchy())  // a hidden box is not drawn
            out.push_back({s->gameObject().name + " carry box", r->bounds()});
      }
    }
    return out;
  }

  // One exercise as drawn: the checks that hold on every board.
  void CheckExercise(const std::string& exercise) {
    AnswerEverySlot();
    const std::vector<Piece> pieces = Pieces();
    // Every digit an answer shows lies inside one of its slot's boxes, clear of the border.
    for (LetterSlot* s : manager->slots)
      for (SpriteRenderer* d : Renderers(*s->SpritesParent)) {
        bool inside = false;
        for (auto& box : s->spr)
          if (box && box->gameObject().activeInHierarchy())
            inside =
                inside || Inside(d->bounds(), Shrunk(box->bounds(), box->bounds().height * 0.06f));
        EXPECT_TRUE(inside) << exercise << ": " << s->gameObject().name << " shows "
                            << d->gameObject().name << " at " << Text(d->bounds())
                            << ", outside its box " << Text(s->spr[0]->bounds());
      }
    // The digits of one number never touch.
    for (std::size_t k = 0; k < game->numbers.size(); ++k) {
      const auto digits = Renderers(*game->numbers[k]->DigitsParents);
      for (std::size_t i = 0; i < digits.size(); ++i)
        for (std::size_t j = i + 1; j < digits.size(); ++j)
          EXPECT_GT(Gap(digits[i]->bounds(), digits[j]->bounds()), 0.02f)
              << exercise << ": the digits of operand " << k << " touch";
    }
    // No two pieces overlap; a sign keeps a clear gap from everything.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const float want = pieces[i].sign || pieces[j].sign ? 0.1f : 0.0f;
        EXPECT_GT(Gap(pieces[i].box, pieces[j].box), want)
            << exercise << ": " << pieces[i].what << " " << Text(pieces[i].box) << " and "
            << pieces[j].what << " " << Text(pieces[j].box);
      }
    // Everything stays in view and clear of the buttons.
    const Rect view = Camera::main()->ViewRect();
    for (const Piece& p : pieces) {
      EXPECT_TRUE(Inside(p.box, view)) << exercise << ": " << p.what << " out of view";
      for (const char* button : {"Home", "Previous", "Next"}) {
        GameObject* b = engine.FindByPath(button);
        ASSERT_NE(b, nullptr);
        EXPECT_GT(Gap(p.box, b->GetComponent<SpriteRenderer>()->bounds()), 0.0f)
            << exercise << ": " << p.what << " under the " << button << " button";
      }
    }
  }

  // With every number at the largest value it takes, each sign on a line stands midway between
  // the pieces beside it.
  void CheckSpacingAtTheWidest(const std::vector<int>& widest) {
    for (std::size_t k = 0; k < game->numbers.size(); ++k) {
      game->numbers[k]->number = widest[k];
      game->numbers[k]->Initialize(nullptr);
    }
    const std::vector<Piece> pieces = Pieces();
    for (const Piece& sign : pieces) {
      if (!sign.sign) continue;
      const float mid = sign.box.y + sign.box.height / 2;
      float left = 1e9f, right = 1e9f;
      for (const Piece& p : pieces) {
        if (&p == &sign || mid < p.box.y || mid > Top(p.box)) continue;
        if (Right(p.box) <= sign.box.x) left = std::min(left, sign.box.x - Right(p.box));
        if (p.box.x >= Right(sign.box)) right = std::min(right, p.box.x - Right(sign.box));
      }
      if (left > 1e8f || right > 1e8f) continue;  // a column board's sign has one neighbour
      EXPECT_NEAR(left, right, 0.06f) << sign.what << ": uneven spacing with the widest numbers";
      EXPECT_GT(std::min(left, right), 0.15f) << sign.what << ": crowded";
    }
  }
};

TEST_P(BoardGeometry, EveryExerciseFitsItsBoxesWithEvenSpacing) {
  const bool list = !game->couples.empty();
  const int exercises = list ? static_cast<int>(game->couples.size()) : 600;
  // A stepped board is played out frame by frame: of its long lists every n-th exercise, so
  // that about a dozen of them are drawn; other long lists (thousands) are sampled evenly.
  const int every = std::max(1, exercises / (Stepped() ? 12 : 600));
  std::vector<int> widest(game->numbers.size(), -1);
  for (int i = 0; i < exercises; i += every) {
    if (list) game->coupleIndex = i - 1;  // the next button deals entry i
    game->GoNext();
    std::string exercise = "exercise";
    for (std::size_t k = 0; k < widest.size(); ++k) {
      exercise += " " + std::to_string(game->numbers[k]->number);
      widest[k] = std::max(widest[k], game->numbers[k]->number);
    }
    CheckExercise(exercise);
    if (HasFailure()) return;  // one board's faults are enough to read
  }
  CheckSpacingAtTheWidest(widest);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardGeometry, ::testing::ValuesIn(EveryBoardOnEveryScreen()),
                         [](const auto& p) {
                           return EnumName(p.param.type) + (p.param.french ? "_2_" : "_") +
                                  std::to_string(p.param.screen.width) + "x" +
                                  std::to_string(p.param.screen.height);
                         });

// --- Tiles and choices -------------------------------------------------------------------------

struct GameCase {
  const char* scene;
  int letterCase;  // the menu's first value: upper case from 2 on (the letters from 1 on)
  Screen screen;
};

std::vector<GameCase> EveryGameOnEveryScreen() {
  std::vector<GameCase> out;
  for (Screen s : kScreens)
    for (GameCase c : {GameCase{"WordCompose", 0, s}, GameCase{"EnglishWordCompose", 0, s},
                       GameCase{"EnglishWordCompose", 2, s}, GameCase{"LetterGuess", 0, s},
                       GameCase{"LetterGuess", 1, s}, GameCase{"WordGuess", 0, s},
                       GameCase{"NumberGuess", 0, s}})
      out.push_back(c);
  return out;
}

class TileGeometry : public ::testing::TestWithParam<GameCase> {
 protected:
  Engine engine;

  void SetUp() override {
    RegisterScenes();
    Audio().Reset();
    Random::InitState(20240611);
    GameSettings::settingVal1 = GetParam().letterCase;
    GameSettings::settingVal2 = 0;
    engine.SetScreenSize(GetParam().screen.width, GetParam().screen.height);
    ASSERT_TRUE(engine.LoadSceneNow(std::string(GetParam().scene) + "_a"));
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
  }
  void TearDown() override { GameSettings::settingVal1 = 0; }

  // The ink of everything `holder` draws lies inside `inside`.
  void ExpectInside(Transform& holder, const Rect& inside, const std::string& what) {
    for (auto* r : holder.gameObject().GetComponentsInChildren<SpriteRenderer>()) {
      if (!r->sprite || !r->enabled() || !r->gameObject().activeInHierarchy()) continue;
      const Rect ink = InkOf(*r);
      EXPECT_TRUE(Inside(ink, inside)) << what << " shows " << r->sprite->name << " at "
                                       << Text(ink) << ", across its rim " << Text(inside);
    }
  }
};

TEST_P(TileGeometry, EveryValueStandsInsideItsTileOrChoice) {
  auto* game = engine.FindObjectOfType<INextPrevious>();
  ASSERT_NE(game, nullptr);
  // Every item of the game comes round within this many presses of the next button.
  for (int item = 0; item < 120 && !HasFailure(); ++item) {
    game->GoNext();
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30.0);
    for (DraggableLetter* tile : engine.FindObjectsOfType<DraggableLetter>()) {
      auto* art = tile->gameObject().GetComponent<SpriteRenderer>();
      if (!art || !art->sprite) continue;
      // The letter is a child of the tile; the tile's own renderer is its art.
      for (Transform* letter : tile->transform().children())
        ExpectInside(*letter, InsideOf(*art), "item " + std::to_string(item) + ", a tile");
    }
    for (LetterSlot* slot : engine.FindObjectsOfType<LetterSlot>()) {
      if (!slot->SpritesParent || slot->spr.empty() || !slot->spr[0]) continue;
      ExpectInside(*slot->SpritesParent, InsideOf(*slot->spr[0]),
                   "item " + std::to_string(item) + ", " + slot->gameObject().name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Games, TileGeometry, ::testing::ValuesIn(EveryGameOnEveryScreen()),
                         [](const auto& p) {
                           return std::string(p.param.scene) + "_case" +
                                  std::to_string(p.param.letterCase) + "_" +
                                  std::to_string(p.param.screen.width) + "x" +
                                  std::to_string(p.param.screen.height);
                         });

}  // namespace
}  // namespace sprout

// With Eastern Arabic numerals chosen, every digit a child reads is drawn with them: on the
// boards of every level family while they are played (operands, rail, answers, carries, borrows,
// choices), on the menu's pictures and on the settings panel's worked examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "autoplay/scene_fixture.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/finger.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

// The text drawn by the glyph sprites in sight that hold a digit, by numerals, with the path of
// one object that shows each.
struct DigitsInSight {
  std::set<std::string> western, eastern;
};

bool HasWesternDigit(const std::string& s) {
  return s.find_first_of("0123456789") != std::string::npos;
}
// U+0660..U+0669 in UTF-8: 0xD9 0xA0..0xA9.
bool HasEasternDigit(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xD9 && static_cast<unsigned char>(s[i + 1]) >= 0xA0 &&
        static_cast<unsigned char>(s[i + 1]) <= 0xA9)
      return true;
  return false;
}

// A glyph texture is named after the text it draws; the art's and pictures' names hold no digit.
// `everywhere` takes in what is out of sight too (the menu's other pages, a closed panel).
// Objects whose path starts with one of `exempt` are left out.
void Collect(Engine& engine, DigitsInSight& out, bool everywhere = false,
             const std::vector<std::string>& exempt = {}) {
  for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>(everywhere)) {
    if (!r->sprite || !r->sprite->texture || (!everywhere && !r->enabled())) continue;
    const std::string& text = r->sprite->texture->name;
    const std::string at = r->gameObject().Path();
    if (std::any_of(exempt.begin(), exempt.end(),
                    [&](const std::string& e) { return at.rfind(e, 0) == 0; }))
      continue;
    if (HasWesternDigit(text)) out.western.insert(text + " at " + at);
    if (HasEasternDigit(text)) out.eastern.insert(text + " at " + at);
  }
}

std::string Listed(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& x : s) out += "  " + x + "\n";
  return out;
}

struct Board {
  const char* scene;
  int borrowStyle;  // SubstractionsStyle
};

void PrintTo(const Board& b, std::ostream* os) {
  *os << b.scene << " (borrow style " << b.borrowStyle << ")";
}

class EasternNumerals : public testing::SceneTest, public ::testing::WithParamInterface<Board> {
 protected:
  // The choices as an earlier run stored them.
  void Choose(int numerals, int borrowStyle = 0) {
    SetPrefsDirectory(prefs_);
    Prefs().SetInt("NumeralsStyle", numerals);
    Prefs().SetInt("SubstractionsStyle", borrowStyle);
    Prefs().Flush();
    GameSettings::ReadSettings();
  }
};

TEST_P(EasternNumerals, EveryDigitOnTheBoardWhileItIsPlayed) {
  Choose(1, GetParam().borrowStyle);
  Load(GetParam().scene, 5);
  DigitsInSight seen;
  Collect(engine, seen);
  // Every few frames while the autoplayer plays one exercise: the answers, carries and borrows
  // come and go as it goes.
  int frame = 0;
  Autoplayer player(
      engine,
      [&] {
        Step();
        if (++frame % 5 == 0) Collect(engine, seen);
      },
      {.seed = 3, .mistakeRate = 0.2, .framesPerExercise = testing::ExerciseFrames(engine)});
  ASSERT_TRUE(player.SolveExercise()) << player.report().reason;
  Collect(engine, seen);
  EXPECT_TRUE(seen.western.empty()) << "Western digits in sight:\n" << Listed(seen.western);
  // The numbers are there, in the other numerals.
  EXPECT_GE(seen.eastern.size(), 3u) << Listed(seen.eastern);
}

// One board of each kind: counting pictures, line and column sums with carries, borrows in both
// styles, short and long multiplication, division by pictures, short and long division (a
// two-digit divisor) in both layouts, comparison, the number guessing game, the demonstration.
INSTANTIATE_TEST_SUITE_P(Families, EasternNumerals,
                         ::testing::Values(Board{"Add_level1_a", 0}, Board{"Add_level7_a", 0},
                                           Board{"Sub_level5_a", 0}, Board{"Sub_level5_a", 1},
                                           Board{"Mult_Level3_a", 0}, Board{"Mult_Level7_a", 0},
                                           Board{"Div_Level2_a", 0}, Board{"Div_Level4_a", 0},
                                           Board{"Div_Level6_a", 0}, Board{"Div_Level6_2_a", 0},
                                           Board{"Comp_level4_a", 0}, Board{"NumberGuess_a", 0},
                                           Board{"BoardDemo_a", 0}),
                         [](const ::testing::TestParamInfo<Board>& p) {
                           std::string name = p.param.scene;
                           name.resize(name.size() - 2);  // "_a"
                           return name + (p.param.borrowStyle ? "_diagonal" : "");
                         });

// The menu is drawn in the stored numerals, and a choice in the settings panel draws the pages in
// sight and out of sight again, and the panel's worked examples, at once.
class MenuNumerals : public EasternNumerals {};

TEST_F(MenuNumerals, FollowTheChoiceMadeInTheSettingsPanel) {
  GameSettings::LastPageName = "PageMain";
  Choose(0);
  Load("IntroScene_a", 5);
  testing::Finger finger(engine);
  finger.Frames(30);  // the pages out of sight are drawn after the first frame
  // The digit tracing game's balloon shows the digits it teaches to write, which stay Western;
  // each numerals option shows its own.
  const std::vector<std::string> own = {"PageLetters/NumberTracing",
                                        "SettingsPanel/NumeralsWestern",
                                        "SettingsPanel/NumeralsEastern"};
  auto seen = [&] {
    DigitsInSight s;
    Collect(engine, s, /*everywhere=*/true, own);
    return s;
  };
  DigitsInSight before = seen();
  EXPECT_TRUE(before.eastern.empty()) << Listed(before.eastern);
  EXPECT_FALSE(before.western.empty());

  finger.Tap(engine.FindByPath("PageMain/SettingsButton")->transform().position());
  finger.Tap(engine.FindByPath("SettingsPanel/NumeralsEastern")->transform().position());
  EXPECT_EQ(Prefs().GetInt("NumeralsStyle", -1), 1);
  DigitsInSight eastern = seen();
  EXPECT_TRUE(eastern.western.empty()) << "Western digits left:\n" << Listed(eastern.western);
  for (const char* where :
       {"PageMain/ToPageNumbers", "PageAddition/", "PageSubtraction/", "PageLetters/NumberGuess",
        "SettingsPanel/Decomposition", "SettingsPanel/EqualAdditions", "SettingsPanel/DivisionUS",
        "SettingsPanel/DivisionFR"})
    EXPECT_TRUE(
        std::any_of(eastern.eastern.begin(), eastern.eastern.end(),
                    [&](const std::string& e) { return e.find(where) != std::string::npos; }))
        << "no Eastern digit at " << where;

  finger.Tap(engine.FindByPath("SettingsPanel/NumeralsWestern")->transform().position());
  EXPECT_EQ(Prefs().GetInt("NumeralsStyle", -1), 0);
  DigitsInSight western = seen();
  EXPECT_TRUE(western.eastern.empty()) << Listed(western.eastern);
  EXPECT_EQ(western.western.size(), before.western.size()) << Listed(western.western);
}

}  // namespace
}  // namespace sprout

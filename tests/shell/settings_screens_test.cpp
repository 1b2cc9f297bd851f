// The settings panel's sliders and choosers, pressed and dragged through the real input path,
// and what they save read back by a new process of the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "shell/game_settings.h"
#include "shell/settings_slider.h"
#include "shell/style_choosers.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// An 800 x 800 screen seeing world x and y in [-4, 4], and a settings store of its own.
class SettingsScreenTest : public testing::EngineTest {
 protected:
  Camera* camera = nullptr;
  // A directory named after the process id, so test processes running at the same time don't share
  // a settings file.
  fs::path dir;

  // The order matters: the old directory goes first, then the store is opened on it, then
  // GameSettings is read. Its values are static and outlive a test, so without that read a choice
  // made in the previous test would still be in force here.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sprout-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    SetPrefsDirectory(dir);
    GameSettings::ReadSettings();
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    // Half the height of the view in world units. With a square screen of 800 pixels across 8
    // units, one unit is 100 pixels, so world (1, 0) falls on pixel (500, 400).
    camera->orthographicSize = 4;
    // Empties the log of what the setup wrote, because the chooser tests compare the logged lines
    // exactly.
    Log::TakeRecent();
  }
  // The store is pointed elsewhere before its directory is deleted, so a later save doesn't go
  // into a directory that is gone.
  void TearDown() override {
    SetPrefsDirectory({});
    fs::remove_all(dir);
  }
  // The input calls take screen pixels while the tests think in world positions; this converts
  // from one to the other.
  Vec2 Px(Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  Vec3 Knob(const SettingsSlider& s) const { return s.collider2->transform().position(); }
};

// A track from (-2, 0) to (2, 0) with its knob in the middle.
class SliderTest : public SettingsScreenTest {
 protected:
  SettingsSlider* slider = nullptr;
  // Raised by the subscription made in SetUp. Drag expects it to be 0 until the finger lifts, so a
  // test that drags more than once must clear it in between.
  int reports = 0;
  Connection heard;

  // The ends, the knob and the subscription are all in place before the first frame runs, so the
  // slider has its references by the time it is updated.
  void SetUp() override {
    SettingsScreenTest::SetUp();
    GameObject* o = engine.CreateObject("Slider");
    slider = o->AddComponent<SettingsSlider>();
    GameObject* lo = engine.CreateObject("Min", &o->transform());
    lo->transform().SetPosition({-2, 0, 0});
    GameObject* hi = engine.CreateObject("Max", &o->transform());
    hi->transform().SetPosition({2, 0, 0});
    GameObject* knob = engine.CreateObject("Knob", &o->transform());
    knob->AddComponent<SpriteRenderer>();
    knob->AddComponent<CircleCollider2D>()->radius = 0.3f;
    slider->min = &lo->transform();
    slider->max = &hi->transform();
    slider->collider2 = knob->GetComponent<Collider2D>();
    heard = slider->ValueChanged.Subscribe([this](SettingsSlider* s) {
      EXPECT_EQ(s, slider);
      ++reports;
    });
    Frames(1);
  }
  // Presses the knob, moves the finger through `path` (one frame each) and lifts it.
  void Drag(const std::vector<Vec3>& path) {
    // The finger lands on the knob's centre, well within its radius of 0.3. The down, every move
    // and the lift carry the same id, 3, and each gets a frame of its own so that the slider
    // handles them one at a time.
    engine.input().FingerDown(3, Px(Knob(*slider)));
    Frames(1);
    for (Vec3 p : path) {
      engine.input().FingerMove(3, Px(p));
      Frames(1);
    }
    EXPECT_EQ(reports, 0) << "nothing is reported while the finger is down";
    engine.input().FingerUp(3);
    Frames(1);
  }
};

// The track is 4 units long, so a value v puts the knob at x = -2 + 4v: 0.25 gives -1. Values
// outside 0 to 1 are held at the ends, so 1.5 gives x = 2 and reads back as 1. Setting a value
// from code must not raise ValueChanged, hence no reports at the end.
TEST_F(SliderTest, SetValueHoldsTheKnobOnTheTrack) {
  struct Case {
    float value;
    float x;
    float read;
  } cases[] = {{1.5f, 2, 1}, {-1, -2, 0}, {0.25f, -1, 0.25f}, {1, 2, 1}};
  for (const Case& c : cases) {
    slider->SetValue(c.value);
    EXPECT_NEAR(Knob(*slider).x, c.x, 1e-5f) << c.value;
    EXPECT_NEAR(Knob(*slider).y, 0, 1e-5f) << c.value;
    EXPECT_NEAR(slider->GetValue(), c.read, 1e-5f) << c.value;
  }
  EXPECT_EQ(reports, 0);
}

// The knob takes the finger's position along the track, held between the ends, and ignores its
// distance from the track: a finger at (0.5, 2.5) leaves the knob at 0.5. A drag that returns to
// its start still reports once, so the report follows the lift and not a change of value. A lift 3
// units away from the knob must end the drag too.
TEST_F(SliderTest, ADragMovesTheKnobAlongTheTrackAndReportsOnceWhenTheFingerLifts) {
  struct Case {
    const char* name;
    std::vector<Vec3> path;
    float x;  // where the knob ends
  } cases[] = {
      {"past the end", {{1, 0.1f, 0}, {2.5f, 0, 0}, {3.5f, -0.2f, 0}}, 2},
      {"across the track", {{0.5f, 1, 0}, {0.5f, 2.5f, 0}}, 0.5f},
      {"a swipe far beyond the start in one frame", {{-9, 0, 0}}, -2},
      {"back where it started", {{1, 0, 0}, {0, 0, 0}}, 0},
      {"lifted far from the knob", {{-1, 0, 0}, {-1, 3, 0}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slider is shared by the cases, so each one begins with the knob back at x = 0 and the
    // count cleared.
    slider->SetValue(0.5f);
    reports = 0;
    Drag(c.path);
    EXPECT_NEAR(Knob(*slider).x, c.x, 1e-4f);
    EXPECT_NEAR(Knob(*slider).y, 0, 1e-4f) << "the knob never leaves the track";
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(slider->isDragging);
  }
}

// Each volume slider stores its value when the finger lifts and tells the listeners.
struct VolumeCase {
  const char* name;
  // True for the music slider, whose volume is stored as VoiceVolume; false for the effects
  // slider, stored as EffectsVolume.
  bool music;
};

class VolumeSlider : public SliderTest, public ::testing::WithParamInterface<VolumeCase> {};

// Runs once for each volume. The component under test is added to the slider's own object, and the
// frame after that lets it move the knob to the volume in force before the drag begins.
TEST_P(VolumeSlider, StoresTheValueOnLiftAndRaisesItsEvent) {
  const bool music = GetParam().music;
  if (music)
    slider->gameObject().AddComponent<SettingsSoundMusic>();
  else
    slider->gameObject().AddComponent<SettingsSoundEffects>();
  int raised = 0, other = 0;
  // The first subscription is to the event that belongs to the slider under test, the second to
  // the other volume's event, which must stay silent.
  Connection c1 =
      (music ? GameSettings::updateVoiceVolume : GameSettings::updateEffectVolume).Subscribe([&] {
        ++raised;
      });
  Connection c2 =
      (music ? GameSettings::updateEffectVolume : GameSettings::updateVoiceVolume).Subscribe([&] {
        ++other;
      });
  Frames(1);
  EXPECT_NEAR(slider->GetValue(), 0.7f, 1e-4f) << "it starts at the stored volume";

  // The track's 4 units stand for the range 0 to 1, so 0.6 of a unit adds 0.15 to the value.
  Drag({{1.4f, 0, 0}});  // from 0.7 of the way (x = 0.8) 0.6 further: 0.85
  const float volume = music ? GameSettings::VoiceVolume : GameSettings::EffectsVolume;
  EXPECT_NEAR(volume, 0.85f, 1e-4f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(other, 0);
  // The fallback of -1 lies outside the range of a volume, so a key that was not written fails the
  // check.
  EXPECT_NEAR(Prefs().GetFloat(music ? "VoiceVolume" : "EffectsVolume", -1), 0.85f, 1e-4f);
  EXPECT_FALSE(Prefs().HasKey(music ? "EffectsVolume" : "VoiceVolume"))
      << "the other volume is unchanged and has never been written";
}

// The last argument supplies the ending of each test's name; googletest needs these to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeSlider,
                         ::testing::Values(VolumeCase{"music", true}, VolumeCase{"effects", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Two option buttons with their marks, for a chooser.
class ChooserTest : public SettingsScreenTest {
 protected:
  // What a chooser needs for one choice: the collider to press and the renderer that is enabled
  // while the choice is in force.
  struct Option {
    Collider2D* button;
    SpriteRenderer* mark;
  };
  Option MakeOption(const std::string& name, Vec3 at) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<SpriteRenderer>();
    auto* box = o->AddComponent<BoxCollider2D>();
    GameObject* mark = engine.CreateObject("Mark", &o->transform());
    return {box, mark->AddComponent<SpriteRenderer>()};
  }
  // The press and the lift are in separate frames, so a chooser has reacted to the whole tap by
  // the time this returns.
  void Press(Vec3 at) {
    engine.input().FingerDown(0, Px(at));
    Frames(1);
    engine.input().FingerUp(0);
    Frames(1);
  }
};

// DivisionStyle is 0 for the United States layout and 1 for the French one. Each press also logs
// one line with the name of the pressed collider's field, even when that layout is already chosen.
TEST_F(ChooserTest, TheDivisionLayoutIsStoredAtOnceAndMarked) {
  const Option us = MakeOption("US", {-1, 0, 0}), fr = MakeOption("FR", {1, 0, 0});
  auto* chooser = engine.CreateObject("Division")->AddComponent<SelectDivisionButtons>();
  chooser->ColliderUSADivision = us.button;
  chooser->ColliderFRDivision = fr.button;
  chooser->SpriteRendererUSADivision = us.mark;
  chooser->SpriteRendererFRDivision = fr.mark;
  Frames(1);
  EXPECT_TRUE(us.mark->enabled()) << "first run: the United States layout";
  EXPECT_FALSE(fr.mark->enabled());

  for (int twice = 0; twice < 2; ++twice) {  // the second press changes nothing in sight
    Press({1, 0, 0});
    EXPECT_EQ(GameSettings::DivisionStyle, 1);
    EXPECT_EQ(Prefs().GetInt("DivisionStyle", -1), 1);
    EXPECT_TRUE(fr.mark->enabled());
    EXPECT_FALSE(us.mark->enabled());
    // TakeRecent empties the list as it returns it, so each pass sees the line of its own press
    // and no other.
    EXPECT_EQ(Log::TakeRecent(), std::vector<std::string>{"ColliderFRDivision"});
  }
  Press({-1, 0, 0});
  EXPECT_EQ(Prefs().GetInt("DivisionStyle", -1), 0);
  EXPECT_TRUE(us.mark->enabled());
  EXPECT_EQ(Log::TakeRecent(), std::vector<std::string>{"ColliderUSADivision"});
}

TEST_F(ChooserTest, TheSubtractionStyleIsStoredAtOnceAndAStoredChoiceIsReadBack) {
  // Written straight to the store, after SetUp has read GameSettings and before the chooser's
  // first frame, which must mark the stored choice: 1 is equal additions, 0 is decomposition.
  Prefs().SetInt("SubstractionsStyle", 1);  // chosen in an earlier run
  const Option add = MakeOption("EqualAdditions", {-1, 0, 0});
  const Option sub = MakeOption("Decomposition", {1, 0, 0});
  auto* chooser = engine.CreateObject("Subtraction")->AddComponent<SelectSubstractionButtons>();
  chooser->ColliderAddSubstraction = add.button;
  chooser->ColliderSubSubstraction = sub.button;
  chooser->SpriteRendererAddSubstraction = add.mark;
  chooser->SpriteRendererSubSubstraction = sub.mark;
  Frames(1);
  EXPECT_TRUE(add.mark->enabled());
  EXPECT_FALSE(sub.mark->enabled());

  Press({1, 0, 0});
  EXPECT_EQ(GameSettings::SubstractionsStyle, 0);
  EXPECT_EQ(Prefs().GetInt("SubstractionsStyle", -1), 0);
  EXPECT_TRUE(sub.mark->enabled());
  EXPECT_FALSE(add.mark->enabled());
  Press({-1, 0, 0});
  EXPECT_EQ(Prefs().GetInt("SubstractionsStyle", -1), 1);
  EXPECT_TRUE(add.mark->enabled());
}

TEST_F(ChooserTest, TheNumeralsAreStoredAtOnceMarkedAndAnnouncedWhenTheyChange) {
  const Option western = MakeOption("Western", {-1, 0, 0}),
               eastern = MakeOption("Eastern", {1, 0, 0});
  auto* chooser = engine.CreateObject("Numerals")->AddComponent<SelectNumbersButtons>();
  // The field names differ from the words used here: NumbersArabic is the Western digits, stored
  // as 0, and NumbersIndians the Eastern ones, stored as 1.
  chooser->ColliderNumbersArabic = western.button;
  chooser->ColliderNumbersIndians = eastern.button;
  chooser->SpriteRendererNumbersArabic = western.mark;
  chooser->SpriteRendererNumbersIndian = eastern.mark;
  int changes = 0;
  // Subscribed before the chooser's first frame, so the count of 1 after the first press also
  // shows that marking the stored choice at the start announces nothing.
  Connection heard = GameSettings::updateNumerals.Subscribe([&] { ++changes; });
  Frames(1);
  EXPECT_TRUE(western.mark->enabled()) << "first run: Western digits";
  EXPECT_FALSE(eastern.mark->enabled());

  for (int twice = 0; twice < 2; ++twice) {  // the second press changes nothing
    Press({1, 0, 0});
    EXPECT_EQ(GameSettings::NumeralsStyle, 1);
    EXPECT_EQ(Prefs().GetInt("NumeralsStyle", -1), 1);
    EXPECT_TRUE(eastern.mark->enabled());
    EXPECT_FALSE(western.mark->enabled());
    EXPECT_EQ(changes, 1) << "what is drawn is drawn again only for a change";
  }
  Press({-1, 0, 0});
  EXPECT_EQ(Prefs().GetInt("NumeralsStyle", -1), 0);
  EXPECT_TRUE(western.mark->enabled());
  EXPECT_FALSE(eastern.mark->enabled());
  EXPECT_EQ(changes, 2);

  // A later run marks what was stored.
  Prefs().SetInt("NumeralsStyle", 1);
  // The same chooser reads the store again in place of a new run; its marks must follow the value
  // written behind its back.
  chooser->ReadSettings();
  EXPECT_TRUE(eastern.mark->enabled());
  EXPECT_FALSE(western.mark->enabled());
}

// --- The real program ---------------------------------------------------------------------------

class SettingsAcrossRuns : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sprout-settings-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The game's settings live in a subdirectory, apart from the script and the captured output.
    // It stays between the runs of a test, which is how one process hands its settings to the
    // next.
    fs::create_directories(dir / "config");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the headless game on `script`; the printed JSON lines.
  std::vector<nlohmann::json> Run(const std::string& script) {
    const fs::path in = dir / "script.txt", out = dir / "out.txt", err = dir / "err.txt";
    // The unnamed stream is closed at the end of this statement, so the script is completely on
    // disk before the game reads it.
    std::ofstream(in) << script;
    // SDL's dummy drivers let the game run without a display or a sound device.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                            SPROUT_BINARY + " --headless --size 1280x720 --script - --seed 3" +
                            " --config-dir " + (dir / "config").string() + " < " + in.string() +
                            " > " + out.string() + " 2> " + err.string();
    const int raw = std::system(cmd.c_str());
    std::stringstream e;
    e << std::ifstream(err).rdbuf();
    // The result of system() is a wait status, so a game killed by a signal fails here as well as
    // one that returns an error; its error output is the message. The check is an EXPECT because
    // googletest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << e.str();
    std::vector<nlohmann::json> lines;
    std::ifstream o(out);
    // Each line of output is a JSON value of its own. A line that isn't JSON makes parse throw,
    // which fails the test.
    for (std::string l; std::getline(o, l);) lines.push_back(nlohmann::json::parse(l));
    return lines;
  }
  // Turns a printed position into the "x y" that tap and drag take, leaving out z: [0.5, -1, 0]
  // becomes "0.500000 -1.000000".
  static std::string At(const nlohmann::json& p) {
    return std::to_string(p[0].get<float>()) + " " + std::to_string(p[1].get<float>());
  }
};

// Three processes share one config directory. The first looks up where things are, with the panel
// switched on directly; the second taps and drags at those places; the third reads back what was
// kept.
TEST_F(SettingsAcrossRuns, WhatThePanelSetsIsWhatTheNextRunShows) {
  const std::string open = "scene IntroScene\nframes 3\n";
  const auto where = Run(open +
                         "get PageMain/SettingsButton:Transform.position\n"
                         "set SettingsPanel:GameObject.active true\nframes 2\n"
                         "get SettingsPanel/MusicSlider/Knob:Transform.position\n"
                         "get SettingsPanel/MusicSlider/Min:Transform.position\n"
                         "get SettingsPanel/DivisionFR:Transform.position\n"
                         "get SettingsPanel/EqualAdditions:Transform.position\n"
                         "get SettingsPanel/NumeralsEastern:Transform.position\n");
  // One line for each get, in the order asked: the gear, the music knob, the start of its track,
  // then the French division, equal additions and Eastern numerals buttons. The indexes used below
  // depend on this order.
  ASSERT_EQ(where.size(), 6u);
  const nlohmann::json knob = where[1], start = where[2];

  // The child's run: the gear opens the panel; the music knob goes all the way down, the
  // French division, the equal additions and the Eastern Arabic numerals are chosen.
  const float far = start[0].get<float>() - 2;
  Run(open + "tap " + At(where[0]) + "\nframes 3\n" + "drag " + At(knob) + " " +
      std::to_string(far) + " " + std::to_string(knob[1].get<float>()) + " 8\nframes 2\n" + "tap " +
      At(where[3]) + "\nframes 2\n" + "tap " + At(where[4]) + "\nframes 2\n" + "tap " +
      At(where[5]) + "\nframes 2\n");

  // A new process: the store and the panel show it.
  const auto after = Run(open +
                         "settings\n"
                         "tap " +
                         At(where[0]) +
                         "\nframes 3\n"
                         "get SettingsPanel/MusicSlider/Knob:Transform.position\n"
                         "get SettingsPanel/DivisionFR/Mark:SpriteRenderer.enabled\n"
                         "get SettingsPanel/DivisionUS/Mark:SpriteRenderer.enabled\n"
                         "get SettingsPanel/EqualAdditions/Mark:SpriteRenderer.enabled\n");
  // The settings command prints a single object with the stored values, and the four gets follow
  // it.
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[0]["VoiceVolume"], 0) << after[0].dump();
  EXPECT_EQ(after[0]["DivisionStyle"], 1);
  EXPECT_EQ(after[0]["SubstractionsStyle"], 1);
  EXPECT_EQ(after[0]["NumeralsStyle"], 1);
  EXPECT_NEAR(after[1][0].get<float>(), start[0].get<float>(), 1e-3f) << "the knob at the start";
  EXPECT_EQ(after[2], true);
  EXPECT_EQ(after[3], false);
  EXPECT_EQ(after[4], true);
}

}  // namespace
}  // namespace sprout

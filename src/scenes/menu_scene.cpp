#include "scenes/menu_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/level_catalogue.h"
#include "content/art.h"
#include "content/glyphs.h"
#include "content/menu_sounds.h"
#include "layout/floater.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/later_work.h"
#include "scenes/menu_pictures.h"
#include "scenes/numeral_pictures.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"
#include "shell/panel_open_close_button.h"
#include "shell/progress.h"
#include "shell/scene_loader.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {

struct Family {
  LevelFamily family;
  const char* page;
  const char* sign;
  Color color;
};
// The order of the numbers page.
constexpr Family kFamilies[] = {
    {LevelFamily::Addition, "PageAddition", "+", Color::Rgb(0x8ce99a)},
    {LevelFamily::Subtraction, "PageSubtraction", "\u2212", Color::Rgb(0xffc078)},
    {LevelFamily::Multiplication, "PageMultiplication", "\u00d7", Color::Rgb(0xfaa2c1)},
    {LevelFamily::Division, "PageDivision", "\u00f7", Color::Rgb(0xb197fc)},
    {LevelFamily::Comparison, "PageComparison", "<", Color::Rgb(0x74c0fc)},
};
constexpr Color kNumbers = Color::Rgb(0xffe066);
constexpr Color kBack = Color::Rgb(0xdee2e6);
constexpr Color kLetters = Color::Rgb(0x63e6be);
constexpr Color kTracing = Color::Rgb(0x99e9f2), kSpelling = Color::Rgb(0xffd8a8),
                kGuessing = Color::Rgb(0xfcc2d7);

// A balloon of the letters and words page: its scene, the two mode values it hands over, and
// its picture. settingVal1: the letter case (letter games: 0 lower, 1 upper; word games: below 2
// lower, 2 upper); settingVal2: the word list (0 the short words, 1 the longer ones).
struct WordsGame {
  const char* scene;
  int settingVal1, settingVal2;
  Color color;
  std::vector<WordsRow> picture;
};

// In the page's order: writing, then spelling, then the guessing games. No picture shows a
// star: stars are what a child earns.
const std::vector<WordsGame>& WordsGames() {
  static constexpr const char* kThreeStrawberries = "\U0001F353\U0001F353\U0001F353";
  static const std::vector<WordsGame> games = {
      {"LetterTracing", 0, 0, kTracing, {WrittenRow("a")}},
      {"LetterTracing", 1, 0, kTracing, {WrittenRow("A")}},
      {"NumberTracing", 0, 0, kTracing, {WrittenRow("12")}},
      {"WordTracing", 0, 0, kTracing, {WrittenRow("cat")}},
      {"WordTracing", 2, 0, kTracing, {WrittenRow("CAT")}},
      {"WordTracing", 0, 1, kTracing, {WrittenRow("apple")}},
      {"WordCompose", 0, 0, kSpelling, {ThingsRow("\U0001F436"), TilesRow("dog")}},
      {"EnglishWordCompose", 0, 0, kSpelling, {ThingsRow("\U0001F431"), TilesRow("cat")}},
      {"EnglishWordCompose", 0, 1, kSpelling, {ThingsRow("\U0001F34E"), TilesRow("apple")}},
      {"WordGuess", 0, 0, kGuessing, {WordRow("cat"), ThingsRow("\U0001F431\U0001F436")}},
      {"LetterGuess", 0, 0, kGuessing, {ThingsRow("\U0001F41D"), TilesRow("bd")}},
      {"LetterGuess", 1, 0, kGuessing, {ThingsRow("\U0001F41D"), TilesRow("BD")}},
      {"NumberGuess", 0, 0, kGuessing, {ThingsRow(kThreeStrawberries), TilesRow("35")}},
  };
  return games;
}

// The games whose scenes exist, in the page's order.
std::vector<const WordsGame*> AvailableWordsGames() {
  std::vector<const WordsGame*> out;
  for (const WordsGame& g : WordsGames())
    if (Engine::HasScene(AspectRatioSceneName::GetSceneName(g.scene))) out.push_back(&g);
  return out;
}

constexpr float kBodyHeight = 1.2f;  // a balloon's body, as a part of its width
constexpr float kBodyY = 0.12f;      // the middle of the body above the balloon's origin
// balloon.svg is 200 x 240 with its knot between y 212 and 228; balloon_string.svg is 40 x 160
// and its line starts at y 2. Lengths here are parts of the balloon's width.
constexpr float kKnotTie = 222.0f / 240;  // where the string is tied, from the body's top
constexpr float kStringLength = 0.3f;
constexpr float kStringWidth = kStringLength * 40 / 160;  // as drawn
constexpr float kStringStart = 2.0f / 160;  // where the line starts, from the string's top
constexpr float kCell = 1.5f;  // the height a balloon and its string take, part of width
constexpr float kBob = 0.05f;  // how far a balloon bobs up and down, world units
constexpr float kTop = kBodyY + kBodyHeight / 2;         // the top of the body
constexpr float kKnotBottom = kBodyY - kBodyHeight / 2;  // the bottom of the knot

// Stars of progress hang just under the knot, over the string, large enough to see at a
// glance: a level's (up to three) in one row, a family's (one for each of its levels that has
// a star) in rows of five. Sizes are parts of the balloon's width.
struct StarRows {
  float size, step;
  int perRow, rows;  // the rows the page leaves room for
  float Bottom() const { return kKnotBottom - 0.02f - size - static_cast<float>(rows - 1) * step; }
};
constexpr StarRows kLevelStars{0.36f, 0.38f, 3, 1};
constexpr StarRows kFamilyStars{0.24f, 0.25f, 5, 2};

struct Area {
  float left, right, bottom, top;
};

// What the page's camera sees, less a margin and room to bob; pages are drawn at the origin.
Area PageArea(const Camera& cam) {
  const Vec3 c = cam.transform().position();
  return {c.x - cam.halfWidth() + 0.12f, c.x + cam.halfWidth() - 0.12f,
          c.y - cam.orthographicSize + 0.04f + kBob, c.y + cam.orthographicSize - 0.08f - kBob};
}

struct Slot {
  Vec3 at;
  float size;
};

// `n` balloons in rows, as large as fits (at most `largest` wide), with room under each for
// `stars` when given.
std::vector<Slot> Grid(int n, const Area& a, float largest, const StarRows* stars = nullptr) {
  const float w = a.right - a.left, h = a.top - a.bottom;
  // With stars, the balloon stands above the middle of its cell by as much as they hang
  // lower than its string.
  const float bottom = stars ? stars->Bottom() : 0;
  const float cell = stars ? std::max(kCell, kTop - bottom + 0.05f) : kCell;
  const float lift = stars ? -(kTop + bottom) / 2 : 0;
  int bestCols = 1;
  float best = 0;
  for (int c = 1; c <= n; ++c) {
    const int rows = (n + c - 1) / c;
    const float s = std::min({largest, w / (static_cast<float>(c) * 1.1f),
                              h / (static_cast<float>(rows) * cell * 1.04f)});
    if (s > best + 1e-4f) {
      best = s;
      bestCols = c;
    }
  }
  const int rows = (n + bestCols - 1) / bestCols;
  std::vector<Slot> out;
  const float cx = (a.left + a.right) / 2, cy = (a.bottom + a.top) / 2;
  const float stepX = std::min(best * 1.25f, w / static_cast<float>(bestCols));
  const float stepY = std::min(best * cell * 1.1f, h / static_cast<float>(rows));
  for (int i = 0; i < n; ++i) {
    const int row = i / bestCols, k = i % bestCols;
    const int inRow = std::min(bestCols, n - row * bestCols);
    out.push_back(
        {{cx + (static_cast<float>(k) - static_cast<float>(inRow - 1) / 2) * stepX,
          cy + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY + lift * best,
          0},
         best});
  }
  return out;
}

struct Builder {
  Engine& e;
  const Camera& cam;
  float ppu;
  LaterWork* later = nullptr;  // where the pages out of sight leave their pictures
  bool deferring = false;      // the page being built is out of sight
  int order = 0;

  GameObject* Page(const std::string& name) {
    GameObject* o = e.CreateObject(name);
    o->AddComponent<BallonsPage>()->PageName = name;
    deferring = later && name != GameSettings::LastPageName;
    if (deferring) later->NewBatch();
    return o;
  }

  // Makes a balloon's picture now on the page in sight, after the first frame on the others.
  void Picture(std::function<void()> make) {
    if (deferring)
      later->Add(std::move(make));
    else
      make();
  }

  // A picture that may show digits, kept in the chosen numerals: the work that draws it.
  static std::function<void()> InNumerals(Transform& holder, std::function<void()> make) {
    DrawnInNumerals* keeper = KeepInNumerals(holder, std::move(make));
    return [keeper] { keeper->Draw(); };
  }

  // A balloon at `slot` whose visual is ready for a picture (returned through `picture`).
  BallonMenu* Balloon(Transform& page, const std::string& name, const Slot& slot, Color color,
                      Transform*& picture) {
    const float s = slot.size;
    GameObject* root = e.CreateObject(name, &page);
    root->transform().SetPosition(slot.at);
    auto* group = root->AddComponent<SortingGroup>();
    group->sortingLayer = SortingLayer::Board;
    group->sortingOrder = 2 * order++;
    auto* box = root->AddComponent<BoxCollider2D>();
    box->size = {s, s * kBodyHeight};
    box->offset = {0, kBodyY * s};
    root->AddComponent<AudioSource>();
    // A slow, small bob; balloons side by side bob out of step.
    root->AddComponent<Floater>()->Ampl = kBob;
    auto* b = root->AddComponent<BallonMenu>();
    b->InflateSound = MenuSound("balloon_inflate");
    b->PopSound = MenuSound("balloon_pop");

    GameObject* visual = e.CreateObject("Baloon", &root->transform());
    visual->transform().SetLocalPosition({0, 0, 0});
    b->Baloon = &visual->transform();
    // The pop: a last quick swell before the balloon's pieces vanish.
    auto* pop = visual->AddComponent<Animator>();
    pop->AddState("Float");
    pop->AddState("Pop", Animator::ScaleClip(AnimationCurve::Linear(0, 1.2f, 1, 1.45f)), 0.1f);
    pop->AddTransition("", "Pop", AnimatorCondition::Trigger, "Pop");
    // The string is tied inside the knot (it is drawn behind the body), so the two meet
    // whatever the balloon's size.
    GameObject* str = e.CreateObject("String", &visual->transform());
    const float tie = kBodyY + kBodyHeight / 2 - kKnotTie * kBodyHeight;
    str->transform().SetLocalPosition({0, (tie + (kStringStart - 0.5f) * kStringLength) * s, 0});
    auto* sr = str->AddComponent<SpriteRenderer>();
    sr->sortingLayer = SortingLayer::Board;
    GameObject* body = e.CreateObject("Body", &visual->transform());
    body->transform().SetLocalPosition({0, kBodyY * s, 0});
    auto* br = body->AddComponent<SpriteRenderer>();
    Picture([sr, br, s, ppu = ppu] {
      sr->sprite = ArtSprite("balloon_string", kStringWidth * s, kStringLength * s, ppu);
      br->sprite = ArtSprite("balloon", s, s * kBodyHeight, ppu);
    });
    br->color = color;
    br->sortingLayer = SortingLayer::Board;
    br->sortingOrder = 1;
    GameObject* title = e.CreateObject("Title", &visual->transform());
    title->transform().SetLocalPosition({0, 0.16f * s, 0});
    b->Title = &title->transform();
    picture = &title->transform();
    return b;
  }

  PictureStyle Look() const { return {ppu * 2, SortingLayer::Board, 2}; }

  // `n` stars hung on the balloon's string, just below its knot; the picture on the body stays
  // clear.
  void HangStars(BallonMenu& b, int n, const StarRows& look, float size) {
    if (n <= 0 || !b.Baloon) return;
    GameObject* row = e.CreateObject("Stars", b.Baloon.get());
    row->transform().SetLocalPosition({0, (kKnotBottom - 0.02f - look.size / 2) * size, 0});
    const float star = look.size * size, step = look.step * size;
    std::vector<SpriteRenderer*> drawn;
    for (int i = 0; i < n; ++i) {
      const int r = i / look.perRow, k = i % look.perRow;
      const int inRow = std::min(look.perRow, n - r * look.perRow);
      GameObject* o = e.CreateObject("Star", &row->transform());
      o->transform().SetLocalPosition(
          {(static_cast<float>(k) - static_cast<float>(inRow - 1) / 2) * step,
           -static_cast<float>(r) * step, 0});
      auto* sr = o->AddComponent<SpriteRenderer>();
      sr->sortingLayer = SortingLayer::Board;
      sr->sortingOrder = 3;
      drawn.push_back(sr);
    }
    Picture([drawn, star, ppu = ppu] {
      const auto sprite = ArtSprite("trace_star", star, star, ppu);
      for (SpriteRenderer* sr : drawn) sr->sprite = sprite;
    });
  }
  // A level's or a game's stars, for the exercises the child finished there (none before the
  // third).
  void ProgressStars(BallonMenu& b, const std::string& key, float size) {
    HangStars(b, Progress::Stars(Progress::Finished(key)), kLevelStars, size);
  }

  BallonMenu* PageBalloon(Transform& page, const std::string& target, const Slot& slot, Color color,
                          Transform*& picture) {
    BallonMenu* b = Balloon(page, "To" + target, slot, color, picture);
    b->PopPage = true;
    b->SceneName = target;
    return b;
  }
  void PageBalloon(Transform& page, const std::string& target, const Slot& slot, Color color,
                   const std::string& sign) {
    Transform* pic = nullptr;
    PageBalloon(page, target, slot, color, pic);
    Picture(InNumerals(*pic, [&engine = e, pic, sign, size = slot.size, look = Look()] {
      SignPicture(engine, *pic, sign, 0, 0, size * 0.66f, size * 0.62f, look);
    }));
  }
  // A family's page balloon, with a star for each of its levels that has one.
  void FamilyBalloon(Transform& page, const Family& f, const Slot& slot,
                     const std::vector<const LevelRow*>& levels) {
    Transform* pic = nullptr;
    BallonMenu* b = PageBalloon(page, f.page, slot, f.color, pic);
    Picture([&engine = e, pic, family = f.family, sign = std::string(f.sign), size = slot.size,
             look = Look()] {
      FamilyPicture(engine, *pic, family, sign, size * 0.66f, size * 0.62f, look);
    });
    int starred = 0;
    for (const LevelRow* level : levels)
      starred += Progress::Stars(Progress::Finished(Progress::Key(EnumName(level->type)))) > 0;
    HangStars(*b, starred, kFamilyStars, slot.size);
  }

  void BackBalloon(Transform& page, const std::string& target, const Slot& slot) {
    Transform* pic = nullptr;
    BallonMenu* b = Balloon(page, "Back", slot, kBack, pic);
    b->PopPage = true;
    b->SceneName = target;
    GameObject* arrow = e.CreateObject("Arrow", pic);
    auto* r = arrow->AddComponent<SpriteRenderer>();
    Picture([r, size = slot.size * 0.55f, ppu = ppu] {
      r->sprite = ArtSprite("arrow_left", size, size, ppu);  // round
    });
    r->sortingLayer = SortingLayer::Board;
    r->sortingOrder = 2;
  }

  void LevelBalloon(Transform& page, const LevelRow& level, const Slot& slot, Color color) {
    Transform* pic = nullptr;
    const std::string name = EnumName(level.type);
    BallonMenu* b = Balloon(page, name, slot, color, pic);
    b->SceneName = name;
    b->UseSceneLoader = true;
    // The written divisions have a French layout of their own.
    b->checkDivisionStyle =
        level.family == LevelFamily::Division && level.answer == AnswerWrite::StepHandler;
    Picture(InNumerals(*pic, [&engine = e, pic, &level, size = slot.size, look = Look()] {
      LevelPicture(engine, *pic, level, size * 0.72f, size * 0.66f, look);
    }));
    ProgressStars(*b, Progress::Key(name), slot.size);
  }

  void WordsBalloon(Transform& page, const WordsGame& game, const Slot& slot) {
    Transform* pic = nullptr;
    std::string name = game.scene;
    if (game.settingVal1 != 0 || game.settingVal2 != 0)
      name += " " + std::to_string(game.settingVal1) + " " + std::to_string(game.settingVal2);
    BallonMenu* b = Balloon(page, name, slot, game.color, pic);
    b->SceneName = game.scene;
    b->UseSceneLoader = true;
    b->settingVal1 = game.settingVal1;
    b->settingVal2 = game.settingVal2;
    Picture(InNumerals(*pic,
                       [&engine = e, pic, picture = game.picture, size = slot.size, look = Look()] {
                         WordsPicture(engine, *pic, picture, size * 0.74f, size * 0.66f, look);
                       }));
    ProgressStars(*b, Progress::Key(game.scene, game.settingVal1, game.settingVal2), slot.size);
  }

  void SettingsButton(Transform& page, Transform* panel) {
    if (!panel) return;
    const Area a = PageArea(cam);
    const float size = 0.5f;
    GameObject* o = e.CreateObject("SettingsButton", &page);
    o->transform().SetPosition({a.right - size * 0.7f, a.bottom + size * 0.75f, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = GlyphSprite("\u2699\ufe0f", Font::kEmoji, static_cast<int>(size * ppu), ppu);
    r->sortingLayer = SortingLayer::Board;
    o->AddComponent<CircleCollider2D>()->radius = size * 0.65f;
    o->AddComponent<PanelOpenCloseButton>()->Panel = panel;
  }
};

std::vector<const LevelRow*> LevelsOf(LevelFamily f) {
  std::vector<const LevelRow*> out;
  for (const LevelRow& level : LevelCatalogue())
    if (level.family == f && level.Playable()) out.push_back(&level);
  return out;
}

}  // namespace

void BuildMenuPages(Engine& e, const Camera& cam, float ppu, Transform* settingsPanel,
                    LaterWork* later) {
  Builder b{e, cam, ppu, later};
  const Area area = PageArea(cam);

  // The letters and words appear once one of their games has a scene.
  const auto words = AvailableWordsGames();
  GameObject* main = b.Page("PageMain");
  const auto top = Grid(words.empty() ? 1 : 2, area, 1.5f);
  b.PageBalloon(main->transform(), "PageNumbers", top[0], kNumbers, "123");
  if (!words.empty()) b.PageBalloon(main->transform(), "PageLetters", top[1], kLetters, "abc");
  b.SettingsButton(main->transform(), settingsPanel);
  if (!words.empty()) {
    GameObject* letters = b.Page("PageLetters");
    const auto slots = Grid(static_cast<int>(words.size()) + 1, area, 1.2f, &kLevelStars);
    b.BackBalloon(letters->transform(), "PageMain", slots[0]);
    for (std::size_t i = 0; i < words.size(); ++i)
      b.WordsBalloon(letters->transform(), *words[i], slots[i + 1]);
  }

  GameObject* numbers = b.Page("PageNumbers");
  std::vector<const Family*> families;
  for (const Family& f : kFamilies)
    if (!LevelsOf(f.family).empty()) families.push_back(&f);
  {
    const auto slots = Grid(static_cast<int>(families.size()) + 1, area, 1.3f, &kFamilyStars);
    b.BackBalloon(numbers->transform(), "PageMain", slots[0]);
    for (std::size_t i = 0; i < families.size(); ++i)
      b.FamilyBalloon(numbers->transform(), *families[i], slots[i + 1],
                      LevelsOf(families[i]->family));
  }

  for (const Family* f : families) {
    GameObject* page = b.Page(f->page);
    const auto levels = LevelsOf(f->family);
    const auto slots = Grid(static_cast<int>(levels.size()) + 1, area, 1.2f, &kLevelStars);
    b.BackBalloon(page->transform(), "PageNumbers", slots[0]);
    for (std::size_t i = 0; i < levels.size(); ++i)
      b.LevelBalloon(page->transform(), *levels[i], slots[i + 1], f->color);
  }
}

void BuildSceneLoader(Engine& e, const Camera& cam, float ppu, LaterWork* later) {
  GameObject* root = e.CreateObject("SceneLoader");
  root->transform().SetPosition({0, 10, -0.2f});
  auto* loader = root->AddComponent<SceneLoader>();
  const Vec3 c = cam.transform().position();
  const float w = cam.halfWidth() * 2, h = cam.orthographicSize * 2;

  GameObject* back = e.CreateObject("Backdrop", &root->transform());
  back->transform().SetLocalPosition({c.x, c.y, 0});
  back->transform().SetLocalScale({w * 1.1f, h * 1.1f, 1});
  auto* br = back->AddComponent<SpriteRenderer>();
  br->sprite =
      Sprite::Create(Texture::Create(4, 4, Color::White(), "loader_backdrop"), {0.5f, 0.5f}, 4);
  br->color = Color::Rgb(0xbfe3ff);
  br->sortingLayer = SortingLayer::Ui + 10;
  back->AddComponent<BoxCollider2D>();  // while the clouds close, the menu takes no touches
  loader->Background = br;

  GameObject* clouds = e.CreateObject("Clouds", &root->transform());
  loader->CloudsParent = &clouds->transform();
  // Three rows of clouds that overlap, so that together they hide the whole screen.
  const float cw = w * 0.42f, ch = h * 0.45f;
  int n = 0;
  std::vector<SpriteRenderer*> drawn;
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 4; ++k) {
      const float x = c.x + (static_cast<float>(k) - 1.5f) * w * 0.27f + (row == 1 ? 0.15f : -0.1f);
      const float y = c.y + (1 - static_cast<float>(row)) * h * 0.33f;
      GameObject* cloud = e.CreateObject("Cloud", &clouds->transform());
      cloud->transform().SetLocalPosition({x, y, 0});
      auto* r = cloud->AddComponent<SpriteRenderer>();
      r->sortingLayer = SortingLayer::Ui + 11;
      r->sortingOrder = n++;
      drawn.push_back(r);
    }
  auto draw = [drawn, cw, ch, ppu] {
    const auto sprite = ArtSprite("cloud", cw, ch, ppu / 2);
    for (SpriteRenderer* r : drawn) r->sprite = sprite;
  };
  if (!later) return draw();
  later->NewBatch();
  later->Add(draw);
}

}  // namespace sprout

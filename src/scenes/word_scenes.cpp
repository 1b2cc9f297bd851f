#include "scenes/word_scenes.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "content/art.h"
#include "content/board_sounds.h"
#include "content/glyphs.h"
#include "content/letter_sprites.h"
#include "content/speech.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/celebration.h"
#include "scenes/level_frame.h"
#include "scenes/mascot_stand.h"
#include "sound/play_sound.h"
#include "words/catalogue_builder.h"
#include "words/compose_word.h"
#include "words/english_words_compose_manager.h"
#include "words/word_compose_anim_word.h"
#include "words/word_compose_manager.h"
#include "words/word_lists.h"

namespace sprout {

namespace {
constexpr float kTile = 0.58f;       // a letter tile as the child sees it
constexpr float kTilePitch = 0.86f;  // between neighbouring tiles
constexpr float kTileRows[] = {-0.72f, -1.35f};
constexpr int kTilesPerRow = 5;
constexpr float kSlotsY = 0.02f;
// The finished word is celebrated over the tiles, which have nothing more to do.
constexpr Vec3 kDisplayAt{0, -1.0f, 0};
constexpr Color kTileColor = Color::Rgb(0x9fd8ff);
// Catalogue letters are drawn for tiles at kCatalogueTileInk; the game shows them at 0.3 of that.
constexpr float kCatalogueTileScale = 0.3f;
// The largest letter's ink on a tile, world units: inside the tile's bevel with air around it.
constexpr float kTileLetterInk = kCatalogueTileInk * kCatalogueTileScale;
// Hand-made words: their tiles show letters drawn at this font size (world units at the game's
// scale 1.4) for their texels, shown at the size kTileLetterInk asks.
constexpr float kComposeTileScale = 1.4f;
constexpr float kComposeLetterSize = 0.52f;

// `count` letter tiles under a tile owner below `parent`, in rows along the bottom.
DraggableLettersManager* LetterTiles(BoardKit& kit, Transform& parent, int count) {
  Engine& e = kit.engine;
  GameObject* ownerObject = e.CreateObject("Tiles", &parent);
  auto* owner = ownerObject->AddComponent<DraggableLettersManager>();
  owner->aus = ownerObject->AddComponent<AudioSource>();
  owner->DraggableTakeClip = BoardSound("pick_up");
  owner->DraggableReleaseClip = BoardSound("release");
  auto art = ArtSprite("tile", kTile, kTile, kit.pixelsPerUnit);
  // Rounded up, so a partly filled row counts: 7 tiles give (7 + 4) / 5 = 2 rows.
  const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
  for (int i = 0; i < count; ++i) {
    const int row = i / kTilesPerRow;
    // Every row but the last is full and the last takes the remainder, so that each row is centred
    // by itself. With 7 tiles the second row holds 2, at x -0.43 and 0.43.
    const int inRow = row + 1 < rows ? kTilesPerRow : count - row * kTilesPerRow;
    const float x =
        kTilePitch * (static_cast<float>(i % kTilesPerRow) - static_cast<float>(inRow - 1) / 2);
    GameObject* t = e.CreateObject("Tile" + std::to_string(i), &ownerObject->transform());
    t->transform().SetPosition({x, kTileRows[row], 0});
    auto* tile = t->AddComponent<DraggableLetter>();
    tile->SlotIndex = -2;
    auto* r = t->AddComponent<SpriteRenderer>();
    r->sprite = art;
    r->color = kTileColor;
    r->sortingOrder = -1;
    t->AddComponent<BoxCollider2D>()->size = {kTile, kTile};
    auto* group = t->AddComponent<SortingGroup>();
    group->sortingLayer = SortingLayer::Tiles;
    group->sortingOrder = 2;
  }
  return owner;
}

// `count` slots under a slot manager at local (0, y) of `parent`; slot i at local x
// `x0 + i * pitch`. Letters drawn into them show at `letterScale`.
LetterSlotsManager* LetterSlots(BoardKit& kit, Transform& parent, int count, float x0, float pitch,
                                float letterScale) {
  GameObject* board = kit.engine.CreateObject("Board", &parent);
  board->transform().SetLocalPosition({0, kSlotsY, 0});
  auto* slots = board->AddComponent<LetterSlotsManager>();
  slots->digits = kit.digits;
  for (int i = 0; i < count; ++i) {
    LetterSlot* s =
        kit.Slot(board->transform(), i, {x0 + pitch * static_cast<float>(i), kSlotsY, 0});
    s->DigitScale = letterScale;
  }
  return slots;
}

// One hand-made word per line of the short list, spelled with letters of one look.
struct LetterBox {
  float pixelsPerUnit;
  std::map<char, std::shared_ptr<Sprite>> made;
  std::shared_ptr<Sprite> Of(char c) {
    auto& s = made[c];
    if (!s) {
      // Drawn at about the density it is shown at (scaled up by the game); every letter at one
      // size, at which the largest ink of the alphabet fits the tile.
      const int pixels = static_cast<int>(kComposeLetterSize * pixelsPerUnit);
      const float largest = LargestLetterInk(Font::kBold, false, pixels);
      const float density =
          largest > 0 ? largest * kComposeTileScale / kTileLetterInk
                      : static_cast<float>(pixels) * kComposeTileScale / kComposeLetterSize;
      s = GlyphSprite(std::string(1, c), Font::kBold, pixels, density);
    }
    return s;
  }
};

// The hand-made words: short, well known, some with a letter twice.
constexpr std::string_view kComposeWords[] = {"cat",  "dog",  "pig",  "sun",  "bee",
                                              "egg",  "fish", "duck", "frog", "cake",
                                              "ball", "star", "moon", "boat"};
constexpr int kWrongLetters = 4;
// Has 24 letters, without q and v. The walk in AddComposeWords steps by 7, which shares no factor
// with 24; a pool whose length is a multiple of 7 would make it repeat letters.
constexpr const char* kWrongPool = "abcdefghijklmnoprstuwxyz";

// Turns the lines of the word list that also appear in kComposeWords into ComposeWord objects, in
// the order of the list. A hand-made word absent from the list is therefore not offered. `longest`
// is only ever raised, and keeps the caller's value when nothing matches.
void AddComposeWords(BoardKit& kit, WordComposeManager& game, std::size_t& longest) {
  LetterBox letters{kit.pixelsPerUnit, {}};
  Transform& holder = kit.engine.CreateObject("ComposeWords", &game.transform())->transform();
  const std::vector<WordLine> lines = LoadWordLines(1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const WordLine& line = lines[k];
    if (std::find(std::begin(kComposeWords), std::end(kComposeWords), line.word) ==
        std::end(kComposeWords))
      continue;
    auto* w = kit.engine.CreateObject(line.word, &holder)->AddComponent<ComposeWord>();
    for (char c : line.word) w->Letters.push_back(letters.Of(c));
    // A few letters that are not in the word, different for neighbouring words.
    const std::string pool = kWrongPool;
    for (std::size_t j = 0; w->WrongLetters.size() < kWrongLetters && j < pool.size(); ++j) {
      const char c = pool[(k * 5 + j * 7) % pool.size()];
      if (line.word.find(c) == std::string::npos) w->WrongLetters.push_back(letters.Of(c));
    }
    w->image = MakePictureSprite(line.picture, kit.pixelsPerUnit);
    // The whole word as a single sprite with a font size of about one world unit, before the scale
    // that AddWordDisplay puts on its spot.
    w->CompleteWord =
        GlyphSprite(line.word, Font::kBold, static_cast<int>(kit.pixelsPerUnit), kit.pixelsPerUnit);
    w->SoundClip = SharedSpeech().Say(line.word);
    // Measured over the accepted words only, since skipped lines never get here; BuildWordCompose
    // sizes the board from it.
    longest = std::max(longest, line.word.size());
    game.composeWords.emplace_back(w);
  }
}
}  // namespace

// The clips are not set here: the player comes back with its collider and audio source attached
// and nothing to say yet.
PlaySound* AddSpeaker(BoardKit& kit, Vec3 at) {
  constexpr float kSize = 0.5f;
  GameObject* o = kit.engine.CreateObject("Speaker");
  o->transform().SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = GlyphSprite("\xF0\x9F\x94\x8A", Font::kEmoji,
                          static_cast<int>(kSize * kit.pixelsPerUnit), kit.pixelsPerUnit);
  r->sortingLayer = SortingLayer::Ui;
  auto* player = o->AddComponent<PlaySound>();
  player->collider2 = o->AddComponent<CircleCollider2D>();
  // The cast holds because the line above has just stored a circle there. A radius of 0.325
  // reaches past the 0.25 half size of the symbol, which makes it easier for a small finger to
  // hit.
  static_cast<CircleCollider2D*>(player->collider2.get())->radius = kSize * 0.65f;
  player->audioSource = o->AddComponent<AudioSource>();
  return player;
}

// The position is set as a world position even under a parent, whereas the scale is local and so
// multiplies with the parent's. The sprite stays empty until someone assigns one.
SpriteRenderer* AddPicture(BoardKit& kit, const char* name, Vec3 at, float scale,
                           Transform* parent) {
  GameObject* o = kit.engine.CreateObject(name, parent);
  o->transform().SetPosition(at);
  o->transform().SetLocalScale(Vec3::One() * scale);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sortingLayer = SortingLayer::Board;
  r->sortingOrder = 2;
  return r;
}

// Place and scale sit on a parent spot, so that changes to the display's own local transform stay
// relative to them. The sparkle is a sibling of the display under the same spot and shares its
// scale.
GameObject* AddWordDisplay(BoardKit& kit, Vec3 at, float scale) {
  Engine& e = kit.engine;
  GameObject* spot = e.CreateObject("WordDisplaySpot");
  spot->transform().SetPosition(at);
  spot->transform().SetLocalScale(Vec3::One() * scale);
  GameObject* sparkleObject = e.CreateObject("Sparkle", &spot->transform());
  auto* sparkle = sparkleObject->AddComponent<ParticleSystem>();
  sparkle->loop = false;
  sparkle->playOnAwake = false;
  sparkle->duration = 0.4f;
  // With no steady rate and no loop, the particles come from the burst alone, and playOnAwake
  // keeps it from going off when the scene opens.
  sparkle->rateOverTime = 0;
  sparkle->bursts = {ParticleBurst{0, 24}};
  sparkle->startLifetime = 0.6f;
  sparkle->startSpeed = 1.6f;
  sparkle->startSize = 0.09f;
  sparkle->shapeRadius = 0.4f;
  sparkle->startColor = Color::Rgb(0xffe066);
  sparkle->sortingLayer = SortingLayer::Overlay;
  GameObject* display = e.CreateObject("WordDisplay", &spot->transform());
  auto* r = display->AddComponent<SpriteRenderer>();
  r->sortingLayer = SortingLayer::Overlay;
  r->color = Color::Rgb(0xe8553f);
  // The entrance is given the sparkle, so the particle system has to exist by now.
  AddWordEntrance(*display->AddComponent<Animator>(), sparkle);
  display->AddComponent<WordComposeAnimWord>();
  return display;
}

void AddWordFrame(BoardKit& kit) {
  kit.FitContentOnTallScreens();
  AddMascot(kit);
  AddNavigationButtons(kit);
  AddCelebration(kit);
}

void BuildWordCompose(Engine& e) {
  BoardKit kit(e);
  GameObject* gameObject = e.CreateObject("Game");
  auto* game = gameObject->AddComponent<WordComposeManager>();
  game->LetterColor = BoardColors::Ink;
  game->CheckSmilarSpritesLetter = true;
  std::size_t longest = 0;
  // Must run before the board is laid out, as it fills in `longest`.
  AddComposeWords(kit, *game, longest);
  // Shorter words move the row left: the rows of the shortest (three letters) and of the
  // longest word together stand centred.
  const int slots = static_cast<int>(longest);
  const float pitch = 0.9f;
  game->SlotWidth = pitch;
  // With a longest word of four letters the slots stand at x -0.9, 0, 0.9 and 1.8, and seven tiles
  // follow. The pitch has to equal the SlotWidth given to the game.
  LetterSlots(kit, gameObject->transform(), slots, -pitch, pitch, kComposeTileScale);
  LetterTiles(kit, gameObject->transform(), slots + 3);
  game->WordComposeImage = AddPicture(kit, "Picture", {-1.1f, 0.92f, 0}, 0.55f);
  AddSpeaker(kit, {-0.1f, 1.1f, 0});
  AddWordDisplay(kit, kDisplayAt, 0.8f);
  AddWordFrame(kit);
}

// Unlike the hand-made scene, the board has a fixed size here, whatever words the catalogue holds.
void BuildEnglishWordCompose(Engine& e) {
  BoardKit kit(e);
  BuildEnglishLetters(e, kit.pixelsPerUnit);
  BuildEnglishWords(e, kit.pixelsPerUnit);
  GameObject* gameObject = e.CreateObject("Game");
  auto* game = gameObject->AddComponent<EnglishWordsComposeManager>();
  game->LetterColor = BoardColors::Ink;
  game->SlotSize = 1;
  game->SlotWidth = 0.74f;
  game->CheckSmilarSpritesLetter = true;
  constexpr int kLongest = 7;  // words of eight letters or more are never offered
  LetterSlots(kit, gameObject->transform(), kLongest, 0, game->SlotWidth, kCatalogueTileScale);
  // Ten tiles fill both rows exactly; a larger kLongest would need another entry in kTileRows.
  LetterTiles(kit, gameObject->transform(), kLongest + 3);
  game->WordComposeImage = AddPicture(kit, "Picture", {-1.1f, 0.92f, 0}, 0.55f);
  AddSpeaker(kit, {-0.1f, 1.1f, 0});
  AddWordDisplay(kit, kDisplayAt, 0.5f);
  AddWordFrame(kit);
}

}  // namespace sprout

#include "scenes/menu_pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "arithmetic/level_catalogue.h"
#include "content/art.h"
#include "content/glyphs.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/board_kit.h"
#include "scenes/numeral_pictures.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {

constexpr Color kInk = BoardColors::Ink;
constexpr Color kMark = Color::Rgb(0xe03131);    // carries and borrows
constexpr Color kAnswer = Color::Rgb(0x2f9e44);  // a worked answer
constexpr Color kDotColor = Color::Rgb(0xf76707);
constexpr Color kOtherDots = Color::Rgb(0x1c7ed6);  // the second group of a family's picture
constexpr Color kTile = Color::Rgb(0x96f2d7);       // the letter tiles of the word games
constexpr float kDigit = 1.0f;   // digit height in a picture's own units (scaled to fit later)
constexpr float kPitch = 0.62f;  // from column to column
constexpr float kLine = 1.3f;    // from row to row
constexpr float kSmall = 0.5f;   // marks above and beside digits

// Glyphs are laid out at this part of the density they are shown at, and made again at that
// density once the picture is fitted (menu pictures come out at about a third of their size).
constexpr float kLayoutDensity = 0.35f;

// Text or emoji of a picture, to be made again at the density it is shown at.
struct GlyphPiece {
  SpriteRenderer* r;
  std::string text;
  Font font;
  float height;               // a digit's ink (emoji: the pictures' ink), in the picture's units
  float ppu;                  // the wanted texels per world unit
  const char* measure = "8";  // a digit of the numerals drawn: its ink stands `height` tall
};
using GlyphPieces = std::vector<GlyphPiece>;

// The glyphs of `g` at `ppu` texels a unit of the picture, and the scale at which their ink
// stands `g.height` tall (0: none). Every text is scaled alike, so that signs keep their size
// beside the digits.
std::shared_ptr<Sprite> MakeGlyphs(const GlyphPiece& g, float ppu, float& scale) {
  const bool emoji = g.font == Font::kEmoji;
  const int px = std::max(8, static_cast<int>(g.height * ppu / (emoji ? 1.0f : 0.72f)));
  auto sprite = GlyphSprite(g.text, g.font, px, ppu);
  const auto measure = emoji ? sprite : GlyphSprite(g.measure, g.font, px, ppu);
  scale = 0;
  if (sprite && measure && measure->bounds().height > 0)
    scale = g.height / measure->bounds().height;
  return sprite;
}

// Puts the glyphs of `g` on its renderer at `ppu` texels a unit of the picture.
void DrawGlyphs(const GlyphPiece& g, float ppu) {
  float k = 0;
  g.r->sprite = MakeGlyphs(g, ppu, k);
  if (k > 0) g.r->transform().SetLocalScale({k, k, 1});
}

// Draws the pieces of one picture in its own units under `root`; its glyphs go on `glyphs`.
struct Sketch {
  Engine& e;
  Transform& root;
  PictureStyle style;
  GlyphPieces& glyphs;
  int order = 0;
  Numerals numerals = ChosenNumerals();  // of the digits in its texts

  SpriteRenderer* Put(const char* name, Vec2 at, std::shared_ptr<Sprite> sprite, Color c) {
    GameObject* o = e.CreateObject(name, &root);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = c;
    r->sortingLayer = style.sortingLayer;
    r->sortingOrder = style.sortingOrder + order++;
    return r;
  }
  // Text whose digits stand `height` tall, centred on `at`.
  SpriteRenderer* Text(const std::string& text, Vec2 at, float height, Color c) {
    auto* r = Put("Text", at, nullptr, c);
    const bool eastern = numerals == Numerals::kEastern && HasDigits(text);
    glyphs.push_back({r, WriteNumerals(text, numerals),
                      FontForNumerals(text, Font::kBold, numerals), height,
                      style.pixelsPerUnit * 0.5f, eastern ? "\u0661" : "8"});
    DrawGlyphs(glyphs.back(), glyphs.back().ppu * kLayoutDensity);
    return r;
  }
  // Emoji `height` tall, centred on `at` (null without the emoji font).
  SpriteRenderer* Pictures(const std::string& text, Vec2 at, float height) {
    GlyphPiece g{nullptr, text, Font::kEmoji, height, style.pixelsPerUnit * 0.5f};
    float k = 0;
    auto sprite = MakeGlyphs(g, g.ppu * kLayoutDensity, k);
    if (!sprite) return nullptr;
    g.r = Put("Pictures", at, sprite, Color::White());
    if (k > 0) g.r->transform().SetLocalScale({k, k, 1});
    glyphs.push_back(std::move(g));
    return glyphs.back().r;
  }
  float Width(const SpriteRenderer* r) const { return r && r->sprite ? r->bounds().width : 0; }
  // A bar `size` long and thick, centred on `at`, turned by `degrees`.
  SpriteRenderer* Bar(Vec2 at, Vec2 size, Color c, float degrees = 0) {
    static const auto white =
        Sprite::Create(Texture::Create(4, 4, Color::White(), "picture_bar"), {0.5f, 0.5f}, 4);
    auto* r = Put("Bar", at, white, c);
    r->transform().SetLocalScale({size.x, size.y, 1});
    r->transform().SetLocalEulerAngles({0, 0, degrees});
    return r;
  }
  // `n` dots in rows of five (the way fingers count), centred under `at`.
  void Dots(int n, Vec2 at, float d, Color c) {
    for (int i = 0; i < n; ++i) {
      const int row = i / 5, inRow = std::min(5, n - row * 5), k = i % 5;
      const Vec2 p{at.x + (static_cast<float>(k) - static_cast<float>(inRow - 1) / 2) * d * 1.25f,
                   at.y - static_cast<float>(row) * d * 1.25f};
      auto* r = Put("Dot", p, DotSprite(), c);
      r->transform().SetLocalScale({d, d, 1});
    }
  }
  std::shared_ptr<Sprite> DotSprite() {
    // A round dot drawn once: a disc of 32 texels, one world unit across.
    static std::shared_ptr<Sprite> dot = [] {
      constexpr int n = 32;
      auto tex = Texture::Create(n, n, Color::Clear(), "picture_dot");
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const float dx = (static_cast<float>(x) + 0.5f) / n - 0.5f;
          const float dy = (static_cast<float>(y) + 0.5f) / n - 0.5f;
          const float r = std::sqrt(dx * dx + dy * dy);
          const float a = std::clamp((0.5f - r) * n, 0.0f, 1.0f);
          tex->SetPixel(x, y, {1, 1, 1, a});
        }
      tex->Apply();
      return Sprite::Create(tex, {0.5f, 0.5f}, n);
    }();
    return dot;
  }
};

// Makes each glyph piece again at the density it is shown at, unless it already comes close
// (from as fine to a quarter finer).
void Sharpen(const GlyphPieces& glyphs) {
  for (const GlyphPiece& g : glyphs) {
    const Transform* parent = g.r->transform().parent();
    const float shown = g.ppu * std::abs(parent ? parent->lossyScale().x : 1.0f);
    const float drawn = g.ppu * kLayoutDensity;
    // A glyph's texture is cut to whole texels around its ink, which can leave the smallest a
    // little under the density asked for: they are made a little finer than shown.
    if (shown > 0 && (drawn < shown || drawn > shown * 1.25f)) DrawGlyphs(g, shown * 1.12f);
  }
}

// Scales and centres everything under `root` to fit `width` × `height`, whether or not it is
// in sight yet (a closed panel's pictures are made while it is closed), then makes its glyphs
// at the size they are shown.
void Fit(GameObject& root, float width, float height, const GlyphPieces& glyphs) {
  const Vec3 at = root.transform().position();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) {
    if (!r->sprite) continue;
    const Rect b = r->bounds();
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width);
    y1 = std::max(y1, b.y + b.height);
  }
  if (x1 <= x0 || y1 <= y0) return;
  const Vec3 centre{(x0 + x1) / 2 - at.x, (y0 + y1) / 2 - at.y, 0};
  for (Transform* c : root.transform().children()) c->SetLocalPosition(c->localPosition() - centre);
  const float k = std::min(width / (x1 - x0), height / (y1 - y0));
  root.transform().SetLocalScale({k, k, 1});
  Sharpen(glyphs);
}

GameObject* Root(Engine& e, Transform& parent, const char* name) {
  GameObject* o = e.CreateObject(name, &parent);
  o->transform().SetLocalPosition({0, 0, 0});
  return o;
}

// The label split into numbers and signs ("3+?=7" -> 3, +, ?, =, 7).
std::vector<std::string> Tokens(const std::string& label) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < label.size();) {
    const unsigned char c = static_cast<unsigned char>(label[i]);
    std::size_t n = 1;
    if (std::isdigit(c)) {
      while (i + n < label.size() && std::isdigit(static_cast<unsigned char>(label[i + n]))) ++n;
    } else if (c >= 0x80) {
      while (i + n < label.size() && (static_cast<unsigned char>(label[i + n]) & 0xC0) == 0x80) ++n;
    }
    out.push_back(label.substr(i, n));
    i += n;
  }
  return out;
}

bool IsNumber(const std::string& t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
}

// The exercise as one line; dots under each number up to ten when the level counts pictures.
void LinePicture(Sketch& s, const std::string& label, bool dots) {
  constexpr float kDot = 0.26f;
  const std::vector<std::string> tokens = Tokens(label);
  std::vector<SpriteRenderer*> drawn;
  float x = 0;
  for (const std::string& t : tokens) {
    SpriteRenderer* r = s.Text(t, {0, 0}, kDigit, kInk);
    float w = std::max(s.Width(r), 0.3f);
    // A number's dots take their own room, so that two groups never run together.
    const int n = dots && IsNumber(t) ? std::stoi(t) : 0;
    if (n >= 1 && n <= 10) w = std::max(w, static_cast<float>(std::min(n, 5)) * kDot * 1.25f);
    r->transform().SetLocalPosition({x + w / 2, 0, 0});
    x += w + 0.25f;
    drawn.push_back(r);
  }
  if (!dots) return;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!IsNumber(tokens[i])) continue;
    const int n = std::stoi(tokens[i]);
    if (n < 1 || n > 10) continue;
    s.Dots(n, {drawn[i]->transform().localPosition().x, -0.95f}, kDot, kDotColor);
  }
}

struct Column {
  std::vector<std::string> numbers;
  std::string sign;
};

Column ParseColumn(const std::string& label) {
  Column c;
  for (const std::string& t : Tokens(label)) {
    if (IsNumber(t))
      c.numbers.push_back(t);
    else
      c.sign = t;
  }
  return c;
}

float ColumnX(int place) {  // place 0: units, at x = 0
  return -kPitch * static_cast<float>(place);
}
Vec2 DigitAt(int row, int place) {
  return {ColumnX(place), -kLine * static_cast<float>(row)};
}

// Draws the rows right-aligned, the sign before the last row, the rule under them. Returns the
// y of the rule.
float ColumnRows(Sketch& s, const Column& c) {
  std::size_t widest = 0;
  for (const auto& n : c.numbers) widest = std::max(widest, n.size());
  for (std::size_t r = 0; r < c.numbers.size(); ++r) {
    const std::string& n = c.numbers[r];
    for (std::size_t k = 0; k < n.size(); ++k)
      s.Text(std::string(1, n[n.size() - 1 - k]), DigitAt(static_cast<int>(r), static_cast<int>(k)),
             kDigit, kInk);
  }
  const int last = static_cast<int>(c.numbers.size()) - 1;
  s.Text(c.sign, DigitAt(last, static_cast<int>(widest)) + Vec2{-0.1f, 0}, kDigit, kInk);
  const float rule = -kLine * (static_cast<float>(last) + 0.62f);
  const float left = ColumnX(static_cast<int>(widest)) - 0.45f, right = 0.35f;
  s.Bar({(left + right) / 2, rule}, {right - left, 0.1f}, kInk);
  return rule;
}

int DigitOf(const std::string& n, int place) {
  const int i = static_cast<int>(n.size()) - 1 - place;
  return i >= 0 ? n[static_cast<std::size_t>(i)] - '0' : 0;
}

// The marks of a borrow in the units column of a two-row subtraction.
void BorrowMarks(Sketch& s, const Column& c, int style) {
  const Vec2 topUnits = DigitAt(0, 0), lowTens = DigitAt(1, 1);
  // Ten more in the top units: a small 1 before its digit.
  const Vec2 ten = topUnits + Vec2{-0.27f, 0.28f};
  s.Text("1", ten, kSmall, kMark);
  if (style != 0) {
    // Equal additions: one more ten under the line too, tied to the top one by a diagonal.
    const Vec2 more = lowTens + Vec2{-0.36f, -0.1f};
    s.Text("1", more, kSmall, kMark);
    const Vec2 a = ten + Vec2{-0.02f, -0.22f}, b = more + Vec2{0.04f, 0.2f};
    const Vec2 d = b - a;
    s.Bar((a + b) * 0.5f, {d.Length() * 0.8f, 0.05f}, kMark, std::atan2(d.y, d.x) * 57.29578f);
    return;
  }
  // Decomposition: the ten comes from the nearest digit on the left that has one; every zero
  // on the way gives up a ten too and becomes 9.
  const std::string& top = c.numbers[0];
  for (int place = 1; place < static_cast<int>(top.size()); ++place) {
    const int d = DigitOf(top, place);
    const Vec2 at = DigitAt(0, place);
    s.Bar(at, {0.62f, 0.08f}, kMark, 60);
    s.Text(std::to_string(d == 0 ? 9 : d - 1), at + Vec2{0.05f, 0.82f}, kSmall, kMark);
    if (d != 0) break;
  }
}

void ColumnPicture(Sketch& s, const std::string& label, bool subtraction, int borrowStyle,
                   bool answer) {
  const Column c = ParseColumn(label);
  if (c.numbers.size() < 2) return LinePicture(s, label, false);
  const float rule = ColumnRows(s, c);
  if (subtraction) {
    if (DigitOf(c.numbers[0], 0) < DigitOf(c.numbers[1], 0)) BorrowMarks(s, c, borrowStyle);
  } else {
    int units = 0;
    for (const auto& n : c.numbers) units += DigitOf(n, 0);
    if (units >= 10)
      s.Text(std::to_string(units / 10), DigitAt(0, 1) + Vec2{0, 0.85f}, kSmall, kMark);
  }
  if (!answer) return;
  long a = std::stol(c.numbers[0]);
  for (std::size_t i = 1; i < c.numbers.size(); ++i)
    a = subtraction ? a - std::stol(c.numbers[i]) : a + std::stol(c.numbers[i]);
  const std::string digits = std::to_string(a);
  for (std::size_t k = 0; k < digits.size(); ++k)
    s.Text(std::string(1, digits[digits.size() - 1 - k]),
           {ColumnX(static_cast<int>(k)), rule - 0.7f}, kDigit, kAnswer);
}

}  // namespace

GameObject* LevelPicture(Engine& e, Transform& parent, const LevelRow& level, float width,
                         float height, const PictureStyle& style) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), style, glyphs};
  switch (level.board.kind) {
    case BoardKind::ColumnSum:
      ColumnPicture(s, level.label, false, 0, false);
      break;
    case BoardKind::ColumnDifference:
      ColumnPicture(s, level.label, true, GameSettings::SubstractionsStyle, false);
      break;
    default:
      LinePicture(s, level.label, level.board.pictures);
      break;
  }
  Fit(*root, width, height, glyphs);
  return root;
}

GameObject* SignPicture(Engine& e, Transform& parent, const std::string& text, int dotsLeft,
                        int dotsRight, float width, float height, const PictureStyle& style) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), style, glyphs};
  s.Text(text, {0, 0}, kDigit * 1.4f, kInk);
  if (dotsLeft > 0) s.Dots(dotsLeft, {-0.75f, -1.2f}, 0.3f, kDotColor);
  if (dotsRight > 0) s.Dots(dotsRight, {0.75f, -1.2f}, 0.3f, kOtherDots);
  Fit(*root, width, height, glyphs);
  return root;
}

GameObject* FamilyPicture(Engine& e, Transform& parent, LevelFamily family, const std::string& sign,
                          float width, float height, const PictureStyle& style) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), style, glyphs};
  s.Text(sign, {0, 0}, kDigit * 1.4f, kInk);
  constexpr float d = 0.3f, step = d * 1.25f, y = -1.2f;
  // Dot `i` of a row of `n` centred on x = 0, `below` rows under the first.
  auto at = [](int i, int n, float below = 0) {
    return Vec2{(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step, y - below * step};
  };
  auto dot = [&](Vec2 p, Color c) {
    s.Put("Dot", p, s.DotSprite(), c)->transform().SetLocalScale({d, d, 1});
  };
  switch (family) {
    case LevelFamily::Addition:  // three and two side by side, one row of five
      for (int i = 0; i < 5; ++i) dot(at(i, 5), i < 3 ? kDotColor : kOtherDots);
      break;
    case LevelFamily::Subtraction:  // five, the last two faded and struck out
      for (int i = 0; i < 5; ++i) {
        dot(at(i, 5), i < 3 ? kDotColor : kDotColor * Color{1, 1, 1, 0.35f});
        if (i >= 3) s.Bar(at(i, 5), {d * 1.5f, 0.07f}, kMark, 45);
      }
      break;
    case LevelFamily::Multiplication:  // two rows of three
      for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
          dot(at(i, 3, static_cast<float>(row) - 0.5f), kOtherDots);
      break;
    case LevelFamily::Division:  // six shared in two groups of three, a line between them
      for (int i = 0; i < 3; ++i) {
        dot(at(i, 3) + Vec2{-0.7f, 0}, kDotColor);
        dot(at(i, 3) + Vec2{0.7f, 0}, kDotColor);
      }
      s.Bar({0, y}, {0.07f, d * 1.7f}, kInk);
      break;
    case LevelFamily::Comparison:  // two beside four
      s.Dots(2, {-0.75f, y}, d, kDotColor);
      s.Dots(4, {0.75f, y}, d, kOtherDots);
      break;
  }
  Fit(*root, width, height, glyphs);
  return root;
}

GameObject* BorrowPicture(Engine& e, Transform& parent, int style, float width, float height,
                          const PictureStyle& look) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), look, glyphs};
  ColumnPicture(s, "52\u221238", true, style, true);
  Fit(*root, width, height, glyphs);
  return root;
}

GameObject* DivisionPicture(Engine& e, Transform& parent, int style, float width, float height,
                            const PictureStyle& look) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), look, glyphs};
  const float thick = 0.09f;
  if (style == 0) {
    // United States: the quotient over the dividend, the divisor left of the bracket.
    s.Text("4", {-0.95f, 0}, kDigit, kInk);
    s.Text("8", {-0.05f, 0}, kDigit, kInk);
    s.Text("4", {0.57f, 0}, kDigit, kInk);
    s.Bar({-0.55f, 0.02f}, {thick, 1.25f}, kInk, -8);
    s.Bar({0.2f, 0.66f}, {1.5f, thick}, kInk);
    s.Text("2", {-0.05f, 1.35f}, kDigit, kAnswer);
    s.Text("1", {0.57f, 1.35f}, kDigit, kAnswer);
  } else {
    // French: the dividend left of the bar, the divisor right above the quotient.
    s.Text("8", {-0.95f, 0}, kDigit, kInk);
    s.Text("4", {-0.33f, 0}, kDigit, kInk);
    s.Bar({0.12f, -0.55f}, {thick, 2.3f}, kInk);
    s.Text("4", {0.6f, 0}, kDigit, kInk);
    s.Bar({0.72f, -0.66f}, {1.2f, thick}, kInk);
    s.Text("2", {0.5f, -1.3f}, kDigit, kAnswer);
    s.Text("1", {1.05f, -1.3f}, kDigit, kAnswer);
  }
  Fit(*root, width, height, glyphs);
  return root;
}

namespace {
// UTF-8 text split into its characters.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

constexpr float kTileSize = 1.15f, kTileGap = 0.12f, kPictureHeight = 1.5f;

// How wide a row of tiles stands.
float TilesWidth(const WordsRow& row) {
  return row.tiles ? static_cast<float>(Characters(row.text).size()) * (kTileSize + kTileGap) : 0;
}

// How tall a row stands with its pictures `pictures` tall.
float RowHeight(const WordsRow& row, float pictures) {
  float h = row.text.empty() ? 0 : (row.tiles ? kTileSize : kDigit);
  if (!row.pictures.empty()) h = std::max(h, pictures);
  return h;
}

// One row laid out from x = 0 under its own holder, then centred on x = 0.
void WordsRowPicture(Engine& e, Transform& root, const WordsRow& row, float y, float pictures,
                     GlyphPieces& glyphs, const PictureStyle& look, int& order) {
  GameObject* holder = e.CreateObject("Row", &root);
  holder->transform().SetLocalPosition({0, y, 0});
  Sketch s{e, holder->transform(), look, glyphs, order};
  // The digits a pencil writes are those the tracing games teach, which are Western.
  if (row.pencil) s.numerals = Numerals::kWestern;
  float x = 0;
  auto after = [&](SpriteRenderer* r, float w) {
    if (r) r->transform().SetLocalPosition({x + w / 2, r->transform().localPosition().y, 0});
    x += w + 0.2f;
  };
  if (row.tiles) {
    const auto tile = ArtSprite("tile", kTileSize, kTileSize, look.pixelsPerUnit * 0.5f);
    for (const std::string& c : Characters(row.text)) {
      s.Put("Tile", {x + kTileSize / 2, 0}, tile, kTile);
      s.Text(c, {x + kTileSize / 2, 0.04f}, kDigit * 0.7f, kInk);
      x += kTileSize + kTileGap;
    }
    if (!row.text.empty()) x += 0.2f - kTileGap;
  } else if (!row.text.empty()) {
    SpriteRenderer* r = s.Text(row.text, {0, 0}, kDigit, kInk);
    after(r, s.Width(r));
  }
  if (!row.pictures.empty()) {
    SpriteRenderer* r = s.Pictures(row.pictures, {0, 0}, pictures);
    after(r, s.Width(r));
  }
  if (row.pencil) {
    // The pencil just lifted from the end of the text, a little above it: beside the letters,
    // never over them (a letter partly hidden reads as another one).
    constexpr float kLift = 0.35f, kClear = 0.1f;
    SpriteRenderer* r = s.Pictures("\u270f\ufe0f", {0, 0}, kDigit * 0.8f);
    const float left = row.text.empty() ? x : x - 0.2f + kClear;
    if (r) r->transform().SetLocalPosition({left + s.Width(r) / 2, kLift, 0});
    x = left + s.Width(r) + 0.2f;
  }
  order = s.order;
  const float width = std::max(0.0f, x - 0.2f);
  for (Transform* c : holder->transform().children())
    c->SetLocalPosition(c->localPosition() - Vec3{width / 2, 0, 0});
}
}  // namespace

GameObject* WordsPicture(Engine& e, Transform& parent, const std::vector<WordsRow>& rows,
                         float width, float height, const PictureStyle& look) {
  GameObject* root = Root(e, parent, "Picture");
  // A long word's tiles make the picture small: its thing grows with them, to stay clear.
  float widest = 0;
  for (const WordsRow& row : rows) widest = std::max(widest, TilesWidth(row));
  const float pictures = std::max(kPictureHeight, 0.4f * widest);
  GlyphPieces glyphs;
  int order = 0;
  float y = 0;
  for (const WordsRow& row : rows) {
    const float h = RowHeight(row, pictures);
    WordsRowPicture(e, root->transform(), row, y - h / 2, pictures, glyphs, look, order);
    y -= h + 0.25f;
  }
  Fit(*root, width, height, glyphs);
  return root;
}

GameObject* NumeralsPicture(Engine& e, Transform& parent, bool eastern, float width, float height,
                            const PictureStyle& look) {
  GameObject* root = Root(e, parent, "Picture");
  GlyphPieces glyphs;
  Sketch s{e, root->transform(), look, glyphs};
  // Each option shows its own numerals, whichever is chosen.
  s.numerals = eastern ? DrawableNumerals(Numerals::kEastern) : Numerals::kWestern;
  if (!eastern || s.numerals == Numerals::kEastern) {
    s.Text("123", {0, 0}, kDigit, kInk);
  } else {
    // ١٢٣ drawn with strokes where no installed face has Eastern Arabic digits.
    const float t = 0.13f;
    s.Bar({-0.7f, 0}, {t, 1.0f}, kInk, -6);
    s.Bar({0.0f, -0.02f}, {t, 0.96f}, kInk, -6);
    s.Bar({0.2f, 0.4f}, {0.36f, t}, kInk, 35);
    s.Bar({0.75f, -0.02f}, {t, 0.96f}, kInk, -6);
    s.Bar({0.9f, 0.42f}, {0.26f, t}, kInk, 50);
    s.Bar({1.12f, 0.42f}, {0.26f, t}, kInk, 50);
  }
  Fit(*root, width, height, glyphs);
  return root;
}

}  // namespace sprout

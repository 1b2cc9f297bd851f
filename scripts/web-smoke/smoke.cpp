// Proves the web libraries work together in a page: SDL2's emscripten video and renderer, SDL2_ttf
// over FreeType with a preloaded font, and SDL2_image decoding a preloaded SVG and a PNG it wrote
// itself. The browser calls one frame at a time; the page's title reports "done ..." or "failed:
// ...".
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kFrames = 30;

struct Smoke {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* svg = nullptr;
  SDL_Texture* png = nullptr;
  SDL_Texture* text = nullptr;
  int text_w = 0;
  int text_h = 0;
  int frame = 0;
  std::string renderer_name;
};

Smoke smoke;

void Fail(const std::string& what) {
  std::string line = "failed: " + what + ": " + SDL_GetError();
  std::fprintf(stderr, "%s\n", line.c_str());
  emscripten_set_window_title(line.c_str());
  emscripten_cancel_main_loop();
}

SDL_Texture* Upload(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(smoke.renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

bool Load() {
  TTF_Font* font = TTF_OpenFont("/assets/font.ttf", 44);
  if (font == nullptr) return Fail("TTF_OpenFont"), false;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Sprout 123 abc", SDL_Color{30, 60, 30, 255});
  TTF_CloseFont(font);
  if (text == nullptr) return Fail("TTF_RenderUTF8_Blended"), false;
  smoke.text_w = text->w;
  smoke.text_h = text->h;
  smoke.text = Upload(text);

  SDL_Surface* balloon = IMG_Load("/assets/balloon.svg");
  if (balloon == nullptr) return Fail("IMG_Load svg"), false;
  // The PNG path both ways: the decoded SVG is written out and read back in.
  if (IMG_SavePNG(balloon, "/tmp/balloon.png") != 0) return Fail("IMG_SavePNG"), false;
  SDL_Surface* again = IMG_Load("/tmp/balloon.png");
  if (again == nullptr) return Fail("IMG_Load png"), false;
  SDL_SetSurfaceColorMod(again, 120, 160, 255);
  smoke.svg = Upload(balloon);
  smoke.png = Upload(again);
  if (smoke.text == nullptr || smoke.svg == nullptr || smoke.png == nullptr) {
    return Fail("SDL_CreateTextureFromSurface"), false;
  }
  return true;
}

void Frame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(smoke.renderer, 170, 215, 245, 255);
  SDL_RenderClear(smoke.renderer);
  SDL_Rect left{60, 110, 120, 160};
  SDL_Rect right{300, 110, 120, 160};
  SDL_RenderCopy(smoke.renderer, smoke.svg, nullptr, &left);
  SDL_RenderCopy(smoke.renderer, smoke.png, nullptr, &right);
  SDL_Rect words{(kWidth - smoke.text_w) / 2, 24, smoke.text_w, smoke.text_h};
  SDL_RenderCopy(smoke.renderer, smoke.text, nullptr, &words);
  // A square that moves every frame shows the frames really advance.
  SDL_SetRenderDrawColor(smoke.renderer, 250, 190, 40, 255);
  SDL_Rect mover{20 + smoke.frame * 12, kHeight - 30, 20, 20};
  SDL_RenderFillRect(smoke.renderer, &mover);
  SDL_RenderPresent(smoke.renderer);
  if (++smoke.frame == kFrames) {
    std::string line = "done frames=" + std::to_string(smoke.frame) +
                       " video=" + SDL_GetCurrentVideoDriver() + " renderer=" + smoke.renderer_name;
    std::printf("%s\n", line.c_str());
    emscripten_set_window_title(line.c_str());
    emscripten_cancel_main_loop();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // "opengles2" asks for SDL's GLES2 (WebGL) renderer; the default is the software one.
  const bool gles2 = argc > 1 && std::strcmp(argv[1], "opengles2") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init"), 1;
  if (TTF_Init() != 0) return Fail("TTF_Init"), 1;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return Fail("IMG_Init"), 1;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, gles2 ? "opengles2" : "software");
  smoke.window = SDL_CreateWindow("smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                  kHeight, gles2 ? SDL_WINDOW_OPENGL : 0);
  if (smoke.window == nullptr) return Fail("SDL_CreateWindow"), 1;
  smoke.renderer = SDL_CreateRenderer(smoke.window, -1, 0);
  if (smoke.renderer == nullptr) return Fail("SDL_CreateRenderer"), 1;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(smoke.renderer, &info);
  smoke.renderer_name = info.name;
  if (!Load()) return 1;
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}

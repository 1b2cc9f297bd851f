/* The floor for an idle window: a bare SDL window that draws only when the system asks
   (exposed, resized) and otherwise sleeps in SDL_WaitEvent.
   Usage: bare_idle [W H] */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  int width = argc > 2 ? atoi(argv[1]) : 1280, height = argc > 2 ? atoi(argv[2]) : 800;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  int redraw = 1;
  for (;;) {
    if (redraw) {
      SDL_SetRenderDrawColor(r, 200, 200, 200, 255);
      SDL_RenderClear(r);
      SDL_RenderPresent(r);
      redraw = 0;
    }
    SDL_Event e;
    if (!SDL_WaitEvent(&e) || e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT) redraw = 1;
  }
  SDL_Quit();
  return 0;
}

/* The floor for a window that keeps moving: a bare SDL window that redraws its whole surface
   in software (X's own image, as Sprout draws) 30 times a second, each frame in another grey,
   and sends it all to the display. Frames are paced as Sprout paces them: the frame's own time
   subtracted from the 1/30 s, then a sleep.
   Usage: bare_frames [W H] */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  int w = argc > 2 ? atoi(argv[1]) : 1280, h = argc > 2 ? atoi(argv[2]) : 800;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, w, h, SDL_WINDOW_RESIZABLE);
  const Uint64 rate = SDL_GetPerformanceFrequency();
  for (unsigned frame = 0;; ++frame) {
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) goto done;
    SDL_Surface* s = SDL_GetWindowSurface(window);
    Uint8 grey = (Uint8)(160 + frame % 64);
    SDL_FillRect(s, NULL, SDL_MapRGB(s->format, grey, grey, grey));
    SDL_UpdateWindowSurface(window);
    double spent = (double)(SDL_GetPerformanceCounter() - start) / (double)rate;
    int wait = (int)((1.0 / 30 - spent) * 1000.0);
    if (wait > 0) SDL_Delay((Uint32)wait);
  }
done:
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

/* The floor for the start: a bare SDL window, cleared and shown once, either through an
   accelerated renderer (the default) or, with the argument "surface", by filling the window's
   own surface in software (X's own image, as Sprout draws). It prints the wall clock at the
   present, as Sprout logs it at its first frame.
   Usage: bare_first [accelerated|surface] [W H] */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
  int surface = argc > 1 && strcmp(argv[1], "surface") == 0;
  int width = argc > 3 ? atoi(argv[2]) : 1280, height = argc > 3 ? atoi(argv[3]) : 800;
  /* The surface as X's own image, not a texture of a GL renderer behind it. */
  if (surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = NULL;
  if (surface) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 200, 200, 200));
    SDL_UpdateWindowSurface(w);
  } else {
    r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_SetRenderDrawColor(r, 200, 200, 200, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  printf("%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
  if (r) SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

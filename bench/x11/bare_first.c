/* The floor for the start: a bare SDL window with a renderer, cleared and presented once. It
   prints the wall clock at the present, as Sprout logs it at its first frame. */
#include <SDL.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1280, 800, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_SetRenderDrawColor(r, 200, 200, 200, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  printf("%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

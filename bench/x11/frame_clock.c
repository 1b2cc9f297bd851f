/* Loaded into a program (LD_PRELOAD) to clock its frames from outside: every frame's event
   poll (the SDL_PollEvent call that finds the queue empty ends a frame's input) and every
   present to the window (its surface updated, a renderer's present, a GL swap) become a line
   "f SECONDS" or "p SECONDS" (the wall clock) in the file FRAME_CLOCK_FILE names. The
   program's own calls are seen; SDL's calls inside itself are not. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void stamp(char kind) {
  static int fd = -2;
  if (fd == -2) {
    const char* path = getenv("FRAME_CLOCK_FILE");
    fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  if (fd < 0) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  char line[48];
  int n = snprintf(line, sizeof line, "%c %lld.%09ld\n", kind, (long long)now.tv_sec, now.tv_nsec);
  if (write(fd, line, (size_t)n) < 0) fd = -1;
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int SDL_PollEvent(SDL_Event* event) {
  static __typeof__(&SDL_PollEvent) real;
  if (!real) real = REAL(SDL_PollEvent);
  int got = real(event);
  if (!got) stamp('f');
  return got;
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static __typeof__(&SDL_UpdateWindowSurface) real;
  if (!real) real = REAL(SDL_UpdateWindowSurface);
  int result = real(window);
  stamp('p');
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static __typeof__(&SDL_UpdateWindowSurfaceRects) real;
  if (!real) real = REAL(SDL_UpdateWindowSurfaceRects);
  int result = real(window, rects, count);
  stamp('p');
  return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static __typeof__(&SDL_RenderPresent) real;
  if (!real) real = REAL(SDL_RenderPresent);
  real(renderer);
  stamp('p');
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static __typeof__(&SDL_GL_SwapWindow) real;
  if (!real) real = REAL(SDL_GL_SwapWindow);
  real(window);
  stamp('p');
}

// Counts the frames a program presents in its window, for the window benchmark: loaded with
// LD_PRELOAD, it stands in front of SDL's present calls (a renderer's, or a window surface's
// whole or by rectangles) and keeps "frames window-pixels" sent so far in the file named by
// VOLMEK_CUADROS, rewritten a few times a second. Nothing else changes.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// SDL's types as far as these calls use them; SDL's functions are looked up where SDL is.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect {
  int x, y, w, h;
};

namespace {

long frames = 0;
long long pixels = 0;  // window pixels sent
std::chrono::steady_clock::time_point written;

void Count(long long sent) {
  ++frames;
  pixels += sent;
  const auto now = std::chrono::steady_clock::now();
  const char* path = std::getenv("VOLMEK_CUADROS");
  if (path == nullptr || now - written < std::chrono::milliseconds(200)) return;
  written = now;
  if (std::FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%ld %lld\n", frames, pixels);
    std::fclose(f);
  }
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

long long Area(SDL_Window* window) {
  static auto size = Next<void (*)(SDL_Window*, int*, int*)>("SDL_GetWindowSizeInPixels");
  int w = 0, h = 0;
  size(window, &w, &h);
  return static_cast<long long>(w) * h;
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  static auto size = Next<int (*)(SDL_Renderer*, int*, int*)>("SDL_GetRendererOutputSize");
  int w = 0, h = 0;
  size(renderer, &w, &h);
  Count(static_cast<long long>(w) * h);
  next(renderer);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  Count(Area(window));
  return next(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int n) {
  static auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  long long sent = 0;
  for (int i = 0; i < n; ++i) sent += static_cast<long long>(rects[i].w) * rects[i].h;
  Count(sent);
  return next(window, rects, n);
}

}  // extern "C"

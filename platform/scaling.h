// How the 640x480 screen fills a window: as large as the window allows, aspect-true, centred
// between black borders. Each screen pixel becomes a block of window pixels; where the scale is
// not whole, a window pixel on a block's edge takes the colours it covers weighted by area, so
// every screen pixel keeps the same width. Also the way back, from a window pixel to the screen
// pixel under it. Nothing here knows a window system.
#pragma once

#include <cstdint>
#include <vector>

namespace scaling {

constexpr int kMinWidth = 640;  // window pixels: the smallest window, the screen at scale 1
constexpr int kMinHeight = 480;

struct Rect {
  int x0, y0, x1, y1;  // pixels, x0 and y0 inside, x1 and y1 just past
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// One axis: for each window pixel of the picture, the first screen pixel it covers and the
// weight of the next one (0..256: 0 when it covers only the first).
struct Axis {
  std::vector<int> first;
  std::vector<int> weight;
};

struct Layout {
  int windowW = 0, windowH = 0;  // window pixels
  Rect picture{0, 0, 0, 0};      // window pixels: where the screen is shown
  Axis x, y;
};

Layout Fit(int windowW, int windowH);

// The screen pixel whose block holds the centre of window pixel (wx, wy); a pixel of the
// borders gives the nearest screen pixel on the edge.
void ToScreen(const Layout& l, int wx, int wy, int& sx, int& sy);

// The window pixels whose colour depends on the screen pixels of r.
Rect WindowRect(const Layout& l, const Rect& screen);

// Draws the window pixels of r (inside the picture) from colours, the 640x480 screen as 32-bit
// pixels of four 8-bit channels, into dest, which holds the whole window (pitch: pixels a row).
void Draw(const Layout& l, const std::uint32_t* colours, const Rect& r, std::uint32_t* dest,
          int pitch);

}  // namespace scaling

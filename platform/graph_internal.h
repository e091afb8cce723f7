// What the graphics layer's source files share: the clipping area, the one guarded pixel write
// through which every primitive draws, and the stepping of lines.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/graph.h"

namespace graph {
namespace detail {

// Whether a viewport of these corners can be set: within the screen and not reversed.
inline bool ViewFits(int x1, int y1, int x2, int y2) {
  return x1 >= 0 && y1 >= 0 && x2 < fb::kWidth && y2 < fb::kHeight && x1 <= x2 && y1 <= y2;
}

// A rectangle of screen pixels, inclusive; empty when x1 > x2 or y1 > y2.
struct Box {
  long long x1, y1, x2, y2;
};
// Where drawing in viewport v may go: v when it clips, else the screen.
inline Box ClipBoxOf(const ViewPortType& v) {
  if (v.clip) return {v.x1, v.y1, v.x2, v.y2};
  return {0, 0, fb::kWidth - 1, fb::kHeight - 1};
}
inline Box ClipBox() { return ClipBoxOf(S().view); }

// Writes colour c at screen pixel (x, y) when it lies in the clipping area b: copied, or
// xor-ed into the pixel. With PlotRow, the only writes into the framebuffer.
inline void PlotIn(const Box& b, long long x, long long y, int c, bool xorMode) {
  if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2) return;
  if (x < 0 || x >= fb::kWidth || y < 0 || y >= fb::kHeight) return;
  uint8_t& p = fb::Pixels()[y * fb::kWidth + x];
  p = static_cast<uint8_t>(xorMode ? (p ^ c) & 0x0F : c & 0x0F);
}
inline void Plot(long long x, long long y, int c, bool xorMode = false) {
  PlotIn(ClipBox(), x, y, c, xorMode);
}

// Copies colour c into the pixels x1..x2 of row y that lie in the clipping area.
inline void PlotRow(long long y, long long x1, long long x2, int c) {
  const Box b = ClipBox();
  if (y < std::max(b.y1, 0LL) || y > std::min<long long>(b.y2, fb::kHeight - 1)) return;
  x1 = std::max({x1, b.x1, 0LL});
  x2 = std::min({x2, b.x2, static_cast<long long>(fb::kWidth - 1)});
  if (x1 > x2) return;
  uint8_t* row = fb::Pixels() + y * fb::kWidth;
  std::fill(row + x1, row + x2 + 1, static_cast<uint8_t>(c & 0x0F));
}

// The line from (x1, y1) to (x2, y2) in screen pixels with the given pattern and thickness,
// only its part inside the clipping area clip (or the current one) visited.
void ScreenLine(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                bool thick, int color, bool xorMode, const Box& clip);
inline void ScreenLine(long long x1, long long y1, long long x2, long long y2,
                       std::uint16_t pattern, bool thick, int color, bool xorMode) {
  ScreenLine(x1, y1, x2, y2, pattern, thick, color, xorMode, ClipBox());
}

}  // namespace detail
}  // namespace graph

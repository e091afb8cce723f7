// The screen's place in a window, the area weights of the block edges, and the drawing.
#include "platform/scaling.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace scaling {

namespace {

// n screen pixels over length window pixels. In units where a screen pixel is length long
// and a window pixel n long, window pixel d spans [d n, (d + 1) n).
Axis AxisFor(int n, int length) {
  Axis a;
  a.first.resize(length);
  a.weight.resize(length);
  for (int d = 0; d < length; ++d) {
    const long start = static_cast<long>(d) * n, end = start + n;
    const long first = start / length, boundary = (first + 1) * length;
    const long part = std::clamp(end - boundary, 0L, static_cast<long>(n));
    a.first[d] = static_cast<int>(first);
    a.weight[d] = static_cast<int>((part * 256 + n / 2) / n);
  }
  return a;
}

// a and b mixed, each of the four 8-bit channels on its own; t is b's share (0..256).
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int t) {
  const std::uint32_t s = 256 - t, u = static_cast<std::uint32_t>(t);
  const std::uint32_t rb = (((a & 0xFF00FFu) * s + (b & 0xFF00FFu) * u) >> 8) & 0xFF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * s + ((b >> 8) & 0xFF00FFu) * u) & 0xFF00FF00u;
  return rb | ag;
}

// The window pixel (d, within the picture) of one row of screen colours.
std::uint32_t Sample(const Axis& x, const std::uint32_t* row, int d) {
  const std::uint32_t c = row[x.first[d]];
  return x.weight[d] == 0 ? c : Mix(c, row[x.first[d] + 1], x.weight[d]);
}

}  // namespace

Layout Fit(int windowW, int windowH) {
  Layout l;
  l.windowW = std::max(windowW, 1);
  l.windowH = std::max(windowH, 1);
  int w = l.windowW, h = l.windowH;
  if (static_cast<long>(w) * fb::kHeight <= static_cast<long>(h) * fb::kWidth) {
    h = std::max(1, static_cast<int>(static_cast<long>(w) * fb::kHeight / fb::kWidth));
  } else {
    w = std::max(1, static_cast<int>(static_cast<long>(h) * fb::kWidth / fb::kHeight));
  }
  const int x0 = (l.windowW - w) / 2, y0 = (l.windowH - h) / 2;
  l.picture = Rect{x0, y0, x0 + w, y0 + h};
  l.x = AxisFor(fb::kWidth, w);
  l.y = AxisFor(fb::kHeight, h);
  return l;
}

void ToScreen(const Layout& l, int wx, int wy, int& sx, int& sy) {
  auto axis = [](int d, int n, int length) {
    const long centre = 2L * d + 1;  // half window pixels
    if (centre < 0 || length <= 0) return 0;
    return static_cast<int>(std::min<long>(centre * n / (2L * length), n - 1));
  };
  sx = axis(wx - l.picture.x0, fb::kWidth, l.picture.x1 - l.picture.x0);
  sy = axis(wy - l.picture.y0, fb::kHeight, l.picture.y1 - l.picture.y0);
}

Rect WindowRect(const Layout& l, const Rect& s) {
  const long w = l.picture.x1 - l.picture.x0, h = l.picture.y1 - l.picture.y0;
  auto from = [](long a, long length, long n) { return static_cast<int>(a * length / n); };
  auto to = [](long b, long length, long n) { return static_cast<int>((b * length + n - 1) / n); };
  Rect r{l.picture.x0 + from(s.x0, w, fb::kWidth), l.picture.y0 + from(s.y0, h, fb::kHeight),
         l.picture.x0 + to(s.x1, w, fb::kWidth), l.picture.y0 + to(s.y1, h, fb::kHeight)};
  r.x0 = std::max(r.x0, l.picture.x0);
  r.y0 = std::max(r.y0, l.picture.y0);
  r.x1 = std::min(r.x1, l.picture.x1);
  r.y1 = std::min(r.y1, l.picture.y1);
  return r;
}

void Draw(const Layout& l, const std::uint32_t* colours, const Rect& r, std::uint32_t* dest,
          int pitch) {
  for (int wy = r.y0; wy < r.y1; ++wy) {
    const int dy = wy - l.picture.y0;
    const std::uint32_t* row0 = colours + static_cast<long>(l.y.first[dy]) * fb::kWidth;
    const int t = l.y.weight[dy];
    std::uint32_t* out = dest + static_cast<long>(wy) * pitch;
    for (int wx = r.x0; wx < r.x1; ++wx) {
      const int dx = wx - l.picture.x0;
      const std::uint32_t c = Sample(l.x, row0, dx);
      out[wx] = t == 0 ? c : Mix(c, Sample(l.x, row0 + fb::kWidth, dx), t);
    }
  }
}

}  // namespace scaling

// Lines with patterns and thickness, clipped geometrically: only the steps of a line that
// fall inside the clipping area are visited, so a line to a point far outside costs no more
// than its visible part. Rectangles, arcs and circles.
#include <algorithm>
#include <cmath>

#include "platform/graph_internal.h"

namespace graph {

namespace detail {

namespace {

using Wide = __int128;

template <typename T>
T FloorDiv(T a, T b) {  // b > 0
  T q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}
template <typename T>
T CeilDiv(T a, T b) {
  return -FloorDiv<T>(-a, b);
}

// Steps i in [lo, hi] for which start + sign*i lies in [boxLo, boxHi].
template <typename T>
void MajorRange(long long start, int sign, long long boxLo, long long boxHi, T& lo, T& hi) {
  if (sign > 0) {
    lo = std::max<T>(lo, T(boxLo) - start), hi = std::min<T>(hi, T(boxHi) - start);
  } else {
    lo = std::max<T>(lo, T(start) - boxHi), hi = std::min<T>(hi, T(start) - boxLo);
  }
}

// What the steps of one line share.
struct Steps {
  long long m1, n1;  // start on the major and minor axes
  int sm, sn;        // their directions
  bool xMajor;
  int margin;  // 1 for thick lines
  std::uint16_t pattern;
  int color;
  bool xorMode;
};

// The minor offset j(i) of step i of a line of n major and d minor steps, with the remainder
// of its numerator 2*i*d + n over 2*n, from which the next steps carry it: the numerator grows
// by 2*d, and d <= n, so j grows by at most one a step.
template <typename T>
struct Minor {
  T den, j, resto;
  Minor(T i, T n, T d) : den(n > 0 ? 2 * n : 1) {
    const T num = n > 0 ? 2 * i * d + n : 0;
    if (i == 0) j = 0, resto = num;  // the ends need no division
    else if (i == n) j = d, resto = n;
    else j = num / den, resto = num - j * den;  // not negative: division is the floor
  }
};

// Steps lo..hi (lo >= 0), each pixel through the guarded write into the box b.
template <typename T>
void VisitSteps(const Steps& s, T lo, T hi, T n, T d, const Box& b) {
  Minor<T> k(lo, n, d);
  for (T i = lo; i <= hi; ++i) {
    if ((s.pattern >> (15 - static_cast<int>(i % 16))) & 1) {
      const long long mj = static_cast<long long>(s.m1 + s.sm * i);
      const long long nj = static_cast<long long>(s.n1 + s.sn * k.j);
      for (int w = -s.margin; w <= s.margin; ++w) {
        if (s.xMajor) PlotIn(b, mj, nj + w, s.color, s.xorMode);
        else PlotIn(b, nj + w, mj, s.color, s.xorMode);
      }
    }
    k.resto += 2 * d;
    if (k.resto >= k.den) k.resto -= k.den, ++k.j;
  }
}

bool Inside(const Box& b, long long x, long long y) {
  return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

// Whether the pixel of step i lies in the box b.
template <typename T>
bool StepInside(const Steps& s, T i, T j, const Box& b) {
  const long long mj = static_cast<long long>(s.m1 + s.sm * i);
  const long long nj = static_cast<long long>(s.n1 + s.sn * j);
  return s.xMajor ? Inside(b, mj, nj) : Inside(b, nj, mj);
}

std::uint16_t Rotated(std::uint16_t bits, int k) {  // left by k, 0 <= k < 16
  return static_cast<std::uint16_t>((bits << k) | (bits >> ((16 - k) & 15)));
}

// count steps written straight into the framebuffer from pixel index at: each moves it by major,
// and by minor too when the remainder passes den (it grows by d2 a step); bit 15 of bits is the
// pattern's bit of the first step.
template <typename T>
void WriteSteps(long long at, long long count, long long major, long long minor, T resto, T den,
                T d2, std::uint16_t bits, int color, bool xorMode) {
  const std::uint8_t c = static_cast<std::uint8_t>(color & 0x0F);
  std::uint8_t* const px = fb::Pixels();
  const auto write = [&](long long k) {
    px[k] = xorMode ? static_cast<std::uint8_t>((px[k] ^ c) & 0x0F) : c;
  };
  if (d2 == 0) {  // a row or a column: only the steps that the pattern lights, sixteen apart
    for (int b = 0; b < 16; ++b)
      if ((bits << b) & 0x8000)
        for (long long i = b; i < count; i += 16) write(at + i * major);
    return;
  }
  for (long long i = 0; i < count; ++i) {
    if (bits & 0x8000) write(at);
    bits = Rotated(bits, 1);
    at += major;
    resto += d2;
    if (resto >= den) resto -= den, at += minor;
  }
}

// Steps lo..hi (lo >= 0) of a line one pixel wide, written straight into the framebuffer. The
// pixels move monotonically along each axis, so when the first and the last lie in the box b
// (within the screen) every one between does; else the guarded steps take them.
template <typename T>
void VisitInside(const Steps& s, T lo, T hi, T n, T d, const Box& b) {
  if (lo > hi) return;
  const Minor<T> k(lo, n, d);
  if (!StepInside<T>(s, lo, k.j, b) || !StepInside<T>(s, hi, Minor<T>(hi, n, d).j, b))
    return VisitSteps<T>(s, lo, hi, n, d, b);
  const long long w = fb::kWidth;
  const long long mj = static_cast<long long>(s.m1 + s.sm * lo);
  const long long nj = static_cast<long long>(s.n1 + s.sn * k.j);
  WriteSteps<T>(s.xMajor ? nj * w + mj : mj * w + nj, static_cast<long long>(hi - lo) + 1,
                s.xMajor ? s.sm : s.sm * w, s.xMajor ? s.sn * w : s.sn, k.resto, k.den, 2 * d,
                Rotated(s.pattern, static_cast<int>(lo % 16)), s.color, s.xorMode);
}

// A line one pixel wide whose ends both lie in the box (within the screen): every step between
// them does too. The same steps as ClippedLine's.
void InsideLine(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                int color, bool xorMode) {
  const long long w = fb::kWidth, dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long d = xMajor ? std::llabs(dy) : std::llabs(dx);
  const long long sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? w : -w;
  const long long major = xMajor ? sx : sy, minor = xMajor ? sy : sx;
  if (pattern != 0xFFFF || xorMode)
    return WriteSteps<long long>(y1 * w + x1, n + 1, major, minor, n, n > 0 ? 2 * n : 1, 2 * d,
                                 pattern, color, xorMode);
  // Solid and copied, as most are: the same steps without a test of the pattern or the mode.
  const std::uint8_t c = static_cast<std::uint8_t>(color & 0x0F);
  std::uint8_t* const px = fb::Pixels();
  long long at = y1 * w + x1;
  if (d == 0) {
    for (long long i = 0; i <= n; ++i, at += major) px[at] = c;
    return;
  }
  for (long long i = 0, resto = n; i <= n; ++i) {
    px[at] = c;
    at += major;
    resto += 2 * d;
    if (resto >= 2 * n) resto -= 2 * n, at += minor;
  }
}

}  // namespace

// Step i of a line of n steps along its major axis moves the minor axis by
// j(i) = floor((2*i*d + n) / (2*n)), d the minor extent: Bresenham's choice, rounding halves up.
// Only the steps whose pixels can fall in the clipping area b (within the screen) are visited;
// those of a line one pixel wide then all fall in it and are written without a test each.
template <typename T>
void ClippedLine(const Steps& s, T n, T d, const Box& b) {
  const auto visit = [&](T lo, T hi) {
    if (DirectLines && s.margin == 0) VisitInside<T>(s, lo, hi, n, d, b);
    else VisitSteps<T>(s, lo, hi, n, d, b);
  };
  const long long majLo = s.xMajor ? b.x1 : b.y1, majHi = s.xMajor ? b.x2 : b.y2;
  const long long minLo = (s.xMajor ? b.y1 : b.x1) - s.margin;
  const long long minHi = (s.xMajor ? b.y2 : b.x2) + s.margin;
  T lo = 0, hi = n;
  const long long mEnd = s.m1 + static_cast<long long>(s.sm * n);
  const long long nEnd = s.n1 + static_cast<long long>(s.sn * d);
  if (std::min(s.m1, mEnd) >= majLo && std::max(s.m1, mEnd) <= majHi &&
      std::min(s.n1, nEnd) >= minLo && std::max(s.n1, nEnd) <= minHi) {
    return visit(lo, hi);  // wholly visible: no step to cut
  }
  MajorRange<T>(s.m1, s.sm, majLo, majHi, lo, hi);
  T jLo = 0, jHi = d;  // minor offsets that can be visible
  MajorRange<T>(s.n1, s.sn, minLo, minHi, jLo, jHi);
  if (jLo > jHi) return;
  if (d > 0) {
    lo = std::max(lo, CeilDiv<T>(2 * n * jLo - n, 2 * d));
    hi = std::min(hi, FloorDiv<T>(2 * n * (jHi + 1) - n - 1, 2 * d));
  }
  visit(lo, hi);
}

namespace {

// A solid one-pixel column (a single point included): the pixels of x, y1..y2 that lie in the
// clipping area, as the stepping below would visit them. Traces plotted step by step are
// mostly such columns.
void SolidColumn(long long x, long long y1, long long y2, int color, const Box& b) {
  if (x < std::max(b.x1, 0LL) || x > std::min<long long>(b.x2, fb::kWidth - 1)) return;
  const long long lo = std::max({std::min(y1, y2), b.y1, 0LL});
  const long long hi = std::min({std::max(y1, y2), b.y2, static_cast<long long>(fb::kHeight - 1)});
  if (lo > hi) return;
  const std::uint8_t c = static_cast<std::uint8_t>(color & 0x0F);
  std::uint8_t* p = fb::Pixels() + lo * fb::kWidth + x;
  for (long long y = lo; y <= hi; ++y, p += fb::kWidth) *p = c;
}

}  // namespace

namespace {

// Any line, clipped to the box b within the screen.
[[gnu::noinline]] void ClippedScreenLine(long long x1, long long y1, long long x2, long long y2,
                                         std::uint16_t pattern, bool thick, int color,
                                         bool xorMode, const Box& b) {
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  const long long m1 = xMajor ? x1 : y1, m2 = xMajor ? x2 : y2;  // major axis
  const long long n1 = xMajor ? y1 : x1, n2 = xMajor ? y2 : x2;  // minor axis
  const long long n = std::llabs(m2 - m1), d = std::llabs(n2 - n1);
  const int sm = m2 >= m1 ? 1 : -1, sn = n2 >= n1 ? 1 : -1;
  const Steps s{m1, n1, sm, sn, xMajor, thick ? 1 : 0, pattern, color, xorMode};
  // Lines of ordinary size step in 64 bits: every product stays below 2^62.
  constexpr long long kCorta = 1LL << 30;
  const auto corta = [](long long v) { return v > -kCorta && v < kCorta; };
  if (n < kCorta && d < kCorta && corta(m1) && corta(n1)) {
    ClippedLine<long long>(s, n, d, b);
  } else {
    ClippedLine<Wide>(s, n, d, b);
  }
}

}  // namespace

void ScreenLine(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                bool thick, int color, bool xorMode, const Box& clip) {
  if (x1 == x2 && pattern == 0xFFFF && !thick && !xorMode)
    return SolidColumn(x1, y1, y2, color, clip);
  // Cut to the screen: no pixel off it is visited.
  const Box b{std::max(clip.x1, 0LL), std::max(clip.y1, 0LL),
              std::min<long long>(clip.x2, fb::kWidth - 1),
              std::min<long long>(clip.y2, fb::kHeight - 1)};
  if (DirectLines && !thick && Inside(b, x1, y1) && Inside(b, x2, y2))
    return InsideLine(x1, y1, x2, y2, pattern, color, xorMode);
  ClippedScreenLine(x1, y1, x2, y2, pattern, thick, color, xorMode, b);
}

}  // namespace detail

using detail::S;

namespace {

// A line in the line settings, colour and write mode, in viewport view.
void StyledLineIn(const ViewPortType& view, long long x1, long long y1, long long x2,
                  long long y2) {
  const LineSettingsType& l = S().line;
  const std::uint16_t pattern = l.lineStyle == UserBitLn ? l.pattern : 0xFFFF;
  const long long ox = view.x1, oy = view.y1;
  detail::ScreenLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, pattern, l.thickness == ThickWidth,
                     S().color, S().writeMode == XorPut, detail::ClipBoxOf(view));
}
void StyledLine(long long x1, long long y1, long long x2, long long y2) {
  StyledLineIn(S().view, x1, y1, x2, y2);
}

// Calls f(dx, dy) for the pixels of a circle of radius r around the origin (midpoint
// algorithm, one octant mirrored eight ways; a few pixels come twice).
template <typename F>
void CirclePixels(long long r, F f) {
  long long x = 0, y = r, e = 1 - r;
  while (x <= y) {
    const long long pts[8][2] = {{x, y}, {y, x}, {-x, y}, {-y, x}, {x, -y}, {y, -x}, {-x, -y}, {-y, -x}};
    for (const auto& p : pts) f(p[0], p[1]);
    if (e < 0) {
      e += 2 * x + 3;
    } else {
      e += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

// False when nothing of the circle can be seen or its radius is out of range.
bool CircleVisible(long long cx, long long cy, int radius) {
  if (radius < 0 || radius > 0xFFFF) return S().result = grError, false;
  const detail::Box b = detail::ClipBox();
  return cx + radius >= b.x1 && cx - radius <= b.x2 && cy + radius >= b.y1 && cy - radius <= b.y2;
}

}  // namespace

void Line(int x1, int y1, int x2, int y2) { StyledLine(x1, y1, x2, y2); }

void LineInViewPortAny(const ViewPortType& view, int x1, int y1, int x2, int y2) {
  if (!detail::ViewFits(view.x1, view.y1, view.x2, view.y2)) {
    S().result = grError;
    return;
  }
  // A short trace line mostly lies wholly in its clipping viewport, which lies on the screen.
  const LineSettingsType& l = S().line;
  const long long w = view.x2 - view.x1, h = view.y2 - view.y1;
  const auto in = [](long long v, long long hi) { return v >= 0 && v <= hi; };
  if (DirectLines && view.clip && l.thickness != ThickWidth && in(x1, w) && in(x2, w) &&
      in(y1, h) && in(y2, h)) {
    return detail::InsideLine(x1 + view.x1, y1 + view.y1, x2 + view.x1, y2 + view.y1,
                              l.lineStyle == UserBitLn ? l.pattern : 0xFFFF, S().color,
                              S().writeMode == XorPut);
  }
  StyledLineIn(view, x1, y1, x2, y2);
}

bool ScreenPointUnchanged(int x, int y) {
  const LineSettingsType& l = S().line;
  if (!PointLineCopies()) return false;
  if (l.lineStyle == UserBitLn && (l.pattern & 0x8000) == 0) return true;
  if (x < 0 || x >= fb::kWidth || y < 0 || y >= fb::kHeight) return true;
  return fb::Pixels()[y * fb::kWidth + x] == (S().color & 0x0F);
}

// Four edges that share no pixel, so that xor mode leaves the corners drawn.
void Rectangle(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  StyledLine(l, t, r, t);
  if (b > t) StyledLine(l, b, r, b);
  if (b - t > 1) {
    StyledLine(l, t + 1, l, b - 1);
    if (r > l) StyledLine(r, t + 1, r, b - 1);
  }
}

void Arc(int x, int y, int startAngle, int endAngle, int radius) {
  const long long cx = static_cast<long long>(x) + S().view.x1;
  const long long cy = static_cast<long long>(y) + S().view.y1;
  if (!CircleVisible(cx, cy, radius)) return;
  const double s = ((startAngle % 360) + 360) % 360;
  double e = ((endAngle % 360) + 360) % 360;
  if (static_cast<long long>(endAngle) - startAngle >= 360) e = s + 360;
  else if (e < s) e += 360;
  constexpr double kTolerance = 1e-6;  // degrees, so that pixels on the axes count as the ends
  const int color = S().color;
  CirclePixels(radius, [&](long long dx, long long dy) {
    double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / M_PI;
    if (a < 0) a += 360;
    const bool in = (a >= s - kTolerance && a <= e + kTolerance) ||
                    (a + 360 >= s - kTolerance && a + 360 <= e + kTolerance);
    if (in) detail::Plot(cx + dx, cy + dy, color);
  });
}

void Circle(int x, int y, int radius) {
  const long long cx = static_cast<long long>(x) + S().view.x1;
  const long long cy = static_cast<long long>(y) + S().view.y1;
  if (!CircleVisible(cx, cy, radius)) return;
  const int color = S().color;
  CirclePixels(radius, [&](long long dx, long long dy) { detail::Plot(cx + dx, cy + dy, color); });
}

}  // namespace graph

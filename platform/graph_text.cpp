// Text: the text settings, and OutTextXY, TextWidth and TextHeight in the 8x8 bitmap font,
// the small and the triplex fonts (pixel faces at their small sizes, strokes above them),
// horizontal or reading upwards.
// A stroked glyph is laid out in Hershey units: row 0 of its box is y = -19, the cap top
// y = -12, the baseline y = 9 and the descender y = 16, the lowest row of the box. A pixel
// face's cell is one blank row, the ascent and the descent; its lowest row is the box's.
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/graph_internal.h"

namespace graph {

using detail::S;

namespace {

constexpr int kBoxTop = -19, kBaseline = 9, kBoxBottom = 16;  // Hershey units

struct Metrics {
  bool bitmap;
  const fonts::PixelFace* pixel;  // the small font's face at this size, or nullptr
  fonts::Stroked font;
  int size;       // the bitmap's pixel multiple
  double sx, sy;  // pixels per Hershey unit
  int height;     // TextHeight: the rows from the box top to its lowest ink row
  int bottomRow;  // lowest row a glyph may ink, from the box top
  int baseRow;    // baseline row, from the box top
};

double Round(double v) { return std::floor(v + 0.5); }

// Pixels per Hershey unit at size 4: the small font is 10 rows high; the triplex font is
// 35 rows high and narrower than it is tall.
Metrics CurrentMetrics() {
  const TextSettingsType& t = S().text;
  if (t.font == DefaultFont) {
    const int n = std::clamp(t.charSize, 1, 10);
    return {true, nullptr, fonts::Stroked::Small, n, 0, 0, 8 * n, 8 * n - 1, 8 * n - 1};
  }
  const int size = t.charSize <= 0 ? 4 : std::min(t.charSize, 10);
  const bool small = t.font == SmallFont;
  const fonts::Stroked font = small ? fonts::Stroked::Small : fonts::Stroked::Triplex;
  if (const fonts::PixelFace* p = fonts::PixelFaceOf(font, size))
    return {false, p, font, 0, 0, 0, p->height - 1, p->height - 1, p->baseline};
  const double f = size / 4.0;
  const double sx = (small ? 10.0 / 35 : 0.83) * f, sy = (small ? 10.0 / 35 : 1.0) * f;
  const int h = static_cast<int>(Round((kBoxBottom - kBoxTop) * sy));
  return {false, nullptr, font, 0, sx, sy, h, h,
          static_cast<int>(Round((kBaseline - kBoxTop) * sy))};
}

const fonts::StrokeGlyph& StrokeOf(const Metrics& m, char32_t c) {
  const fonts::StrokeGlyph* g = fonts::FindStroke(m.font, c);
  return g ? *g : *fonts::FindStroke(m.font, fonts::kMissingGlyph);
}

const fonts::PixelGlyph& PixelOf(const Metrics& m, char32_t c) {
  const fonts::PixelGlyph* g = fonts::FindPixel(*m.pixel, c);
  return g ? *g : *fonts::FindPixel(*m.pixel, fonts::kMissingGlyph);
}

const std::uint8_t* BitmapOf(char32_t c) {
  const std::uint8_t* g = fonts::FindBitmap(c);
  return g ? g : fonts::FindBitmap(fonts::kMissingGlyph);
}

bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Digits and the blank share one advance, and so do a '-' or '.' that a digit follows, so
// that numbers written to a width line up in columns; a '.' or '-' in a word keeps its own.
bool Tabular(char32_t c, char32_t next) {
  return Digit(c) || c == U' ' || ((c == U'-' || c == U'.') && Digit(next));
}

int Advance(const Metrics& m, char32_t c, char32_t next) {
  if (m.bitmap) return 8 * m.size;
  if (m.pixel) return Tabular(c, next) ? m.pixel->digit : PixelOf(m, c).advance;
  const fonts::StrokeGlyph& g = StrokeOf(m, c);
  const int w = Tabular(c, next) ? 20 : g.right - g.left;
  return static_cast<int>(Round(w * m.sx));
}

// Where a glyph's points go: pixel offsets along the text (u) and down from the box top (v).
struct Placement {
  double x0, kx;  // u = x0 + x * kx, x in 1/16 Hershey unit
};

Placement PlaceStroke(const Metrics& m, const fonts::StrokeGlyph& g, bool tabular, int advance) {
  const double unit = 1.0 / 16;
  if (!tabular) return {-g.left * m.sx, m.sx * unit};
  // A tabular glyph is centred in its advance, squeezed to leave a blank column.
  const fonts::StrokePoint* p = fonts::StrokePoints(m.font, g);
  int lo = INT16_MAX, hi = INT16_MIN;
  for (std::uint32_t i = 0; i < g.count; ++i)
    if (p[i].x != fonts::kPenUp) lo = std::min<int>(lo, p[i].x), hi = std::max<int>(hi, p[i].x);
  if (lo > hi) return {0, 0};
  double kx = m.sx * unit;
  const double room = advance - 2;
  if (room > 0 && (hi - lo) * kx > room) kx = room / (hi - lo);
  return {advance / 2.0 - (lo + hi) / 2.0 * kx, kx};
}

// The text's frame: a pixel (u along the text, v down from the box top) goes to screen
// (ox + u, oy + v) when horizontal and (ox + v, oy - u) when reading upwards.
struct Frame {
  long long ox, oy;
  bool vertical;
  void Plot(long long u, long long v, int c) const {
    if (vertical) detail::Plot(ox + v, oy - u, c);
    else detail::Plot(ox + u, oy + v, c);
  }
  void Segment(long long u1, long long v1, long long u2, long long v2, int c) const {
    if (vertical) detail::ScreenLine(ox + v1, oy - u1, ox + v2, oy - u2, 0xFFFF, false, c, false);
    else detail::ScreenLine(ox + u1, oy + v1, ox + u2, oy + v2, 0xFFFF, false, c, false);
  }
};

void DrawStroke(const Metrics& m, const Frame& f, long long u0, char32_t c, bool tabular,
                int advance, int color) {
  const fonts::StrokeGlyph& g = StrokeOf(m, c);
  const Placement pl = PlaceStroke(m, g, tabular, advance);
  const fonts::StrokePoint* p = fonts::StrokePoints(m.font, g);
  bool pen = false;
  long long pu = 0, pv = 0;
  for (std::uint32_t i = 0; i < g.count; ++i) {
    if (p[i].x == fonts::kPenUp) {
      pen = false;
      continue;
    }
    const long long u = u0 + static_cast<long long>(Round(pl.x0 + p[i].x * pl.kx));
    const long long v = static_cast<long long>(Round((p[i].y / 16.0 - kBoxTop) * m.sy));
    const bool alone = !pen && (i + 1 == g.count || p[i + 1].x == fonts::kPenUp);
    if (pen) f.Segment(pu, pv, u, v, color);
    else if (alone) f.Plot(u, v, color);
    pen = true, pu = u, pv = v;
  }
}

// A tabular sign narrower than the digits stands in the middle of their advance.
void DrawPixel(const Metrics& m, const Frame& f, long long u0, char32_t c, bool tabular,
               int advance, int color) {
  const fonts::PixelGlyph& g = PixelOf(m, c);
  const std::uint16_t* rows = m.pixel->bits + g.first;
  std::uint16_t all = 0;
  for (int r = 0; r < g.rows; ++r) all |= rows[r];
  int width = 0;
  while (width < 16 && (all << width & 0xFFFF)) ++width;
  const long long left = tabular && !Digit(c) ? std::max(0, (advance - width) / 2) : g.left;
  for (int r = 0; r < g.rows; ++r)
    for (int col = 0; col < 16; ++col)
      if (rows[r] & (0x8000u >> col)) f.Plot(u0 + left + col, g.top + r, color);
}

void DrawBitmap(const Metrics& m, const Frame& f, long long u0, char32_t c, int color) {
  const std::uint8_t* rows = BitmapOf(c);
  for (int r = 0; r < 8; ++r)
    for (int col = 0; col < 8; ++col) {
      if (!((rows[r] >> (7 - col)) & 1)) continue;
      for (int a = 0; a < m.size; ++a)
        for (int b = 0; b < m.size; ++b) f.Plot(u0 + col * m.size + b, r * m.size + a, color);
    }
}

char32_t After(const std::u32string& text, std::size_t i) {
  return i + 1 < text.size() ? text[i + 1] : U'\0';
}

int Width(const Metrics& m, const std::u32string& text) {
  int w = 0;
  for (std::size_t i = 0; i < text.size(); ++i) w += Advance(m, text[i], After(text, i));
  return w;
}

}  // namespace

namespace {
TextObserver textObserver = nullptr;
}  // namespace

void SetTextObserver(TextObserver observer) { textObserver = observer; }

void SetTextStyle(int font, int direction, int charSize) {
  if (font != DefaultFont && font != TriplexFont && font != SmallFont)
    return void(S().result = grInvalidFontNum);
  if (direction != HorizDir && direction != VertDir) return void(S().result = grError);
  S().text.font = font, S().text.direction = direction, S().text.charSize = charSize;
}

void SetTextJustify(int horiz, int vert) {
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText)
    return void(S().result = grError);
  S().text.horiz = horiz, S().text.vert = vert;
}

void GetTextSettings(TextSettingsType& text) { text = S().text; }

int TextWidth(const std::string& text) { return Width(CurrentMetrics(), fonts::DecodeUtf8(text)); }

int TextHeight(const std::string& /*text*/) { return CurrentMetrics().height; }

void OutTextXY(int x, int y, const std::string& text) {
  if (textObserver) textObserver(x, y, text);
  const Metrics m = CurrentMetrics();
  const std::u32string codes = fonts::DecodeUtf8(text);
  const TextSettingsType& t = S().text;
  const long long w = Width(m, codes);
  const long long px = static_cast<long long>(x) + S().view.x1;
  const long long py = static_cast<long long>(y) + S().view.y1;
  Frame f{px, py, t.direction == VertDir};
  if (!f.vertical) {
    f.ox -= t.horiz == CenterText ? w / 2 : t.horiz == RightText ? w : 0;
    f.oy -= t.vert == CenterText ? m.height / 2 : t.vert == BottomText ? m.bottomRow : 0;
  } else {
    f.ox -= t.horiz == CenterText ? m.height / 2 : t.horiz == RightText ? m.baseRow : 0;
    f.oy += t.vert == CenterText ? w / 2 : t.vert == TopText ? w - 1 : 0;
  }
  long long u = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t c = codes[i];
    const int adv = Advance(m, c, After(codes, i));
    const bool tabular = Tabular(c, After(codes, i));
    if (m.bitmap) DrawBitmap(m, f, u, c, S().color);
    else if (m.pixel) DrawPixel(m, f, u, c, tabular, adv, S().color);
    else DrawStroke(m, f, u, c, tabular, adv, S().color);
    u += adv;
  }
}

}  // namespace graph

// Build-time tool: reads Hershey glyph files (.jhf) and writes the stroked-font tables of the
// graphics layer as C++ source: ASCII from the Roman sets, Greek letters from the Greek sets,
// and composed glyphs (Spanish accents, inverted marks, degree and ordinal signs); then the
// small font's pixel faces for the same code points from X11 bitmap fonts.
// Usage: fontgen <hershey-dir> <x11-font-dir> <output.cpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pixelfaces.h"

namespace {

struct Pt {
  double x, y;  // Hershey units; y grows downwards, cap top -12, baseline 9
};
using Stroke = std::vector<Pt>;
struct Glyph {
  int left = 0, right = 0;  // Hershey units, advance = right - left
  std::vector<Stroke> strokes;
};
using Set = std::vector<Glyph>;  // index 0 is ASCII 32

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "fontgen: " << what << "\n";
  std::exit(1);
}

// One glyph record: 5-digit number, 3-digit pair count, then pairs of characters offset by 'R';
// the first pair is the left and right bearing, " R" lifts the pen. Long records may wrap.
Set LoadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot open " + path);
  Set set;
  std::string line, rec;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rec += line;
    if (rec.size() < 8) continue;
    const int pairs = std::atoi(rec.substr(5, 3).c_str());
    if (static_cast<int>(rec.size()) < 8 + 2 * pairs) continue;  // continued on the next line
    Glyph g;
    g.left = rec[8] - 'R';
    g.right = rec[9] - 'R';
    Stroke cur;
    for (int i = 1; i < pairs; ++i) {
      const char a = rec[8 + 2 * i], b = rec[9 + 2 * i];
      if (a == ' ' && b == 'R') {
        if (!cur.empty()) g.strokes.push_back(cur);
        cur.clear();
      } else {
        cur.push_back({double(a - 'R'), double(b - 'R')});
      }
    }
    if (!cur.empty()) g.strokes.push_back(cur);
    set.push_back(g);
    rec.clear();
  }
  if (set.size() < 95) Fail(path + ": fewer than 95 glyphs");
  return set;
}

const Glyph& Ascii(const Set& s, char c) { return s.at(static_cast<unsigned char>(c) - 32); }

void InkX(const Glyph& g, double& lo, double& hi) {
  lo = 1e9, hi = -1e9;
  for (const Stroke& s : g.strokes)
    for (const Pt& p : s) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  if (lo > hi) lo = hi = 0;
}

enum class Accent { Acute, Tilde, Diaeresis };

// Accent strokes around x = 0 with their lowest point at y = 0, drawn upwards.
std::vector<Stroke> AccentStrokes(Accent a) {
  auto dot = [](double x) { return Stroke{{x, -2}, {x - 1, -1}, {x, 0}, {x + 1, -1}, {x, -2}}; };
  switch (a) {
    case Accent::Acute: return {{{-1, 0}, {2, -4}}};
    case Accent::Tilde: return {{{-5, -1}, {-3, -3}, {-1, -3}, {1, -1}, {3, -1}, {5, -3}}};
    case Accent::Diaeresis: return {dot(-3), dot(3)};
  }
  return {};
}

// A letter with an accent over its ink centre: over the x-height for lower case, over the cap
// height for capitals (the font's box squeezes the whole glyph later when it must).
Glyph WithAccent(Glyph base, Accent a, bool capital, bool dropDot) {
  if (dropDot) {  // dotless i: forget the strokes that lie wholly above the x-height
    std::vector<Stroke> kept;
    for (const Stroke& s : base.strokes)
      if (std::any_of(s.begin(), s.end(), [](const Pt& p) { return p.y > -5; })) kept.push_back(s);
    base.strokes = kept;
  }
  double lo, hi;
  InkX(base, lo, hi);
  const double cx = std::round((lo + hi) / 2), bottom = capital ? -14 : -7;
  for (Stroke s : AccentStrokes(a)) {
    for (Pt& p : s) p.x += cx, p.y += bottom;
    base.strokes.push_back(s);
  }
  return base;
}

// '?' and '!' turned half a turn, lowered to sit from the x-height into the descender.
Glyph Inverted(Glyph g) {
  for (Stroke& s : g.strokes)
    for (Pt& p : s) p.x = -p.x, p.y = -3 - p.y + 4;
  std::swap(g.left, g.right);
  g.left = -g.left, g.right = -g.right;
  return g;
}

Glyph Degree() {
  Glyph g;
  g.left = -5, g.right = 5;
  Stroke s;
  for (int k = 0; k <= 8; ++k) {
    const double a = k * M_PI / 4;
    s.push_back({std::round(3 * std::cos(a) * 4) / 4, -9 - std::round(3 * std::sin(a) * 4) / 4});
  }
  g.strokes.push_back(s);
  return g;
}

// The masculine ordinal: a half-size 'o' at the cap height, underlined.
Glyph Ordinal(const Glyph& o) {
  Glyph g;
  g.left = -6, g.right = 6;
  double lo, hi;
  InkX(o, lo, hi);
  const double cx = (lo + hi) / 2;
  for (Stroke s : o.strokes) {
    for (Pt& p : s) p.x = (p.x - cx) * 0.5, p.y = -12 + (p.y + 5) * 0.5;
    g.strokes.push_back(s);
  }
  g.strokes.push_back({{-3.5, -3}, {3.5, -3}});
  return g;
}

// Squeezes a glyph vertically so that its ink lies within [top, bottom].
void FitBox(Glyph& g, double top, double bottom) {
  double lo = 1e9, hi = -1e9;
  for (const Stroke& s : g.strokes)
    for (const Pt& p : s) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  if (lo > hi || (lo >= top && hi <= bottom)) return;
  const double nlo = std::max(lo, top), nhi = std::min(hi, bottom);
  const double k = hi > lo ? (nhi - nlo) / (hi - lo) : 0;
  for (Stroke& s : g.strokes)
    for (Pt& p : s) p.y = nlo + (p.y - lo) * k;
}

using Font = std::map<unsigned, Glyph>;  // by code point

Font Build(const Set& roman, const Set& greek) {
  Font f;
  for (int c = 32; c < 127; ++c) f[c] = Ascii(roman, char(c));
  struct Acc { unsigned code; char base; Accent accent; };
  const Acc accents[] = {
      {0xE1, 'a', Accent::Acute}, {0xE9, 'e', Accent::Acute},   {0xED, 'i', Accent::Acute},
      {0xF3, 'o', Accent::Acute}, {0xFA, 'u', Accent::Acute},   {0xC1, 'A', Accent::Acute},
      {0xC9, 'E', Accent::Acute}, {0xCD, 'I', Accent::Acute},   {0xD3, 'O', Accent::Acute},
      {0xDA, 'U', Accent::Acute}, {0xF1, 'n', Accent::Tilde},   {0xD1, 'N', Accent::Tilde},
      {0xFC, 'u', Accent::Diaeresis}, {0xDC, 'U', Accent::Diaeresis},
  };
  for (const Acc& a : accents) {
    const bool capital = a.base >= 'A' && a.base <= 'Z';
    f[a.code] = WithAccent(Ascii(roman, a.base), a.accent, capital, a.base == 'i');
  }
  f[0xBF] = Inverted(Ascii(roman, '?'));
  f[0xA1] = Inverted(Ascii(roman, '!'));
  f[0xB0] = Degree();
  f[0xBA] = Ordinal(Ascii(roman, 'o'));
  // The Greek sets hold the Greek alphabet in order on A..X and a..x.
  f[0x3B1] = Ascii(greek, 'a');  // alpha
  f[0x3A6] = Ascii(greek, 'U');  // Phi
  f[0x3A9] = Ascii(greek, 'X');  // Omega
  return f;
}

// Coordinates are written in 1/16 Hershey unit; kPenUp separates strokes.
void Emit(std::ostream& out, const std::string& name, Font f, double top, double bottom) {
  std::ostringstream pts;
  out << "const StrokeGlyph k" << name << "Glyphs[] = {\n";
  int n = 0;
  for (auto& [code, g] : f) {
    FitBox(g, top, bottom);
    const int first = n;
    for (size_t i = 0; i < g.strokes.size(); ++i) {
      if (i > 0) pts << "{kPenUp, kPenUp},", ++n;
      for (const Pt& p : g.strokes[i])
        pts << "{" << std::lround(p.x * 16) << "," << std::lround(p.y * 16) << "},", ++n;
    }
    pts << "\n";
    out << "  {0x" << std::hex << code << std::dec << ", " << g.left << ", " << g.right << ", "
        << first << ", " << n - first << "},\n";
  }
  out << "};\nconst std::size_t k" << name << "GlyphCount = sizeof(k" << name
      << "Glyphs) / sizeof(k" << name << "Glyphs[0]);\n";
  out << "const StrokePoint k" << name << "Points[] = {\n" << pts.str() << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) Fail("usage: fontgen <hershey-dir> <x11-font-dir> <output.cpp>");
  const std::string dir = argv[1], x11 = argv[2];
  const Font small = Build(LoadJhf(dir + "/rowmans.jhf"), LoadJhf(dir + "/greeks.jhf"));
  const Font triplex = Build(LoadJhf(dir + "/rowmant.jhf"), LoadJhf(dir + "/greekc.jhf"));
  std::ostringstream out;
  out << "// Generated by fontgen from the Hershey fonts and X11 bitmap fonts; do not edit.\n"
         "#include \"platform/fonts.h\"\n\nnamespace fonts {\nnamespace data {\n\n";
  Emit(out, "Small", small, -12, 16);    // the small font keeps its ink from the cap height down
  Emit(out, "Triplex", triplex, -19, 16);
  std::vector<unsigned> codes;
  for (const auto& entry : small) codes.push_back(entry.first);
  // The small font's sizes 1 and 2, 3 and 4, 5, and the triplex font's size 1 (fonts.cpp
  // maps them): Misc Fixed 4x6; Adobe Helvetica 8 and 10 point and Adobe Times 10 point at
  // 75 dpi, with the Greek letters of Misc Fixed 5x8 and 6x12.
  pixelfaces::Emit(out,
                   {{x11 + "/misc/4x6.pcf.gz", x11 + "/misc/4x6.pcf.gz", "Misc Fixed 4x6"},
                    {x11 + "/75dpi/helvR08.pcf.gz", x11 + "/misc/5x8.pcf.gz",
                     "Adobe Helvetica Medium 8 pt, 75 dpi; Greek from Misc Fixed 5x8"},
                    {x11 + "/75dpi/helvR10.pcf.gz", x11 + "/misc/6x12.pcf.gz",
                     "Adobe Helvetica Medium 10 pt, 75 dpi; Greek from Misc Fixed 6x12"},
                    {x11 + "/75dpi/timR10.pcf.gz", x11 + "/misc/6x12.pcf.gz",
                     "Adobe Times Roman 10 pt, 75 dpi; Greek from Misc Fixed 6x12"}},
                   codes);
  out << "}  // namespace data\n}  // namespace fonts\n";
  std::ofstream file(argv[3]);
  file << out.str();
  if (!file) Fail(std::string("cannot write ") + argv[3]);
  return 0;
}

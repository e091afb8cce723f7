// The small font's pixel faces: each glyph's bitmap read through FreeType and placed in a
// cell of one blank row, the face's ascent and its descent. A capital I of a single column
// gets a bar at its top and bottom and a single-column l a tail, so that I, l and i never
// read as one another.
#include "pixelfaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>

namespace pixelfaces {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "fontgen: " << what << "\n";
  std::exit(1);
}

struct Glyph {
  int advance = 0, left = 0, top = 0;  // pixels; top: first row, from the cell's top row
  int width = 0;
  std::vector<std::uint16_t> rows;  // bit 15 the leftmost column
};

class Face {
 public:
  Face(FT_Library lib, const std::string& path) : path_(path) {
    if (FT_New_Face(lib, path.c_str(), 0, &face_)) Fail("cannot read " + path);
    if (face_->num_fixed_sizes < 1 || FT_Select_Size(face_, 0)) Fail(path + ": not a bitmap font");
    ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
    descent = static_cast<int>(-(face_->size->metrics.descender >> 6));
  }
  ~Face() { FT_Done_Face(face_); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool Has(unsigned code) const { return FT_Get_Char_Index(face_, code) != 0; }

  Glyph Load(unsigned code) const {
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
      Fail(path_ + ": cannot load U+" + Hex(code));
    const FT_GlyphSlot s = face_->glyph;
    const FT_Bitmap& b = s->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_MONO) Fail(path_ + ": not a one-bit bitmap");
    if (b.width > 16) Fail(path_ + ": U+" + Hex(code) + " wider than 16 pixels");
    Glyph g;
    g.advance = static_cast<int>(s->advance.x >> 6);
    g.left = s->bitmap_left;
    g.top = 1 + ascent - s->bitmap_top;
    g.width = static_cast<int>(b.width);
    for (unsigned r = 0; r < b.rows; ++r) {
      std::uint16_t mask = 0;
      for (unsigned x = 0; x < b.width; ++x)
        if ((b.buffer[r * b.pitch + x / 8] >> (7 - x % 8)) & 1) mask |= 0x8000u >> x;
      g.rows.push_back(mask);
    }
    return g;
  }

  static std::string Hex(unsigned code) {
    std::ostringstream o;
    o << std::hex << code;
    return o.str();
  }

  int ascent = 0, descent = 0;

 private:
  std::string path_;
  FT_Face face_ = nullptr;
};

// Trims blank rows and columns, keeps the ink inside the advance and the cell.
void Normalise(Glyph& g, int cellRows, unsigned code) {
  while (!g.rows.empty() && g.rows.back() == 0) g.rows.pop_back();
  while (!g.rows.empty() && g.rows.front() == 0) g.rows.erase(g.rows.begin()), ++g.top;
  if (g.rows.empty()) return void(g.width = 0);
  std::uint16_t all = 0;
  for (std::uint16_t r : g.rows) all |= r;
  while (!(all & 0x8000u)) {
    all = static_cast<std::uint16_t>(all << 1), ++g.left;
    for (std::uint16_t& r : g.rows) r = static_cast<std::uint16_t>(r << 1);
  }
  g.width = 16;
  while (!(all & (0x8000u >> (g.width - 1)))) --g.width;
  if (g.left < 0) g.advance -= g.left, g.left = 0;
  g.advance = std::max(g.advance, g.left + g.width);
  // Row 0 stays blank, so that lines one height apart never touch: a capital's accent
  // loses the blank row between it and the letter.
  for (std::size_t r = 1; g.top < 1 && r + 1 < g.rows.size(); ++r)
    if (g.rows[r] == 0) g.rows.erase(g.rows.begin() + r), ++g.top, --r;
  if (g.top < 1 || g.top + static_cast<int>(g.rows.size()) > cellRows)
    Fail("U+" + Face::Hex(code) + " leaves its cell");
}

// A one-column capital I gets bars at its top and bottom, its stem one column to the right.
void Serifs(Glyph& g, int capTop) {
  if (g.width != 1) return;
  for (std::uint16_t& r : g.rows) r >>= 1;
  const int first = std::max(0, capTop - g.top);
  g.rows[first] = g.rows.back() = 0xE000;
  g.width = 3, g.advance += 2;
}

// A one-column l turns right at its foot.
void Tail(Glyph& g) {
  if (g.width != 1 || g.rows.size() < 3) return;
  g.rows.back() = 0x4000;
  g.width = 2;
  g.advance = std::max(g.advance + 1, g.left + 2);
}

// Writes the face's glyph and row tables; returns its PixelFace initialiser.
std::string EmitFace(std::ostream& out, int index, const Source& src,
                     const std::vector<unsigned>& codes, FT_Library lib) {
  const Face main(lib, src.main), greek(lib, src.greek);
  const int cellRows = 1 + main.ascent + main.descent;
  const int capTop = 1 + main.ascent - main.Load('H').rows.size();
  const int digit = main.Load('0').advance;
  std::ostringstream glyphs, bits;
  int n = 0;
  for (unsigned code : codes) {
    const Face& from = main.Has(code) ? main : greek;
    if (!from.Has(code)) Fail(src.main + " and " + src.greek + " lack U+" + Face::Hex(code));
    Glyph g = from.Load(code);
    g.top += main.ascent - from.ascent;  // on the main face's baseline
    Normalise(g, cellRows, code);
    if (code == 'I' || code == 0xCD) Serifs(g, capTop);
    if (code == 'l') Tail(g);
    if (code >= '0' && code <= '9' && g.advance != digit) Fail(src.main + ": digits of two widths");
    glyphs << "  {0x" << std::hex << code << std::dec << ", " << g.advance << ", " << g.left
           << ", " << g.top << ", " << g.rows.size() << ", " << n << "},\n";
    for (std::uint16_t r : g.rows) bits << "0x" << std::hex << r << std::dec << ",", ++n;
    bits << "\n";
  }
  out << "// " << src.what << "\n";
  out << "const PixelGlyph kPixel" << index << "Glyphs[] = {\n" << glyphs.str() << "};\n";
  out << "const std::uint16_t kPixel" << index << "Bits[] = {\n" << bits.str() << "};\n\n";
  const std::string name = "kPixel" + std::to_string(index);
  return "{" + std::to_string(cellRows) + ", " + std::to_string(main.ascent) + ", " +
         std::to_string(digit) + ", " + name + "Glyphs, sizeof(" + name + "Glyphs) / sizeof(" +
         name + "Glyphs[0]), " + name + "Bits}";
}

}  // namespace

void Emit(std::ostream& out, const std::vector<Source>& sources,
          const std::vector<unsigned>& codes) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) Fail("cannot start FreeType");
  std::vector<unsigned> sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  std::string faces;
  for (std::size_t i = 0; i < sources.size(); ++i)
    faces += "    " + EmitFace(out, int(i), sources[i], sorted, lib) + ",\n";
  out << "const PixelFace kPixelFaces[] = {\n" << faces << "};\n";
  out << "const std::size_t kPixelFaceCount = " << sources.size() << ";\n\n";
  FT_Done_FreeType(lib);
}

}  // namespace pixelfaces

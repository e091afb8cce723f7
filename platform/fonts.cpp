// Glyph look-up in the generated stroked-font tables, and UTF-8 decoding.
#include "platform/fonts.h"

#include <algorithm>

namespace fonts {

namespace {

struct Table {
  const StrokeGlyph* glyphs;
  std::size_t count;
  const StrokePoint* points;
};

Table TableOf(Stroked font) {
  if (font == Stroked::Triplex)
    return {data::kTriplexGlyphs, data::kTriplexGlyphCount, data::kTriplexPoints};
  return {data::kSmallGlyphs, data::kSmallGlyphCount, data::kSmallPoints};
}

// Length of the sequence that lead starts and the payload bits it carries; 0 when it starts none.
int SequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
  if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
  if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
  return 0;
}

}  // namespace

const StrokeGlyph* FindStroke(Stroked font, char32_t code) {
  const Table t = TableOf(font);
  const StrokeGlyph* end = t.glyphs + t.count;
  const StrokeGlyph* it = std::lower_bound(
      t.glyphs, end, code, [](const StrokeGlyph& g, char32_t c) { return g.code < c; });
  return it != end && it->code == code ? it : nullptr;
}

// The small font's sizes 1 and 2 from the 4x6 face, 3 and 4 from the 10-row face, 5 from
// the 12-row one; the triplex font's size 1 from the serif face. Larger sizes are stroked.
const PixelFace* PixelFaceOf(Stroked font, int size) {
  int face = -1;
  if (font == Stroked::Small) face = size <= 2 ? 0 : size <= 4 ? 1 : size == 5 ? 2 : -1;
  else if (size <= 1) face = 3;
  if (face < 0 || static_cast<std::size_t>(face) >= data::kPixelFaceCount) return nullptr;
  return &data::kPixelFaces[face];
}

const PixelGlyph* FindPixel(const PixelFace& face, char32_t code) {
  const PixelGlyph* end = face.glyphs + face.count;
  const PixelGlyph* it = std::lower_bound(
      face.glyphs, end, code, [](const PixelGlyph& g, char32_t c) { return g.code < c; });
  return it != end && it->code == code ? it : nullptr;
}

const StrokePoint* StrokePoints(Stroked font, const StrokeGlyph& glyph) {
  return TableOf(font).points + glyph.first;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    const int len = SequenceLength(static_cast<unsigned char>(text[i]), code);
    bool ok = len > 0 && i + len <= text.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      ok = (c & 0xC0) == 0x80;
      code = (code << 6) | (c & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && code >= least[len] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    out.push_back(ok ? code : kReplacement);
    i += ok ? len : 1;
  }
  return out;
}

}  // namespace fonts

// Glyphs of the three fonts of the graphics layer: the small and the triplex stroked fonts
// (tables generated at build time from the Hershey fonts), the pixel faces that draw the
// stroked fonts at their small sizes (generated from X11 bitmap fonts) and the 8x8 bitmap font,
// looked up by Unicode code point, and the UTF-8 decoding of the texts they draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fonts {

// One point of a stroke, in 1/16 Hershey unit (y grows downwards, cap top -12*16, baseline
// 9*16); a point of kPenUp in both coordinates ends a stroke.
constexpr std::int16_t kPenUp = INT16_MIN;
struct StrokePoint {
  std::int16_t x, y;
};

struct StrokeGlyph {
  std::uint32_t code;  // Unicode code point
  std::int8_t left;    // Hershey units: the glyph's cell runs from left to right
  std::int8_t right;
  std::uint32_t first;  // index of its first point in the font's point table
  std::uint32_t count;  // number of points, pen-ups included
};

enum class Stroked { Small, Triplex };

// The glyph of code, or nullptr when the font has none.
const StrokeGlyph* FindStroke(Stroked font, char32_t code);
// The points of a glyph found by FindStroke in the same font.
const StrokePoint* StrokePoints(Stroked font, const StrokeGlyph& glyph);

// A glyph of a pixel face: rows of pixels placed in a cell of the face's height.
struct PixelGlyph {
  std::uint32_t code;   // Unicode code point
  std::uint8_t advance; // pixels
  std::uint8_t left;    // column of the rows' leftmost bit, from the cell's left edge
  std::uint8_t top;     // row of the first row, from the cell's top
  std::uint8_t rows;    // number of rows
  std::uint32_t first;  // index of its first row in the face's row table
};

struct PixelFace {
  int height;    // rows of the cell: one blank row, the ascent, the descent
  int baseline;  // the lowest row above the baseline, from the cell's top
  int digit;     // advance of the digits, pixels
  const PixelGlyph* glyphs;  // sorted by code point
  std::size_t count;
  const std::uint16_t* bits;  // one mask per row, bit 15 the leftmost pixel
};

// The face that draws font at size, or nullptr when its strokes draw it.
const PixelFace* PixelFaceOf(Stroked font, int size);
// The glyph of code in face, or nullptr when the face has none.
const PixelGlyph* FindPixel(const PixelFace& face, char32_t code);

// The 8 rows of an 8x8 bitmap glyph, top row first, bit 7 the leftmost pixel; nullptr when
// the font has none.
const std::uint8_t* FindBitmap(char32_t code);

// Decodes UTF-8; a malformed or overlong sequence, a surrogate or a value past U+10FFFF gives
// kReplacement for each byte that cannot start a valid sequence.
constexpr char32_t kReplacement = 0xFFFD;
std::u32string DecodeUtf8(const std::string& text);

// What a text shows for a code point that a font lacks.
constexpr char32_t kMissingGlyph = U'?';

namespace data {
extern const StrokeGlyph kSmallGlyphs[];
extern const std::size_t kSmallGlyphCount;
extern const StrokePoint kSmallPoints[];
extern const StrokeGlyph kTriplexGlyphs[];
extern const std::size_t kTriplexGlyphCount;
extern const StrokePoint kTriplexPoints[];
extern const PixelFace kPixelFaces[];
extern const std::size_t kPixelFaceCount;
}  // namespace data

}  // namespace fonts

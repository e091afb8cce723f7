// BGI-like graphics over the one 640x480 framebuffer of colour indices: the screen's open
// state, viewports with clipping, colours, line and fill styles, lines, rectangles, bars,
// arcs, circles, pixels, text in three fonts, and image save and restore.
// Coordinates are viewport-relative; nothing is ever written outside the clipping area.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace graph {

// ---- Constants --------------------------------------------------------------------------------

// The 16 standard colours.
constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
              LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
              LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;
// GraphResult codes.
constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grError = -11,
              grInvalidFontNum = -14;
constexpr int Detect = 0, VGA = 9;  // drivers
constexpr int VGAHi = 2;            // the 640x480 16-colour mode
constexpr int SolidLn = 0, UserBitLn = 4;     // line styles
constexpr int NormWidth = 1, ThickWidth = 3;  // line thickness
constexpr int EmptyFill = 0, SolidFill = 1;   // fill styles
constexpr int DefaultFont = 0, TriplexFont = 1, SmallFont = 2;
constexpr int HorizDir = 0, VertDir = 1;  // VertDir reads upwards
constexpr int LeftText = 0, CenterText = 1, RightText = 2;  // horizontal justification
constexpr int BottomText = 0, TopText = 2;                  // vertical justification
constexpr int CopyPut = 0, XorPut = 1;  // write modes and image operations

// ---- Screen -----------------------------------------------------------------------------------

// Opens the screen (the driver directory is not used): every setting back to its default,
// the screen cleared to colour 0. driver becomes VGA and mode VGAHi; when no backend can start,
// driver becomes grNotDetected, as does GraphResult, and the screen stays closed.
void InitGraph(int& driver, int& mode, const std::string& driverPath);
bool GraphOpen();
// Leaves graphics mode; does nothing when graphics are not open.
void CloseGraph();
// The error of the last operation that failed since the previous call (grOk if none); reading
// it resets it to grOk.
int GraphResult();
inline int GetMaxX() { return fb::kWidth - 1; }   // 639
inline int GetMaxY() { return fb::kHeight - 1; }  // 479

// ---- Settings ---------------------------------------------------------------------------------

struct ViewPortType {
  int x1, y1, x2, y2;  // screen pixels, inclusive
  bool clip;
};
// Coordinates become relative to (x1, y1); with clip, drawing is cut to the rectangle.
// A rectangle that is not within the screen, or reversed, is grError and changes nothing.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void GetViewSettings(ViewPortType& view);
// Fills the viewport with the background colour.
void ClearViewPort();

inline void SetColor(int color);  // colours are taken modulo 16
inline int GetColor();
void SetBkColor(int color);  // the colour ClearViewPort and EmptyFill use
void SetFillStyle(int pattern, int color);  // EmptyFill or SolidFill; others are grError
void SetWriteMode(int mode);  // CopyPut or XorPut for lines and rectangles; others are grError

struct LineSettingsType {
  int lineStyle;
  std::uint16_t pattern;  // for UserBitLn; bit 15 is the first pixel
  int thickness;
};
// SolidLn or UserBitLn (other styles are grError). Any thickness but ThickWidth draws lines of
// one pixel; it is kept as given.
void SetLineStyle(int lineStyle, std::uint16_t pattern, int thickness);
void GetLineSettings(LineSettingsType& line);

// ---- Drawing ----------------------------------------------------------------------------------

void PutPixel(int x, int y, int color);  // always copies
// Both endpoints included; the pattern restarts at (x1, y1) and moves one bit per pixel;
// 0 bits leave their pixels untouched.
void Line(int x1, int y1, int x2, int y2);
// Line(x1, y1, x2, y2) as it is drawn in the viewport view, which stays only for this line: the
// caller's viewport is left as it is. A view that SetViewPort would refuse draws nothing and is
// grError.
inline void LineInViewPort(const ViewPortType& view, int x1, int y1, int x2, int y2);
void LineInViewPortAny(const ViewPortType& view, int x1, int y1, int x2, int y2);
// Lines one pixel wide are written straight into the framebuffer where every pixel they visit is
// known to lie in the clipping area; false sends each pixel through the guarded write (the same
// pixels, for tests that compare the two).
inline bool DirectLines = true;
// True when a line of one point at screen pixel (x, y), clipped to the screen alone, would
// leave the screen as it is: copy mode of normal width, and the pattern skips the point, the
// point is off the screen, or it already holds the current colour.
bool ScreenPointUnchanged(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);  // outline in the line style
void Bar(int x1, int y1, int x2, int y2);        // filled in the fill style, no outline
// Angles in degrees counterclockwise from the positive x axis; an end below the start goes
// on through 360. Radius 0..65535 (others draw nothing and are grError). Always copies.
void Arc(int x, int y, int startAngle, int endAngle, int radius);
void Circle(int x, int y, int radius);

// ---- Text -------------------------------------------------------------------------------------

struct TextSettingsType {
  int font, direction, charSize, horiz, vert;
};
// Size 1..10 (0 draws as 1 in the bitmap font and as 4 in the stroked fonts; larger values as
// 10). An unknown font is grInvalidFontNum and changes nothing.
void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horiz, int vert);
void GetTextSettings(TextSettingsType& text);
// UTF-8 text in the current colour, always copied and clipped; a character a font lacks shows
// as '?'. Vertical text reads upwards: its vertical justification places the start (bottom),
// its horizontal justification places the glyph tops (left) or the baseline (right).
void OutTextXY(int x, int y, const std::string& text);
int TextWidth(const std::string& text);   // pixels along the text, whatever the direction
int TextHeight(const std::string& text);  // the character height, whatever the direction
// Called by OutTextXY with its arguments before it draws, while the settings it draws with
// are current (tests that hold every text of a screen to its box); nullptr for none.
using TextObserver = void (*)(int x, int y, const std::string& text);
void SetTextObserver(TextObserver observer);

// ---- Images -----------------------------------------------------------------------------------

// Bytes that GetImage needs for the rectangle: a 4-byte header and one byte per pixel; 0 (and
// grError) when a side is longer than 65535 pixels.
std::uint32_t ImageSize(int x1, int y1, int x2, int y2);
// Saves the rectangle (viewport-relative, not clipped; pixels off the screen read as 0) into
// image, which must hold ImageSize bytes (a shorter one is a run-time range error).
void GetImage(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image);
// Puts a saved image back with its top-left corner at (x, y), clipped; op CopyPut or XorPut
// (others are grError). An image shorter than its header says is a run-time range error.
void PutImage(int x, int y, const std::vector<std::uint8_t>& image, int op);

// ---- The state behind the settings (inline for the few calls made per plotted point) ---------

namespace detail {
struct State {
  bool open = false;
  int result = grOk;
  ViewPortType view{0, 0, 639, 479, true};
  int color = White;
  int bkColor = Black;
  int fillStyle = SolidFill;
  int fillColor = White;
  int writeMode = CopyPut;
  LineSettingsType line{SolidLn, 0xFFFF, NormWidth};
  TextSettingsType text{DefaultFont, HorizDir, 1, LeftText, TopText};
};
inline State state;
inline State& S() { return state; }
}  // namespace detail

inline void SetColor(int color) { detail::state.color = color & 0x0F; }
inline int GetColor() { return detail::state.color; }
// True when a line of one point writes nothing but its own pixel, in the current colour: copy
// mode of normal width (its pattern may still skip it).
inline bool PointLineCopies() {
  return detail::state.writeMode == CopyPut && detail::state.line.thickness != ThickWidth;
}

// A line of one step (ends side by side, or one point) wholly in a clipping view on the screen,
// solid and copied, is its ends: written here, as a trace plotted point by point mostly draws.
[[gnu::always_inline]] inline void LineInViewPort(const ViewPortType& view, int x1, int y1, int x2,
                                                  int y2) {
  const detail::State& s = detail::state;
  const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  if (DirectLines && view.clip && PointLineCopies() &&
      (s.line.lineStyle == SolidLn || s.line.pattern == 0xFFFF) && in(view.x1, 0, view.x2) &&
      in(view.y1, 0, view.y2) && view.x2 < fb::kWidth && view.y2 < fb::kHeight &&
      in(x1, 0, view.x2 - view.x1) && in(x2, 0, view.x2 - view.x1) &&
      in(y1, 0, view.y2 - view.y1) && in(y2, 0, view.y2 - view.y1) && in(x2 - x1, -1, 1) &&
      in(y2 - y1, -1, 1)) {
    const auto c = static_cast<std::uint8_t>(s.color);
    fb::Pixels()[(view.y1 + y1) * fb::kWidth + view.x1 + x1] = c;
    fb::Pixels()[(view.y1 + y2) * fb::kWidth + view.x1 + x2] = c;
    return;
  }
  LineInViewPortAny(view, x1, y1, x2, y2);
}

}  // namespace graph

// The graphics state machine: opening and closing the screen, the error code, viewports,
// colours, line and fill settings, pixels, bars and image save and restore.
#include "platform/graph.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/graph_internal.h"

namespace graph {

using detail::S;

namespace {

void Fail(int code) { S().result = code; }

// Fills a rectangle of screen pixels, cut once to the clipping area.
void FillScreen(long long x1, long long y1, long long x2, long long y2, int color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const detail::Box b = detail::ClipBox();
  for (long long y = std::max(y1, b.y1); y <= std::min(y2, b.y2); ++y) detail::PlotRow(y, x1, x2, color);
}

constexpr std::size_t kImageHeader = 4;  // width and height, 16 bits each, low byte first

}  // namespace

void InitGraph(int& driver, int& mode, const std::string& /*driverPath*/) {
  if (!S().open && !backend::Start()) {
    driver = grNotDetected;
    S().result = grNotDetected;
    return;
  }
  S() = detail::State{};
  S().open = true;
  std::fill(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight, uint8_t{0});
  driver = VGA;
  mode = VGAHi;
}

bool GraphOpen() { return S().open; }

void CloseGraph() {
  if (!S().open) return;
  backend::Stop();
  S().open = false;
}

int GraphResult() {
  const int r = S().result;
  S().result = grOk;
  return r;
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (!detail::ViewFits(x1, y1, x2, y2)) return Fail(grError);
  S().view = {x1, y1, x2, y2, clip};
}

void GetViewSettings(ViewPortType& view) { view = S().view; }

void ClearViewPort() {
  const ViewPortType v = S().view;
  const bool clip = S().view.clip;
  S().view.clip = true;
  FillScreen(v.x1, v.y1, v.x2, v.y2, S().bkColor);
  S().view.clip = clip;
}

void SetBkColor(int color) { S().bkColor = color & 0x0F; }

void SetFillStyle(int pattern, int color) {
  if (pattern != EmptyFill && pattern != SolidFill) return Fail(grError);
  S().fillStyle = pattern;
  S().fillColor = color & 0x0F;
}

void SetWriteMode(int mode) {
  if (mode != CopyPut && mode != XorPut) return Fail(grError);
  S().writeMode = mode;
}

void SetLineStyle(int lineStyle, std::uint16_t pattern, int thickness) {
  if (lineStyle != SolidLn && lineStyle != UserBitLn) return Fail(grError);
  S().line = {lineStyle, pattern, thickness};
}

void GetLineSettings(LineSettingsType& line) { line = S().line; }

void PutPixel(int x, int y, int color) {
  detail::Plot(static_cast<long long>(x) + S().view.x1, static_cast<long long>(y) + S().view.y1,
               color);
}

void Bar(int x1, int y1, int x2, int y2) {
  const long long ox = S().view.x1, oy = S().view.y1;
  const int c = S().fillStyle == EmptyFill ? S().bkColor : S().fillColor;
  FillScreen(x1 + ox, y1 + oy, x2 + ox, y2 + oy, c);
}

std::uint32_t ImageSize(int x1, int y1, int x2, int y2) {
  const long long w = std::llabs(static_cast<long long>(x2) - x1) + 1;
  const long long h = std::llabs(static_cast<long long>(y2) - y1) + 1;
  if (w > 0xFFFF || h > 0xFFFF) return Fail(grError), 0;
  return static_cast<std::uint32_t>(kImageHeader + w * h);
}

void GetImage(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image) {
  const std::uint32_t size = ImageSize(x1, y1, x2, y2);
  if (size == 0) return;
  if (image.size() < size) dos::RunError(dos::RunErrorKind::RangeCheck, "GetImage: buffer too small");
  const long long left = std::min(x1, x2) + static_cast<long long>(S().view.x1);
  const long long top = std::min(y1, y2) + static_cast<long long>(S().view.y1);
  const long long w = std::llabs(static_cast<long long>(x2) - x1) + 1;
  const long long h = std::llabs(static_cast<long long>(y2) - y1) + 1;
  image[0] = w & 0xFF, image[1] = (w >> 8) & 0xFF, image[2] = h & 0xFF, image[3] = (h >> 8) & 0xFF;
  std::size_t k = kImageHeader;
  for (long long y = top; y < top + h; ++y)
    for (long long x = left; x < left + w; ++x, ++k) {
      const bool on = x >= 0 && x < fb::kWidth && y >= 0 && y < fb::kHeight;
      image[k] = on ? fb::Pixels()[y * fb::kWidth + x] : 0;
    }
}

void PutImage(int x, int y, const std::vector<std::uint8_t>& image, int op) {
  if (op != CopyPut && op != XorPut) return Fail(grError);
  if (image.size() < kImageHeader)
    dos::RunError(dos::RunErrorKind::RangeCheck, "PutImage: image without header");
  const long long w = image[0] | (image[1] << 8), h = image[2] | (image[3] << 8);
  if (image.size() < kImageHeader + static_cast<std::size_t>(w * h))
    dos::RunError(dos::RunErrorKind::RangeCheck, "PutImage: image shorter than its size");
  const long long left = x + static_cast<long long>(S().view.x1);
  const long long top = y + static_cast<long long>(S().view.y1);
  std::size_t k = kImageHeader;
  for (long long r = 0; r < h; ++r)
    for (long long c = 0; c < w; ++c, ++k) detail::Plot(left + c, top + r, image[k], op == XorPut);
}

}  // namespace graph

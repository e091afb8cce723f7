// The screen in a window of any size: its place, even widths of dots and lines at fractional
// scales, the window pixel under the pointer mapped back to the screen pixel it shows, and the
// window rectangle that a change of the screen reaches.
#include "platform/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace {

struct Size {
  int w, h;
};
// Whole scales, the fractional ones of common desktops, barely above the minimum, tall.
const Size kSizes[] = {{640, 480},  {1280, 960}, {1600, 900}, {1920, 1080}, {1000, 700},
                       {641, 481},  {700, 1000}, {2000, 1500}, {1366, 768}};

using Colours = std::vector<std::uint32_t>;

Colours Screen(std::uint32_t background) { return Colours(fb::kWidth * fb::kHeight, background); }

Colours DrawAll(const scaling::Layout& l, const Colours& screen) {
  Colours window(static_cast<std::size_t>(l.windowW) * l.windowH, 0);
  scaling::Draw(l, screen.data(), l.picture, window.data(), l.windowW);
  return window;
}

double Scale(const scaling::Layout& l) { return (l.picture.x1 - l.picture.x0) / double(fb::kWidth); }

TEST(ScalingTest, ThePictureIsAspectTrueCentredAndFillsOneSide) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const scaling::Layout l = scaling::Fit(s.w, s.h);
    const int w = l.picture.x1 - l.picture.x0, h = l.picture.y1 - l.picture.y0;
    EXPECT_TRUE(w == s.w || h == s.h);
    EXPECT_LE(w, s.w);
    EXPECT_LE(h, s.h);
    EXPECT_NEAR(w * 3.0 / 4.0, h, 1.0);
    EXPECT_LE(std::abs(l.picture.x0 - (s.w - l.picture.x1)), 1);
    EXPECT_LE(std::abs(l.picture.y0 - (s.h - l.picture.y1)), 1);
  }
}

// One lit screen pixel, wherever it stands, gives the same light (its area) spread over at most
// the whole window pixels its block touches; a one-pixel line is as wide in every row.
TEST(ScalingTest, DotsAndLinesKeepTheirWidthAtEveryScale) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const scaling::Layout l = scaling::Fit(s.w, s.h);
    const double f = Scale(l);
    const int reach = static_cast<int>(std::ceil(f)) + 1;
    for (int x : {0, 1, 2, 3, 7, 100, 319, 320, 521, 638, 639}) {
      const int y = (x * 7) % fb::kHeight;
      Colours screen = Screen(0);
      screen[y * fb::kWidth + x] = 0xFF;
      const Colours window = DrawAll(l, screen);
      long light = 0;
      int minX = s.w, maxX = -1;
      for (int wy = 0; wy < s.h; ++wy) {
        for (int wx = 0; wx < s.w; ++wx) {
          const std::uint32_t v = window[static_cast<std::size_t>(wy) * s.w + wx] & 0xFF;
          light += v;
          if (v != 0) minX = std::min(minX, wx), maxX = std::max(maxX, wx);
        }
      }
      SCOPED_TRACE(x);
      EXPECT_NEAR(light, f * f * 255, 2.0 * reach * reach);
      EXPECT_LE(maxX - minX + 1, reach);
    }
    for (int x : {0, 5, 333, 639}) {
      Colours screen = Screen(0);
      for (int y = 0; y < fb::kHeight; ++y) screen[y * fb::kWidth + x] = 0xFF;
      const Colours window = DrawAll(l, screen);
      for (int wy = l.picture.y0; wy < l.picture.y1; wy += 37) {
        long light = 0;
        for (int wx = 0; wx < s.w; ++wx) light += window[static_cast<std::size_t>(wy) * s.w + wx] & 0xFF;
        EXPECT_NEAR(light, f * 255, 2.0 * reach) << "line " << x << ", row " << wy;
      }
    }
  }
}

// Every screen pixel a colour of its own; the four channels are mixed separately.
std::uint32_t Own(int x, int y) { return static_cast<std::uint32_t>(x) | (y << 16); }

TEST(ScalingTest, AtAWholeScaleEveryWindowPixelIsItsScreenPixel) {
  Colours screen = Screen(0);
  for (int y = 0; y < fb::kHeight; ++y)
    for (int x = 0; x < fb::kWidth; ++x) screen[y * fb::kWidth + x] = Own(x & 0xFF, y & 0xFF);
  for (int k : {1, 2, 3}) {
    const scaling::Layout l = scaling::Fit(fb::kWidth * k + 10, fb::kHeight * k);
    EXPECT_EQ(l.picture.x0, 5);
    const Colours window = DrawAll(l, screen);
    for (int wy = 0; wy < l.windowH; ++wy) {
      for (int wx = l.picture.x0; wx < l.picture.x1; ++wx) {
        const int x = (wx - 5) / k, y = wy / k;
        ASSERT_EQ(window[static_cast<std::size_t>(wy) * l.windowW + wx], Own(x & 0xFF, y & 0xFF))
            << k << ": " << wx << "," << wy;
      }
    }
  }
}

// A click lands on the screen pixel whose block holds the pointer's window pixel centre: the
// one whose colour is the window pixel's, or has the larger share where two blocks meet (either
// when they share it evenly).
TEST(ScalingTest, AClickLandsOnTheScreenPixelShownUnderThePointer) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const scaling::Layout l = scaling::Fit(s.w, s.h);
    const double fx = (l.picture.x1 - l.picture.x0) / double(fb::kWidth);
    const double fy = (l.picture.y1 - l.picture.y0) / double(fb::kHeight);
    for (int wy = l.picture.y0; wy < l.picture.y1; ++wy) {
      for (int wx = l.picture.x0; wx < l.picture.x1; ++wx) {
        int sx = -1, sy = -1;
        scaling::ToScreen(l, wx, wy, sx, sy);
        const double cx = wx + 0.5 - l.picture.x0, cy = wy + 0.5 - l.picture.y0;
        ASSERT_TRUE(sx * fx <= cx && cx < (sx + 1) * fx) << wx << "," << wy << " -> " << sx;
        ASSERT_TRUE(sy * fy <= cy && cy < (sy + 1) * fy) << wx << "," << wy << " -> " << sy;
        const int dx = wx - l.picture.x0, dy = wy - l.picture.y0;
        if (l.x.weight[dx] != 128) {
          ASSERT_EQ(sx, l.x.first[dx] + (l.x.weight[dx] > 128)) << wx;
        }
        if (l.y.weight[dy] != 128) {
          ASSERT_EQ(sy, l.y.first[dy] + (l.y.weight[dy] > 128)) << wy;
        }
      }
    }
    int sx = -1, sy = -1;
    scaling::ToScreen(l, 0, 0, sx, sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
    scaling::ToScreen(l, s.w - 1, s.h - 1, sx, sy);
    EXPECT_EQ(sx, fb::kWidth - 1);
    EXPECT_EQ(sy, fb::kHeight - 1);
  }
}

// Redrawing only the window rectangle of a changed screen rectangle gives the whole new picture.
TEST(ScalingTest, TheWindowRectangleOfAChangeHoldsEveryWindowPixelItChanges) {
  const scaling::Rect changes[] = {{0, 0, 1, 1}, {639, 479, 640, 480}, {100, 37, 133, 53},
                                   {5, 0, 6, 480}, {0, 200, 640, 201}};
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const scaling::Layout l = scaling::Fit(s.w, s.h);
    for (const scaling::Rect& c : changes) {
      Colours screen = Screen(0x10101010);
      Colours window = DrawAll(l, screen);
      for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) screen[y * fb::kWidth + x] = 0xF0F0F0F0;
      scaling::Draw(l, screen.data(), scaling::WindowRect(l, c), window.data(), l.windowW);
      EXPECT_EQ(window, DrawAll(l, screen)) << c.x0 << "," << c.y0;
    }
  }
}

}  // namespace

// Lines, rectangles, bars, arcs and circles, read back from the framebuffer: endpoints,
// geometric clipping, pattern phase, thickness, xor mode, closed outlines at small radii.
#include <algorithm>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "tests/platform/graph_fixture.h"

using namespace graph;

namespace {

// Pixels of colour c reachable from (x, y) through 4-neighbours of colour 0, within the box
// (x1..x2, y1..y2); the fill is marked with colour 13.
int FloodFrom(int x, int y, int x1, int y1, int x2, int y2, bool& leaked) {
  std::queue<std::pair<int, int>> q;
  q.push({x, y});
  int n = 0;
  leaked = false;
  while (!q.empty()) {
    auto [px, py] = q.front();
    q.pop();
    if (px < x1 || px > x2 || py < y1 || py > y2) {
      leaked = true;
      continue;
    }
    uint8_t& p = fb::Pixels()[py * fb::kWidth + px];
    if (p != 0) continue;
    p = 13, ++n;
    q.push({px + 1, py}), q.push({px - 1, py}), q.push({px, py + 1}), q.push({px, py - 1});
  }
  return n;
}

}  // namespace

TEST_F(GraphTest, LineLightsBothEndpointsAndOnePixelPerMajorStep) {
  struct Case { int x1, y1, x2, y2; } cases[] = {
      {10, 10, 50, 10}, {50, 10, 10, 10}, {20, 5, 20, 60}, {0, 0, 30, 30},
      {100, 200, 37, 180}, {5, 400, 9, 300}, {300, 300, 300, 300},
  };
  for (const Case& c : cases) {
    Fill(0);
    SetColor(Yellow);
    Line(c.x1, c.y1, c.x2, c.y2);
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(Px(c.x1, c.y1), Yellow);
    EXPECT_EQ(Px(c.x2, c.y2), Yellow);
    EXPECT_EQ(CountAll(Yellow), steps + 1) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, ClippedLineIsTheVisiblePartOfTheWholeLine) {
  SetColor(White);
  Line(5, 7, 630, 470);
  std::vector<uint8_t> whole(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
  Fill(0);
  SetViewPort(200, 150, 300, 250, true);
  Line(5 - 200, 7 - 150, 630 - 200, 470 - 150);
  for (int y = 0; y < fb::kHeight; ++y)
    for (int x = 0; x < fb::kWidth; ++x) {
      const bool in = x >= 200 && x <= 300 && y >= 150 && y <= 250;
      ASSERT_EQ(Px(x, y), in ? whole[y * fb::kWidth + x] : 0) << x << "," << y;
    }
  EXPECT_GT(Count(White, 200, 150, 300, 250), 50);
}

TEST_F(GraphTest, LinesToPointsFarOutsideDrawOnlyInsideTheViewport) {
  SetViewPort(100, 100, 199, 149, true);
  SetColor(LightRed);
  Line(-2000000000, 25, 2000000000, 25);  // a row through the viewport
  EXPECT_EQ(Count(LightRed, 100, 125, 199, 125), 100);
  Line(10, -2000000000, 10, 2000000000);  // a column
  EXPECT_EQ(Count(LightRed, 110, 100, 110, 149), 50);
  Line(-2000000000, -2000000000, 2000000000, 2000000000);  // the diagonal x = y
  for (int d = 0; d < 50; ++d) EXPECT_EQ(Px(100 + d, 100 + d), LightRed) << d;
  EXPECT_EQ(Count(LightRed, 100, 100, 199, 149, false), 0);
  EXPECT_EQ(CountAll(LightRed), 100 + 49 + 48);  // the three lines share two pixels
}

// Solid one-pixel columns and points (what a trace plotted step by step mostly draws) light
// exactly the pixels that the general stepping lights: the same line xor-ed onto a black
// screen, which takes the general path.
TEST_F(GraphTest, ColumnsAndPointsLightWhatTheGeneralSteppingLights) {
  struct Case { bool clip; int x, y1, y2, n; } cases[] = {
      {true, 10, 5, 40, 36},                   // inside, downwards
      {true, 10, 40, 5, 36},                   // upwards
      {true, 30, 20, 20, 1},                   // a single point
      {true, 0, -30, 10, 11},                  // through the top edge, on the left edge
      {true, 99, 45, 300, 5},                  // through the bottom edge, on the right edge
      {true, 50, -2000000000, 2000000000, 50}, // far ends
      {true, 50, -70, -5, 0},                  // wholly above
      {true, 50, 60, 90, 0},                   // wholly below
      {true, -1, 0, 49, 0},                    // left of the viewport
      {true, 100, 0, 49, 0},                   // right of it
      {true, 40, 200, 200, 0},                 // a point outside
      {false, -100, 0, 20, 21},                // clipping off: the screen's left column
      {false, 539, -2000000000, 2000000000, 480},  // its right column, every row
      {false, 600, 0, 10, 0},                  // off the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.clip << " " << c.x << " " << c.y1 << ".." << c.y2);
    Fill(0);
    SetViewPort(100, 100, 199, 149, c.clip);
    SetColor(Yellow);
    SetWriteMode(CopyPut);
    Line(c.x, c.y1, c.x, c.y2);
    EXPECT_EQ(CountAll(Yellow), c.n);
    const std::vector<uint8_t> copia(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
    Fill(0);
    SetWriteMode(XorPut);
    Line(c.x, c.y1, c.x, c.y2);
    SetWriteMode(CopyPut);
    EXPECT_TRUE(std::equal(copia.begin(), copia.end(), fb::Pixels()));
  }
}

TEST_F(GraphTest, SteepClippedLineStaysConnected) {
  SetViewPort(300, 200, 339, 279, true);
  SetColor(Cyan);
  Line(-1234567, -987654321, 2345678, 1876543210);
  int last = -1;
  for (int y = 200; y <= 279; ++y) {
    int n = 0, at = -1;
    for (int x = 0; x < fb::kWidth; ++x)
      if (Px(x, y) == Cyan) ++n, at = x;
    if (n == 0) continue;
    EXPECT_EQ(n, 1) << y;
    if (last >= 0) {
      EXPECT_LE(std::abs(at - last), 1) << y;
    }
    last = at;
  }
  EXPECT_EQ(Count(Cyan, 300, 200, 339, 279, false), 0);
}

TEST_F(GraphTest, NothingIsWrittenOffTheScreenWithClippingOff) {
  SetViewPort(100, 100, 199, 199, false);
  SetColor(Green);
  Line(-1000000000, 50, 1000000000, 50);
  EXPECT_EQ(Count(Green, 0, 150, 639, 150), 640);
  SetFillStyle(SolidFill, Blue);
  Bar(-2000000000, -2000000000, 2000000000, -90);  // rows 0..10 of the screen
  EXPECT_EQ(Count(Blue, 0, 0, 639, 10), 640 * 11);
  Circle(0, 0, 65535);
  Arc(2000000000, 0, 0, 360, 65535);
  PutPixel(-2000000000, 2000000000, White);
  EXPECT_EQ(CountAll(Blue) + CountAll(Green) + CountAll(0) + CountAll(White), 640 * 480);
}

TEST_F(GraphTest, UserPatternStartsAtTheFirstEndpointAndSkipsZeroBits) {
  struct Case { int x1, x2; std::uint16_t pattern; } cases[] = {
      {0, 60, 0x2222}, {60, 0, 0x2222}, {3, 50, 0x8001}, {-37, 60, 0xF0C8},
  };
  for (const Case& c : cases) {
    Fill(Brown);
    SetViewPort(100, 0, 639, 479, true);
    SetLineStyle(UserBitLn, c.pattern, NormWidth);
    SetColor(Blue);
    Line(c.x1, 10, c.x2, 10);
    const int dir = c.x2 >= c.x1 ? 1 : -1;
    for (int i = 0; i <= std::abs(c.x2 - c.x1); ++i) {
      const int x = c.x1 + dir * i;
      if (x < 0) continue;
      const bool on = (c.pattern >> (15 - i % 16)) & 1;
      ASSERT_EQ(Px(100 + x, 10), on ? Blue : Brown) << "pattern " << c.pattern << " step " << i;
    }
    EXPECT_EQ(Count(Brown, 0, 10, 99, 10), 100);  // clipped part untouched
  }
}

TEST_F(GraphTest, OnlyThickWidthThickensLines) {
  for (int thickness : {0, NormWidth, 2, 7}) {
    Fill(0);
    SetLineStyle(SolidLn, 0, thickness);
    EXPECT_EQ(GraphResult(), grOk);
    Line(10, 20, 40, 20);
    EXPECT_EQ(CountAll(White), 31) << thickness;
  }
  Fill(0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  Line(10, 20, 40, 20);
  EXPECT_EQ(Count(White, 10, 19, 40, 21), 93);
  Line(100, 20, 100, 60);
  EXPECT_EQ(Count(White, 99, 20, 101, 60), 123);
}

TEST_F(GraphTest, XorModeDrawsTwiceBackToTheScreenUnderIt) {
  Fill(Cyan);
  SetWriteMode(XorPut);
  SetColor(LightRed);
  Line(3, 4, 200, 77);
  EXPECT_EQ(Px(3, 4), Cyan ^ LightRed);
  Line(3, 4, 200, 77);
  Rectangle(50, 60, 90, 100);
  EXPECT_EQ(Px(50, 60), Cyan ^ LightRed);  // each corner once
  EXPECT_EQ(Px(90, 100), Cyan ^ LightRed);
  Rectangle(50, 60, 90, 100);
  EXPECT_EQ(CountAll(Cyan), 640 * 480);
  SetWriteMode(CopyPut);
  Line(3, 4, 3, 4);
  EXPECT_EQ(Px(3, 4), LightRed);
}

TEST_F(GraphTest, BarFillsItsCornersInclusiveWithoutOutline) {
  SetColor(White);
  SetFillStyle(SolidFill, Red);
  Bar(30, 40, 10, 20);
  EXPECT_EQ(Count(Red, 10, 20, 30, 40), 21 * 21);
  EXPECT_EQ(CountAll(Red), 21 * 21);
  EXPECT_EQ(CountAll(White), 0);
  SetViewPort(200, 100, 260, 130, true);
  SetBkColor(Blue);
  SetFillStyle(EmptyFill, Red);
  Bar(-5, -5, 1000, 1000);
  EXPECT_EQ(Count(Blue, 200, 100, 260, 130), 61 * 31);
  EXPECT_EQ(CountAll(Blue), 61 * 31);
}

TEST_F(GraphTest, RectangleIsItsOutlineOnly) {
  SetColor(Yellow);
  Rectangle(10, 20, 30, 40);
  EXPECT_EQ(CountAll(Yellow), 2 * 21 + 2 * 19);
  EXPECT_EQ(Count(Yellow, 11, 21, 29, 39), 0);
  for (int k = 10; k <= 30; ++k) {
    EXPECT_EQ(Px(k, 20), Yellow);
    EXPECT_EQ(Px(k, 40), Yellow);
  }
  for (int k = 20; k <= 40; ++k) {
    EXPECT_EQ(Px(10, k), Yellow);
    EXPECT_EQ(Px(30, k), Yellow);
  }
  Fill(0);
  Rectangle(5, 5, 5, 9);  // degenerate: one column
  EXPECT_EQ(CountAll(Yellow), 5);
}

TEST_F(GraphTest, QuarterArcsOfRadiusFourEndOnTheAxesInTheirQuadrant) {
  struct Case { int from, to, sx, sy; } cases[] = {
      {90, 180, -1, -1}, {0, 90, 1, -1}, {270, 0, 1, 1}, {180, 270, -1, 1},
  };
  for (const Case& c : cases) {
    Fill(0);
    SetColor(Black + 8);
    Arc(100, 100, c.from, c.to, 4);
    int n = 0;
    for (int y = 90; y <= 110; ++y)
      for (int x = 90; x <= 110; ++x)
        if (Px(x, y)) {
          ++n;
          const int dx = x - 100, dy = y - 100;
          EXPECT_GE(dx * c.sx, 0) << c.from;
          EXPECT_GE(dy * c.sy, 0) << c.from;
          EXPECT_NEAR(std::hypot(dx, dy), 4.0, 0.75) << c.from << ": " << dx << "," << dy;
        }
    EXPECT_TRUE(Px(100 + 4 * c.sx, 100) && Px(100, 100 + 4 * c.sy)) << c.from;
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 8);
  }
}

// The outline of a rounded button: four straight edges joined by quarter arcs of radius 4.
TEST_F(GraphTest, RoundedOutlineIsClosedAtTheButtonHeights) {
  for (int h : {15, 22, 42}) {
    Fill(0);
    const int x = 300, y = 200, w = 40;
    SetColor(White);
    Line(x, y, x + w - 4, y);
    Line(x + w, y + 4, x + w, y + h - 4);
    Line(x + w - 4, y + h, x, y + h);
    Line(x - 4, y + h - 4, x - 4, y + 4);
    Arc(x, y + 4, 90, 180, 4);
    Arc(x + w - 4, y + 4, 0, 90, 4);
    Arc(x + w - 4, y + h - 4, 270, 0, 4);
    Arc(x, y + h - 4, 180, 270, 4);
    bool leaked = true;
    const int inside = FloodFrom(x + w / 2, y + h / 2, x - 10, y - 10, x + w + 10, y + h + 10, leaked);
    EXPECT_FALSE(leaked) << "gap in the outline at height " << h;
    EXPECT_GT(inside, (w - 2) * (h - 2)) << h;
  }
}

TEST_F(GraphTest, CircleIsClosedAndRound) {
  SetColor(LightBlue);
  Circle(202, 154, 6);
  int n = 0;
  for (int y = 140; y <= 170; ++y)
    for (int x = 190; x <= 215; ++x)
      if (Px(x, y) == LightBlue) {
        ++n;
        EXPECT_NEAR(std::hypot(x - 202, y - 154), 6.0, 0.75);
      }
  EXPECT_GE(n, 28);
  bool leaked = true;
  FloodFrom(202, 154, 190, 140, 215, 170, leaked);
  EXPECT_FALSE(leaked);
  Fill(0);
  Circle(10, 10, 0);
  EXPECT_EQ(CountAll(LightBlue), 1);
  Circle(10, 10, -3);
  EXPECT_EQ(GraphResult(), grError);
}

TEST_F(GraphTest, ArcsAndCirclesAreClippedToTheViewport) {
  SetViewPort(50, 50, 90, 90, true);
  SetColor(White);
  Circle(20, 20, 30);
  Arc(0, 0, 0, 360, 25);
  Circle(-500000, 20, 65000);
  EXPECT_GT(Count(White, 50, 50, 90, 90), 0);
  EXPECT_EQ(Count(White, 50, 50, 90, 90, false), 0);
}

// ---- Lines against a plain model ---------------------------------------------------------------

namespace {

struct Clip {
  int x1, y1, x2, y2;  // screen pixels, inclusive
};

// The pixels of a line, stepped one at a time along its major axis: step i moves the minor axis
// by the nearest whole number to i*d/n, halves away from the start; a pattern bit (bit 15 first)
// per step; a thick line adds the pixels on either side across the major axis. Each pixel is
// kept only inside the clipping rectangle, which lies on the screen.
void ModelLine(std::vector<uint8_t>& screen, long long x1, long long y1, long long x2,
               long long y2, std::uint16_t pattern, bool thick, int color, bool xorMode,
               const Clip& c) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  const long long d = std::min(std::llabs(dx), std::llabs(dy));
  const int sMajor = (xMajor ? dx : dy) >= 0 ? 1 : -1, sMinor = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  for (long long i = 0; i <= n; ++i) {
    if (!((pattern >> (15 - i % 16)) & 1)) continue;
    const long long j = n > 0 ? (2 * i * d + n) / (2 * n) : 0;
    for (int w = thick ? -1 : 0; w <= (thick ? 1 : 0); ++w) {
      const long long mj = (xMajor ? x1 : y1) + sMajor * i, nj = (xMajor ? y1 : x1) + sMinor * j + w;
      const long long x = xMajor ? mj : nj, y = xMajor ? nj : mj;
      if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) continue;
      uint8_t& p = screen[y * fb::kWidth + x];
      p = static_cast<uint8_t>(xorMode ? (p ^ color) & 0x0F : color);
    }
  }
}

// A screen that shows both copied and xor-ed pixels.
void FillBackground() {
  for (int y = 0; y < fb::kHeight; ++y)
    for (int x = 0; x < fb::kWidth; ++x) fb::Pixels()[y * fb::kWidth + x] = (x + 3 * y) % 16;
}

std::vector<uint8_t> Screen() { return {fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight}; }

}  // namespace

// Every line (all octants, short and long, inside, across and outside the clipping area, in
// every pattern, width and write mode) lights the model's pixels, written straight into the
// framebuffer or each through the guarded write.
TEST_F(GraphTest, LinesLightTheModelsPixelsEveryWayTheyAreDrawn) {
  const struct {
    ViewPortType view;
  } views[] = {
      {{100, 80, 299, 239, true}}, {{100, 80, 299, 239, false}}, {{0, 0, 639, 479, true}},
      {{5, 5, 5, 5, true}},        {{600, 440, 639, 479, true}},
  };
  const std::uint16_t patterns[] = {0xFFFF, 0x2222, 0x8001, 0xF0C8, 0x0000};
  std::mt19937 random(15);
  std::uniform_int_distribution<int> far(-300, 940), near(-3, 3);
  long cases = 0;
  for (const auto& v : views)
    for (const std::uint16_t pattern : patterns)
      for (const bool xorMode : {false, true})
        for (const bool thick : {false, true})
          for (int k = 0; k < 12; ++k) {
            int x1 = far(random), y1 = far(random) * 3 / 4, x2 = far(random), y2 = far(random) * 3 / 4;
            if (k % 3 == 0) x2 = x1 + near(random), y2 = y1 + near(random);  // a step or two
            if (k % 3 == 1) x1 = v.view.x1 + near(random) + 2, y1 = v.view.y1 + near(random) + 2;
            const Clip clip = v.view.clip ? Clip{v.view.x1, v.view.y1, v.view.x2, v.view.y2}
                                          : Clip{0, 0, fb::kWidth - 1, fb::kHeight - 1};
            FillBackground();
            std::vector<uint8_t> model = Screen();
            ModelLine(model, x1, y1, x2, y2, pattern, thick, LightRed, xorMode, clip);
            for (const bool direct : {true, false}) {
              SCOPED_TRACE(testing::Message() << "view " << v.view.x1 << "," << v.view.y1
                                              << " clip " << v.view.clip << " line " << x1
                                              << "," << y1 << " - " << x2 << "," << y2
                                              << " pattern " << pattern << " xor " << xorMode
                                              << " thick " << thick << " direct " << direct);
              DirectLines = direct;
              FillBackground();
              SetViewPort(v.view.x1, v.view.y1, v.view.x2, v.view.y2, v.view.clip);
              SetLineStyle(UserBitLn, pattern, thick ? ThickWidth : NormWidth);
              SetWriteMode(xorMode ? XorPut : CopyPut);
              SetColor(LightRed);
              Line(x1 - v.view.x1, y1 - v.view.y1, x2 - v.view.x1, y2 - v.view.y1);
              ASSERT_TRUE(Screen() == model);
              ++cases;
            }
          }
  DirectLines = true;
  EXPECT_EQ(cases, 5 * 5 * 2 * 2 * 12 * 2);
}

// A line in a viewport given with it draws what setting that viewport and drawing the line
// would, and leaves the caller's viewport as it was; one a viewport cannot be draws nothing.
TEST_F(GraphTest, LineInAViewPortDrawsWhatThatViewPortWouldAndKeepsTheCallers) {
  const ViewPortType views[] = {{24, 21, 239, 221, true}, {24, 21, 239, 221, false},
                                {630, 470, 639, 479, true}};
  const struct {
    int x1, y1, x2, y2;
  } lines[] = {{10, 10, 10, 10}, {10, 10, 11, 11}, {10, 10, 9, 11}, {10, 10, 10, 9},
               {0, 0, 1, 0},     {215, 200, 216, 201}, {-1, 5, 0, 5}, {3, 3, 120, 40},
               {100, -50, 40, 400}, {5, 5, 5, 300}};
  for (const bool xorMode : {false, true})
    for (const auto& v : views)
      for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << "view " << v.x1 << " clip " << v.clip << " line "
                                        << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2
                                        << " xor " << xorMode);
        SetWriteMode(xorMode ? XorPut : CopyPut);
        SetColor(Yellow);
        FillBackground();
        SetViewPort(v.x1, v.y1, v.x2, v.y2, v.clip);
        Line(l.x1, l.y1, l.x2, l.y2);
        const std::vector<uint8_t> expected = Screen();
        FillBackground();
        SetViewPort(300, 200, 400, 300, false);
        LineInViewPort(v, l.x1, l.y1, l.x2, l.y2);
        EXPECT_TRUE(Screen() == expected);
        ViewPortType after;
        GetViewSettings(after);
        EXPECT_TRUE(after.x1 == 300 && after.y1 == 200 && after.x2 == 400 && after.y2 == 300 &&
                    !after.clip);
        EXPECT_EQ(GraphResult(), grOk);
      }
  SetWriteMode(CopyPut);
  FillBackground();
  const std::vector<uint8_t> before = Screen();
  for (const ViewPortType& v : {ViewPortType{24, 21, 640, 221, true}, ViewPortType{24, 21, 20, 221, true},
                                ViewPortType{600, 21, 10, 221, true}, ViewPortType{-1, 21, 10, 221, true}}) {
    LineInViewPort(v, 0, 0, 5, 5);
    LineInViewPort(v, 100, 3, 101, 4);
    EXPECT_EQ(GraphResult(), grError);
  }
  EXPECT_TRUE(Screen() == before);
}

// Screen tests of the panel and its 3-D buttons on the headless backend with the graphics screen
// open in the system's text style, and readers of the framebuffer: a pixel, ink of a colour
// within a box, a snapshot.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "support/headless_fixture.h"

inline int Pixel(int x, int y) { return fb::Pixels()[y * fb::kWidth + x]; }

struct Caja {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;  // screen pixels, inclusive
  bool Vacia() const { return x1 > x2; }
};

// Readers of the framebuffer.
struct LectorPantalla {
  static int Px(int x, int y) { return Pixel(x, y); }
  static void Llenar(int color) {
    std::fill(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight,
              static_cast<std::uint8_t>(color));
  }
  static std::vector<std::uint8_t> Pantalla() {
    return std::vector<std::uint8_t>(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
  }
  // The box around the pixels of colour c within the rectangle.
  static Caja Tinta(int c, int x1, int y1, int x2, int y2) {
    Caja b;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (Px(x, y) == c) {
          b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
          b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
        }
    return b;
  }
  // Pixels of colour c inside the rectangle.
  static int Cuenta(int c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == c;
    return n;
  }
  // Pixels that differ between two snapshots outside the rectangle.
  static int CambiosFuera(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                          int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = 0; y < fb::kHeight; ++y)
      for (int x = 0; x < fb::kWidth; ++x) {
        const bool dentro = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        const int i = y * fb::kWidth + x;
        n += !dentro && a[i] != b[i];
      }
    return n;
  }
  // True when the rectangle holds the same pixels in both snapshots.
  static bool Iguales(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                      int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (a[y * fb::kWidth + x] != b[y * fb::kWidth + x]) return false;
    return true;
  }
};

class PanelPantallaTest : public HeadlessTest, protected LectorPantalla {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    int driver = graph::Detect, mode = 0;
    graph::InitGraph(driver, mode, "");
    ASSERT_EQ(graph::GraphResult(), graph::grOk);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  }
  void TearDown() override {
    graph::CloseGraph();
    HeadlessTest::TearDown();
  }
};

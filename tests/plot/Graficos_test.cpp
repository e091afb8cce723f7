// Line and bar graphs on the framebuffer: the autoscaled box, graticule and caption, the line
// through the points, bar edges, heights and colours cell by cell, the two series, fixed scales,
// flat and empty vectors, extremes, and the caption text of a step.
#include "plot/Graficos.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "plot/ventana_fixture.h"

namespace {

using namespace Ventanas;
using Graficos::GraficarBarras;
using Graficos::GraficarBarrasSerie;
using Graficos::GraficarVector;

constexpr Integer kW = 2;  // upper right of a 2 x 2 grid: area 267..482 x 21..221

class GraficosTest : public VentanaTest {
 protected:
  void SetUp() override {
    VentanaTest::SetUp();
    SeleccionarVentana(kW);
    DefinirVentana(2, 2, 2, 1, 0, 1, 0, 1, graph::Red);
    DibujarMarco();
  }
  static void Llenar(TVectR& v, std::initializer_list<Float> valores) {
    long i = 1;
    for (Float x : valores) v.PonerElem(i++, x);
  }
  // Screen x of world x on an axis from 1 to xMax, as the Part's mapping gives it.
  static int PxX(Float x, Float xMax) { return 267 + static_cast<int>(215 * (x - 1) / (xMax - 1)); }
  static int PxY(Float y, Float yMin, Float yMax) {
    return 21 + static_cast<int>(200 * (yMax - y) / (yMax - yMin));
  }
  // The strip between the bevel and the area, where the scale caption stands.
  static Caja Tira() { return {267 - 17, 21, 266, 221}; }
  // True when the caption strip shows exactly this caption.
  static bool MuestraRotulo(const std::string& rotulo) {
    const std::vector<uint8_t> antes = Foto();
    SeleccionarVentana(kW);
    RotuloEscala(rotulo);
    return Foto() == antes;
  }
  static int ColoresDeBarra(int x, int y1, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      const int c = Px(x, y);
      n += c == graph::Black || c == graph::Red || c == graph::LightRed;
    }
    return n;
  }
};

// ---- Line graph --------------------------------------------------------------------------------

TEST_F(GraficosTest, VectorFitsItsBoxAndDrawsGraticuleCaptionAndLine) {
  TVectR v(5);
  Llenar(v, {0, 5, 10, 15, 20});
  const std::vector<uint8_t> antes = Foto();
  GraficarVector(kW, 5, v);
  EXPECT_EQ(NDivY, 4);
  EXPECT_EQ(Ventana[kW].xMin, 1);
  EXPECT_EQ(Ventana[kW].xMax, 5);
  EXPECT_EQ(Ventana[kW].yMin, 0);
  EXPECT_EQ(Ventana[kW].yMax, 20);
  EXPECT_TRUE(MuestraRotulo(" 5.0E+0000/DIV"));
  EXPECT_FALSE(MuestraRotulo(" 2.0E+0000/DIV"));
  GraficarVector(kW, 5, v);

  EXPECT_EQ(Px(267, 221), graph::Red);
  EXPECT_EQ(Px(267 + 107, 121), graph::Red);  // (3, 10)
  EXPECT_EQ(Px(482, 21), graph::Red);
  EXPECT_EQ(Cuenta(graph::Red, Area(kW), false), 0);
  for (int x = 267; x <= 482; ++x) {  // the graticule's row at 10, one pixel in four
    if (x >= 267 + 105 && x <= 267 + 109) continue;  // where the line crosses
    EXPECT_EQ(Px(x, 121) == graph::Blue, (x - 267) % 4 == 2) << x;
  }
  EXPECT_EQ(Px(267 + 21, 21 + 2), graph::Blue) << "a vertical line of 10 divisions";
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

// The 1-2-5 rule as the graph applies it: the axis, the division count, the caption and the
// graticule's rows. Steps come from Exp(e * Ln 10), so a power of ten may fall just short and
// the axis gain a division (per unit: 6 divisions up to 1.2; -1..1: 6 of 0.5).
TEST_F(GraficosTest, AutoscaleTable) {
  struct Caso {
    Float min, max;
    Integer nDiv;
    Float yMin, yMax;
    const char* rotulo;
  };
  const Caso casos[] = {
      {0, 20, 4, 0, 20, " 5.0E+0000/DIV"},
      {0, 10, 5, 0, 10, " 2.0E+0000/DIV"},
      {0.5, 8.5, 9, 0, 9, " 1.0E+0000/DIV"},
      {0, 1, 5, 0, 1, " 2.0E-0001/DIV"},
      {1e-17, 1, 5, 0, 1, " 2.0E-0001/DIV"},
      {-3, 7, 6, -4, 8, " 2.0E+0000/DIV"},
      {-1, 1, 4, -1, 1, " 5.0E-0001/DIV"},
      {0, 100, 5, 0, 100, " 2.0E+0001/DIV"},
      // The window's top is its bottom plus seven steps, a rounding above -0.01.
      {-0.07, -0.01, 7, -0.08, -0.08 + 7 * 0.01, " 1.0E-0002/DIV"},
      {230, 240, 5, 230, 240, " 2.0E+0000/DIV"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    DibujarMarco();
    TVectR v(3);
    Llenar(v, {c.max, c.min, (c.min + c.max) / 2});
    GraficarVector(kW, 3, v);
    EXPECT_EQ(NDivY, c.nDiv);
    EXPECT_EQ(Ventana[kW].yMin, c.yMin);
    EXPECT_EQ(Ventana[kW].yMax, c.yMax);
    EXPECT_TRUE(MuestraRotulo(c.rotulo));
    std::vector<int> filas, esperadas;
    for (int y = 21; y <= 221; ++y) {  // a dashed row lights one pixel in four across the area
      int azules = 0;
      for (int x = 267; x <= 482; ++x) azules += Px(x, y) == graph::Blue;
      if (azules > 30) filas.push_back(y);
    }
    for (int i = 1; i < c.nDiv; ++i) esperadas.push_back(21 + i * 200 / c.nDiv);
    EXPECT_EQ(filas, esperadas);
  }
}

TEST_F(GraficosTest, FlatAndEmptyVectorsDrawNothingAndKeepThePenDown) {
  TVectR v(3);
  Llenar(v, {3, 3, 3});
  TrazarHasta(kW, 0.5, 0.5);
  NDivY = 10;
  const std::vector<uint8_t> antes = Foto();
  const TVentana caja = Ventana[kW];
  for (Integer n : {3, 1, 0, -1}) {
    GraficarVector(kW, n, v);
    GraficarBarras(kW, n, v, 4, 12, 0);
    GraficarBarrasSerie(1, kW, n, v, 4, 12, 0);
    EXPECT_EQ(Foto(), antes) << n;
  }
  EXPECT_EQ(NDivY, 10);
  EXPECT_TRUE(Ventana[kW].PlumaBaja);
  EXPECT_EQ(Ventana[kW].yMax, caja.yMax);
  EXPECT_EQ(Ventana[kW].xMax, caja.xMax);
}

TEST_F(GraficosTest, FixedScaleDrawsOnThePresentBoxWithoutGraticuleOrCaption) {
  TVectR v(5);
  Llenar(v, {0, 5, 10, 15, 20});
  EscalaX(kW, 1, 0.4);  // 1..5
  EscalaY(kW, 0, 5);    // 0..40
  FijarEscala(kW);
  NDivY = 10;
  GraficarVector(kW, 5, v);
  EXPECT_EQ(NDivY, 10);
  EXPECT_EQ(Cuenta(graph::Blue, Area(kW)), 0) << "no graticule";
  EXPECT_EQ(Cuenta(graph::LightCyan, Tira()), 0) << "no caption";
  EXPECT_EQ(Px(267 + 107, 21 + 150), graph::Red) << "(3, 10) on 0..40";
  EXPECT_EQ(Ventana[kW].yMax, 40);

  const std::vector<uint8_t> antes = Foto();
  GraficarBarras(kW, 0, v, 4, 12, 0);
  GraficarBarrasSerie(1, kW, 0, v, 4, 12, 0);
  EXPECT_EQ(Foto(), antes) << "no values on a fixed scale: no bar and no error";
  EXPECT_FALSE(Ventana[kW].PlumaBaja);

  LiberarEscala(kW);
  GraficarVector(kW, 5, v);
  EXPECT_EQ(NDivY, 4);
  EXPECT_EQ(Ventana[kW].yMax, 20);
}

TEST_F(GraficosTest, ExtremeValuesStayInsideTheirWindow) {
  struct Caso {
    Float a, b;
    const char* rotulo;
  };
  const Caso casos[] = {
      {0, 1e300, " 2.0E+0299/DIV"},
      {-1e-300, 1e-300, " 5.0E-0301/DIV"},
      {1e300, 2e300, " 2.0E+0299/DIV"},
  };
  for (const Caso& c : casos) {
    DibujarMarco();
    TVectR v(4);
    Llenar(v, {c.a, c.b, c.a, c.b});
    const std::vector<uint8_t> antes = Foto();
    GraficarVector(kW, 4, v);
    SCOPED_TRACE(c.rotulo);
    EXPECT_TRUE(MuestraRotulo(c.rotulo));
    EXPECT_GT(Cuenta(graph::Red, Area(kW)), 200);
    EXPECT_EQ(Cuenta(graph::Red, Area(kW), false), 0);
    EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
  }
}

TEST_F(GraficosTest, MoreValuesThanAllowedOrHeldAreRangeErrorsBeforeAnyDrawing) {
  const int rango = dos::ExitCodeOf(dos::RunErrorKind::RangeCheck);
  TVectR chico(3);
  Llenar(chico, {1, 2, 3});
  TVectR grande(6001);
  grande.PonerElem(2, 1);
  const std::vector<uint8_t> antes = Foto();
  EXPECT_EQ(ExitCodeOf([&] { GraficarVector(kW, 4, chico); }), rango);
  EXPECT_EQ(ExitCodeOf([&] { GraficarBarras(kW, 6001, grande, 4, 12, 0); }), rango);
  FijarEscala(kW);
  EXPECT_EQ(ExitCodeOf([&] { GraficarBarrasSerie(0, kW, 4, chico, 4, 12, 0); }), rango);
  EXPECT_EQ(ExitCodeOf([&] { GraficarVector(55, 3, chico); }), rango);
  EXPECT_EQ(Foto(), antes);
}

// ---- Bar graphs --------------------------------------------------------------------------------

// Values 1..11 numbered 0..10: y axis 0..12 in 6 divisions, x axis 1..11, one cell per value.
class BarrasTest : public GraficosTest {
 protected:
  void SetUp() override {
    GraficosTest::SetUp();
    for (long i = 1; i <= 11; ++i) v_.PonerElem(i, i);
  }
  TVectR v_{11};
};

TEST_F(BarrasTest, EachBarIsASolidBlockInTheMiddleOfItsCellInTheColourOfItsParity) {
  const std::vector<uint8_t> antes = Foto();
  GraficarBarras(kW, 11, v_, graph::Red, graph::LightRed, 0);
  ASSERT_EQ(NDivY, 6);
  ASSERT_EQ(Ventana[kW].yMax, 12) << "the last value sets the scale although its bar is hidden";
  EXPECT_TRUE(MuestraRotulo(" 2.0E+0000/DIV"));
  for (int i = 1; i <= 10; ++i) {
    const int numero = i - 1;
    const int color = numero == 0 ? graph::Black : numero % 2 ? graph::LightRed : graph::Red;
    const int izq = PxX(i + 0.25, 11), der = PxX(i + 0.745, 11), arriba = PxY(i, 0, 12);
    SCOPED_TRACE(testing::Message() << "bar " << i);
    for (int x = izq; x <= der; ++x)
      for (int y = arriba; y <= 221; ++y) ASSERT_EQ(Px(x, y), color) << x << "," << y;
    EXPECT_NE(Px(izq, arriba - 1), color) << "top";
    EXPECT_EQ(ColoresDeBarra(izq - 2, 21, 220), 0) << "left of the bar";
    EXPECT_EQ(ColoresDeBarra(der + 2, 21, 220), 0) << "right of the bar";
  }
  EXPECT_EQ(ColoresDeBarra(482, 21, 220), 0) << "no bar for the last value";
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(BarrasTest, FirstNumberOneMakesTheFirstBarOdd) {
  GraficarBarras(kW, 11, v_, graph::Red, graph::LightRed, 1);
  EXPECT_EQ(Px(PxX(1.5, 11), 220), graph::LightRed);
  EXPECT_EQ(Px(PxX(2.5, 11), 220), graph::Red);
  EXPECT_EQ(Ventana[kW].Color, graph::LightRed) << "the last bar's colour stays";
}

TEST_F(BarrasTest, BaselineBelowTheRangeIsClippedAndBarsEndAtTheBottomEdge) {
  for (long i = 1; i <= 11; ++i) v_.PonerElem(i, 10 + i);  // 11..22: axis 10..22
  const std::vector<uint8_t> antes = Foto();
  GraficarBarras(kW, 11, v_, graph::Red, graph::LightRed, 1);
  ASSERT_EQ(Ventana[kW].yMin, 10);
  for (int i = 1; i <= 10; ++i) {
    const int x = PxX(i + 0.5, 11);
    EXPECT_EQ(Px(x, 221), i % 2 ? graph::LightRed : graph::Red) << i;
    EXPECT_EQ(Px(x, PxY(10 + i, 10, Ventana[kW].yMax)), i % 2 ? graph::LightRed : graph::Red);
  }
  EXPECT_EQ(Cuenta(graph::Red, Area(kW), false) + Cuenta(graph::LightRed, Area(kW), false), 0);
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(BarrasTest, TwoSeriesTakeTheLeftAndRightHalvesOfEachCellOnTheFirstScale) {
  GraficarBarrasSerie(0, kW, 11, v_, graph::Red, graph::LightRed, 1);
  FijarEscala(kW);
  TVectR b(11);
  for (long i = 1; i <= 11; ++i) b.PonerElem(i, 6);
  GraficarBarrasSerie(1, kW, 11, b, graph::Blue, graph::LightBlue, 1);
  EXPECT_EQ(Ventana[kW].yMax, 12);
  const int alto6 = PxY(6, 0, 12);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    const int a1 = PxX(i + 0.125, 11), a2 = PxX(i + 0.37, 11);
    const int b1 = PxX(i + 0.625, 11), b2 = PxX(i + 0.87, 11);
    for (int x = a1; x <= a2; ++x) EXPECT_EQ(Px(x, PxY(i, 0, 12)), i % 2 ? graph::LightRed : graph::Red);
    for (int x = b1; x <= b2; ++x) EXPECT_EQ(Px(x, alto6), i % 2 ? graph::LightBlue : graph::Blue);
    EXPECT_EQ(ColoresDeBarra(PxX(i + 0.5, 11), 21, 220), 0) << "the gap in the middle";
  }
}

// ---- Caption -----------------------------------------------------------------------------------

TEST(RotuloPorDivision, StepWrittenWithSignOneDecimalAndFourExponentDigits) {
  struct Caso {
    Float paso;
    const char* texto;
  };
  const Caso casos[] = {
      {20, " 2.0E+0001/DIV"},
      {0.5, " 5.0E-0001/DIV"},
      {5, " 5.0E+0000/DIV"},
      {1, " 1.0E+0000/DIV"},
      {0.2, " 2.0E-0001/DIV"},                  // the per-unit step
      {0.19999999999999996, " 2.0E-0001/DIV"},  // one unit in the last place short of it
      {20.000000000000004, " 2.0E+0001/DIV"},
      {2.000000000000199e299, " 2.0E+0299/DIV"},
      {1.9999999999998393e-301, " 2.0E-0301/DIV"},
      {-5, "-5.0E+0000/DIV"},
      {0, " 0.0E+0000/DIV"},
      {9.96, " 1.0E+0001/DIV"},
      {1.25, " 1.3E+0000/DIV"},  // half up
      {1.2499, " 1.2E+0000/DIV"},
      {4.9406564584124654e-324, " 4.9E-0324/DIV"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Graficos::RotuloPorDivision(c.paso), c.texto) << c.paso;
}

}  // namespace

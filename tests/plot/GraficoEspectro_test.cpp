// Spectrum plots on the framebuffer: bars of harmonics 0..hmax - 1 in their cells and parity
// colours, the per-unit scale of a square wave, line spectra, two spectra on one scale, a
// missing fundamental, flat spectra, harmonics out of range and extreme samples.
#include "plot/GraficoEspectro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Ganchos.h"
#include "plot/Graficos.h"
#include "plot/ventana_fixture.h"

namespace {

using namespace Ventanas;
using namespace GraficoEspectro;

constexpr Integer kW = 3;  // lower right of a 2 x 2 grid: area 267..482 x 260..460
const Float kPi = 3.14159265358979323846;
// The per-unit step: 2 times the power of ten 0.1, which divides a maximum of 1 into five
// divisions exactly.
const Float kPasoPU = 0.2;

class EspectroTest : public VentanaTest {
 protected:
  void SetUp() override {
    VentanaTest::SetUp();
    Ganchos::GanchosInit();
    PlanFFT::PlanFFTInit();
    SeleccionarVentana(kW);
    DefinirVentana(2, 2, 2, 2, 0, 1, 0, 1, graph::Red);
    DibujarMarco();
  }
  void TearDown() override {
    PlanFFT::LiberarFFT();
    VentanaTest::TearDown();
  }

  // A memory of n samples whose spectrum is set straight: harmonic h has the rms amplitude
  // a(h) exactly (mean a(0), cosine and sine amplitudes both a(h)).
  static std::unique_ptr<TMemoria> Espectro(Integer n, const std::function<Float(long)>& a) {
    auto m = std::make_unique<TMemoria>(0.02 / n, n, 0, 0);
    m->CalcularEspectro();
    m->Media = a(0);
    for (long h = 1; h <= n / 2; ++h) {
      m->CoefCos->PonerElem(h, a(h));
      m->CoefSen->PonerElem(h, a(h));
    }
    return m;
  }
  // A square wave of amplitude A: +A in the first half of the ring, -A in the second.
  static std::unique_ptr<TMemoria> Cuadrada(Integer n, Float A) {
    auto m = std::make_unique<TMemoria>(0.02 / n, n, 0, 0);
    for (long k = 1; k <= n; ++k) m->PonerElem(k, k <= n / 2 ? A : -A);
    m->CalcularEspectro();
    return m;
  }
  // Its rms amplitude of harmonic k: 4A / (n sin(pi k / n)) / sqrt 2 for odd k.
  static Float AmplitudCuadrada(Integer n, Float A, long k) {
    return k % 2 ? 4 * A / (n * std::sin(kPi * k / n)) / std::sqrt(2.0) : 0;
  }

  // Screen pixels of world (x, y) in window kW, as the window's mapping gives them.
  static int PxX(Float x) {
    const TVentana& v = Ventana[kW];
    return 267 + static_cast<int>(215 * (x - v.xMin) / (v.xMax - v.xMin));
  }
  static int PxY(Float y) {
    const TVentana& v = Ventana[kW];
    return 260 + static_cast<int>(200 * (v.yMax - y) / (v.yMax - v.yMin));
  }
  static bool MuestraRotulo(const std::string& rotulo) {
    const std::vector<uint8_t> antes = Foto();
    SeleccionarVentana(kW);
    RotuloEscala(rotulo);
    return Foto() == antes;
  }
  // Pixels of any of the colours in column x between rows y1 and y2.
  static int EnColumna(int x, int y1, int y2, std::initializer_list<int> colores) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int c : colores) n += Px(x, y) == c;
    return n;
  }
  // The block of columns x1..x2 is colour c from row arriba down to row abajo, and the row
  // above it is not.
  static void Bloque(int x1, int x2, int arriba, int c, int abajo = 460) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = arriba; y <= abajo; ++y) ASSERT_EQ(Px(x, y), c) << x << "," << y;
      if (arriba > 260) {
        ASSERT_NE(Px(x, arriba - 1), c) << x << " above the top";
      }
    }
  }
};

int Paridad(long h, int par, int impar) { return h == 0 ? graph::Black : h % 2 ? impar : par; }

// ---- Bar forms ---------------------------------------------------------------------------------

TEST_F(EspectroTest, BarsStandOneInEachCellInTheColourOfTheirParityAndTheLastIsHidden) {
  // Amplitudes 1.31 .. 11.31: axis 0..12 in 6 divisions of 2.
  const auto m = Espectro(512, [](long h) { return h + 1.31; });
  const std::vector<uint8_t> antes = Foto();
  DibujarEspectroRotulado(kW, *m, 0, 10, graph::Red, graph::LightRed);
  EXPECT_EQ(NDivX, 10);
  EXPECT_EQ(NDivY, 6);
  EXPECT_EQ(Ventana[kW].xMin, 1);
  EXPECT_EQ(Ventana[kW].xMax, 11);
  EXPECT_EQ(Ventana[kW].yMin, 0);
  EXPECT_EQ(Ventana[kW].yMax, 12) << "harmonic 10 sets the scale";
  EXPECT_TRUE(MuestraRotulo(" 2.0E+0000/DIV"));
  for (long h = 0; h <= 9; ++h) {
    SCOPED_TRACE(testing::Message() << "harmonic " << h);
    const Float i = h + 1;  // the value's number; its cell runs from i to i + 1
    Bloque(PxX(i + 0.25), PxX(i + 0.745), PxY(h + 1.31), Paridad(h, graph::Red, graph::LightRed));
    for (int x : {PxX(i + 0.2), PxX(i + 0.8)})
      EXPECT_EQ(EnColumna(x, 260, 459, {graph::Black, graph::Red, graph::LightRed}), 0) << x;
  }
  EXPECT_EQ(EnColumna(482, 260, 459, {graph::Black, graph::Red, graph::LightRed}), 0)
      << "no bar for harmonic 10";
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(EspectroTest, PerUnitSquareWaveShowsTheFundamentalAtOneOnFiveDivisions) {
  const auto m = Cuadrada(512, 100);
  const std::vector<uint8_t> antes = Foto();
  DibujarEspectroPU(kW, *m, 0, 10, graph::Red, graph::LightRed);
  ASSERT_EQ(NDivY, 5);
  EXPECT_EQ(Ventana[kW].yMax, 5 * kPasoPU);
  EXPECT_EQ(Ventana[kW].yMax, 1.0);
  EXPECT_TRUE(MuestraRotulo(" 2.0E-0001/DIV"));
  EXPECT_EQ(PxY(1), 260);  // the fundamental's bar reaches the top of the area
  const Float a1 = AmplitudCuadrada(512, 100, 1);
  for (long h = 1; h <= 9; h += 2) {
    SCOPED_TRACE(testing::Message() << "harmonic " << h);
    const Float pu = AmplitudCuadrada(512, 100, h) / a1;  // 1, about 1/3, 1/5, ...
    Bloque(PxX(h + 1.25), PxX(h + 1.745), PxY(pu), graph::LightRed);
  }
  EXPECT_NEAR(AmplitudCuadrada(512, 100, 3) / a1, 1.0 / 3, 1e-4);
  for (long h = 0; h <= 8; h += 2) {  // no even harmonics: only the baseline at the bottom
    const int x = PxX(h + 1.5);
    EXPECT_EQ(EnColumna(x, 260, 458, {graph::Black, graph::Red, graph::LightRed}), 0) << h;
    EXPECT_GT(EnColumna(x, 459, 460, {Paridad(h, graph::Red, graph::LightRed)}), 0) << h;
  }
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(EspectroTest, ABarFormStartingAtHarmonicOneNumbersItsCellsFromOne) {
  const auto m = Espectro(256, [](long h) { return h + 1.31; });
  DibujarEspectroRotulado(kW, *m, 1, 5, graph::Red, graph::LightRed);
  EXPECT_EQ(NDivX, 4);
  EXPECT_EQ(Ventana[kW].xMax, 5);
  for (long h = 1; h <= 4; ++h) {
    EXPECT_EQ(Px(PxX(h + 0.5), 459), h % 2 ? graph::LightRed : graph::Red) << h;
  }
  EXPECT_EQ(Cuenta(graph::Black, Area(kW)), 0) << "no harmonic 0, no black bar";
}

// ---- Line forms --------------------------------------------------------------------------------

TEST_F(EspectroTest, LineSpectrumPutsEveryHarmonicOnTheCallersDivisions) {
  // Amplitudes 0.3 .. 6.3: axis 0..7 in 7 divisions of 1.
  const auto m = Espectro(256, [](long h) { return (h * 7 % 13) * 0.5 + 0.3; });
  NDivX = 5;
  ColorDeTraza(kW, graph::Yellow);
  const std::vector<uint8_t> antes = Foto();
  DibujarEspectro(kW, *m, 0, 30);
  EXPECT_EQ(NDivX, 5) << "left as the caller set it";
  EXPECT_EQ(Ventana[kW].xMax, 31);
  ASSERT_EQ(Ventana[kW].yMax, 7);
  EXPECT_TRUE(MuestraRotulo(" 1.0E+0000/DIV"));
  for (long h = 0; h <= 30; ++h) {
    const int x = 267 + 215 * h / 30, y = PxY((h * 7 % 13) * 0.5 + 0.3);
    EXPECT_EQ(Px(x, y), graph::Yellow) << "harmonic " << h;
  }
  EXPECT_EQ(Px(267, PxY(0.3)), graph::Yellow) << "the first point on the left edge";
  EXPECT_EQ(Px(482, PxY((30 * 7 % 13) * 0.5 + 0.3)), graph::Yellow) << "the last on the right";
  EXPECT_EQ(Cuenta(graph::Yellow, Area(kW), false), 0);
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(EspectroTest, PerUnitLineOfASquareWaveHasItsFundamentalAtOne) {
  const auto m = Cuadrada(256, 5);
  ColorDeTraza(kW, graph::Yellow);
  DibujarEspectroPUSimple(kW, *m, 0, 30);
  ASSERT_EQ(NDivY, 5);
  EXPECT_EQ(Ventana[kW].yMax, 1.0);
  EXPECT_EQ(NDivX, 10);
  const Float a1 = AmplitudCuadrada(256, 5, 1);
  for (long h : {1, 3, 5, 7}) {
    const int x = 267 + 215 * h / 30;
    EXPECT_EQ(Px(x, PxY(AmplitudCuadrada(256, 5, h) / a1)), graph::Yellow) << h;
  }
  EXPECT_EQ(Px(267 + 215 / 30, 260), graph::Yellow);  // the fundamental on the top row
}

// ---- Two spectra on one scale ------------------------------------------------------------------

TEST_F(EspectroTest, TwoSpectraShareEachCellOnTheFirstOnesScale) {
  const auto a = Espectro(512, [](long h) { return h + 1.31; });     // axis 0..12
  const auto b = Espectro(512, [](long h) { return 2 * h + 2.17; });  // above 12 from h = 5
  const std::vector<uint8_t> antes = Foto();
  DibujarDosEspectros(kW, *a, *b, 0, 10, graph::Blue, graph::LightBlue, graph::Red,
                      graph::LightRed);
  EXPECT_FALSE(EscalaFija(kW));
  EXPECT_EQ(NDivX, 10);
  EXPECT_EQ(Ventana[kW].yMax, 12);
  EXPECT_TRUE(MuestraRotulo(" 2.0E+0000/DIV")) << "the first spectrum's caption only";
  for (long h = 0; h <= 9; ++h) {
    SCOPED_TRACE(testing::Message() << "harmonic " << h);
    const Float i = h + 1;
    const int colorB = Paridad(h, graph::Red, graph::LightRed);
    Bloque(PxX(i + 0.125), PxX(i + 0.37), PxY(h + 1.31), Paridad(h, graph::Blue, graph::LightBlue),
           459);
    // The second series' path runs along the baseline from i to its bar at i + 0.5.
    for (int x = PxX(i + 0.125); x <= PxX(i + 0.37); ++x) EXPECT_EQ(Px(x, 460), colorB) << x;
    const Float vb = 2 * h + 2.17;
    Bloque(PxX(i + 0.625), PxX(i + 0.87), vb > 12 ? 260 : PxY(vb), colorB);
    EXPECT_EQ(EnColumna(PxX(i + 0.5), 260, 459,
                        {graph::Black, graph::LightBlue, graph::Red, graph::LightRed}),
              0)
        << "the gap between the two bars";
  }
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(EspectroTest, TwoLineSpectraShareAScaleFixedBetweenThem) {
  const auto a = Espectro(256, [](long h) { return h % 2 ? 6.3 : 0.3; });  // axis 0..7
  const auto b = Espectro(256, [](long) { return 2.7; });                   // flat
  ColorDeTraza(kW, graph::Yellow);
  DibujarEspectro(kW, *a, 0, 30);
  ColorDeTraza(kW, graph::LightGreen);
  FijarEscala(kW);
  DibujarEspectro(kW, *b, 0, 30);
  LiberarEscala(kW);
  ASSERT_EQ(Ventana[kW].yMax, 7);
  for (int x = 267; x <= 482; ++x) EXPECT_EQ(Px(x, PxY(2.7)), graph::LightGreen) << x;
  EXPECT_TRUE(MuestraRotulo(" 1.0E+0000/DIV"));
}

// ---- What draws nothing ------------------------------------------------------------------------

TEST_F(EspectroTest, PerUnitPlotsOfASpectrumWithoutFundamentalDrawNothing) {
  const auto m = Espectro(512, [](long h) { return h == 1 ? 0 : 3.0 + h; });
  TrazarHasta(kW, 0.5, 0.5);
  NDivY = 10;
  const std::vector<uint8_t> antes = Foto();
  const TVentana caja = Ventana[kW];
  DibujarEspectroPU(kW, *m, 0, 10, graph::Red, graph::LightRed);
  DibujarEspectroPUSimple(kW, *m, 0, 30);
  EXPECT_EQ(Foto(), antes);
  EXPECT_EQ(NDivY, 10);
  EXPECT_EQ(Ventana[kW].yMax, caja.yMax);
  EXPECT_TRUE(Ventana[kW].PlumaBaja);
  DibujarEspectroRotulado(kW, *m, 0, 10, graph::Red, graph::LightRed);
  EXPECT_NE(Foto(), antes) << "the same spectrum, not per unit, is drawn";
}

TEST_F(EspectroTest, FlatSpectraDrawNothingAndTheSecondOfTwoUsesThePreviousRanges) {
  const auto cero = Espectro(256, [](long) { return 0.0; });
  const auto b = Espectro(256, [](long h) { return h + 1.31; });
  EscalaX(kW, 1, 1);  // 1..11
  EscalaY(kW, 0, 0.5);  // 0..4
  NDivX = 10;
  const std::vector<uint8_t> antes = Foto();
  DibujarEspectro(kW, *cero, 0, 30);
  DibujarEspectroRotulado(kW, *cero, 0, 10, graph::Red, graph::LightRed);
  DibujarEspectroPU(kW, *cero, 0, 10, graph::Red, graph::LightRed);
  EXPECT_EQ(Foto(), antes);

  DibujarDosEspectros(kW, *cero, *b, 0, 10, graph::Blue, graph::LightBlue, graph::Red,
                      graph::LightRed);
  EXPECT_FALSE(EscalaFija(kW));
  EXPECT_EQ(Ventana[kW].yMax, 4);
  EXPECT_EQ(Cuenta(graph::Blue, Area(kW)), 0) << "no graticule";
  EXPECT_EQ(Px(PxX(1.75), PxY(1.31)), graph::Black) << "harmonic 0 of b on 0..4";
  EXPECT_EQ(Px(PxX(2.75), PxY(2.31)), graph::LightRed);
  EXPECT_EQ(Px(PxX(4.75), 260), graph::LightRed) << "harmonic 3 clipped at the top";
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);
}

TEST_F(EspectroTest, ARangeWithoutTwoHarmonicsDrawsNothingAndKeepsTheDivisions) {
  const auto m = Espectro(256, [](long h) { return h + 1.31; });
  NDivX = 10;
  const std::vector<uint8_t> antes = Foto();
  for (Integer hmax : {5, 4}) {
    DibujarEspectro(kW, *m, 5, hmax);
    DibujarEspectroPUSimple(kW, *m, 5, hmax);
    DibujarEspectroRotulado(kW, *m, 5, hmax, graph::Red, graph::LightRed);
    DibujarEspectroPU(kW, *m, 5, hmax, graph::Red, graph::LightRed);
    DibujarDosEspectros(kW, *m, *m, 5, hmax, 1, 9, 4, 12);
  }
  EXPECT_EQ(Foto(), antes);
  EXPECT_EQ(NDivX, 10);
  EXPECT_FALSE(EscalaFija(kW));
}

// ---- Fatal input -------------------------------------------------------------------------------

TEST_F(EspectroTest, AHarmonicOutsideTheMemoryIsHorrorBeforeAnythingIsDrawn) {
  const auto m = Espectro(256, [](long h) { return h + 1.31; });
  using Plot = std::function<void(Integer, Integer)>;
  const Plot plots[] = {
      [&](Integer a, Integer b) { DibujarEspectro(kW, *m, a, b); },
      [&](Integer a, Integer b) { DibujarEspectroPUSimple(kW, *m, a, b); },
      [&](Integer a, Integer b) { DibujarEspectroRotulado(kW, *m, a, b, 4, 12); },
      [&](Integer a, Integer b) { DibujarEspectroPU(kW, *m, a, b, 4, 12); },
      [&](Integer a, Integer b) { DibujarDosEspectros(kW, *m, *m, a, b, 1, 9, 4, 12); },
  };
  const std::vector<uint8_t> antes = Foto();
  for (const Plot& plot : plots) {
    for (Integer hmin : {-1, 0}) {
      const Integer hmax = hmin < 0 ? 10 : 129;  // 128 is the last harmonic of 256 samples
      ResetScreen();
      EXPECT_EQ(ExitCodeOf([&] { plot(hmin, hmax); }), 1) << hmin << ".." << hmax;
      EXPECT_EQ(Screen(), "Horror! $#@$#%^&*&^%\n\n indice de armónica fuera de rango\n");
      EXPECT_EQ(Foto(), antes);
    }
  }
  Ventanas::AbrirGraficos();
  EXPECT_EQ(ExitCodeOf([&] { DibujarEspectro(kW, *m, 0, 128); }), -1);
}

TEST_F(EspectroTest, ExtremeSamplesDrawInsideTheWindowOrEndWithARunTimeError) {
  const auto grande = Cuadrada(512, 1e150);
  const std::vector<uint8_t> antes = Foto();
  DibujarEspectroRotulado(kW, *grande, 0, 10, graph::Red, graph::LightRed);
  EXPECT_TRUE(MuestraRotulo(" 2.0E+0149/DIV"));
  EXPECT_EQ(Px(PxX(2.5), PxY(AmplitudCuadrada(512, 1e150, 1))), graph::LightRed);
  EXPECT_EQ(CambiosFuera(antes, Contorno(kW)), 0);

  // Powers of 1e300 overflow to infinity, which no scale or pixel can take.
  DibujarMarco();
  const auto enorme = Cuadrada(512, 1e300);
  const std::vector<uint8_t> marco = Foto();
  EXPECT_EQ(ExitCodeOf([&] { DibujarEspectroRotulado(kW, *enorme, 0, 10, 4, 12); }),
            dos::ExitCodeOf(dos::RunErrorKind::InvalidConversion));
  EXPECT_EQ(Foto(), marco);
}

}  // namespace

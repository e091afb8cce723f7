// Caso02 as a whole program on the headless backend: its read-outs and spectra against a DFT of
// the bridge's waveforms and against the closed form of a two-level square wave carrying an
// imposed sinusoidal current, edits of "    Φ1" reaching the load current at the next step,
// its texts, traces, bars and "Φ1" mark on the screen, " PAUSA" and " SALIR", and random
// input over many sweeps that stays within the bridge's bounds without growing the heap.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Caso02/Caso02.h"
#include "circuits/Caso01/cuadrada_fixture.h"
#include "circuits/Caso01/referencia_cuadrada.h"
#include "circuits/Caso02/puente_cuadrado.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso02;
using cuadrada::kPi;
using ElementosPanel::Fijo;

// The bridge on the memories' grid: leg A the ideal wave, leg B the same half a period later,
// each just before phase q or just after it, the load current at q, and the network's exact
// solution for those.
puente_cuadrado::Nodos Red(double q, double fi, bool despues) {
  return puente_cuadrado::Solucion(cuadrada::Pierna(q, despues) > 0,
                                   cuadrada::Pierna(q - 0.5, despues) > 0,
                                   10 * cuadrada::Carga(q, fi));
}
cuadrada::Onda OndaIdc(double fi) {
  return [fi](double q, bool d) { return Red(q, fi, d).Idc(); };
}
cuadrada::Onda OndaVac(double fi) {
  return [fi](double q, bool d) { return Red(q, fi, d).Vac(); };
}
// A measure of the spectrum over the range of the grid samples on the edges.
using Medida = std::function<double(const cuadrada::Espectro&)>;
Medida Rms(int h) {
  return [h](const cuadrada::Espectro& e) { return e.Rms(h); };
}
double Media(const cuadrada::Espectro& e) { return e.media; }
Medida Razon(int h) {
  return [h](const cuadrada::Espectro& e) { return cuadrada::Razon(e, h); };
}
void VerEnRango(double x, const cuadrada::Onda& onda, const Medida& medida, double tolerancia,
                const std::string& que) {
  const cuadrada::Rango r = cuadrada::RangoDe(onda, medida);
  EXPECT_TRUE(r.Contiene(x, tolerancia)) << que << ": " << x << " not in " << r.min << ".." << r.max;
}

// Distortion of the ideal square wave over harmonics 2..25 (only the odd ones are there).
double DistorsionCuadrada() {
  double s = 0;
  for (int n = 3; n <= 25; n += 2) s += 1.0 / (n * n);
  return std::sqrt(s / (s + 1));
}

// Rms value of harmonic h of Idc = 10 cos(wt - fi) sgn(cos wt): the mean 20 cos(fi)/pi, no odd
// harmonic, and the even harmonic h from the square wave's harmonics h - 1 and h + 1:
// amplitude (20/pi) sqrt(1/(h-1)^2 + 1/(h+1)^2 - 2 cos(2 fi)/((h-1)(h+1))).
double IdcCerrada(int h, double fiGrados) {
  const double fi = fiGrados * kPi / 180;
  if (h == 0) return std::fabs(20 * std::cos(fi) / kPi);
  if (h % 2 == 1) return 0;
  const double a = h - 1.0, b = h + 1.0;
  return 20 / kPi * std::sqrt(1 / (a * a) + 1 / (b * b) - 2 * std::cos(2 * fi) / (a * b)) /
         std::sqrt(2.0);
}

struct Lecturas {
  double dst, p1, u[5];  // U3/U1 .. U11/U1
};
Lecturas Leidas() { return {DstArm, P1, {U3U1, U5U1, U7U1, U9U1, U11U1}}; }

class Caso02Programa : public CuadradaTest {
 protected:
  static void PrimerBarrido(double fi) {
    CuadradaTest::PrimerBarrido(&Programa, [fi] { Fi1 = fi; });
  }
  // Pixels of colour c in the box with a neighbour of the same colour.
  static int Unidos(int c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        n += Px(x, y) == c && Cuenta(c, x - 1, y - 1, x + 1, y + 1) > 1;
      }
    return n;
  }
};

// The circuit has no state, so the first sweep is already steady. Its read-outs and each
// harmonic of both memories against the DFT of the reference waveforms on the same grid.
TEST_F(Caso02Programa, FirstSweepReadOutsAndSpectraFollowADftOfTheBridgeWaveforms) {
  for (double fi : {1.0, 30.0, 90.0, 135.0, 180.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    PrimerBarrido(fi);
    const Lecturas l = Leidas();
    const cuadrada::Onda idc = OndaIdc(fi), vac = OndaVac(fi);
    VerEnRango(l.p1, vac, [](const cuadrada::Espectro& e) { return e.P(1); }, 1e-6 * l.p1, "P1");
    VerEnRango(l.dst, vac, [](const cuadrada::Espectro& e) { return cuadrada::Distorsion(e); },
               1e-5, "Dst");
    for (int i = 0; i < 5; ++i) {
      VerEnRango(l.u[i], vac, Razon(3 + 2 * i), 1e-5, "U" + std::to_string(3 + 2 * i) + "/U1");
    }
    VerEnRango(MemIdc->ValorMedio(), idc, Media, 2e-4, "mean of Idc");
    for (int h = 0; h <= 12; ++h) {
      VerEnRango(std::sqrt(MemIdc->PotenciaArmonica(h)), idc, Rms(h), 2e-4, "Idc " + std::to_string(h));
      VerEnRango(std::sqrt(MemVac->PotenciaArmonica(h)), vac, Rms(h), 2e-3, "Vac " + std::to_string(h));
    }
  }
}

// The same against the closed form of the ideal waves. Vac: a +-200 V square wave in phase
// with cos(wt), whatever Fi1: U1 = 800/(pi sqrt 2) V rms, Un/U1 = 1/n (the 512-point grid moves
// the ratios by less than 1e-3), no even harmonic. Idc: the load current with the sign of the
// square wave. The grid takes each of Idc's two jumps (up to 20 A, half a period apart) at its
// old or new level (or a blend) for one sample, which moves the mean by up to 20/512 = 0.04 A
// and a harmonic's rms value by up to sqrt(2) 20/512 = 0.055 A. Vac's two samples on its edges
// do the same and give its even harmonics what the DFT of the grid allows.
TEST_F(Caso02Programa, FirstSweepReadOutsFollowTheClosedFormOfTheSquareWave) {
  for (double fi : {0.0, 60.0, 90.0, 180.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    PrimerBarrido(fi);
    const Lecturas l = Leidas();
    EXPECT_NEAR(std::sqrt(l.p1), 800 / (kPi * std::sqrt(2.0)), 0.05);
    EXPECT_NEAR(l.dst, DistorsionCuadrada(), 2e-3);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(l.u[i], 1.0 / (3 + 2 * i), 1e-3) << "U" << 3 + 2 * i << "/U1";
    }
    for (int h = 2; h <= 10; h += 2) {
      VerEnRango(std::sqrt(MemVac->PotenciaArmonica(h)), OndaVac(fi), Rms(h), 0.05,
                 "Vac " + std::to_string(h));
    }
    for (int h = 0; h <= 10; ++h) {
      EXPECT_NEAR(std::sqrt(MemIdc->PotenciaArmonica(h)), IdcCerrada(h, fi), 0.06)
          << "Idc " << h;
    }
  }
}

// Clicks on ">>" and "<<" during the first sweep reach the load current at the next step. The
// last period of the sweep, all at the final Fi1 = 4, gives Idc's mean 20 cos(4 deg)/pi.
TEST_F(Caso02Programa, Fi1EditsReachTheLoadCurrentAtTheNextStep) {
  ASSERT_NO_FATAL_FAILURE(EditarFi1(&Programa, Fi1));
  VerEnRango(MemIdc->ValorMedio(), OndaIdc(4), Media, 2e-4, "mean of Idc");
  EXPECT_NEAR(MemIdc->ValorMedio(), IdcCerrada(0, 4), 0.06);
}

// Every text of the panel and the windows. Before the first sweep ends the read-outs hold 0.0
// and their boxes stay empty; in the second sweep they show the first sweep's values.
TEST_F(Caso02Programa, ScreenShowsItsTextsAndReadOuts) {
  HastaElSegundoBarrido(&Programa, [] { SinValores({4, 5, 6}); });
  Verificar(Junto({Marco("Caso02"),
                   TextosDeVentanas("Idc", "Vac (Azul) - Iac (Rojo)", "EspectPot(idc)",
                                    "EspectPot(vac)", "2A/DIV", "50V/DIV", kDiezArmonicos,
                                    kDiezArmonicos),
                   Armonicas(DstArm, U3U1, U5U1, U7U1, U9U1, U11U1),
                   Entrada(8, "    Φ1", "   0", " 180", "   1.0", "º")}));
  EXPECT_EQ(Fijo(U3U1, 6, 3), " 0.333");
  EXPECT_EQ(Fijo(U5U1, 6, 3), " 0.200");
  EXPECT_EQ(Fijo(U11U1, 6, 3), " 0.091");
}

// The trace windows' scales (window 0 takes 20/NDivY = 2 A per division) and, half way
// through the second sweep, Vac on the rows of +200 V and -200 V, 10 Iac in red within its
// +-100 band, and Idc, the load current with the square wave's sign, in window 0. Blue counts
// take only pixels with a blue neighbour: the lines drawn, not the graticule's dots.
TEST_F(Caso02Programa, TracesSitOnTheirScalesInTheirColours) {
  HastaElSegundoBarrido(&Programa);
  VerEscalas(-10, 10, -250, 250);
  VerCanales({{4, 1, 4}});
  // Rows 260..460 span -250..250 V: +200 V on row 280, -200 V on row 440, +-100 on 320 and 400.
  EXPECT_GT(Unidos(1, 26, 279, 130, 281), 45) << "Vac at +200 V";
  EXPECT_GT(Unidos(1, 26, 439, 130, 441), 45) << "Vac at -200 V";
  // Between the edges (x 42, 78 and 114 in the first half of the sweep) nothing blue is drawn
  // off those rows above the zero axis.
  for (int x1 : {46, 82}) {
    EXPECT_EQ(Unidos(1, x1, 262, x1 + 27, 277) + Unidos(1, x1, 283, x1 + 27, 355), 0) << x1;
  }
  VerBandaRoja(320, 400, "10 Iac");
  EXPECT_EQ(Unidos(1, 132, 262, 239, 355), 0) << "blue beyond the pen";
  // Rows 21..221 span -10..10 A: with Fi1 = 1 Idc runs between 0 and 10 A (row 21), and dips
  // below 0 (by 0.3 A at most) only for the degrees after each edge.
  EXPECT_GT(Unidos(1, 26, 21, 130, 23), 5) << "Idc at +10 A";
  EXPECT_EQ(Unidos(1, 26, 130, 130, 219), 0) << "Idc below -0.9 A";
  EXPECT_EQ(Unidos(1, 132, 21, 239, 117), 0) << "Idc beyond the pen";
}

// Both trace windows carry their zero axis (ticks across rows 119..123 of window 0 and 358..362
// of window 1, world 0 of -10..10 A and of -250..250 V) from Preparar, and again after every
// sweep end, which clears them; the sweep end moves time back by exactly one sweep.
TEST_F(Caso02Programa, ZeroAxesAndTheTimeMovedBackAtTheSweepEnd) {
  EjesYTiempoAtras(&Programa, {&MemIdc, &MemVac}, {120, 122, 359, 361}, {});
}

// At the end of the first sweep, with Fi1 = 60, both spectra in amperes and volts per
// harmonic: Idc's bars show its mean in black and the even harmonics 2, 4, 6, 8 in red, none
// for the odd ones; Vac's show the odd harmonics in light blue with heights 1, 1/3, 1/5, 1/7,
// 1/9 of the fundamental's, and the even ones (millivolts from the shunts' drops) no higher
// than the two base rows of an empty bar. Each graph's scale is the smallest step of 1, 2 or 5
// times a power of ten whose eight divisions span its values: 1 A for Idc (up to 5.4 A rms,
// harmonic 2; axis 0..6 A), 50 V for Vac (180 V rms, the fundamental; axis 0..200 V on the
// 200 rows).
TEST_F(Caso02Programa, SpectrumBarsShowTheHarmonicsInTheirColours) {
  PrimerBarrido(60);
  const int a0 = AltoBarra(0, 0, 10, kArriba2, kAbajo2);
  const int a2 = AltoBarra(4, 2, 10, kArriba2, kAbajo2);
  EXPECT_GT(a2, 100);
  EXPECT_NEAR(a0, a2 * IdcCerrada(0, 60) / IdcCerrada(2, 60), 3) << "mean of Idc";
  for (int h : {4, 6, 8}) {
    EXPECT_NEAR(AltoBarra(4, h, 10, kArriba2, kAbajo2),
                a2 * IdcCerrada(h, 60) / IdcCerrada(2, 60), 3)
        << h;
  }
  for (int h : {1, 3, 5, 7, 9}) {
    EXPECT_EQ(Cuenta(12, BarraDesde(h, 10), kArriba2, BarraHasta(h, 10), kAbajo2 - 2), 0) << h;
  }
  const int v1 = AltoBarra(9, 1, 10, kArriba3, kAbajo3);
  EXPECT_GT(v1, 150);
  for (int h : {3, 5, 7, 9}) EXPECT_NEAR(AltoBarra(9, h, 10, kArriba3, kAbajo3), v1 / h, 2) << h;
  for (int h : {2, 4, 6, 8}) EXPECT_LE(AltoBarra(1, h, 10, kArriba3, kAbajo3), 2) << h;
  EXPECT_NEAR(v1, 800 / (kPi * std::sqrt(2.0)), 2) << "180 V on 200 V of 200 rows";
  EXPECT_NEAR(a2, IdcCerrada(2, 60) * 200 / 6, 3) << "5.4 A on 6 A of 200 rows";
  Verificar(EscalasEspectro(" 1.0E+0000/DIV", " 5.0E+0001/DIV"));
}

// The "Φ1" mark over the traces: none up to Fi1 = 29; otherwise from 180 to 179 + Fi1 degrees
// of the first period, up to the upper limit; the label left of a mark shorter than 25 pixels
// and right of a longer one.
TEST_F(Caso02Programa, Fi1MarkSpansTheLagOfTheCurrent) {
  MarcaFi1(&Programa, Fi1,
           {{1, false, 0}, {29, false, 0}, {30, true, -10}, {150, true, 5}, {180, true, 5}});
}

// " PAUSA" holds the time until the second click; the steps are 30 us at most.
TEST_F(Caso02Programa, PausaHoldsTheTimeUntilTheSecondClick) { PausaRetiene(&Programa, 3e-5); }

TEST_F(Caso02Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }

// Every step: the plotted quantities finite and within what the bridge can give.
bool Acotado() {
  const double vac = DatosMotor::V[5] - DatosMotor::V[6];
  const double iac = (DatosMotor::V[4] - DatosMotor::V[5]) / 0.001;
  const double idc = (DatosMotor::V[1] - DatosMotor::V[2]) / 0.001;
  if (std::fabs(vac) <= 200.1 && std::fabs(iac) <= 10 + 1e-9 && std::fabs(idc) <= 10 + 1e-9) {
    return true;
  }
  ADD_FAILURE() << "Vac " << vac << ", Iac " << iac << ", Idc " << idc << " at t " << DatosMotor::t;
  return false;
}

// Sweep after sweep, random clicks on "<<" and ">>", " PAUSA" twice, the logo with its about box
// dismissed, random keys and pointer states over the panel: Fi1 stays within 0..180, the
// plotted quantities within the bridge's bounds, Vac the square wave whatever the load current,
// Idc's mean within what the bridge can give, and the heap in use at a sweep end does not grow.
// VOLMEK_BARRIDOS sets the sweeps (200).
TEST_F(Caso02Programa, RandomInputForManySweepsStaysWithinLimits) {
  const auto revisar = [](long barrido) {
    EXPECT_TRUE(Fi1 >= 0 && Fi1 <= 180) << Fi1;
    EXPECT_TRUE(std::fabs(std::sqrt(P1) - 800 / (kPi * std::sqrt(2.0))) < 0.05)
        << P1 << " sweep " << barrido;
    EXPECT_TRUE(std::fabs(DstArm - DistorsionCuadrada()) < 2e-3) << DstArm;
    const Lecturas l = Leidas();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::fabs(l.u[i] - 1.0 / (3 + 2 * i)) < 1e-3) << i;
    EXPECT_TRUE(std::fabs(MemIdc->ValorMedio()) <= 20 / kPi + 0.1) << MemIdc->ValorMedio();
  };
  MuchosBarridos(&Programa, 2, 8, 8, 40, revisar, [](const Arnes::Cuentas&) { return Acotado(); },
                 4096);
}

}  // namespace

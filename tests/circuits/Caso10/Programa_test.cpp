// Caso10 as a whole program on the headless backend: its read-outs against the separate model
// and the filter's transfer function, nCr to the digit, its panel, traces and spectra on the
// screen, the moments at which panel edits reach the simulation, "     R3 inicial", " SALIR",
// and long runs of random clicks and limit values that stay finite without growing the heap.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Caso10/Caso10.h"
#include "circuits/Caso10/modelo_referencia.h"
#include "circuits/common/programa_fixture.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso10;
using ElementosPanel::Fijo;
using ModulacionPWM::FrecPul;
using ModulacionPWM::IndMod;
using ModulacionPWM::PeriodoPortadora;
using referencia::kPi;

constexpr double kW = 100 * kPi;             // rad/s
constexpr int kFilaR = 5, kFilaX = 6, kFilaY = 7, kFilaIndMod = 8, kFilaFrecPul = 9;

// Row of a world y in window 0 (-125..125 over rows 221..21) and in window 1 (-500..500 over
// rows 460..260).
int Fila0(double v) { return static_cast<int>(std::lround(121 - 0.8 * v)); }
int Fila1(double v) { return static_cast<int>(std::lround(360 - 0.2 * v)); }

// Pixels of colour c in the box with a neighbour of the same colour: the pixels of a drawn line,
// not the isolated dots of a dashed graticule.
int Unidos(int c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      if (ProgramaTest::Px(x, y) != c) continue;
      n += ProgramaTest::Cuenta(c, x - 1, y - 1, x + 1, y + 1) > 1;
    }
  return n;
}

// nCr from its definition: the root above 1 of (n - 1/n)^2 = 1/(X Y), by bisection.
double RaizDeResonancia(double x, double y) {
  double lo = 1, hi = 100;
  for (int k = 0; k < 200; ++k) {
    const double n = (lo + hi) / 2, d = n - 1 / n;
    (d * d < 1 / (x * y) ? lo : hi) = n;
  }
  return (lo + hi) / 2;
}

// The state matrix of the network as the engine assembled it last: A[i][j], states in the order
// of the stamps (series capacitor, series inductor, tank capacitor, tank inductor).
double A(int i, int j) {
  using namespace DatosMotor;
  return Matriz[NNodos + i][NNodos + NX + j];
}

double picoV = 0, picoI = 0;  // V, A: the largest |Vcarga| and |Isalida| seen by Acotado

class Caso10Programa : public ProgramaTest {
 protected:
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  // Every step: the leg output sits on a rail and the plotted quantities are finite and
  // bounded (the ripple of a 0.32 mH series inductor at a carrier of 3 alone reaches 1.5 kA).
  static bool Acotado() {
    using DatosMotor::V;
    const double isal = (V[4] - V[5]) / 0.001;
    const bool riel = std::fabs(V[4] + 100) < 1e-9 || std::fabs(V[4] - (100 - 0.001 * isal)) < 1e-6;
    picoV = std::fmax(picoV, std::fabs(V[7]));
    picoI = std::fmax(picoI, std::fabs(isal));
    if (!(riel && std::fabs(V[7]) < 1e5 && std::fabs(isal) < 1e5)) {
      ADD_FAILURE() << "V4 " << V[4] << " V7 " << V[7] << " Isalida " << isal << " at t = "
                    << DatosMotor::t;
      return false;
    }
    return true;
  }

  // At a sweep end: the read-outs are finite and within what they can be, the inputs within
  // their limits.
  static void Razonables(long barrido) {
    ASSERT_TRUE(DstVcar >= 0 && DstVcar <= 1) << "sweep " << barrido;
    ASSERT_TRUE(nCr >= RaizDeResonancia(5, 5) - 1e-9 && nCr <= RaizDeResonancia(0.1, 0.1) + 1e-9)
        << "sweep " << barrido;
    ASSERT_TRUE(RCarga >= 1 && RCarga <= 100);
    ASSERT_TRUE(XSerie >= 0.1 && XSerie <= 5 && YParalelo >= 0.1 && YParalelo <= 5);
    ASSERT_TRUE(IndMod >= 0.3 - 1e-12 && IndMod <= 0.95 + 1e-12 && FrecPul >= 3 && FrecPul <= 21);
    for (const TMemoria* m : {&*MemVsal, &*MemVcar}) {
      ASSERT_TRUE(std::isfinite(m->PotenciaArmonica(1))) << "sweep " << barrido;
    }
  }
};

// The ring of the memories in slot order from the model's samples at k*dt, k = 1..512 of one
// sweep: slot 1 holds the sample at 0.02 s, which took the place of the one at 0.
std::vector<double> AnilloDe(const std::vector<double>& v) { return referencia::Anillo(v, 512); }

// The first sweep starts from rest, so its spectra hold the lightly damped filter's start-up
// ringing: DstVcar near 0.5. The read-outs follow the separate model sampled on the memories'
// grid and put through the DFT written in the model; nCr is the golden ratio from the first step.
TEST_F(Caso10Programa, FirstSweepReadOutsFollowTheSeparateModel) {
  double nCrAlPrimerPaso = 0;
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) nCrAlPrimerPaso = nCr;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const referencia::Muestras m = referencia::Simular(referencia::Parametros{}, referencia::Rejilla(512));
  const std::vector<double> carga = referencia::Potencias(AnilloDe(m.vCarga));
  const std::vector<double> salida = referencia::Potencias(AnilloDe(m.vSalida));
  const double dst = referencia::Distorsion(carga);
  EXPECT_GT(dst, 0.3);
  EXPECT_NEAR(DstVcar, dst, 0.005);
  // The load voltage's fundamental carries Euler's error at this step (0.6 %): the engine-level
  // test holds it and shows it shrinking with the step.
  EXPECT_NEAR(MemVsal->PotenciaArmonica(1), salida[1], 0.005 * salida[1]);
  for (int h : {7, 9, 11}) {
    EXPECT_NEAR(MemVsal->PotenciaArmonica(h), salida[h], 0.02 * salida[h]) << "harmonic " << h;
  }
  EXPECT_DOUBLE_EQ(nCrAlPrimerPaso, (1 + std::sqrt(5.0)) / 2);
  EXPECT_DOUBLE_EQ(nCr, (1 + std::sqrt(5.0)) / 2);
}

// Once the start-up ringing has died away (it decays over some 40 sweeps at 10 ohm, 10 at
// 1 ohm), each harmonic of the load voltage is the leg's through the filter's transfer
// function; the fundamental passes the tuned filter whole: 60 V of the leg's 0.6 * 100 V. The
// leg's memory holds the ideal leg sampled on its grid (whose harmonics near 512 fold onto the
// fundamental: 0.7 % of its power).
TEST_F(Caso10Programa, SteadyStateFollowsTheFilterTransferFunction) {
  const struct {
    double r;
    long barridos;
  } casos[] = {{10, 60}, {1, 15}};
  for (const auto& c : casos) {
    Arnes::Opciones op;
    op.barridos = c.barridos;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& k) {
      if (k.barridos == 1) RCarga = c.r;
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    referencia::Parametros p;
    p.R = c.r;
    const std::vector<double> pot = referencia::PotenciasEstacionarias(p);
    EXPECT_NEAR(pot[1], 1800, 1);
    EXPECT_NEAR(DstVcar, referencia::Distorsion(pot), 0.002) << "R " << c.r;
    EXPECT_NEAR(MemVcar->PotenciaArmonica(1), 1800, 0.01 * 1800) << "R " << c.r;
    const double pierna = referencia::Potencias(referencia::PiernaMuestreada(p))[1];
    EXPECT_NEAR(MemVsal->PotenciaArmonica(1), pierna, 0.002 * pierna) << "R " << c.r;
    EXPECT_LT(MemVcar->PotenciaArmonica(0), 0.01) << "no mean reaches the load";
  }
}

// "   X" and "   Y" stepped down to their lower limit (the cut sounds 100 Hz), then up to the
// upper one (200 Hz): nCr shows the orders of the design table, 10.099 and 1.105, at the
// refreshes of the sweep after the clicks, equal to the root of its definition.
TEST_F(Caso10Programa, NCrShowsTheResonanceOfTheFilterAtTheLimits) {
  const struct {
    long barrido;
    double x, y;
    std::string texto;
  } casos[] = {{2, 0.1, 0.1, "10.099"}, {3, 5, 5, " 1.105"}};
  std::vector<std::pair<double, bool>> vistos;  // nCr and whether its text was shown
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    for (const auto& k : casos) {
      if (c.barridos == k.barrido) {
        vistos.push_back({nCr, MuestraTexto(560, Y0(3) + 2, 14, 0, 550, Y0(3) + 4, 600,
                                            Y0(3) + 13, k.texto)});
      }
    }
    if (c.barridos == 1) {
      for (int k = 0; k < 11; ++k) Menos(kFilaX), Menos(kFilaY);
    } else if (c.barridos == 2) {
      for (int k = 0; k < 50; ++k) Mas(kFilaX), Mas(kFilaY);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  ASSERT_EQ(vistos.size(), 2u);
  for (std::size_t k = 0; k < vistos.size(); ++k) {
    EXPECT_NEAR(vistos[k].first, RaizDeResonancia(casos[k].x, casos[k].y), 1e-12);
    EXPECT_TRUE(vistos[k].second) << casos[k].texto;
  }
  EXPECT_NEAR(vistos[0].first, (10 + std::sqrt(104.0)) / 2, 1e-12);
  EXPECT_NEAR(vistos[1].first, (0.2 + std::sqrt(4.04)) / 2, 1e-12);
  int bajos = 0, altos = 0;
  for (const auto& t : headless::Tones()) {
    bajos += t.hz == 100;
    altos += t.hz == 200;
  }
  EXPECT_GE(bajos, 2);
  EXPECT_GE(altos, 2);
}

// Every text of the panel and of the windows, where it stands, in its colour: the title lines,
// the read-out's labels, units and values (nCr from Preparar on, Dst.Vcar. of the first sweep
// shown by the refreshes of the second), the button, the inputs' labels, limits, initial values
// in the user's colour and units.
TEST_F(Caso10Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  double dst1 = 0;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) dst1 = DstVcar;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  Verificar(Junto(
      {{{500, 69, 14, 1, 497, 69, 625, 78, "     SIMULACION 10"},
        {500, 79, 14, 1, 497, 79, 625, 90, "--------------------"}},
       LineaDeLectura(3, 0, "nCr", "u", " 1.618"),
       LineaDeLectura(3, 1, "Dst.Vcar.", "pu", Fijo(dst1, 6, 3)),
       {{501, 227, 0, 7, 499, 225, 620, 240, "     R3 inicial"}}, PausaYSalir(),
       TextosDeVentanas("Isalida(az)   Vsalida(r)", "Vcarga (az)  Vtriang.(az)  Vrefer.(r)",
                        "Espectro de Vsalida", "Espectro de Vcarga", "5A/DIV - 25V/DIV",
                        "100V/DIV", "0          10          20", "0          10          20"),
       // Inputs: label, lower and upper limit, value in light green, unit, the two buttons.
       Entrada(kFilaR, "   R", "   1", " 100", "  10.0", "Ω"),
       Entrada(kFilaX, "   X", "   0", "   5", " 1.000", "U"),
       Entrada(kFilaY, "   Y", "   0", "   5", " 1.000", "U"),
       Entrada(kFilaIndMod, "Ind. Mod.", "   0", "   1", " 0.600", "PU"),
       Entrada(kFilaFrecPul, "Frec. Pul.", "   3", "  21", "     9", "U")}));
  EXPECT_EQ(Cuenta(14, 497, 60, 625, 68), 0) << "the title's first line is empty";
  EXPECT_GT(dst1, 0.3);
}

// Dst.Vcar. shows an empty box through the whole first sweep (the read-out is exactly 0), while
// nCr shows its value from the first refresh on.
TEST_F(Caso10Programa, DistortionBoxStaysEmptyUntilTheFirstSweepEnd) {
  const int y3 = Y0(3);
  int vacios = 0, refrescos = 0;
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.barridos > 0) return false;
    EXPECT_EQ(DstVcar, 0);
    if (c.pasos % 51 == 0 && c.pasos > 51) {
      ++refrescos;
      vacios += Cuenta(14, 550, y3 + 18, 600, y3 + 26) == 0;
      EXPECT_GT(Cuenta(14, 550, y3 + 4, 600, y3 + 13), 10);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_GT(refrescos, 50);
  EXPECT_EQ(vacios, refrescos);
}

// Late in the second sweep. Window 0 (-125..125 over rows 221..21, 0.8 pixel per volt): Vsalida
// in red on the rows of +-100 V and nowhere beyond; 5 * Isalida in blue, clipped at the edges of
// the window by the ripple that the model puts above 25 A. Window 1 (-500..500 over rows
// 460..260): the zero lines of Vcarga (200, row 320) and of the modulation (-250, row 410) whole,
// Vcarga + 200 in blue around row 320, the carrier over -450..-50 with its peaks on both rows,
// the reference in red within -250 +- 0.6 * 200.
TEST_F(Caso10Programa, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) {
    return !(c.barridos == 1 && DatosMotor::t > 0.0195);
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_GT(Unidos(4, 24, Fila0(100) - 2, 239, Fila0(100) + 1), 100) << "Vsalida at +100 V";
  EXPECT_GT(Unidos(4, 24, Fila0(-100) - 1, 239, Fila0(-100) + 2), 100) << "Vsalida at -100 V";
  EXPECT_EQ(Cuenta(4, 24, 21, 239, Fila0(100) - 3) + Cuenta(4, 24, Fila0(-100) + 3, 239, 221), 0);
  const referencia::Muestras m = referencia::Simular({}, referencia::Rejilla(512, 2));
  double pico = 0;
  for (std::size_t k = 512; k < m.iSalida.size(); ++k) {
    pico = std::fmax(pico, std::fabs(m.iSalida[k]));
  }
  EXPECT_GT(pico, 25);
  EXPECT_GT(Unidos(1, 24, 22, 239, 220), 500) << "5 Isalida";
  EXPECT_GT(Unidos(1, 24, 22, 239, 30) + Unidos(1, 24, 212, 239, 220), 10) << "clipped ripple";
  EXPECT_EQ(Cuenta(1, 24, Fila1(200), 239, Fila1(200)), 216) << "zero line of Vcarga";
  EXPECT_EQ(Cuenta(1, 24, Fila1(-250), 239, Fila1(-250)), 216) << "zero line of the carrier";
  EXPECT_GT(Unidos(1, 24, Fila1(320), 239, Fila1(80)), 300) << "Vcarga + 200";
  EXPECT_EQ(Unidos(1, 24, 261, 239, Fila1(330)), 0) << "blue above Vcarga";
  EXPECT_EQ(Unidos(1, 24, Fila1(70), 239, Fila1(-40)), 0) << "blue between Vcarga and carrier";
  EXPECT_GT(Unidos(1, 24, Fila1(-50), 239, Fila1(-50) + 2), 5) << "carrier's peaks";
  EXPECT_GT(Unidos(1, 24, Fila1(-450) - 2, 239, Fila1(-450)), 5) << "carrier's troughs";
  EXPECT_EQ(Unidos(1, 24, Fila1(-460), 239, 459), 0) << "blue below the carrier";
  EXPECT_GT(Unidos(4, 24, Fila1(-250 + 115), 239, Fila1(-250 - 115)), 150) << "reference";
  EXPECT_EQ(Unidos(4, 24, 261, 239, Fila1(-250 + 125)) + Unidos(4, 24, Fila1(-375), 239, 459), 0);
}

// At the sweep end channels 0, 1, 4, 5 and 6 restart with a cleared area, while the two zero
// lines keep their pens: on the first step of the next sweep each draws its whole line at once.
// Window 0 has its zero axis (49 ticks two rows above the zero line) from Preparar on and again
// after the sweep end; the sweep end draws it in window 1 too, but channels 5 and 6, restarted
// after channel 1 on window 1's area, clear it: only the graticule's 9 dots stay on that row.
TEST_F(Caso10Programa, SweepEndRestartsTheTracesButNotTheZeroLines) {
  const auto marcas = [] {
    return std::pair{214 - Cuenta(3, 25, 119, 238, 119), 214 - Cuenta(3, 25, 358, 238, 358)};
  };
  std::pair<int, int> primero, segundo;
  long alFin = -1;
  Arnes::Opciones op;
  op.barridos = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    alFin = c.pasos;
    EXPECT_GT(DatosMotor::t, 0) << "the overshoot carries over";
    EXPECT_LE(DatosMotor::t, DatosMotor::hMax);
    for (const TMemoria* m : {&*MemVsal, &*MemVcar}) {
      EXPECT_NEAR(m->tProx, 0.02 / 512, 1e-15) << "the grid follows the jump";
    }
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) primero = marcas();
    if (c.pasos != alFin + 1) return true;
    segundo = marcas();
    return false;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Cuenta(1, 24, Fila1(200), 239, Fila1(200)), 216);
  EXPECT_EQ(Cuenta(1, 24, Fila1(-250), 239, Fila1(-250)), 216);
  EXPECT_EQ(Cuenta(4, 27, 21, 239, 221), 0) << "Vsalida restarted";
  EXPECT_EQ(Unidos(1, 27, 22, 239, 115) + Unidos(1, 27, 125, 239, 220), 0) << "Isalida restarted";
  EXPECT_EQ(Cuenta(4, 27, 260, 239, 460), 0) << "reference restarted";
  EXPECT_EQ(Unidos(1, 27, 261, 239, Fila1(200) - 2) + Unidos(1, 27, Fila1(200) + 2, 239, 408) +
                Unidos(1, 27, Fila1(-250) + 2, 239, 459),
            0)
      << "Vcarga and carrier restarted";
  for (const auto& [w0, w1] : {primero, segundo}) {
    EXPECT_GE(w0, 49);
    EXPECT_EQ(w1, 9);
  }
}

// Left x of the bar of harmonic h in a spectrum window: it stands in [h + 1.25, h + 1.75] of the
// range 1..31 over 215 pixels.
int Barra(int h) { return 267 + static_cast<int>(215 * (h + 0.25) / 30); }

// The colour and the harmonic of the tallest bar in the area rows y1..y2 of a spectrum window
// (its top row holds two pixels of one colour side by side, which no graticule dot does).
std::pair<int, int> MasAlta(int y1, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int h = 0; h < 30; ++h) {
      for (int x = Barra(h); x <= Barra(h) + 3; ++x) {
        const int c = ProgramaTest::Px(x, y);
        if (c != 3 && ProgramaTest::Px(x + 1, y) == c) return {c, h};
      }
    }
  }
  return {-1, -1};
}

// At the sweep end: the leg voltage's bars with their tallest at the carrier's harmonic 9 (100 V
// against the fundamental's 60 V), odd ones light red, even ones flat, one row high (the leg's
// waveform has half-wave symmetry); the load voltage's bars with the fundamental tallest in
// light blue; the division counts back at 10.
TEST_F(Caso10Programa, SpectraAreDrawnAtTheSweepEnd) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const std::vector<std::complex<double>> pierna = referencia::ArmonicosPierna({});
  EXPECT_GT(std::abs(pierna[9]), 1.5 * std::abs(pierna[1]));
  EXPECT_EQ(MasAlta(22, 220), std::make_pair(12, 9));
  for (int h : {1, 7, 11, 17, 19}) EXPECT_GT(Cuenta(12, Barra(h), 22, Barra(h) + 3, 220), 10) << h;
  for (int h = 2; h < 30; h += 2) {
    EXPECT_EQ(Cuenta(12, Barra(h), 22, Barra(h) + 3, 220), 0) << h;
    EXPECT_LE(Cuenta(4, Barra(h), 22, Barra(h) + 3, 220), 4) << h;
  }
  EXPECT_EQ(MasAlta(261, 459), std::make_pair(9, 1));
  EXPECT_EQ(Ventanas::NDivX, 10);
  EXPECT_EQ(Ventanas::NDivY, 10);
}

// "   R", "   X" and "   Y" stepped after the first sweep: the derived element values and nCr
// follow at the next step routine, and the network takes them at its next assembly, the settle
// after the next switch change: until then the engine's state matrix holds the old element, from
// then on the new one (1/(R Cp), 1/Cs = w X, 1/Lp = w Y). R is stamped directly, so a settle
// right after the click already takes it; X and Y reach the stamps through the step routine.
TEST_F(Caso10Programa, ElementEditsReachTheNetworkAtTheNextSettle) {
  const struct {
    int fila;
    const double* variable;
    double nuevo;
    bool directo;
    int i, j;
    double (*elemento)(double);  // A[i][j] for the input's value
  } casos[] = {
      {kFilaR, &RCarga, 11, true, 3, 3, [](double r) { return -kW / r; }},
      {kFilaX, &XSerie, 1.1, false, 1, 2, [](double x) { return kW * x; }},
      {kFilaY, &YParalelo, 1.1, false, 4, 3, [](double y) { return kW * y; }},
  };
  for (const auto& k : casos) {
    const double viejo = *k.variable;
    long asentamientosAlCambio = -1, asentamientosAntes = 0;
    int antes = 0, despues = 0;
    Arnes::Opciones op;
    op.barridos = 2;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (c.barridos == 1) Mas(k.fila);
      return true;
    };
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      EXPECT_DOUBLE_EQ(CSerie, 1 / (kW * XSerie));
      EXPECT_DOUBLE_EQ(LSerie, XSerie / kW);
      EXPECT_DOUBLE_EQ(LParalelo, 1 / (kW * YParalelo));
      EXPECT_DOUBLE_EQ(CParalelo, YParalelo / kW);
      EXPECT_NEAR(nCr, RaizDeResonancia(XSerie, YParalelo), 1e-12);
      if (c.barridos == 1) {
        if (*k.variable != viejo && asentamientosAlCambio < 0) {
          asentamientosAlCambio = k.directo ? asentamientosAntes : c.asentamientos;
        }
        const bool nuevo = asentamientosAlCambio >= 0 && c.asentamientos > asentamientosAlCambio;
        EXPECT_NEAR(A(k.i, k.j), k.elemento(nuevo ? k.nuevo : viejo), 1e-9 * kW * 10)
            << "row " << k.fila << " at t = " << DatosMotor::t;
        (nuevo ? despues : antes) += 1;
      }
      asentamientosAntes = c.asentamientos;
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    EXPECT_NEAR(*k.variable, k.nuevo, 1e-12);
    EXPECT_GT(antes, 3) << "row " << k.fila;
    EXPECT_GT(despues, 1000) << "row " << k.fila;
  }
}

// "Ind. Mod." stepped down after the first sweep: the leg follows the new index from the next
// step on (within the shortest step of each crossing).
TEST_F(Caso10Programa, IndexEditReachesTheNextStep) {
  double tIndice = -1, hMayor = 0;
  std::vector<std::pair<double, bool>> vistos;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) Menos(kFilaIndMod);
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.barridos != 1) return true;
    hMayor = std::fmax(hMayor, DatosMotor::hMax);
    if (IndMod != 0.6 && tIndice < 0) tIndice = DatosMotor::t;
    vistos.push_back({DatosMotor::t, DatosMotor::V[4] > 0});
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  ASSERT_GT(tIndice, 0);
  EXPECT_NEAR(IndMod, 0.5, 1e-12);
  referencia::Parametros viejo, nuevo;
  nuevo.m = IndMod;
  const auto cViejo = referencia::Cruces(viejo), cNuevo = referencia::Cruces(nuevo);
  int despues = 0;
  for (const auto& [t, arriba] : vistos) {
    if (t < tIndice) {
      EXPECT_TRUE(referencia::SigueLaLey(viejo, cViejo, t, arriba, hMayor / 1000)) << "t " << t;
    } else if (t > tIndice + hMayor) {
      ++despues;
      EXPECT_TRUE(referencia::SigueLaLey(nuevo, cNuevo, t, arriba, hMayor / 1000)) << "t " << t;
    }
  }
  EXPECT_GT(despues, 1000);
}

// "Frec. Pul." stepped up by its step of 2: the carrier period and hMax0 follow at the next step
// routine, the step bound at the next settle after it (the whole search range is stable here,
// so hMax is half of hMax0), and from then on the leg follows the new carrier.
TEST_F(Caso10Programa, CarrierEditReachesThePeriodAtOnceAndTheStepAtTheNextSettle) {
  long asentamientosAlCambio = -1;
  double tCambio = -1, hMayor = 0;
  struct Visto {
    double t;
    bool arriba;
  };
  std::vector<Visto> vistos;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) Mas(kFilaFrecPul);
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) {
      EXPECT_DOUBLE_EQ(DatosMotor::hMax, 0.02 / 2000 / 2);
      EXPECT_EQ(DatosMotor::DivPasoMax, 6);
      EXPECT_EQ(DatosMotor::DivPasoMin, 1000);
    }
    if (c.barridos != 1) return true;
    hMayor = std::fmax(hMayor, DatosMotor::hMax);
    const bool nuevo = FrecPul == 11;
    if (nuevo && asentamientosAlCambio < 0) {
      asentamientosAlCambio = c.asentamientos;
      tCambio = DatosMotor::t;
    }
    EXPECT_DOUBLE_EQ(PeriodoPortadora, 0.02 / (nuevo ? 11 : 9));
    EXPECT_DOUBLE_EQ(DatosMotor::hMax0, 0.02 / (nuevo ? 11 : 9) / 200);
    const bool asentado = nuevo && c.asentamientos > asentamientosAlCambio;
    EXPECT_DOUBLE_EQ(DatosMotor::hMax, 0.02 / (asentado ? 11 : 9) / 400) << DatosMotor::t;
    EXPECT_DOUBLE_EQ(DatosMotor::hMin, DatosMotor::hMax / 1000);
    vistos.push_back({DatosMotor::t, DatosMotor::V[4] > 0});
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  ASSERT_GT(tCambio, 0);
  referencia::Parametros antes, despues;
  despues.N = 11;
  const auto cAntes = referencia::Cruces(antes), cDespues = referencia::Cruces(despues);
  int nuevos = 0;
  for (const Visto& v : vistos) {
    if (v.t < tCambio) {
      EXPECT_TRUE(referencia::SigueLaLey(antes, cAntes, v.t, v.arriba, hMayor)) << "t " << v.t;
    } else if (v.t > tCambio + hMayor) {
      ++nuevos;
      EXPECT_TRUE(referencia::SigueLaLey(despues, cDespues, v.t, v.arriba, hMayor)) << "t " << v.t;
    }
  }
  EXPECT_GT(nuevos, 1000);
}

// Every input stepped after the first sweep; "     R3 inicial" after the second puts all five
// back, whatever its caption says: they show their initial values in the colour of program-set
// values, and the network and the law run on them again.
TEST_F(Caso10Programa, R3InicialPutsAllFiveInputsBack) {
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      Mas(kFilaR), Mas(kFilaR), Menos(kFilaX), Mas(kFilaY), Menos(kFilaIndMod), Mas(kFilaFrecPul);
    } else if (c.barridos == 2) {
      EXPECT_DOUBLE_EQ(RCarga, 12);
      EXPECT_NEAR(XSerie, 0.9, 1e-12);
      EXPECT_NEAR(YParalelo, 1.1, 1e-12);
      EXPECT_NEAR(IndMod, 0.5, 1e-12);
      EXPECT_DOUBLE_EQ(FrecPul, 11);
      Clic(560, 233);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(RCarga, 10);
  EXPECT_EQ(XSerie, 1);
  EXPECT_EQ(YParalelo, 1);
  EXPECT_EQ(IndMod, 0.6);
  EXPECT_EQ(FrecPul, 9);
  EXPECT_DOUBLE_EQ(PeriodoPortadora, 0.02 / 9);
  EXPECT_NEAR(A(3, 3), -kW / 10, 1e-9);
  EXPECT_NEAR(A(1, 2), kW, 1e-9);
  const struct {
    int fila;
    std::string valor;
  } filas[] = {{kFilaR, "  10.0"}, {kFilaX, " 1.000"}, {kFilaY, " 1.000"},
               {kFilaIndMod, " 0.600"}, {kFilaFrecPul, "     9"}};
  for (const auto& f : filas) {
    const int y0 = Y0(f.fila);
    EXPECT_TRUE(MuestraTexto(533, y0 + 15, 7, 0, 530, y0 + 17, 572, y0 + 26, f.valor))
        << "row " << f.fila;
  }
}

// " PAUSA" holds the time until the second click; the program goes on one step of the carrier
// of 9 later.
TEST_F(Caso10Programa, PausaHoldsTheTimeUntilTheSecondClick) {
  PausaRetiene(&Programa, 0.02 / 9 / 400);
}

// The body runs again in one process from the values of the program image: after a run with
// every input edited, a fresh run's first sweep gives the first run's read-outs to the bit.
TEST_F(Caso10Programa, BodyRunsAgainFromItsImageValues) {
  const auto lecturas = [] {
    return std::vector<double>{DstVcar, nCr, MemVsal->PotenciaArmonica(1),
                               MemVcar->PotenciaArmonica(1), MemVcar->PotenciaArmonica(3)};
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa).codigo, Arnes::kDetenido);
  const std::vector<double> primera = lecturas();
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      Mas(kFilaR), Mas(kFilaX), Menos(kFilaY), Mas(kFilaIndMod), Menos(kFilaFrecPul);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_NE(lecturas(), primera);
  ASSERT_EQ(Arnes::Ejecutar(&Programa).codigo, Arnes::kDetenido);
  EXPECT_EQ(lecturas(), primera);
}

// The lightest load on the most tuned filter leaves modes damped a few parts in a thousand,
// whose Euler limit is about 5 us over DivPasoMax: a sweep of 0.02 s takes some 40000 steps.
// Regression: the stability test lost those modes' eigenvalues in rounding and cut the step a
// hundredfold, to sweeps of millions of steps (minutes each in the window).
TEST_F(Caso10Programa, ALightLoadOnTheMostTunedFilterKeepsItsStep) {
  Arnes::Opciones op;
  op.barridos = 2;
  long pasosAlFin = 0, pasosDelSegundo = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      RCarga = RCargaMax, XSerie = XSerieMax, YParalelo = YParaleloMax;
    } else {
      pasosDelSegundo = c.pasos - pasosAlFin;
    }
    pasosAlFin = c.pasos;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_GT(pasosDelSegundo, 20000);
  EXPECT_LT(pasosDelSegundo, 80000);
}

TEST_F(Caso10Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }


// Sweep after sweep, a few random clicks on every input, "     R3 inicial", " PAUSA" twice, the
// logo with its about box dismissed, random keys and random pointer states over the panel.
// Nothing plotted or shown leaves its bounds, every input stays within its limits, and the heap
// in use at a sweep end does not grow. VOLMEK_BARRIDOS sets the number of sweeps (300).
TEST_F(Caso10Programa, RandomClicksForManySweepsStayFiniteAndKeepTheHeap) {
  std::mt19937 azar(10);
  const Accion mas = [&] { Mas(Entre(azar, 5, 9)); }, menos = [&] { Menos(Entre(azar, 5, 9)); };
  const std::vector<Accion> acciones =
      Acciones(azar, {[] { Clic(560, 233); }}, {mas, mas, menos, menos});
  Corrida k;
  k.cadaPaso = [](const Arnes::Cuentas&) { return Acotado(); };
  k.revisar = Razonables;
  k.entrada = [&](long) { Sortear(azar, 6, acciones); };
  k.soloFatales = true;
  CorrerAlAzar(&Programa, k);
}

// The 32 corners of the inputs' limits, one after another at successive sweep ends (each acts
// through the whole following sweep): the stiffest and the least damped filters, carriers of 3
// and 21, both modulation limits. A jump between corners keeps the states while the elements
// change fiftyfold (a capacitor's voltage held while its capacitance grows multiplies its
// energy), so the rings pile up: 6 kV at the load and 12 kA through the series branch, which at
// 5 A per 20 pixels lies 45000 pixels off window 0. Regression: such a point overflowed the
// trace's 16-bit pixel offsets and ended the program with a range check error; now it is drawn
// at the window's edge. The step bound keeps every corner stable and the read-outs finite.
TEST_F(Caso10Programa, EveryCornerOfTheLimitsStaysStableAndOnTheScreen) {
  picoV = picoI = 0;
  Esquinas(&Programa, 33, [](const Arnes::Cuentas&) { return Acotado(); }, Razonables,
           [](long k) {
             RCarga = k & 1 ? 100 : 1;
             XSerie = k & 2 ? 5 : 0.1;
             YParalelo = k & 4 ? 5 : 0.1;
             FrecPul = k & 8 ? 21 : 3;
             IndMod = k & 16 ? 0.95 : 0.3;
           });
  if (HasFatalFailure()) return;
  EXPECT_GT(5 * picoI * 0.8, 32768) << "beyond 16-bit pixel offsets on window 0's scale";
  EXPECT_GT(Unidos(1, 24, 22, 239, 220), 100) << "Isalida still drawn";
}

}  // namespace

// Caso09 as a whole program on the headless backend: its read-outs against the star of ideal
// sine-triangle legs, its panel, traces and spectra on the screen, the three inputs reaching
// the simulation at their moments, "     R3 inicial", " SALIR", and a long run of random clicks
// that stays finite without growing the heap.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Caso09/Caso09.h"
#include "circuits/common/estrella_prueba.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso09;
using estrella::LeyPWM;
using ModulacionPWM::FrecPul;
using ModulacionPWM::IndMod;
using ModulacionPWM::PeriodoPortadora;

struct Caso {
  double m;
  int n;
  double r3;
};

// Left x of the bar of harmonic h in a bar plot of harmonics 0..30: it stands in
// [h + 1.25, h + 1.75] of the range 1..31 over 215 pixels.
int BarraX(int h) { return 267 + static_cast<int>(215 * (h + 0.25) / 30); }

class Caso09Programa : public EstrellaR3Test {
 protected:
  static constexpr EntradaR3 kR3{&Programa, &R3, 7, 560, 310};

  // The read-outs of one period of the star of the legs the run took, by the DFT written in the
  // test, a sample on an edge at either level or between; the shunts' drops leave 0.05 V.
  static void ComoElRegistro(const estrella::Registro& registro, double fin, double r3) {
    estrella::VerLecturasDelRegistro(registro.PeriodoEnBordes(fin, r3), Vef1V6, Vef1V6V7,
                                     Vef1V6V9, &DstV6V7);
  }

  static void Razonables(long barrido) {
    for (double v : {Vef1V6, Vef1V6V7, Vef1V6V9}) {
      ASSERT_TRUE(std::isfinite(v) && v > 0 && v < 200) << "sweep " << barrido;
    }
    ASSERT_TRUE(DstV6V7 > 0 && DstV6V7 < 1) << "sweep " << barrido;
    ASSERT_TRUE(R3 >= R3Min && R3 <= R3Max) << "sweep " << barrido;
    ASSERT_TRUE(IndMod >= 0.3 - 1e-12 && IndMod <= 0.95 + 1e-12) << "sweep " << barrido;
    ASSERT_TRUE(FrecPul >= 3 && FrecPul <= 31) << "sweep " << barrido;
  }
  // Every step: the voltages bounded, the carrier that of the "Frec. Pul." shown.
  static bool Acotado() {
    using DatosMotor::V;
    for (int k = 1; k <= 9; ++k) {
      if (!(std::fabs(V[k]) <= 100.001)) {
        ADD_FAILURE() << "V[" << k << "] = " << V[k] << " at t = " << DatosMotor::t;
        return false;
      }
    }
    if (PeriodoPortadora != 0.02 / std::round(FrecPul) ||
        DatosMotor::hMax0 != PeriodoPortadora / 100) {
      ADD_FAILURE() << "carrier " << PeriodoPortadora << " for " << FrecPul;
      return false;
    }
    return true;
  }
};

// The first sweep from the start with the inputs' initial values: the read-outs are the DFT of
// the star of the legs the run took, which follow the comparison of the separate model to within
// one step (measured: 0.005 V off, the distortion to 1e-5). The 512-point grid, on which the 54
// edges of a period fall where they may, keeps the read-outs up to 2.7 % from the fundamentals
// of the ideal legs on a fine grid (1.7 % measured here); with m = 0.6 those are 0.6 * 100 V in
// amplitude for a leg and sqrt(3) times that for the line voltage.
TEST_F(Caso09Programa, FirstSweepReadOutsFollowTheStarOfIdealLegs) {
  estrella::Registro registro(0.02);
  double tAlFin = -1;
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    registro.Anotar(c.barridos);
    return true;
  };
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    tAlFin = DatosMotor::t;
    registro.Anotar(c.barridos);  // the call that ends the run: the harness stops before its step callback
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(estrella::FueraDeLaLey(registro, LeyPWM(0.6, 9)), 0);
  ComoElRegistro(registro, 0.02, 20);
  // And the ideal legs with their exact instants on the grid: within 0.02 V and 0.001.
  estrella::VerLecturasDelRegistro(estrella::IdealEnLaGrilla(LeyPWM(0.6, 9), 20, 0.02), Vef1V6,
                                   Vef1V6V7, Vef1V6V9, &DstV6V7, 0.02, 0.001);
  const std::vector<estrella::Tensiones> fino = estrella::PeriodoFino(LeyPWM(0.6, 9), 20);
  const auto vef1 = [&](double estrella::Tensiones::*q) {
    return std::sqrt(estrella::Potencia(estrella::Serie(fino, q), 1));
  };
  EXPECT_NEAR(vef1(&estrella::Tensiones::v6), 60 / std::sqrt(2.0), 0.2);
  EXPECT_NEAR(vef1(&estrella::Tensiones::v6v7), 60 * std::sqrt(1.5), 0.3);
  EXPECT_NEAR(Vef1V6, vef1(&estrella::Tensiones::v6), 0.03 * Vef1V6);
  EXPECT_NEAR(Vef1V6V7, vef1(&estrella::Tensiones::v6v7), 0.03 * Vef1V6V7);
  EXPECT_NEAR(Vef1V6V9, vef1(&estrella::Tensiones::v6v9), 0.03 * Vef1V6V9);
  EXPECT_NEAR(Vef1V6V9, Vef1V6V7 / std::sqrt(3.0), 0.02 * Vef1V6V9) << "balanced";
  // The overshoot of the step that crossed 0.02 s carries into the next sweep.
  EXPECT_GT(tAlFin, 0);
  EXPECT_LT(tAlFin, 0.02 / 9 / 100);
}

// Regression: with the laws read at a step's start, the time carried over at each sweep end
// grew by about 1.2 us a sweep and moved the steps against the edges, and the read-outs of this
// purely resistive star wandered from sweep to sweep (V[6] between 41.17 and 43.04 V). With the
// edges at their instants every sweep from the second on shows the same V[6], V[6]-V[7] and
// Dst.V6-V7. (V[6]-V[9] holds the star point's edges at T/2 and T, which fall on the grid: its
// two samples there may take either level, as the overshoot has them.)
TEST_F(Caso09Programa, ReadOutsAreTheSameInEverySweepFromTheSecondOn) {
  struct Lectura {
    double v6, v6v7, dst;
  };
  std::vector<Lectura> lecturas;
  Arnes::Opciones op;
  op.barridos = 20;
  op.alTerminarBarrido = [&](const Arnes::Cuentas&) {
    lecturas.push_back({Vef1V6, Vef1V6V7, DstV6V7});
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  ASSERT_EQ(lecturas.size(), 20u);
  const Lectura& segunda = lecturas[1];
  for (std::size_t k = 2; k < lecturas.size(); ++k) {
    EXPECT_NEAR(lecturas[k].v6, segunda.v6, 1e-4 * segunda.v6) << "sweep " << k + 1;
    EXPECT_NEAR(lecturas[k].v6v7, segunda.v6v7, 1e-4 * segunda.v6v7) << "sweep " << k + 1;
    EXPECT_NEAR(lecturas[k].dst, segunda.dst, 1e-4 * segunda.dst) << "sweep " << k + 1;
  }
}

// Modulation, carrier and load set at the first step: the second sweep holds them throughout,
// and its read-outs follow the star of the legs as above, carriers that are not multiples of 3
// and unbalanced loads included (at N = 3 the carrier's sideband at N - 2 falls on the
// fundamental, which is then no longer m * 100 V).
TEST_F(Caso09Programa, SecondSweepFollowsTheStarForOtherInputs) {
  const Caso casos[] = {{0.95, 31, 1}, {0.3, 3, 200}, {0.6, 10, 20}, {0.8, 7, 5}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "m " << k.m << " N " << k.n << " R3 " << k.r3);
    headless::Reset();
    estrella::Registro registro(0.02);
    Arnes::Opciones op;
    op.barridos = 2;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) IndMod = k.m, FrecPul = k.n, R3 = k.r3;
      registro.Anotar(c.barridos);
      return true;
    };
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (c.barridos == op.barridos) registro.Anotar(c.barridos);  // the run's last call
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    ComoElRegistro(registro, 0.04, k.r3);
    estrella::VerLecturasDelRegistro(estrella::IdealEnLaGrilla(LeyPWM(k.m, k.n), k.r3, 0.04),
                                     Vef1V6, Vef1V6V7, Vef1V6V9, &DstV6V7, 0.02, 0.001);
    const estrella::Ley ley = LeyPWM(k.m, k.n);
    long fuera = 0;
    for (const estrella::Paso& p : registro.Pasos()) {
      if (p.t < 0.01) continue;  // the edit's own steps
      fuera += !(SigueLaLey(p, p.a, ley, 0) && SigueLaLey(p, p.b, ley, 1) &&
                 SigueLaLey(p, p.c, ley, 2));
    }
    EXPECT_EQ(fuera, 0);
    const std::vector<estrella::Tensiones> fino = estrella::PeriodoFino(ley, k.r3);
    const auto vef1 = [&](double estrella::Tensiones::*q) {
      return std::sqrt(estrella::Potencia(estrella::Serie(fino, q), 1));
    };
    EXPECT_NEAR(Vef1V6, vef1(&estrella::Tensiones::v6), 0.03 * Vef1V6);
    EXPECT_NEAR(Vef1V6V7, vef1(&estrella::Tensiones::v6v7), 0.03 * Vef1V6V7);
    EXPECT_NEAR(Vef1V6V9, vef1(&estrella::Tensiones::v6v9), 0.03 * Vef1V6V9);
  }
}

// Every text of the panel and of the windows, where it stands, in its colour; the read-outs show
// the first sweep's values during the second.
TEST_F(Caso09Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  double v6 = 0, v6v9 = 0, v6v7 = 0, dst = 0;
  Arnes::Opciones op;
  op.barridos = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas&) {
    v6 = Vef1V6, v6v9 = Vef1V6V9, v6v7 = Vef1V6V7, dst = DstV6V7;
    return true;
  };
  op.cadaPaso = [](const Arnes::Cuentas& c) { return !(c.barridos == 1 && DatosMotor::t > 0.015); };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  std::vector<Texto> textos;
  Titulo(textos, "", "     SIMULACION 9", "--------------------");
  Lectura(textos, 4, "V[6]", "Vef1", v6, "V[6]-V[9]", "Vef1", v6v9);
  Lectura(textos, 5, "V[6]-V[7]", "Vef1", v6v7, "Dst.V6-V7", "pu", dst);
  Boton(textos, 498, 300, 626, 320, "     R3 inicial");
  Entrada(textos, 7, "   R3", "   1", " 200", "  20.0", "Ω");
  Entrada(textos, 8, "Ind. Mod.", "   0", "   1", " 0.600", "PU");
  Entrada(textos, 9, "Frec. Pul.", "   3", "  31", "     9", "U");
  Ventanas(textos, "V[6]az   V[7]r   V[8]n", "V[6]-V[7]az  V[9]r  V[6]-V[9]n", "Espectro V[6]",
           "Espec.(Un) V[6]-V[7]az V[6]-V[9]n", "0          10          20", "3n/DIV");
  Comprobar(textos);
}

// Late in the second sweep: the six zero lines whole; the legs' outputs on their two levels in
// window 0; in window 1 V[6] - V[7] + 100 on the rows of 300, 100 and -100 V, V[9] - 200 (the star
// at +-100 or +-33.3 V) between -100 and -300 V, V[6] - V[9] - 400 between -266.7 and -533.3 V.
// Each trace in every column; the red and black ones nowhere outside their bands (the
// graticule is blue).
TEST_F(Caso09Programa, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) {
    return !(c.barridos == 1 && DatosMotor::t > 0.0195);
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const int hasta = 24 + static_cast<int>(215 * 0.0195 / 0.02);
  TrazasDePiernas(hasta);
  EXPECT_EQ(ColumnasSin(1, {280, 320, 360}, hasta), 0) << "V[6] - V[7] + 100";
  EXPECT_EQ(ColumnasSin(4, {360, 373, 387, 400}, hasta), 0) << "V[9] - 200";
  EXPECT_EQ(ColumnasSin(0, {393, 407, 420, 433, 447}, hasta), 0) << "V[6] - V[9] - 400";
  EXPECT_GT(Tramo(4, 373) + Tramo(4, 387), 20) << "the star at +-33.3 V";
  EXPECT_GT(Tramo(0, 407) + Tramo(0, 433), 20) << "phase 1 at +-66.7 V";
  EXPECT_EQ(Cuenta(4, 24, 260, 239, 358) + Cuenta(4, 24, 402, 239, 460), 0) << "red";
  EXPECT_EQ(Cuenta(0, 24, 260, 239, 391) + Cuenta(0, 24, 449, 239, 460), 0) << "black";
}

// The zero lines are not restarted at the sweep end; the traces are.
TEST_F(Caso09Programa, ZeroLinesAreNotRestartedAtTheSweepEnd) { CerosSinReiniciar(&Programa); }

// At the sweep end: V[6]'s bars in window 2, odd harmonics in light red, the fundamental and
// the carrier's harmonic 9 standing, no even harmonic; in window 3 the line voltage's line
// spectrum in blue and the phase voltage's in black on the same scale, over a graticule of
// ten divisions of three harmonics, as its caption "3n/DIV" says (the bars of window 2 leave
// thirty behind them). The division counts are back at 10.
TEST_F(Caso09Programa, SpectraAreDrawnAtTheSweepEnd) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  for (int h : {1, 9}) EXPECT_GT(Cuenta(12, BarraX(h), 21, BarraX(h) + 3, 218), 10) << h;
  for (int h = 2; h <= 30; h += 2) EXPECT_EQ(Cuenta(4, BarraX(h), 21, BarraX(h) + 3, 218), 0) << h;
  EXPECT_GT(Cuenta(0, 267, 260, 482, 458), 100) << "the phase voltage";
  EXPECT_GT(Cuenta(1, 267, 300, 482, 458), 100) << "the line voltage";
  // The graticule's vertical lines in the band above every spectrum but the fundamental's.
  std::vector<int> columnas;
  for (int x = 290; x <= 481; ++x) {
    if (Cuenta(1, x, 262, x, 280) > 0) columnas.push_back(x);
  }
  ASSERT_EQ(columnas.size(), 8u);
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    EXPECT_NEAR(columnas[k], 267 + 21.5 * (k + 2), 1) << k;
  }
  EXPECT_EQ(::Ventanas::NDivX, 10);
  EXPECT_EQ(::Ventanas::NDivY, 10);
}

// "Ind. Mod." stepped down mid-sweep: the legs follow the new reference from the next step on.
// "Frec. Pul." stepped up: the carrier period and the largest step follow at the next plotted
// step (the check runs at every step), and the legs the new carrier from then on.
TEST_F(Caso09Programa, ModulationEditsReachTheLegsAtTheNextStep) {
  for (int fila : {8, 9}) {
    SCOPED_TRACE(fila);
    headless::Reset();
    estrella::Registro registro(0.02);
    double tCambio = -1;
    double antes = -1;
    Arnes::Opciones op;
    op.barridos = 1;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      registro.Anotar(c.barridos);
      const double ahora = fila == 8 ? IndMod : FrecPul;
      if (antes >= 0 && ahora != antes && tCambio < 0) tCambio = DatosMotor::t;
      antes = ahora;
      if (c.pasos == 200) fila == 8 ? Menos(8) : Mas(9);
      return Acotado();
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    ASSERT_GT(tCambio, 0);
    EXPECT_DOUBLE_EQ(fila == 8 ? IndMod : FrecPul, fila == 8 ? 0.5 : 10);
    const estrella::Ley viejo = LeyPWM(0.6, 9);
    const estrella::Ley nuevo = fila == 8 ? LeyPWM(0.5, 9) : LeyPWM(0.6, 10);
    long fuera = 0, distintos = 0;
    for (const estrella::Paso& p : registro.Pasos()) {
      if (p.t >= tCambio - 2 * p.hMax && p.t <= tCambio + 3 * p.hMax) continue;
      const estrella::Ley& ley = p.t < tCambio ? viejo : nuevo;
      fuera += !(SigueLaLey(p, p.a, ley, 0) && SigueLaLey(p, p.b, ley, 1) &&
                 SigueLaLey(p, p.c, ley, 2));
      distintos += p.t > tCambio && (viejo(0, p.t) != nuevo(0, p.t));
    }
    EXPECT_EQ(fuera, 0);
    EXPECT_GT(distintos, 10) << "the two laws differ after the edit";
  }
}

TEST_F(Caso09Programa, R3EditsReachTheNetworkAtItsNextAssembly) { AlSiguienteArmado(kR3); }

TEST_F(Caso09Programa, R3StaysAtItsLimitsWithTheirTones) { EnSusLimites(kR3); }

TEST_F(Caso09Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) {
  SalirTermina(&Programa);
}

// With clicks on "Ind. Mod." and "Frec. Pul." as well: nothing plotted or shown leaves its
// bounds, every input stays within its limits and the carrier follows "Frec. Pul.".
TEST_F(Caso09Programa, RandomClicksForManySweepsStayFiniteAndKeepTheHeap) {
  AlAzar(kR3, 9, &Acotado, &Razonables, [](std::mt19937& azar) {
    const int fila = std::uniform_int_distribution<int>(8, 9)(azar);
    std::bernoulli_distribution(0.5)(azar) ? Mas(fila) : Menos(fila);
  });
}

}  // namespace

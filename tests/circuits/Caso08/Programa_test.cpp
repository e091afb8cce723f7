// Caso08 as a whole program on the headless backend: its read-outs and spectra against the star
// of ideal 180-degree legs, its panel, traces and double spectra on the screen, "    R3" and
// "     R3 inicial" reaching the network at its next assembly, " SALIR", and a long run of
// random clicks that stays finite without growing the heap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Caso08/Caso08.h"
#include "circuits/Caso08/ley_180.h"
#include "circuits/common/estrella_prueba.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso08;
using estrella::kT;

using ley180::Ley180;

constexpr double kPi = referencia::kPi;
const double kVef1Pierna = 200 * std::sqrt(2.0) / kPi;  // V, fundamental of a +-100 V square

class Caso08Programa : public EstrellaR3Test {
 protected:
  static constexpr EntradaR3 kR3{&Programa, &R3, 8, 560, 350};

  // Read-outs and memories finite and within what they can be.
  static void Razonables(long barrido) {
    for (double v : {Vef1V6, Vef1V6V7, Vef1V6V9}) {
      ASSERT_TRUE(std::isfinite(v) && v > 0 && v < 200) << "sweep " << barrido;
    }
    ASSERT_TRUE(R3 >= R3Min && R3 <= R3Max) << "sweep " << barrido;
  }
  static bool Acotado() {
    using DatosMotor::V;
    for (int k = 1; k <= 9; ++k) {
      if (!(std::fabs(V[k]) <= 100.001)) {
        ADD_FAILURE() << "V[" << k << "] = " << V[k] << " at t = " << DatosMotor::t;
        return false;
      }
    }
    return true;
  }
};

// The first sweep's spectra are those of its second period. Each read-out is the DFT written in
// the test of the star of ideal legs sampled on the memories' grid, the legs' states those that
// the run took and that follow the law to within the shortest step, the samples on edges at
// either level or between (0.05 V for the shunts' drops, which reach 0.03 V at 1 ohm); and
// within 0.4 % of the waveforms' own fundamentals, from which the 512-point grid keeps them. Balanced, the phase voltage's fundamental is the leg's,
// the line voltage's is sqrt(3) times it and the star point has none.
TEST_F(Caso08Programa, FirstSweepReadOutsFollowTheStarOfIdealLegs) {
  for (double r3 : {20.0, 1.0, 200.0}) {
    SCOPED_TRACE(r3);
    headless::Reset();
    estrella::Registro registro(0.04);
    double tAlFin = -1;
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) R3 = r3;  // before the first edge, at T/6, assembles the network again
      registro.Anotar(c.barridos);
      return true;
    };
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      tAlFin = DatosMotor::t;
      registro.Anotar(c.barridos);  // the call that ends the run: the harness stops before its step callback
      return true;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    EXPECT_EQ(estrella::FueraDeLaLey(registro, &Ley180), 0);
    const estrella::Registro::Muestras periodo = registro.PeriodoEnBordes(0.04, r3);
    estrella::VerLecturasDelRegistro(periodo, Vef1V6, Vef1V6V7, Vef1V6V9, nullptr);
    for (int h = 0; h <= 10; ++h) {
      const std::pair<double, double> r =
          estrella::RangoDe(periodo, &estrella::Tensiones::v9, [h](const std::vector<double>& x) {
            return std::sqrt(h == 0 ? referencia::Potencias(x)[0] : estrella::Potencia(x, h));
          });
      const double v = std::sqrt(MemV9->PotenciaArmonica(h));
      EXPECT_TRUE(v >= r.first - 0.05 && v <= r.second + 0.05)
          << h << ": " << v << " not in " << r.first << ".." << r.second;
    }
    const std::vector<estrella::Tensiones> fino = estrella::PeriodoFino(&Ley180, r3, kT);
    const auto vef1 = [&](double estrella::Tensiones::*q) {
      return std::sqrt(estrella::Potencia(estrella::Serie(fino, q), 1));
    };
    EXPECT_NEAR(Vef1V6, vef1(&estrella::Tensiones::v6), 0.004 * Vef1V6);
    EXPECT_NEAR(Vef1V6V7, vef1(&estrella::Tensiones::v6v7), 0.004 * Vef1V6V7);
    EXPECT_NEAR(Vef1V6V9, vef1(&estrella::Tensiones::v6v9), 0.004 * Vef1V6V9);
    EXPECT_NEAR(vef1(&estrella::Tensiones::v6), kVef1Pierna, 1e-3);
    if (r3 == 20) {
      EXPECT_NEAR(Vef1V6V7, std::sqrt(3.0) * kVef1Pierna, 0.004 * Vef1V6V7);
      EXPECT_NEAR(Vef1V6V9, kVef1Pierna, 0.004 * Vef1V6V9);
      EXPECT_LT(std::sqrt(MemV9->PotenciaArmonica(1)), 0.5);
    } else {
      EXPECT_GT(std::sqrt(MemV9->PotenciaArmonica(1)), 10) << "the star point's fundamental";
    }
    // The overshoot of the step that crossed 0.04 s carries into the next sweep.
    EXPECT_GT(tAlFin, 0);
    EXPECT_LT(tAlFin, 0.04 / 1000);
  }
}

// Balanced: V[6] a square wave of odd harmonics; V[9] one of 100/3 V at three times the
// frequency (4/pi of it at harmonic 3, a third of that at 9); the line and phase voltages have
// neither even nor triplen harmonics and harmonic 5 a fifth of the fundamental. The 512-point
// grid, on which the edges at multiples of T/6 do not fall, leaks about 0.5 V into the others.
TEST_F(Caso08Programa, BalancedSpectraHoldTheSixStepHarmonics) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const auto a = [](const std::optional<TMemoria>& m, int h) {
    return std::sqrt(2 * m->PotenciaArmonica(h));  // V, amplitude
  };
  EXPECT_NEAR(a(MemV9, 3), 400 / (3 * kPi), 1);
  EXPECT_NEAR(a(MemV9, 9), 400 / (9 * kPi), 1);
  for (int h : {1, 2, 4, 5, 7, 8, 10}) EXPECT_LT(a(MemV9, h), 1) << h;
  for (int h : {2, 3, 4, 6, 8, 9, 10}) {
    EXPECT_LT(a(MemV6V7, h), 1) << h;
    EXPECT_LT(a(MemV6V9, h), 1) << h;
  }
  for (int h : {2, 4, 6, 8}) EXPECT_LT(a(MemV6, h), 1) << h;
  EXPECT_NEAR(a(MemV6, 3), 400 / (3 * kPi), 1);
  EXPECT_NEAR(a(MemV6V7, 5), a(MemV6V7, 1) / 5, 1);
  EXPECT_NEAR(a(MemV6V9, 7), a(MemV6V9, 1) / 7, 1);
}

// Every text of the panel and of the windows, where it stands, in its colour; the read-outs show
// the first sweep's values during the second.
TEST_F(Caso08Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  double v6 = 0, v6v9 = 0, v6v7 = 0;
  Arnes::Opciones op;
  op.barridos = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas&) {
    v6 = Vef1V6, v6v9 = Vef1V6V9, v6v7 = Vef1V6V7;
    return true;
  };
  op.cadaPaso = [](const Arnes::Cuentas& c) { return !(c.barridos == 1 && DatosMotor::t > 0.03); };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  std::vector<Texto> textos;
  Titulo(textos, "", "Circuito: Caso08.cir", "--------------------");
  Lectura(textos, 2, "V[6]", "Vef1", v6, "V[6]-V[9]", "Vef1", v6v9);
  Lectura(textos, 3, "V[6]-V[7]", "Vef1", v6v7);
  Entrada(textos, 8, "    R3", "   1", " 200", "  20.0", "Ω");
  Boton(textos, 498, 340, 626, 360, "     R3 inicial");
  Ventanas(textos, "V[6] az   V[7] r   V[8]n", "V[6]-V[7]az  V[9]r  V[6]-V[9]n",
           "Espectro V[6]az   V[9]r", "Espec.(Un) V[6]-V[7]az V[6]-V[9]r", "1n/DIV", "1n/DIV");
  Comprobar(textos);
  EXPECT_NEAR(v6, kVef1Pierna, 0.05);
}

// Late in the second sweep: the six zero lines whole; V[6] + 300 on the rows of 400 and 200 V,
// V[7] on those of 100 and -100 V, V[8] - 300 on those of -200 and -400 V in window 0; V[6] - V[7]
// + 100 on the rows of 300, 100 and -100 V, V[9] - 200 on those of -166.7 and -233.3 V and
// V[6] - V[9] - 400 on those of -266.7, -333.3, -466.7 and -533.3 V in window 1. Each trace in
// every column; the red and black ones nowhere outside their bands (the graticule is blue).
TEST_F(Caso08Programa, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) {
    return !(c.barridos == 1 && DatosMotor::t > 0.039);
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const int hasta = 24 + static_cast<int>(215 * 0.039 / 0.04);
  TrazasDePiernas(hasta);
  EXPECT_EQ(ColumnasSin(1, {280, 320, 360}, hasta), 0) << "V[6] - V[7] + 100";
  EXPECT_EQ(ColumnasSin(4, {373, 387}, hasta), 0) << "V[9] - 200";
  EXPECT_EQ(ColumnasSin(0, {393, 407, 433, 447}, hasta), 0) << "V[6] - V[9] - 400";
  EXPECT_EQ(Cuenta(4, 24, 260, 239, 371) + Cuenta(4, 24, 389, 239, 460), 0) << "red";
  EXPECT_EQ(Cuenta(0, 24, 260, 239, 391) + Cuenta(0, 24, 449, 239, 460), 0) << "black";
}

// The zero lines are not restarted at the sweep end; the traces are.
TEST_F(Caso08Programa, ZeroLinesAreNotRestartedAtTheSweepEnd) { CerosSinReiniciar(&Programa); }

// The double spectra at the sweep end, each harmonic's cell holding the left series' bar (even
// blue, odd light blue) and the right one's (even red, odd light red): in window 2 V[6] at the
// odd harmonics and V[9] only at 3 and 9; in window 3 the line and phase voltages at 1, 5 and 7
// and at neither 3 nor 9. The division counts are back at 10.
TEST_F(Caso08Programa, DoubleSpectraStandSideBySideInEveryCell) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  for (int h : {1, 3, 5, 7, 9}) {
    EXPECT_GT(Barra(2, 0, h, 9), 10) << "V[6] at " << h;
    EXPECT_EQ(Barra(2, 0, h, 12), 0) << h;
  }
  for (int h : {2, 4, 6, 8}) EXPECT_EQ(Barra(2, 1, h, 4), 0) << "V[9] at " << h;
  for (int h : {3, 9}) EXPECT_GT(Barra(2, 1, h, 12), 10) << "V[9] at " << h;
  for (int h : {1, 5, 7}) EXPECT_EQ(Barra(2, 1, h, 12), 0) << "V[9] at " << h;
  for (int serie : {0, 1}) {
    const int impar = serie == 0 ? 9 : 12;
    for (int h : {1, 5, 7}) EXPECT_GT(Barra(3, serie, h, impar), 10) << serie << " at " << h;
    for (int h : {3, 9}) EXPECT_EQ(Barra(3, serie, h, impar), 0) << serie << " at " << h;
  }
  // The fundamental's bar of the line voltage is sqrt(3) times as tall as the phase voltage's.
  EXPECT_NEAR(double(Altura(3, 0, 1, 9)) / Altura(3, 1, 1, 12), std::sqrt(3.0), 0.05);
  EXPECT_EQ(::Ventanas::NDivX, 10);
  EXPECT_EQ(::Ventanas::NDivY, 10);
}

TEST_F(Caso08Programa, R3EditsReachTheNetworkAtItsNextAssembly) { AlSiguienteArmado(kR3); }

TEST_F(Caso08Programa, R3StaysAtItsLimitsWithTheirTones) { EnSusLimites(kR3); }

TEST_F(Caso08Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) {
  SalirTermina(&Programa);
}

// Nothing plotted or shown leaves its bounds and "    R3" stays within its limits.
TEST_F(Caso08Programa, RandomClicksForManySweepsStayFiniteAndKeepTheHeap) {
  AlAzar(kR3, 8, &Acotado, &Razonables, nullptr);
}

}  // namespace

// Caso11 as a whole program on the headless backend: its read-outs against the separate model
// and the filter's transfer function, its panel, traces and spectra on the screen, the working
// copies taken at the sweep end, "  valores iniciales", " SALIR", and long runs of random clicks
// and extreme values that stay finite without growing the heap.
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Caso11/Caso11.h"
#include "circuits/Caso11/modelo_referencia.h"
#include "circuits/common/programa_fixture.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Ventanas.h"

namespace {

using namespace Caso11;
using ElementosPanel::Fijo;
using ModulacionPWM::FrecPul;
using ModulacionPWM::IndMod;
using referencia::kPi;

referencia::Lecturas Leidas() { return {P1, DstV9V12, U3U1, U5U1, U7U1, U9U1, U11U1}; }

// The largest stable Euler step of the inductors' common mode (-1000/L) over DivPasoMax.
double PasoLimite(double l) { return 2 * l / 1000 / 6; }

class Caso11Programa : public ProgramaTest {
 protected:
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  static void Cerca(const referencia::Lecturas& a, const referencia::Lecturas& ref, double p1Rel,
                    double tol) {
    EXPECT_NEAR(a.p1, ref.p1, p1Rel * ref.p1) << "P1";
    EXPECT_NEAR(a.dst, ref.dst, tol) << "Dst.V9-V12";
    EXPECT_NEAR(a.u3, ref.u3, tol) << "U3/U1";
    EXPECT_NEAR(a.u5, ref.u5, tol) << "U5/U1";
    EXPECT_NEAR(a.u7, ref.u7, tol) << "U7/U1";
    EXPECT_NEAR(a.u9, ref.u9, tol) << "U9/U1";
    EXPECT_NEAR(a.u11, ref.u11, tol) << "U11/U1";
  }

  // The read-outs are finite and within what they can be.
  static void Razonables(long barrido) {
    for (double r : {U3U1, U5U1, U7U1, U9U1, U11U1}) {
      ASSERT_TRUE(std::isfinite(r) && r >= 0) << "sweep " << barrido;
    }
    ASSERT_TRUE(DstV9V12 >= 0 && DstV9V12 <= 1) << "sweep " << barrido;
    ASSERT_TRUE(std::isfinite(P1) && P1 > 0) << "sweep " << barrido;
    ASSERT_TRUE(FFiltro >= Resonancia(0.1, 1e-4) && FFiltro <= Resonancia(0.01, 1e-6));
  }

  // Every step: the plotted quantities are finite and bounded.
  static bool Acotado() {
    using DatosMotor::V;
    for (double v : {V[6], V[9] - V[12], V[12], (V[5] - V[6]) / 0.001, (V[1] - V[3]) / 0.001}) {
      if (!(std::fabs(v) < 2000)) {
        ADD_FAILURE() << "a plotted quantity reached " << v << " at t = " << DatosMotor::t;
        return false;
      }
    }
    return true;
  }
};

// The first sweep starts from rest, so its read-outs hold the start-up transient. They follow the
// separate model sampled on the memories' grid (slot 1 holds the sample at 0.02 s, which took the
// place of the one at 0) and put through the DFT written in the model. Euler's error keeps the
// read-outs within 0.005 of the model at this step (the switching instants are the law's); the
// engine-level test shows that error in the waveform itself shrinking tenfold at a tenth of the
// step.
TEST_F(Caso11Programa, FirstSweepReadOutsFollowTheSeparateModel) {
  ASSERT_EQ(Arnes::Ejecutar(&Programa).codigo, Arnes::kDetenido);
  std::vector<double> tiempos;
  for (int k = 1; k <= 256; ++k) tiempos.push_back(k * 0.02 / 256);
  const std::vector<double> v = referencia::Simular({}, tiempos).vCarga;
  std::vector<double> anillo{v.back()};
  anillo.insert(anillo.end(), v.begin(), v.end() - 1);
  Cerca(Leidas(), referencia::LecturasDe(referencia::Potencias(anillo)), 0.005, 0.005);
  EXPECT_DOUBLE_EQ(FFiltro, 1 / (2 * kPi * std::sqrt(0.01 * 1e-5)));
  EXPECT_EQ(Fijo(FFiltro, 6, 0), "   503");
}

// From the second sweep on the filter is in its steady state: each harmonic of the load phase
// voltage is the leg-to-star voltage's harmonic through the filter. The tolerance covers the
// 256-point sampling (harmonics near 256 fold onto the low ones) and the edges' step timing,
// which also gives the triplen ratios, 0 for ideal legs, a few thousandths.
TEST_F(Caso11Programa, SteadyStateFollowsTheFilterTransferFunction) {
  Arnes::Opciones op;
  op.barridos = 3;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const referencia::Parametros p;
  Cerca(Leidas(), referencia::LecturasDe(referencia::PotenciasEstacionarias(p)), 0.005, 0.005);
}

// Every text of the panel and of the windows, where it stands, in its colour: the rows' labels,
// units and limits, the inputs' initial values in the user's colour, and the read-outs of the
// first sweep (the refreshes of the second sweep show them; its own end is not shown yet).
TEST_F(Caso11Programa, ScreenShowsEveryTextOfItsPanelAndWindows) {
  referencia::Lecturas primero{};
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) primero = Leidas();
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  const auto valor = [](double v, int d) { return Fijo(v, 6, d); };
  Verificar(Junto(
      {{{500, 59, 14, 1, 497, 59, 625, 74, "     SIMULACION 11"},
        {501, 79, 0, 7, 499, 77, 620, 91, "  valores iniciales"}},
       PausaYSalir(),
       TextosDeVentanas("V6(az)   V9-V12(r)   V12(n)", "Idc(az)    Isalida(r)",
                        "Espectros  V6-V12(az)  V9-V12(r)", "Espectro   Isalida", "100V/DIV",
                        "1A/DIV", "3n/DIV", "0          10          20"),
       // Read-outs: first line label, unit and value, second line the same.
       LineaDeLectura(1, 0, "Dst.V9-V12", "pu", valor(primero.dst, 3)),
       LineaDeLectura(1, 1, "U3/U1", "pu", valor(primero.u3, 3)),
       LineaDeLectura(2, 0, "U5/U1", "pu", valor(primero.u5, 3)),
       LineaDeLectura(2, 1, "U7/U1", "pu", valor(primero.u7, 3)),
       LineaDeLectura(3, 0, "U9/U1", "pu", valor(primero.u9, 3)),
       LineaDeLectura(3, 1, "U11/U1", "pu", valor(primero.u11, 3)),
       LineaDeLectura(4, 0, "f filtro", "Hz", valor(FFiltro, 0)),
       // Inputs: label, lower and upper limit, value in light green, unit, the two buttons.
       Entrada(5, "   R", "   1", " 200", "  20.0", "Ω"),
       Entrada(6, "   L", "  10", " 100", "    10", "mH"),
       Entrada(7, "   C", "   1", " 100", "    10", "uF"),
       Entrada(8, "Frec. Pul.", "   3", "  31", "     9", "U"),
       Entrada(9, "Ind. Mod.", "   0", "   1", " 0.600", "PU")}));
  EXPECT_EQ(valor(FFiltro, 0), "   503");
}

// Late in the second sweep, window 0 (y -500..500 V over rows 21..221): the zero lines of the
// three traces lie whole on rows 61 (300 V, blue), 121 (0, red) and 181 (-300 V, black); V6 + 300
// sits on the rows of 400 V and 200 V (41, 81). In window 1 the output current is drawn in red.
TEST_F(Caso11Programa, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) {
    return !(c.barridos == 1 && DatosMotor::t > 0.0195);
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Cuenta(1, 24, 61, 239, 61), 216) << "zero line of V6";
  EXPECT_EQ(Cuenta(4, 24, 121, 239, 121), 216) << "zero line of V9-V12";
  EXPECT_EQ(Cuenta(0, 24, 181, 239, 181), 216) << "zero line of V12";
  const int hasta = 24 + static_cast<int>(215 * 0.0195 / 0.02);
  int sinV6 = 0, sinIsal = 0;
  for (int x = 26; x < hasta; ++x) {
    sinV6 += Cuenta(1, x, 40, x, 42) + Cuenta(1, x, 80, x, 82) == 0;
    sinIsal += Cuenta(4, x, 260, x, 460) == 0;
  }
  EXPECT_EQ(sinV6, 0) << "columns without the V6 trace";
  EXPECT_EQ(sinIsal, 0) << "columns without the output current";
  EXPECT_GT(Cuenta(0, 24, 160, 239, 180) + Cuenta(0, 24, 182, 239, 202), 200) << "V12 - 300";
  EXPECT_EQ(Cuenta(0, 24, 21, 239, 150), 0) << "nothing black above the star point's trace";
}

// At the sweep end the trace channels restart with a cleared area, while the three zero lines
// keep their pens: on the first step of the next sweep each draws its whole line at once.
TEST_F(Caso11Programa, ZeroLinesAreNotRestartedAtTheSweepEnd) {
  long alFin = -1;
  Arnes::Opciones op;
  op.barridos = 0;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    alFin = c.pasos;
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) { return c.pasos != alFin + 1; };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(Cuenta(1, 24, 61, 239, 61), 216);
  EXPECT_EQ(Cuenta(4, 24, 121, 239, 121), 216);
  EXPECT_EQ(Cuenta(0, 24, 181, 239, 181), 216);
  EXPECT_EQ(Cuenta(4, 27, 21, 239, 120) + Cuenta(4, 27, 122, 239, 221), 0) << "V9-V12 restarted";
  EXPECT_EQ(Cuenta(4, 27, 260, 239, 460), 0) << "Isalida restarted";
}

// Pixels of colour c in the box with a neighbour of the same colour: the pixels of a drawn line,
// not the isolated dots of a dashed graticule.
int Unidos(int c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      if (ProgramaTest::Cuenta(c, x, y, x, y) == 0) continue;
      n += ProgramaTest::Cuenta(c, x - 1, y - 1, x + 1, y + 1) > 1;
    }
  return n;
}

// Left x of the bar of harmonic h in window 3: it stands in [h + 1.25, h + 1.75] of the range
// 1..31 over 215 pixels.
int Barra(int h) { return 267 + static_cast<int>(215 * (h + 0.25) / 30); }

// At the sweep end: both line spectra in window 2; the output current's bars in window 3 with
// the odd harmonics in light red and the fundamental the tallest; the division counts back at 10.
TEST_F(Caso11Programa, SpectraAreDrawnAtTheSweepEnd) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_GT(Unidos(4, 267, 21, 482, 221), 100) << "V9-V12";
  EXPECT_GT(Unidos(1, 267, 21, 482, 221), 100) << "V6-V12";
  int mejorX = 0, mejorY = 1000;
  for (int x = 267; x <= 482; ++x)
    for (int y = 260; y <= 460; ++y)
      if (Px(x, y) == 12 && y < mejorY) mejorX = x, mejorY = y;
  EXPECT_GE(mejorX, Barra(1));
  EXPECT_LE(mejorX, Barra(1) + 4);
  for (int h : {7, 11}) EXPECT_GT(Cuenta(12, Barra(h), 260, Barra(h) + 3, 460), 10) << h;
  for (int h : {6, 8, 10, 12}) EXPECT_EQ(Cuenta(12, Barra(h), 260, Barra(h) + 3, 460), 0) << h;
  EXPECT_EQ(Ventanas::NDivX, 10);
  EXPECT_EQ(Ventanas::NDivY, 10);
}

// "   L" stepped up after the first sweep: "f filtro" follows at once, but the network keeps
// 10 mH until the end of the second sweep. The stable step shows it: 2L/1000 over 6 stays that
// of 10 mH through the second sweep and becomes that of 11 mH at the first settle after it.
TEST_F(Caso11Programa, FilterEditsReachTheNetworkAtTheSweepEnd) {
  double hMayor2 = 0, hMayor3 = 0;
  bool visto = false;
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) Mas(6);
    if (c.barridos == 2) {
      EXPECT_DOUBLE_EQ(LFiltro, 0.011);
      EXPECT_DOUBLE_EQ(LPanel, 0.011);
    }
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      EXPECT_DOUBLE_EQ(LFiltro, 0.01);
      if (LPanel != 0.01 && !visto) {
        visto = true;
        EXPECT_DOUBLE_EQ(FFiltro, Resonancia(0.011, 1e-5));
      }
      hMayor2 = std::fmax(hMayor2, DatosMotor::hMax);
    }
    if (c.barridos == 2) hMayor3 = std::fmax(hMayor3, DatosMotor::hMax);
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_TRUE(visto);
  EXPECT_LE(hMayor2, PasoLimite(0.01) * 1.001);
  EXPECT_GT(hMayor3, hMayor2 * 1.05);
  EXPECT_LE(hMayor3, PasoLimite(0.011) * 1.001);
  EXPECT_TRUE(MuestraTexto(560, Y0(4) + 2, 14, 0, 550, Y0(4) + 4, 600, Y0(4) + 13, "   480"));
}

// Every input stepped after the first sweep; the working copies take the new values at the end
// of the second. "  valores iniciales" then puts the inputs back: they show their initial values
// in the colour of program-set values, and the working copies follow at the next sweep end.
TEST_F(Caso11Programa, ValoresInicialesPutsTheInputsBack) {
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) {
      Mas(5), Mas(5), Mas(6), Menos(7), Mas(8), Menos(9);
    } else if (c.barridos == 2) {
      EXPECT_DOUBLE_EQ(RPanel, 22);
      EXPECT_DOUBLE_EQ(LPanel, 0.011);
      EXPECT_DOUBLE_EQ(CPanel, 9e-6);
      EXPECT_DOUBLE_EQ(FrecPul, 10);
      EXPECT_DOUBLE_EQ(IndMod, 0.5);
      EXPECT_EQ(RCarga, RPanel);
      EXPECT_EQ(LFiltro, LPanel);
      EXPECT_EQ(CFiltro, CPanel);
      Clic(560, 85);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(RPanel, 20);
  EXPECT_EQ(LPanel, 0.01);
  EXPECT_EQ(CPanel, 1e-5);
  EXPECT_EQ(FrecPul, 9);
  EXPECT_EQ(IndMod, 0.6);
  EXPECT_EQ(RCarga, 20);
  EXPECT_EQ(LFiltro, 0.01);
  EXPECT_EQ(CFiltro, 1e-5);
  const struct {
    int fila;
    std::string valor;
  } filas[] = {{5, "  20.0"}, {6, "    10"}, {7, "    10"}, {8, "     9"}, {9, " 0.600"}};
  for (const auto& f : filas) {
    const int y0 = Y0(f.fila);
    EXPECT_TRUE(MuestraTexto(533, y0 + 15, 7, 0, 530, y0 + 17, 572, y0 + 26, f.valor))
        << "row " << f.fila;
  }
}

TEST_F(Caso11Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }

// Sweep after sweep, a few random clicks on every input, "  valores iniciales", " PAUSA" twice,
// the logo with its about box dismissed, random keys and random pointer states over the rows.
// Nothing plotted or shown leaves its bounds, every input stays within its limits, and the heap
// in use at a sweep end does not grow. VOLMEK_BARRIDOS sets the number of sweeps (300).
TEST_F(Caso11Programa, RandomClicksForManySweepsStayFiniteAndKeepTheHeap) {
  std::mt19937 azar(11);
  const Accion mas = [&] { Mas(Entre(azar, 5, 9)); }, menos = [&] { Menos(Entre(azar, 5, 9)); };
  const std::vector<Accion> acciones =
      Acciones(azar, {[] { Clic(560, 85); }}, {mas, mas, menos, menos});
  Corrida k;
  k.cadaPaso = [](const Arnes::Cuentas&) { return Acotado(); };
  k.revisar = [](long barrido) {
    Razonables(barrido);
    EXPECT_TRUE(RPanel >= 1 && RPanel <= 200 && LPanel >= 0.01 - 1e-12 && LPanel <= 0.1 + 1e-12);
    EXPECT_TRUE(CPanel >= 1e-6 - 1e-18 && CPanel <= 1e-4 + 1e-18);
    EXPECT_TRUE(FrecPul >= 3 && FrecPul <= 31 && IndMod >= 0.3 - 1e-12 && IndMod <= 0.95 + 1e-12);
  };
  k.entrada = [&](long) { Sortear(azar, 6, acciones); };
  k.soloFatales = true;
  CorrerAlAzar(&Programa, k);
}

// The 32 corners of the inputs' limits, one after another at successive sweep ends (each acts
// from the following sweep end on): stiff and lightly damped filters, carriers of 3 and 31,
// both modulation limits. The step bound keeps every one stable.
TEST_F(Caso11Programa, EveryCornerOfTheLimitsStaysStable) {
  Esquinas(
      &Programa, 34, [](const Arnes::Cuentas&) { return Acotado(); },
      [](long barrido) {
        if (barrido > 2) Razonables(barrido);
      },
      [](long k) {
        RPanel = k & 1 ? 200 : 1;
        LPanel = k & 2 ? 0.1 : 0.01;
        CPanel = k & 4 ? 1e-4 : 1e-6;
        FrecPul = k & 8 ? 31 : 3;
        IndMod = k & 16 ? 0.95 : 0.3;
      });
}

}  // namespace

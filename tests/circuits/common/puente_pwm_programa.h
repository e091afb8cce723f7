// A sine-triangle bridge program as a whole on the headless backend: its read-outs against the
// ideal switching waveform put through a DFT, its memories against that waveform, the step
// bound and the moments at which panel edits reach the simulation, its panel, traces, marker
// and spectra on the screen, the sweep end, " SALIR", and random clicks for many sweeps without
// growing the heap. Each suite instantiates these tests with its program, in one file of the
// suite only (the tests are defined here).
#pragma once

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "circuits/common/puente_pwm.h"
#include "circuits/common/programa_fixture.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "plot/Ventanas.h"

namespace puente_pwm {

using ModulacionPWM::FrecPul;
using ModulacionPWM::IndMod;
using ModulacionPWM::PeriodoPortadora;

constexpr double kDt = 0.02 / 512;  // s, sampling interval of the memories

// Panel rows of the inputs.
constexpr int kFilaFi1 = 7, kFilaIndMod = 8, kFilaFrecPul = 9;

class PuentePWMPrograma : public ProgramaTest,
                          public ::testing::WithParamInterface<ProgramaBajoPrueba> {
 protected:
  static const ProgramaBajoPrueba& P() { return GetParam(); }
  static void Mas(int fila) { Clic(607, Y0(fila) + 21); }
  static void Menos(int fila) { Clic(512, Y0(fila) + 21); }

  static modelo::Lecturas Leidas() {
    return {*P().p1, *P().dstArm, *P().u3u1, *P().u5u1, *P().u7u1, *P().u9u1, *P().u11u1};
  }

  // Pixels of colour c in the box with a neighbour of the same colour: the pixels of a drawn
  // line or bar, not the isolated dots of the dashed graticule (blue, as the first traces).
  static int Unidos(int c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        n += Px(x, y) == c && Cuenta(c, x - 1, y - 1, x + 1, y + 1) > 1;
      }
    }
    return n;
  }

  // Sample of grid time k*dt (k = 1..512) of the period the memory last closed.
  static double Muestra(const TMemoria& m, int k) { return m.Elem(k % 512 + 1); }

  // A run that stops at the step call n calls after the first sweep end (the screen keeps what
  // that call drew); antes runs at every step call before.
  static Arnes::Opciones TrasElPrimerBarrido(
      long n, const std::function<void(const Arnes::Cuentas&)>& antes) {
    auto alFin = std::make_shared<long>(-1);
    Arnes::Opciones op;
    op.barridos = 0;
    op.alTerminarBarrido = [alFin](const Arnes::Cuentas& c) {
      if (*alFin < 0) *alFin = c.pasos;
      return true;
    };
    op.cadaPaso = [alFin, n, antes](const Arnes::Cuentas& c) {
      antes(c);
      return *alFin < 0 || c.pasos < *alFin + n;
    };
    return op;
  }

  // Every step: the plotted quantities are finite and within what the bridge can give.
  static bool Acotado() {
    const double vac = (DatosMotor::V[5] - DatosMotor::V[6]);
    const double iac = (DatosMotor::V[4] - DatosMotor::V[5]) / 0.001;
    const double idc = (DatosMotor::V[1] - DatosMotor::V[2]) / 0.001;
    if (std::fabs(vac) <= 200.1 && std::fabs(iac) <= 10.001 && std::fabs(idc) <= 10.001) {
      return true;
    }
    ADD_FAILURE() << "Vac " << vac << ", Iac " << iac << ", Idc " << idc << " at t "
                  << DatosMotor::t;
    return false;
  }
};

// The first sweep at the panel's initial values, and sweeps at the corners of the inputs' limits
// and with the load current lagging, against the ideal waveform with its exact switching
// instants sampled on the memories' grid and put through the DFT written in the test: the
// fundamental within 0.02 V rms, the distortion and the ratios within 0.001 (a sample that
// stands exactly on a crossing may hold either level: at t = T/2 and T reference and carrier
// cross at 0 together). At the initial values the fundamental is m*Edc of the continuous
// waveform within 2 %.
TEST_P(PuentePWMPrograma, FirstSweepReadOutsFollowTheIdealWaveform) {
  const Ajuste ajustes[] = {{0.6, 9, 0}, {0.3, 3, 0}, {0.95, 31, 0}, {0.6, 9, 60}};
  constexpr long kAjustes = sizeof ajustes / sizeof ajustes[0];
  Arnes::Opciones op;
  op.barridos = kAjustes;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    const Ajuste& a = ajustes[c.barridos - 1];
    SCOPED_TRACE(::testing::Message() << "m " << a.m << ", N " << a.n << ", Fi1 " << a.fi1);
    const modelo::Parametros p = ParametrosDe(P(), a.m, a.n, a.fi1);
    referencia::VerLecturasEnRango(Leidas(), modelo::LecturasDeVac(p), 0.02, 0.001);
    if (c.barridos == 1) {
      EXPECT_NEAR(std::sqrt(2 * *P().p1), a.m * 200, 0.02 * a.m * 200);
    }
    if (c.barridos < kAjustes) {
      const Ajuste& sig = ajustes[c.barridos];
      IndMod = sig.m;
      FrecPul = sig.n;
      *P().fi1 = sig.fi1;
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
}

// The memories hold the ideal Vac and Idc = Iac*(a - b) on their grid, but for the samples within
// the shortest step of a crossing (the memory interpolates across the edge); the read-outs are those of the Vac memory's samples through the
// DFT written in the test. Checked for the first sweep, then for a sweep at each corner of the
// inputs' limits (set at the sweep end before it) and one with the load current lagging by 60
// degrees.
TEST_P(PuentePWMPrograma, MemoriesHoldTheIdealWaveformsAndGiveTheReadOuts) {
  const Ajuste ajustes[] = {{0.6, 9, 0},    {0.3, 3, 0},   {0.95, 3, 180},
                            {0.3, 31, 180}, {0.95, 31, 0}, {0.6, 9, 60}};
  constexpr long kAjustes = sizeof ajustes / sizeof ajustes[0];
  double hMayor = 0;
  Arnes::Opciones op;
  op.barridos = kAjustes;
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    hMayor = std::fmax(hMayor, DatosMotor::hMax);
    return true;
  };
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    const Ajuste& a = ajustes[c.barridos - 1];
    SCOPED_TRACE(::testing::Message() << "m " << a.m << ", N " << a.n << ", Fi1 " << a.fi1);
    const modelo::Parametros p = ParametrosDe(P(), a.m, a.n, a.fi1);
    const auto cruces = modelo::Conmutaciones(p);
    const double tarde = Tarde(hMayor);
    // A, what the memory's linear interpolation of the sine over a step leaves
    const double w = 2 * modelo::kPi / 0.02, interpolacion = 10 * w * w * hMayor * hMayor / 8;
    const TMemoria &vac = **P().memVac, &idc = **P().memIdc;
    int cerca = 0;
    std::vector<double> muestras;
    for (int k = 1; k <= 512; ++k) {
      const double tk = k * kDt;
      muestras.push_back(Muestra(vac, k));
      if (modelo::CruceEntre(cruces, true, tk - tarde, tk + tarde) ||
          modelo::CruceEntre(cruces, false, tk - tarde, tk + tarde)) {
        ++cerca;
        continue;
      }
      EXPECT_NEAR(Muestra(vac, k), modelo::Vac(p, tk), 0.05) << "Vac at " << tk;
      EXPECT_NEAR(Muestra(idc, k), modelo::Idc(p, tk), interpolacion + 1e-6) << "Idc at " << tk;
    }
    EXPECT_LT(cerca, 512 / 2);  // most samples are held to the waveform
    const modelo::Lecturas dft = referencia::LecturasDe(referencia::Potencias(muestras));
    EXPECT_NEAR(*P().p1, dft.p1, 1e-9 * dft.p1);
    for (auto [leida, ref] : {std::pair{*P().dstArm, dft.dst}, {*P().u3u1, dft.u3},
                              {*P().u5u1, dft.u5}, {*P().u7u1, dft.u7}, {*P().u9u1, dft.u9},
                              {*P().u11u1, dft.u11}}) {
      EXPECT_NEAR(leida, ref, 1e-9);
    }
    if (c.barridos < kAjustes) {
      const Ajuste& sig = ajustes[c.barridos];
      IndMod = sig.m;
      FrecPul = sig.n;
      *P().fi1 = sig.fi1;
    }
    hMayor = 0;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
}

// hMax0 is the sweep over the program's divisor after Preparar and the carrier period over 100
// from the first step on; the engine takes it at its next settle.
TEST_P(PuentePWMPrograma, StepBoundFollowsTheCarrierFromTheFirstSettle) {
  std::vector<std::pair<long, double>> pasos;  // settles so far, hMax
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) {
      EXPECT_DOUBLE_EQ(DatosMotor::hMax, 0.02 / P().divisorH);
      EXPECT_DOUBLE_EQ(DatosMotor::hMin, DatosMotor::hMax / P().divPasoMin);
      EXPECT_EQ(DatosMotor::DivPasoMax, P().divPasoMax);
      EXPECT_DOUBLE_EQ(DatosMotor::hMax0, 0.02 / 9 / 100);
    }
    pasos.push_back({c.asentamientos, DatosMotor::hMax});
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  ASSERT_GT(pasos.size(), 100u);
  for (const auto& [asentamientos, hMax] : pasos) {
    EXPECT_DOUBLE_EQ(hMax, asentamientos == 1 ? 0.02 / P().divisorH : 0.02 / 9 / 100);
  }
  EXPECT_DOUBLE_EQ(DatosMotor::hMin, 0.02 / 9 / 100 / P().divPasoMin);
}

// "Frec. Pul." stepped up: the carrier period follows at the next step routine, the step bound
// at the next settle after it, and from then on the legs follow the new carrier.
TEST_P(PuentePWMPrograma, CarrierEditReachesThePeriodAtOnceAndTheStepAtTheNextSettle) {
  long asentamientosAlCambio = -1;
  double tCambio = -1, hMayor = 0;
  struct Visto {
    double t;
    bool a, b;
    long asentamientos;
    double hMax;
  };
  std::vector<Visto> vistos;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) Mas(kFilaFrecPul);
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    if (c.barridos != 1) return true;
    hMayor = std::fmax(hMayor, DatosMotor::hMax);
    if (FrecPul == 11 && asentamientosAlCambio < 0) {
      asentamientosAlCambio = c.asentamientos;
      tCambio = DatosMotor::t;
      EXPECT_DOUBLE_EQ(PeriodoPortadora, 0.02 / 11);
      EXPECT_DOUBLE_EQ(DatosMotor::hMax0, 0.02 / 11 / 100);
    }
    if (FrecPul == 9) {
      EXPECT_DOUBLE_EQ(PeriodoPortadora, 0.02 / 9);
    }
    vistos.push_back({DatosMotor::t, DatosMotor::V[4] > 0, DatosMotor::V[6] > 0,
                      c.asentamientos, DatosMotor::hMax});
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  ASSERT_GT(tCambio, 0);
  const double tarde = Tarde(hMayor);
  const auto antes = modelo::Conmutaciones(ParametrosDe(P(), 0.6, 9, 0));
  const auto despues = modelo::Conmutaciones(ParametrosDe(P(), 0.6, 11, 0));
  int nuevos = 0;
  for (const Visto& v : vistos) {
    const bool nuevo = v.asentamientos > asentamientosAlCambio && asentamientosAlCambio >= 0;
    if (v.t >= tCambio) {
      EXPECT_DOUBLE_EQ(v.hMax, nuevo ? 0.02 / 11 / 100 : 0.02 / 9 / 100);
    }
    if (v.t < tCambio) {
      EXPECT_TRUE(modelo::SigueLaLey(ParametrosDe(P(), 0.6, 9, 0), antes, v.t, v.a, v.b, tarde))
          << "t " << v.t;
    } else if (v.t > tCambio + tarde) {
      ++nuevos;
      EXPECT_TRUE(modelo::SigueLaLey(ParametrosDe(P(), 0.6, 11, 0), despues, v.t, v.a, v.b, tarde))
          << "t " << v.t;
    }
  }
  EXPECT_GT(nuevos, 100);
}

// "Ind. Mod." stepped down and "    Φ1" stepped up: the legs follow the new index and the load
// current source the new phase from the next step on.
TEST_P(PuentePWMPrograma, IndexAndPhaseEditsReachTheNextStep) {
  double tIndice = -1, hMayor = 0;
  bool fase = false;
  std::vector<std::pair<double, std::pair<bool, bool>>> vistos;
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [](const Arnes::Cuentas& c) {
    if (c.barridos == 1) Menos(kFilaIndMod), Mas(kFilaFi1);
    return true;
  };
  op.cadaPaso = [&](const Arnes::Cuentas& c) {
    using DatosMotor::t;
    hMayor = std::fmax(hMayor, DatosMotor::hMax);
    if (c.barridos == 1) {
      if (IndMod != 0.6 && tIndice < 0) tIndice = t;
      vistos.push_back({t, {DatosMotor::V[4] > 0, DatosMotor::V[6] > 0}});
      if (*P().fi1 == 1 && !fase) {
        // The first step after the edit, or the settle of the step that switched: the input
        // of its end.
        fase = true;
        EXPECT_NEAR(DatosMotor::U[1], std::sin(2 * modelo::kPi * t / 0.02 - modelo::kPi / 180),
                    1e-12);
      }
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  ASSERT_TRUE(fase);
  ASSERT_GT(tIndice, 0);
  EXPECT_NEAR(IndMod, 0.5, 1e-12);
  const double tarde = Tarde(hMayor);
  const modelo::Parametros viejo = ParametrosDe(P(), 0.6, 9, 0);
  const modelo::Parametros nuevo = ParametrosDe(P(), IndMod, 9, 0);
  const auto cViejo = modelo::Conmutaciones(viejo), cNuevo = modelo::Conmutaciones(nuevo);
  for (const auto& [t, s] : vistos) {
    if (t < tIndice - tarde) {
      EXPECT_TRUE(modelo::SigueLaLey(viejo, cViejo, t, s.first, s.second, tarde)) << "t " << t;
    } else if (t > tIndice + tarde) {
      EXPECT_TRUE(modelo::SigueLaLey(nuevo, cNuevo, t, s.first, s.second, tarde)) << "t " << t;
    }
  }
}

// Every sweep end sets t to exactly 0, dropping the overshoot, and shifts the memories' grid
// by the sweep, so the next sample is due at dt again.
TEST_P(PuentePWMPrograma, SweepEndPutsTimeBackToExactlyZero) {
  Arnes::Opciones op;
  op.barridos = 3;
  op.alTerminarBarrido = [](const Arnes::Cuentas&) {
    EXPECT_EQ(DatosMotor::t, 0);
    for (const TMemoria* m : {&**P().memIdc, &**P().memVac}) {
      EXPECT_GE(m->tUltimo, 0);
      EXPECT_LE(m->tUltimo, DatosMotor::hMax);
      EXPECT_NEAR(m->tProx, kDt, 1e-15);
    }
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
}

// A run starts with every read-out at exactly 0, shown as an empty box, whatever an earlier run
// in the same process left in them; the first sweep end fills them.
TEST_P(PuentePWMPrograma, ReadOutsStartEmptyUntilTheFirstSweepEnd) {
  const auto lecturas = [] {
    return std::vector<double*>{P().dstArm, P().p1, P().u3u1, P().u5u1,
                                P().u7u1,   P().u9u1, P().u11u1};
  };
  for (double* v : lecturas()) *v = 0.5;
  const auto amarillos = [] {
    int n = 0;
    for (int fila = 3; fila <= 5; ++fila) n += Cuenta(14, 550, Y0(fila) + 2, 600, Y0(fila) + 28);
    return n;
  };
  int vacios = -1;
  // One refresh of the read-outs after the first sweep end, the run stops.
  const Arnes::Opciones op = TrasElPrimerBarrido(60, [&](const Arnes::Cuentas& c) {
    if (c.pasos == 200) {  // a few refreshes of the read-outs into the first sweep
      for (double* v : lecturas()) EXPECT_EQ(*v, 0);
      vacios = amarillos();
    }
  });
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(vacios, 0);
  for (double* v : lecturas()) EXPECT_GT(*v, 0);
  EXPECT_GT(amarillos(), 0);
}

// Every text of the panel and of the windows, where it stands, in its colour: the title lines,
// the read-outs' labels, units and first-sweep values (shown by the refreshes of the second
// sweep), the inputs' labels, limits, initial values in the user's colour and units.
TEST_P(PuentePWMPrograma, ScreenShowsEveryTextOfItsPanelAndWindows) {
  modelo::Lecturas primero{};
  Arnes::Opciones op;
  op.barridos = 2;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    if (c.barridos == 1) primero = Leidas();
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  const auto pu = [](int fila, int linea, const std::string& rotulo, double v) {
    return LineaDeLectura(fila, linea, rotulo, "pu", ElementosPanel::Fijo(v, 6, 3));
  };
  Verificar(Junto(
      {{{500, 69, 14, 1, 497, 70, 625, 79, "Circuito: " + P().nombre + ".cir"},
        {500, 79, 14, 1, 497, 80, 625, 89, "--------------------"}},
       PausaYSalir(),
       TextosDeVentanas("Idc", "Vac(A) Iac(R) portadora y modulante", "Espectro de Idc (Un)",
                        "Espectro de Vac (Un/U1)", "3A/DIV", "100V/DIV - 10A/DIV",
                        "0          10          20", "0          10          20"),
       pu(3, 0, "Dst. Arm.", primero.dst), pu(3, 1, "U3/U1", primero.u3),
       pu(4, 0, "U5/U1", primero.u5), pu(4, 1, "U7/U1", primero.u7),
       pu(5, 0, "U9/U1", primero.u9), pu(5, 1, "U11/U1", primero.u11),
       Entrada(kFilaFi1, "    Φ1", "   0", " 180", "   0.0", "º"),
       Entrada(kFilaIndMod, "Ind. Mod.", "   0", "   1", " 0.600", "PU"),
       Entrada(kFilaFrecPul, "Frec. Pul.", "   3", "  31", "     9", "U")}));
  // The empty first line of the title leaves its box blue above the circuit's line.
  EXPECT_EQ(Cuenta(14, 497, 60, 625, 66), 0);
}

// Late in the second sweep, window 1 (y -500..500 over rows 260..460, 0.2 pixel per volt): Vac
// + 200 in blue on the rows of its levels, 10*Iac + 200 in red between rows 300 and 340, the
// carrier in blue over the band of -300 +- the carrier factor, the reference in red inside it
// and, in Caso05 only, the negated reference in black. Window 0: Idc within +-10 A.
TEST_P(PuentePWMPrograma, TracesSitOnTheirScalesInTheirColours) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) {
    return !(c.barridos == 1 && DatosMotor::t > 0.0195);
  };
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  const auto fila = [](double v) { return static_cast<int>(std::lround(460 - (v + 500) * 0.2)); };
  const int hasta = 24 + static_cast<int>(215 * 0.0195 / 0.02);
  const double k = P().portadora, ref = k * 0.6;
  int sinNiveles = 0, sinIac = 0, sinPortadora = 0, sinRef = 0, sinNeg = 0;
  for (int x = 26; x < hasta; ++x) {
    sinNiveles += Cuenta(1, x, fila(400) - 1, x, fila(400) + 1) +
                      Cuenta(1, x, fila(200) - 1, x, fila(200) + 1) +
                      Cuenta(1, x, fila(0) - 1, x, fila(0) + 1) ==
                  0;
    sinIac += Cuenta(4, x, fila(300), x, fila(100)) == 0;
    sinPortadora += Cuenta(1, x, fila(-300 + k) - 1, x, fila(-300 - k) + 1) == 0;
    sinRef += Cuenta(4, x, fila(-300 + ref) - 1, x, fila(-300 - ref) + 1) == 0;
    sinNeg += Cuenta(0, x, fila(-300 + ref) - 1, x, fila(-300 - ref) + 1) == 0;
  }
  EXPECT_EQ(sinNiveles, 0) << "columns without Vac";
  EXPECT_EQ(sinIac, 0) << "columns without Iac";
  EXPECT_EQ(sinPortadora, 0) << "columns without the carrier";
  EXPECT_EQ(sinRef, 0) << "columns without the reference";
  EXPECT_EQ(sinNeg, P().unipolar ? 0 : hasta - 26) << "columns without the negated reference";
  EXPECT_EQ(Unidos(1, 24, fila(-300 - k) + 2, 239, 459), 0) << "blue below the carrier";
  EXPECT_EQ(Unidos(1, 24, fila(0) + 3, 239, fila(-300 + k) - 2), 0) << "blue above the carrier";
  EXPECT_GT(Unidos(1, 24, fila(-300 + k) - 1, 239, fila(-300 + k) + 1), 5) << "carrier's peaks";
  EXPECT_GT(Unidos(1, 24, fila(-300 - k) - 1, 239, fila(-300 - k) + 1), 5) << "carrier's troughs";
  EXPECT_EQ(Unidos(1, 24, 261, 239, fila(400) - 3), 0) << "blue above Vac";
  EXPECT_EQ(Cuenta(4, 24, 261, 239, fila(300) - 1), 0) << "red above Iac";
  EXPECT_GT(Unidos(1, 24, 22, 239, 220), 300) << "Idc";
  EXPECT_EQ(Unidos(1, 24, 22, 239, 53), 0) << "Idc above 10 A";
  EXPECT_EQ(Unidos(1, 24, 189, 239, 220), 0) << "Idc below -10 A";
}

// The zero axis (49 ticks reaching two rows above the zero line: rows 119 and 358): window 0
// has it from Preparar on and again after every sweep end. The sweep end draws it in window 1
// too, but then restarts channels 4 and on, which share window 1's area and clear it, so window 1
// shows only its graticule (9 dots of the vertical lines on that row).
TEST_P(PuentePWMPrograma, ZeroAxisTicksStayInWindowZeroOnly) {
  const auto marcas = [] {
    return std::pair{214 - Cuenta(3, 25, 119, 238, 119), 214 - Cuenta(3, 25, 358, 238, 358)};
  };
  std::pair<int, int> primero;
  const Arnes::Opciones op = TrasElPrimerBarrido(1, [&](const Arnes::Cuentas& c) {
    if (c.pasos == 1) primero = marcas();
  });
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  const std::pair<int, int> segundo = marcas();  // the first step after the sweep end
  for (const auto& [w0, w1] : {primero, segundo}) {
    EXPECT_GE(w0, 49);
    EXPECT_EQ(w1, 9);
  }
}

// Left x of the bar of harmonic h in a spectrum window: it stands in [h + 1.25, h + 1.75] of the
// range 1..31 over 215 pixels.
inline int Barra(int h) { return 267 + static_cast<int>(215 * (h + 0.25) / 30); }

// The colour and the harmonic of the tallest bar in the area rows y1..y2 of a spectrum window
// (its top row holds two pixels of one colour side by side, which no graticule dot does).
inline std::pair<int, int> MasAlta(int y1, int y2) {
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

// At the sweep end the tallest bars stand at the harmonics the ideal waveforms say, in the
// colours of their parity: Idc's (its mean, 600 W of the fundamental over 200 V, drawn black)
// and Vac's per unit; the division counts back at 10.
TEST_P(PuentePWMPrograma, SpectraAreDrawnAtTheSweepEnd) {
  Arnes::Opciones op;
  op.barridos = 2;
  ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
  EXPECT_NEAR((*P().memIdc)->ValorMedio(), 3, 0.1);
  const modelo::Parametros p = ParametrosDe(P(), 0.6, 9, 0);
  const auto mayor = [](const std::vector<double>& pot) {
    int h = 0;
    for (int k = 1; k < 30; ++k) h = pot[k] > pot[h] ? k : h;
    return h;
  };
  const int hIdc = mayor(referencia::Potencias(modelo::Muestras([&](double t) {
    return modelo::Idc(p, t);
  })));
  const int hVac = mayor(referencia::Potencias(modelo::Muestras([&](double t) {
    return modelo::Vac(p, t);
  })));
  EXPECT_EQ(MasAlta(21, 221), std::make_pair(hIdc == 0 ? 0 : hIdc % 2 ? 12 : 4, hIdc)) << "Idc";
  EXPECT_EQ(MasAlta(260, 460), std::make_pair(hVac % 2 ? 9 : 1, hVac)) << "Vac";
  EXPECT_EQ(Ventanas::NDivX, 10);
  EXPECT_EQ(Ventanas::NDivY, 10);
}

// The "Φ1" mark over window 1: none while Fi1 is at most 4; from 5 on, a start line of 177
// pixels (rows 274..450) where the angle entered 50 degrees, an end line of 47 (274..320) where
// it reached 50 + Fi1, and the dimension line between them on row 275.
TEST_P(PuentePWMPrograma, PhaseMarkSpansFiftyToFiftyPlusFi1Degrees) {
  for (int clics : {4, 5, 30}) {
    SCOPED_TRACE(::testing::Message() << "Fi1 " << clics);
    Arnes::Opciones op;
    op.barridos = 0;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (c.barridos == 1) {
        for (int k = 0; k < clics; ++k) Mas(kFilaFi1);
      }
      return true;
    };
    op.cadaPaso = [](const Arnes::Cuentas& c) {
      return !(c.barridos == 2 && DatosMotor::t > 0.008);
    };
    ASSERT_EQ(Arnes::Ejecutar(P().programa, op).codigo, Arnes::kDetenido);
    ASSERT_EQ(*P().fi1, clics);
    std::vector<int> inicios, finales;
    for (int x = 24; x <= 240; ++x) {
      const int alto = Cuenta(15, x, 274, x, 450);
      if (alto > 150) inicios.push_back(x);
      if (alto >= 40 && alto < 60 && Cuenta(15, x, 274, x, 320) >= 40) finales.push_back(x);
    }
    if (clics <= 4) {
      EXPECT_EQ(Cuenta(15, 24, 261, 239, 459), 0);
      continue;
    }
    ASSERT_EQ(inicios.size(), 1u);
    // Entered at the first step routine beyond 50 degrees, 49 pixels right of the last point.
    const double x50 = 215 * 50 / 360.0 + 48;
    EXPECT_NEAR(inicios[0], x50, 2);
    if (clics >= 25 * 360 / 215) {
      ASSERT_EQ(finales.size(), 1u);
      EXPECT_NEAR(finales[0] - inicios[0], 215 * clics / 360.0, 2);
      EXPECT_GT(Cuenta(15, inicios[0], 275, finales[0], 275), finales[0] - inicios[0] - 3);
    }
  }
}

TEST_P(PuentePWMPrograma, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) {
  SalirTermina(P().programa);
}

// Sweep after sweep, a few random clicks on every input, " PAUSA" twice, the logo with its
// about box dismissed, random keys and pointer states over the panel. Nothing plotted leaves
// its bounds, every input stays within its limits (the carrier odd and whole), the read-outs
// stay finite and the heap in use at a sweep end does not grow. VOLMEK_BARRIDOS sets the number
// of sweeps (300).
TEST_P(PuentePWMPrograma, RandomClicksForManySweepsStayWithinLimitsAndKeepTheHeap) {
  std::mt19937 azar(5);
  const Accion mas = [&] { Mas(Entre(azar, kFilaFi1, kFilaFrecPul)); };
  const Accion menos = [&] { Menos(Entre(azar, kFilaFi1, kFilaFrecPul)); };
  const std::vector<Accion> acciones = Acciones(azar, {}, {mas, mas, menos, menos});
  Corrida k;
  k.cadaPaso = [](const Arnes::Cuentas&) { return Acotado(); };
  k.revisar = [](long barrido) {
    SCOPED_TRACE(::testing::Message() << "sweep " << barrido);
    for (double r : {*P().u3u1, *P().u5u1, *P().u7u1, *P().u9u1, *P().u11u1}) {
      EXPECT_TRUE(std::isfinite(r) && r >= 0) << r;
    }
    EXPECT_TRUE(*P().dstArm > 0 && *P().dstArm < 1);
    EXPECT_TRUE(*P().p1 > 0 && *P().p1 < 200 * 200);
    const double fi1 = *P().fi1;
    EXPECT_TRUE(fi1 >= 0 && fi1 <= 180 && IndMod >= 0.3 - 1e-12 && IndMod <= 0.95 + 1e-12);
    EXPECT_TRUE(FrecPul >= 3 && FrecPul <= 31 && std::fmod(FrecPul, 2) == 1) << FrecPul;
  };
  k.entrada = [&](long) { Sortear(azar, 6, acciones); };
  CorrerAlAzar(P().programa, k);
}

}  // namespace puente_pwm

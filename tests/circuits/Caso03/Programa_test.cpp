// Caso03 as a whole program on the headless backend: its switching instants against the ideal
// legs, its read-outs and spectra against a DFT of the bridge's waveforms and against the closed
// form of the three-level wave, edits of " RetRamaB" and "    Φ1" reaching the legs and the load
// current at the next step and stopping at their limits, its texts, traces, zero axis, bars and
// both dimension marks on the screen, " SALIR", and random input over many sweeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Caso03/Caso03.h"
#include "circuits/Caso01/cuadrada_fixture.h"
#include "circuits/Caso01/referencia_cuadrada.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace {

using namespace Caso03;
using cuadrada::Flancos;
using cuadrada::kPi;
using ElementosPanel::Fijo;

constexpr double kGrados = 18000.0019848;  // degrees of the marks' angle per second

// Leg B's state that the law gives at time ti with a delay of ret degrees.
bool PiernaB(double ti, double ret) { return cuadrada::Encendida((ti - ret * 0.01 / 180) / 0.02); }

// Idc and Vac of the bridge on the memories' grid over a period, with the ideal legs (leg B
// ret degrees behind leg A), each just before phase q or just after it: Ia1 = Iac through leg
// A's upper switch while A is on, Ib1 = -Iac through leg B's while B is on, Idc their sum; each
// leg output sits on its rail less the drops of the shunts it passes, Vac less the output
// shunt's.
double Muestra(double q, bool despues, double ret, double fi, bool quiereVac) {
  const double sa = cuadrada::Pierna(q, despues);
  const double sb = cuadrada::Pierna(q - ret / 360, despues);
  const double iac = 10 * cuadrada::Carga(q, (ret - 180) / 2 + fi);
  const double ia1 = sa * iac, ib1 = -sb * iac, idc = ia1 + ib1;
  const double va = sa * (100 - 0.001 * (idc + ia1)) - (1 - sa) * 100;
  const double vb = sb * (100 - 0.001 * (idc + ib1)) - (1 - sb) * 100;
  return quiereVac ? va - 0.001 * iac - vb : idc;
}
struct Referencia {
  cuadrada::Onda idc, vac;
};
Referencia Calcular(double ret, double fi) {
  return {[=](double q, bool d) { return Muestra(q, d, ret, fi, false); },
          [=](double q, bool d) { return Muestra(q, d, ret, fi, true); }};
}

// A measure of the spectrum over the range of the grid samples on the edges.
using Medida = std::function<double(const cuadrada::Espectro&)>;
Medida Rms(int h) {
  return [h](const cuadrada::Espectro& e) { return e.Rms(h); };
}
double Media(const cuadrada::Espectro& e) { return e.media; }
double Potencia1(const cuadrada::Espectro& e) { return e.P(1); }
void VerEnRango(double x, const cuadrada::Onda& onda, const Medida& medida, double tolerancia,
                const std::string& que) {
  const cuadrada::Rango r = cuadrada::RangoDe(onda, medida);
  EXPECT_TRUE(r.Contiene(x, tolerancia)) << que << ": " << x << " not in " << r.min << ".." << r.max;
}
// How far the samples on the edges can move a measure.
double Ancho(const cuadrada::Onda& onda, const Medida& medida) {
  const cuadrada::Rango r = cuadrada::RangoDe(onda, medida);
  return r.max - r.min;
}

struct Lecturas {
  double idc, potEnt, potSal, dst, p1, u3, u5, u7, u9, u11;
};
Lecturas Leidas() { return {IdcMedio, PotEnt, PotSal, DstArm, P1, U3U1, U5U1, U7U1, U9U1, U11U1}; }

class Caso03Programa : public CuadradaTest {
 protected:
  // One sweep with the delay and the phase written at the first plotted point; the legs'
  // changes recorded and checked against their ideal instants.
  static Flancos PrimerBarrido(double ret, double fi) {
    Flancos f;
    Arnes::Opciones op;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) RetRamaB = ret, Fi1 = fi;
      f.Paso();
      return true;
    };
    EXPECT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    // The delay written at t = 0 reaches leg B at the next step: where it changes the leg's
    // state at t = 0 from that of 180 degrees, the leg changes once, within the first
    // shortest step.
    if (PiernaB(0, ret) != PiernaB(0, 180)) {
      EXPECT_FALSE(f.b.empty());
      if (!f.b.empty()) {
        EXPECT_LT(f.b.front().t, 3e-5 / 1024 + 1e-12);
        EXPECT_EQ(f.b.front().estado, PiernaB(0, ret));
        f.inicialB = f.b.front().estado;
        f.b.erase(f.b.begin());
      }
    }
    cuadrada::VerFlancos(f.a, 0, 0.06, "leg A");
    cuadrada::VerFlancos(f.b, ret * 0.01 / 180, 0.06, "leg B");
    return f;
  }

  // Screen row of the world value y in trace window w.
  static double Fila(int w, double y) {
    const Ventanas::TVentana& v = Ventanas::Ventana[w];
    return v.Arriba + (v.yMax - y) * (v.Abajo - v.Arriba) / (v.yMax - v.yMin);
  }
};

// The first sweep (steady: no states) for delays whose instants do and do not fall on the
// memories' grid, and the two ends of the range. Its read-outs against the DFT of the bridge's
// waveforms with the ideal instants, the samples on edges at either level or between: to a few
// parts in 1e5. The memory's linear interpolation between steps of h = 3e-5 s lowers the power
// of the part of Vac that the current carries (the shunts' drops) by (2 pi 50 h)^2/6 = 1.5e-5
// of it, which shows only where that part is all of Vac (RetRamaB = 0, 2e-4 V^2): hence the
// 1e-8 V^2.
TEST_F(Caso03Programa, FirstSweepReadOutsFollowADftOfTheBridgeWaveforms) {
  const struct {
    double ret, fi;
  } casos[] = {{180, 1}, {180, 30}, {180, 60}, {135, 30}, {120, 30}, {90, 60}, {60, 90},
               {45, 150}, {30, 150}, {10, 1}, {0, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE("RetRamaB " + std::to_string(k.ret) + " Fi1 " + std::to_string(k.fi));
    PrimerBarrido(k.ret, k.fi);
    const Referencia r = Calcular(k.ret, k.fi);
    const Lecturas l = Leidas();
    VerEnRango(l.idc, r.idc, Media, 2e-4, "<Idc>");
    EXPECT_DOUBLE_EQ(l.potEnt, 200 * l.idc);
    VerEnRango(l.p1, r.vac, Potencia1, 1e-5 * l.p1 + 1e-8, "P1");
    EXPECT_DOUBLE_EQ(l.potSal, std::cos(k.fi * kPi / 180) * std::sqrt(l.p1 * 100 / 2));
    VerEnRango(l.dst, r.vac, [](const cuadrada::Espectro& e) { return cuadrada::Distorsion(e); },
               2e-4, "Dst");
    const double razones[] = {l.u3, l.u5, l.u7, l.u9, l.u11};
    for (int i = 0; i < 5; ++i) {
      const int h = 3 + 2 * i;
      VerEnRango(razones[i], r.vac, [h](const cuadrada::Espectro& e) { return cuadrada::Razon(e, h); },
                 2e-4, "U" + std::to_string(h) + "/U1");
    }
    for (int h = 0; h <= 20; ++h) {
      VerEnRango(std::sqrt(MemIdc->PotenciaArmonica(h)), r.idc, Rms(h), 2e-4, "Idc " + std::to_string(h));
      VerEnRango(std::sqrt(MemVac->PotenciaArmonica(h)), r.vac, Rms(h), 2e-3, "Vac " + std::to_string(h));
    }
  }
}

// The same read-outs against the closed form of the ideal three-level wave: harmonic h of Vac
// has the amplitude 800 |sin(h R/2)| / (pi h) (R the delay), so U1 = 800 sin(R/2)/(pi sqrt 2),
// Un/U1 = |sin(n R/2)| / (n sin(R/2)), and Pot. Ent. = Pot. Sal. = 4000 sin(R/2) cos(Fi1)/pi.
// The shunts take at most 3 mohm x 10 A = 0.03 V off Vac, at most 0.021 V rms of any harmonic.
// Sampling: each of the four edges of a period may put one of the 512 samples at the other
// level, a step of 200 V, which moves a harmonic's rms value by up to sqrt(2) 200/512 = 0.55 V;
// four edges make 2.2 V. Where every edge falls on the grid (delays that are multiples of 45
// degrees) the samples on the edges may hold either level or a blend, and the DFT of the ideal
// wave on the grid says how far that can move each read-out; beyond it only the shunts' drops
// remain, and the ratios agree to 1e-3.
TEST_F(Caso03Programa, FirstSweepReadOutsFollowTheClosedForm) {
  const struct {
    double ret, fi;
    bool enLaGrilla;
  } casos[] = {{180, 1, true}, {135, 30, true}, {120, 30, false}, {90, 60, true},
               {60, 90, false}, {45, 150, true}, {10, 1, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE("RetRamaB " + std::to_string(k.ret) + " Fi1 " + std::to_string(k.fi));
    PrimerBarrido(k.ret, k.fi);
    const Referencia r = Calcular(k.ret, k.fi);
    const double s = std::sin(k.ret / 2 * kPi / 180), c = std::cos(k.fi * kPi / 180);
    const auto amplitud = [&](int h) {
      return 800 * std::fabs(std::sin(h * k.ret / 2 * kPi / 180)) / (kPi * h) / std::sqrt(2.0);
    };
    const double bordes = Ancho(r.vac, Rms(1));  // V rms, what the samples on edges allow
    const double tol = (k.enLaGrilla ? 0.025 : 2.2) + bordes;  // V rms
    const double u1 = std::sqrt(P1);
    EXPECT_NEAR(u1, amplitud(1), tol);
    const double razones[] = {U3U1, U5U1, U7U1, U9U1, U11U1};
    for (int i = 0; i < 5; ++i) {
      const int h = 3 + 2 * i;
      EXPECT_NEAR(razones[i] * u1, amplitud(h), (k.enLaGrilla ? 0.1 : 2.2) + Ancho(r.vac, Rms(h)))
          << "U" << h;
      if (k.enLaGrilla) {
        const Medida razon = [h](const cuadrada::Espectro& e) { return cuadrada::Razon(e, h); };
        EXPECT_NEAR(razones[i], std::fabs(std::sin(h * k.ret / 2 * kPi / 180)) / (h * s),
                    1e-3 + Ancho(r.vac, razon));
      }
    }
    // Pot. Sal. follows U1; Pot. Ent. the mean of Idc, which the samples on the edges move by
    // 200 times what they allow.
    EXPECT_NEAR(PotSal, c * amplitud(1) * 10 / std::sqrt(2.0), tol * 7.1);
    EXPECT_NEAR(PotEnt, 4000 * s * c / kPi,
                (k.enLaGrilla ? 0.5 : 2.2 * 7.1) + 200 * Ancho(r.idc, Media));
  }
}

// RetRamaB = 0: both legs switch together and Vac holds only the shunts' drops (Vac = -1 mV/A
// Iac with both legs low, -3 mV/A with both high): no power, a fundamental of about 0.02 V, and
// every read-out finite.
TEST_F(Caso03Programa, WithoutDelayVacHoldsOnlyTheShuntDrops) {
  PrimerBarrido(0, 1);
  EXPECT_NEAR(IdcMedio, 0, 1e-6);
  EXPECT_LT(std::sqrt(P1), 0.03);
  EXPECT_GT(std::sqrt(P1), 0.01);
  for (double v : {DstArm, U3U1, U5U1, U7U1, U9U1, U11U1, PotSal}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(PotSal, 0, 0.2);
}

// Clicks on " RetRamaB" "<<" (nine, 180 down to 90) and "    Φ1" ">>" (three, 1 up to 31)
// during the first sweep. At every step the legs' states and the load current's input are the
// laws at the step's end (the settle's time after a settle) with the values the panel holds
// then, so each edit acts from the next step on; Pot. Sal. takes Fi1 as it stands at the sweep
// end.
TEST_F(Caso03Programa, EditsReachTheLegsAndTheLoadCurrentAtTheNextStep) {
  for (int i = 0; i < 9; ++i) Menos(8);
  for (int i = 0; i < 3; ++i) Mas(9);
  double retAntes = 180, fiAntes = 1;
  int cambiosRet = 0, cambiosFi = 0, malos = 0;
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    using DatosMotor::L;
    using DatosMotor::t;
    const double tLey = t;
    const double u = std::cos(2 * kPi * tLey / 0.02 - ((RetRamaB - 180) / 2 + Fi1) * kPi / 180);
    const bool bien = std::fabs(DatosMotor::U[1] - u) < 1e-12 &&
                      L[1] == cuadrada::Encendida(tLey / 0.02) && L[2] == PiernaB(tLey, RetRamaB);
    if (!bien && ++malos < 5) ADD_FAILURE() << "at t " << t << " RetRamaB " << RetRamaB;
    cambiosRet += RetRamaB != retAntes;
    cambiosFi += Fi1 != fiAntes;
    retAntes = RetRamaB, fiAntes = Fi1;
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  EXPECT_EQ(malos, 0);
  EXPECT_EQ(cambiosRet, 9);
  EXPECT_EQ(cambiosFi, 3);
  EXPECT_EQ(RetRamaB, 90);
  EXPECT_EQ(Fi1, 31);
  EXPECT_DOUBLE_EQ(PotSal, std::cos(31 * kPi / 180) * std::sqrt(P1 * 100 / 2));
}

// Nineteen clicks on "    Φ1" ">>" and on " RetRamaB" "<<": Fi1 takes 1, 11, ..., 171, then 180
// (cut at the upper limit with a 200 Hz tone, twice), the delay 180, 170, ..., 0 (cut at the
// lower limit once, 100 Hz). At both limits the sweep's read-outs stay finite, with no power
// and no delay's mark; the inputs show their limits.
TEST_F(Caso03Programa, InputsStopAtTheirLimits) {
  for (int i = 0; i < 19; ++i) Mas(9), Menos(8);
  std::vector<double> fases, retrasos;
  Arnes::Opciones op;
  op.cadaPaso = [&](const Arnes::Cuentas&) {
    if (fases.empty() || fases.back() != Fi1) fases.push_back(Fi1);
    if (retrasos.empty() || retrasos.back() != RetRamaB) retrasos.push_back(RetRamaB);
    return true;
  };
  ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
  std::vector<double> fasesEsperadas, retrasosEsperados;
  for (int k = 0; k <= 17; ++k) fasesEsperadas.push_back(1 + 10 * k);
  fasesEsperadas.push_back(180);
  for (int k = 18; k >= 0; --k) retrasosEsperados.push_back(10 * k);
  EXPECT_EQ(fases, fasesEsperadas);
  EXPECT_EQ(retrasos, retrasosEsperados);
  int arriba = 0, abajo = 0;
  for (const headless::ToneEvent& e : headless::Tones()) arriba += e.hz == 200, abajo += e.hz == 100;
  EXPECT_EQ(arriba, 2);
  EXPECT_EQ(abajo, 1);
  for (double v : {IdcMedio, PotEnt, PotSal, DstArm, P1, U3U1, U5U1, U7U1, U9U1, U11U1}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
  EXPECT_NEAR(PotSal, 0, 0.2);
  EXPECT_NEAR(PotEnt, 0, 0.2);
  EXPECT_TRUE(Botones3D::Armado[2]);
  std::vector<Texto> textos = Entrada(8, " RetRamaB", "   0", " 180", "     0", "º");
  const std::vector<Texto> fase = Entrada(9, "    Φ1", "   0", " 180", " 180.0", "º");
  textos.insert(textos.end(), fase.begin(), fase.end());
  Verificar(textos);
}

// Until the first sweep ends, "Dst. Arm." and the ratios show 1 (Preparar sets them), the powers
// and <Idc> hold 0.0 and their boxes stay empty; every text of the panel and the windows.
// After it, at the start values: U3/U1 a third, and Pot. Sal. the closed form 4000 cos(1 deg)/pi
// = 1273.05 W less what the shunts take, 3 mohm x 10 A x cos(1.54 deg)/sqrt 2 = 0.0212 V of the
// fundamental's rms value: 0.15 W.
TEST_F(Caso03Programa, ScreenShowsItsTextsAndReadOuts) {
  HastaElSegundoBarrido(&Programa, [] {
    SinValores({1}, 2);
    std::vector<Texto> unos;
    for (const Texto& v : Armonicas(1, 1, 1, 1, 1, 1)) {
      if (v.color == 14) unos.push_back(v);
    }
    EXPECT_EQ(unos.size(), 6u);
    Verificar(unos);
  });
  Verificar(Junto({Marco("Caso03"),
                   TextosDeVentanas("Idc (Azul)  Ia1 (Rojo)  Ib1 (Negro)",
                                    "Vac (Azul) - Iac (Rojo)", "Espectro de Idc (Un)",
                                    "Espectro de Vac  (Un/U1)", "8A/DIV", "50V/DIV  -  5A/DIV",
                                    "0  2   4   6  8  10  12 14  16  18",
                                    "0 1  3   5  7   9  11 13  15  17  19"),
                   Potencias(1, IdcMedio, PotEnt, PotSal),
                   Armonicas(DstArm, U3U1, U5U1, U7U1, U9U1, U11U1),
                   Entrada(8, " RetRamaB", "   0", " 180", "   180", "º"),
                   Entrada(9, "    Φ1", "   0", " 180", "   1.0", "º")}));
  // Pot. Sal. from the fundamental that the DFT of the ideal wave gives on the grid.
  VerEnRango(P1, Calcular(180, 1).vac, Potencia1, 1e-5 * P1, "P1");
  EXPECT_DOUBLE_EQ(PotSal, std::cos(kPi / 180) * std::sqrt(P1 * 100 / 2));
  EXPECT_EQ(Fijo(PotSal, 6, 1), "1272.9");
  EXPECT_EQ(Fijo(U3U1, 6, 3), " 0.333");
}

// The trace windows' scales and colours and, half way through the second sweep at the start
// values, the points each trace drew since the sweep began (the pixels that changed to its
// colour since the restarted windows): Idc - 8 (a rectified 10 A cosine) in blue in -8..2 with
// its peaks at 2, Ia1 + 16 in red in 16..26, resting at 16 while leg A is off, Ib1 + 40 in
// black in 40..50, resting at 40; Vac in blue on +-200 V and 10 Iac in red within +-100.
TEST_F(Caso03Programa, TracesSitOnTheirScalesInTheirColours) {
  std::vector<std::uint8_t> reiniciada;
  HastaElSegundoBarrido(&Programa, {}, [&] {
    reiniciada.assign(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
  });
  using Ventanas::Ventana;
  VerEscalas(-24, 56, -250, 250);
  VerCanales({{4, 0, 4}, {5, 0, 0}, {6, 1, 4}});
  ASSERT_FALSE(reiniciada.empty());
  // Changed pixels of colour c in columns 26..130 on the rows of world y1..y2 of window w.
  const auto trazo = [&](int c, int w, double y1, double y2) {
    const int f1 = static_cast<int>(std::floor(Fila(w, y2)));
    const int f2 = static_cast<int>(std::ceil(Fila(w, y1)));
    int n = 0;
    for (int y = f1; y <= f2; ++y)
      for (int x = 26; x <= 130; ++x) {
        const int i = y * fb::kWidth + x;
        n += fb::Pixels()[i] == c && reiniciada[i] != c;
      }
    return n;
  };
  // Within one switching step of an edge the load current is still 0.27 A of the wrong sign; a
  // point's row is that of its value or the one above.
  const struct {
    int color, w;
    double bajo, alto;  // world band of the trace
    double reposo;      // a level it holds for a while
    int enReposo;       // pixels within a row of that level
  } trazas[] = {{1, 0, -8.5, 2.1, 2, 8},         {4, 0, 15.5, 26.1, 16, 45},
                {0, 0, 39.5, 50.1, 40, 45},       {1, 1, -200.1, 200.1, 200, 20},
                {1, 1, -200.1, 200.1, -200, 20},  {4, 1, -100.5, 100.5, 100, 5},
                {4, 1, -100.5, 100.5, -100, 5}};
  for (const auto& k : trazas) {
    SCOPED_TRACE("colour " + std::to_string(k.color) + " window " + std::to_string(k.w) +
                 " level " + std::to_string(k.reposo));
    const double arriba = Ventana[k.w].yMax, abajo = Ventana[k.w].yMin;
    const double fila = (arriba - abajo) / (Ventana[k.w].Abajo - Ventana[k.w].Arriba);
    EXPECT_GT(trazo(k.color, k.w, k.reposo - fila, k.reposo + fila), k.enReposo);
    EXPECT_EQ(trazo(k.color, k.w, k.alto + 2 * fila, arriba) +
                  trazo(k.color, k.w, abajo, k.bajo - 2 * fila),
              0)
        << "beyond " << k.bajo << ".." << k.alto;
  }
}

// Window 1 carries its zero axis (49 ticks across rows y-2..y+2 of world 0: row 360 of
// -250..250 V) and window 0 none (world 0 of -24..56 on row 161), after Preparar and after every
// sweep end (which draws window 0's axis with channel 0 and clears it again with channels 4 and
// 5); the sweep end moves time back by exactly one sweep.
TEST_F(Caso03Programa, ZeroAxisOnlyInTheVoltageWindowAndTimeMovedBack) {
  EjesYTiempoAtras(&Programa, {&MemIdc, &MemVac}, {359, 361}, {160, 162});
}

// At the end of the first sweep with RetRamaB = 120 and Fi1 = 30, over twenty cells (harmonics
// 0 to 19): Vac's bars per unit show the odd harmonics in light blue, 1/h of the fundamental's
// height, but none for the multiples of 3 (sin(h 60 deg) = 0), and nothing in the even cells;
// Idc = Vac/200 times the load current has even harmonics only: its mean in black, the even
// ones in red with heights in the ratios of the memory's amplitudes, no light red.
TEST_F(Caso03Programa, SpectrumBarsShowTheHarmonicsInTheirColours) {
  PrimerBarrido(120, 30);
  const int v1 = AltoBarra(9, 1, 20, kArriba3, kAbajo3);
  EXPECT_GT(v1, 100);
  for (int h = 3; h <= 19; h += 2) {
    const double esperada = h % 3 == 0 ? 0 : v1 / static_cast<double>(h);
    EXPECT_NEAR(AltoBarra(9, h, 20, kArriba3, kAbajo3), esperada, 2) << "Vac " << h;
  }
  for (int h = 2; h <= 18; h += 2) {
    EXPECT_EQ(Cuenta(9, BarraDesde(h, 20), kArriba3, BarraHasta(h, 20), kAbajo3), 0) << "Vac " << h;
  }
  const int a0 = AltoBarra(0, 0, 20, kArriba2, kAbajo2);
  EXPECT_GT(a0, 50) << "mean of Idc";
  const double m0 = std::sqrt(MemIdc->PotenciaArmonica(0));
  for (int h = 2; h <= 18; h += 2) {
    const double esperada = a0 * std::sqrt(MemIdc->PotenciaArmonica(h)) / m0;
    EXPECT_NEAR(AltoBarra(4, h, 20, kArriba2, kAbajo2), esperada, 2) << "Idc " << h;
  }
  EXPECT_GT(AltoBarra(4, 2, 20, kArriba2, kAbajo2), 20);
  for (int h = 1; h <= 19; h += 2) {
    EXPECT_EQ(Cuenta(12, BarraDesde(h, 20), kArriba2, BarraHasta(h, 20), kAbajo2 - 2), 0)
        << "Idc " << h;
  }
}

// The two dimension marks over the traces (18000.0019848 degrees per second, ends 42 pixels
// right of the area-relative x of the point before, the label left of a mark shorter than 25
// pixels, about 0.2 pixel per degree, and right of a longer one). "Φ1" only from Fi1 > 29, from
// 181 + d to 180 + Fi1 + d degrees, d = (RetRamaB - 180)/2; the delay always, from 544 to
// 544 + RetRamaB degrees, labelled with its whole degrees and "°", and not at all when the
// delay is 0.
TEST_F(Caso03Programa, DimensionMarksSpanTheLagAndTheDelay) {
  const struct {
    double ret, fi;
    bool fase;
    int dxFase;
    bool retraso;
    int dxRetraso;
    const char* rotulo;
  } casos[] = {{180, 1, false, 0, true, 5, "180°"},
               {180, 29, false, 0, true, 5, "180°"},
               {90, 60, true, -10, true, -10, "90°"},
               {180, 150, true, 5, true, 5, "180°"},
               {0, 120, true, -10, false, 0, ""}};
  for (const auto& k : casos) {
    SCOPED_TRACE("RetRamaB " + std::to_string(k.ret) + " Fi1 " + std::to_string(k.fi));
    const double d = (k.ret - 180) / 2;
    SeguidorMarca fase{1, (181 + d) / kGrados, (180 + k.fi + d) / kGrados, 42};
    SeguidorMarca retraso{2, 544 / kGrados, (544 + k.ret) / kGrados, 42};
    // The screen as each mark is drawn: later traces cross its extension lines.
    std::vector<std::uint8_t> conFase, conRetraso;
    const auto pantalla = [] {
      return std::vector<std::uint8_t>(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight);
    };
    Arnes::Opciones op;
    op.barridos = 0;
    op.cadaPaso = [&](const Arnes::Cuentas& c) {
      if (c.pasos == 1) RetRamaB = k.ret, Fi1 = k.fi;
      if (!fase.Paso() && conFase.empty()) conFase = pantalla();
      if (!retraso.Paso() && conRetraso.empty()) conRetraso = pantalla();
      return DatosMotor::t < 0.05;
    };
    ASSERT_EQ(Arnes::Ejecutar(&Programa, op).codigo, Arnes::kDetenido);
    if (k.fase) {
      ASSERT_FALSE(conFase.empty());
      std::copy(conFase.begin(), conFase.end(), fb::Pixels());
      VerMarca(fase, 275, 274, 450, k.dxFase, "Φ1", 14);
    } else {
      EXPECT_EQ(fase.inicio, -1);
      EXPECT_TRUE(conFase.empty());
    }
    if (k.retraso) {
      ASSERT_FALSE(conRetraso.empty());
      std::copy(conRetraso.begin(), conRetraso.end(), fb::Pixels());
      VerMarca(retraso, 272, 272, 280, k.dxRetraso, k.rotulo, 22);
      // The delay's mark reaches no lower than its extension lines.
      if (!k.fase) {
        EXPECT_EQ(Cuenta(15, 24, 282, 239, 460), 0);
      }
    } else {
      EXPECT_EQ(retraso.inicio, -1);
      EXPECT_TRUE(conRetraso.empty());
      EXPECT_TRUE(Botones3D::Armado[2]);
    }
  }
}

TEST_F(Caso03Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }

// Sweep after sweep, random clicks on both inputs' "<<" and ">>", " PAUSA" twice, the logo with
// its about box dismissed, random keys and pointer states over the panel: both inputs stay
// within 0..180, Vac keeps the levels 0 and +-200 V (within the shunts' drops) and the currents
// their 10 A, every read-out is finite and within what the bridge can give, and the heap in use
// at a sweep end does not grow from the 20th sweep on. VOLMEK_BARRIDOS sets the sweeps (200).
TEST_F(Caso03Programa, RandomInputForManySweepsStaysWithinLimits) {
  const auto niveles = [](const Arnes::Cuentas&) {
    using DatosMotor::V;
    const double vac = V[5] - V[6], iac = (V[4] - V[5]) / 0.001, idc = (V[1] - V[2]) / 0.001;
    const double nivel = std::round(vac / 200);
    const bool bien = std::fabs(vac - 200 * nivel) < 0.05 && std::fabs(nivel) <= 1 &&
                      std::fabs(iac) <= 10 + 1e-6 && std::fabs(idc) <= 10 + 1e-6;
    if (!bien) ADD_FAILURE() << "Vac " << vac << ", Iac " << iac << " at " << DatosMotor::t;
    return bien;
  };
  MuchosBarridos(&Programa, 3, 8, 9, 20, [](long barrido) {
    EXPECT_TRUE(RetRamaB >= 0 && RetRamaB <= 180) << RetRamaB;
    EXPECT_TRUE(Fi1 >= 0 && Fi1 <= 180) << Fi1;
    EXPECT_TRUE(std::fabs(IdcMedio) <= 20 / kPi + 0.1) << "sweep " << barrido;
    EXPECT_DOUBLE_EQ(PotEnt, 200 * IdcMedio);
    EXPECT_TRUE(std::fabs(PotSal) <= 4000 / kPi + 1) << PotSal;
    EXPECT_TRUE(P1 > 0 && std::sqrt(P1) <= 800 / (kPi * std::sqrt(2.0)) + 1) << P1;
    EXPECT_TRUE(DstArm >= 0 && DstArm <= 1) << DstArm;
    for (double r : {U3U1, U5U1, U7U1, U9U1, U11U1}) EXPECT_TRUE(std::isfinite(r) && r >= 0) << r;
    for (int h = 0; h <= NArmonicos; ++h) {
      EXPECT_TRUE(std::isfinite(MemVac->PotenciaArmonica(h)) &&
                  std::isfinite(MemIdc->PotenciaArmonica(h)));
    }
  }, niveles);
}

}  // namespace

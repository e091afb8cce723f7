// Caso01 as a whole program on the headless backend: its read-outs and spectra against the
// closed form of a square wave carrying an imposed sinusoidal current and a DFT of the
// reference waveforms, edits of "    Φ1" reaching the load current at the next step, its texts,
// traces, bars and "Φ1" mark on the screen, " SALIR", and random input over many sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Caso01/Caso01.h"
#include "circuits/Caso01/cuadrada_fixture.h"
#include "circuits/Caso01/referencia_cuadrada.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace {

using namespace Caso01;
using cuadrada::kPi;
using ElementosPanel::Fijo;

// Idc and Vac of the half bridge on the memories' grid, just before phase q or just after it:
// Idc is the load current while the leg is on; Vac is the leg's rail less the drops of the
// shunts it passes (the DC one only while on).
double IdcReferencia(double q, double fi, bool despues) {
  return cuadrada::Pierna(q, despues) * 10 * cuadrada::Carga(q, fi);
}
double VacReferencia(double q, double fi, bool despues) {
  const double s = cuadrada::Pierna(q, despues), iac = 10 * cuadrada::Carga(q, fi);
  return s * (100 - 0.001 * IdcReferencia(q, fi, despues)) - (1 - s) * 100 - 0.001 * iac;
}
cuadrada::Onda OndaIdc(double fi) {
  return [fi](double q, bool d) { return IdcReferencia(q, fi, d); };
}
cuadrada::Onda OndaVac(double fi) {
  return [fi](double q, bool d) { return VacReferencia(q, fi, d); };
}
class Caso01Programa : public CuadradaTest {
 protected:
  static void PrimerBarrido(double fi) {
    CuadradaTest::PrimerBarrido(&Programa, [fi] { Fi1 = fi; });
  }
};

// The circuit has no state, so the first sweep is already steady. With the leg on while
// cos(wt) > 0 and Iac = 10 cos(wt - Fi1): <Idc> = 10 cos(Fi1)/pi, Vac's fundamental is
// 400/pi V, and Pot. Sal. = cos(Fi1) (400/pi)/sqrt(2) 10/sqrt(2) = 2000 cos(Fi1)/pi, equal to
// Pot. Ent. The memories' grid moves <Idc> from the closed form by up to 0.03 A, and the shunt's
// 0.01 V drop Pot. Sal. by up to 0.1 W. On the grid, with the edges at their instants and the
// two samples on them at either level or between, the read-outs agree to a few digits more; the
// bridge takes in what it gives out and the shunts' losses (under 0.1 W) besides.
TEST_F(Caso01Programa, FirstSweepReadOutsFollowTheClosedFormAndTheSampledReference) {
  for (double fi : {1.0, 30.0, 45.0, 60.0, 90.0, 135.0, 180.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    PrimerBarrido(fi);
    const double c = std::cos(fi * kPi / 180);
    EXPECT_NEAR(IdcMedio, 10 * c / kPi, 0.03);
    EXPECT_DOUBLE_EQ(PotEnt, 200 * IdcMedio);
    EXPECT_NEAR(PotSal, 2000 * c / kPi, 0.2);
    EXPECT_DOUBLE_EQ(PotSal, c * std::sqrt(P1 * 100 / 2));
    const cuadrada::Rango media = cuadrada::RangoDe(OndaIdc(fi), [](const cuadrada::Espectro& e) { return e.media; });
    EXPECT_TRUE(media.Contiene(IdcMedio, 2e-4)) << IdcMedio << " in " << media.min << ".." << media.max;
    const cuadrada::Rango p1 = cuadrada::RangoDe(OndaVac(fi), [](const cuadrada::Espectro& e) { return e.P(1); });
    EXPECT_TRUE(p1.Contiene(P1, 1e-5 * P1)) << P1 << " in " << p1.min << ".." << p1.max;
    EXPECT_NEAR(PotEnt - PotSal, 0, 0.1 + 200 * (media.max - media.min));
  }
}

// Each harmonic of the two memories against the DFT of the reference waveforms on the same
// grid; the Vac reference is a square wave (its third harmonic a third of the fundamental).
TEST_F(Caso01Programa, SpectraFollowADftOfTheReferenceWaveforms) {
  for (double fi : {1.0, 60.0, 135.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    PrimerBarrido(fi);
    for (int h = 0; h <= 12; ++h) {
      const auto rms = [h](const cuadrada::Espectro& e) { return e.Rms(h); };
      const cuadrada::Rango idc = cuadrada::RangoDe(OndaIdc(fi), rms);
      const cuadrada::Rango vac = cuadrada::RangoDe(OndaVac(fi), rms);
      EXPECT_TRUE(idc.Contiene(std::sqrt(MemIdc->PotenciaArmonica(h)), 2e-4)) << "Idc " << h;
      EXPECT_TRUE(vac.Contiene(std::sqrt(MemVac->PotenciaArmonica(h)), 2e-3)) << "Vac " << h;
    }
    const cuadrada::Espectro vac = cuadrada::Dft(cuadrada::Muestras([fi](double q) {
      return VacReferencia(q, fi, false);
    }));
    EXPECT_NEAR(vac.Rms(3) / vac.Rms(1), 1.0 / 3, 1e-3);
  }
}

// Clicks on ">>" and "<<" during the first sweep reach the load current at the next step;
// Pot. Sal. uses Fi1 as it stands at the sweep end.
TEST_F(Caso01Programa, Fi1EditsReachTheLoadCurrentAtTheNextStep) {
  ASSERT_NO_FATAL_FAILURE(EditarFi1(&Programa, Fi1));
  EXPECT_DOUBLE_EQ(PotSal, std::cos(4 * kPi / 180) * std::sqrt(P1 * 100 / 2));
}

// Every text of the panel and the windows. Before the first sweep ends the read-outs hold 0.0
// and their boxes stay empty; in the second sweep they show the first sweep's values.
TEST_F(Caso01Programa, ScreenShowsItsTextsAndReadOuts) {
  HastaElSegundoBarrido(&Programa, [] { SinValores({4}, 5); });
  Verificar(Junto({Marco("Caso01"),
                   TextosDeVentanas("Idc", "Vac (Azul) - Iac (Rojo)", "Espectro de Idc (Un)",
                                    "Espectro de Vac (Un/U1)", "3A/DIV", "30V/DIV",
                                    kDiezArmonicos, kDiezArmonicos),
                   Potencias(4, IdcMedio, PotEnt, PotSal),
                   Entrada(8, "    Φ1", "   0", " 180", "   1.0", "º")}));
  // 636.48 W in, 636.44 W out (the shunts take the rest) at Fi1 = 1.
  EXPECT_EQ(Fijo(PotEnt, 6, 1), " 636.5");
  EXPECT_EQ(Fijo(PotSal, 6, 1), " 636.4");
}

// The trace windows' scales (window 0 takes 30/NDivY = 3 A per division) and, half way
// through the second sweep, Vac on the rows of +100 V and -100 V and 4 Iac in red within its
// +-40 band.
TEST_F(Caso01Programa, TracesSitOnTheirScalesInTheirColours) {
  HastaElSegundoBarrido(&Programa);
  VerEscalas(-15, 15, -150, 150);
  VerCanales({{4, 1, 4}});
  // Rows 260..460 span -150..150 V: +100 V on row 293, -100 V on row 426, +-40 on 334 and 386.
  EXPECT_GT(Cuenta(1, 26, 293, 130, 293), 45) << "Vac at +100 V";
  EXPECT_GT(Cuenta(1, 26, 426, 130, 426), 45) << "Vac at -100 V";
  VerBandaRoja(334, 386, "4 Iac");
}

// Both trace windows carry their zero axis (49 ticks across rows y-2..y+2 of world 0: rows
// 119..123 of window 0, 358..362 of window 1) from Preparar, and again after every sweep end,
// which clears them; the sweep end moves time back by exactly one sweep.
TEST_F(Caso01Programa, ZeroAxesAndTheTimeMovedBackAtTheSweepEnd) {
  EjesYTiempoAtras(&Programa, {&MemIdc, &MemVac}, {120, 122, 359, 361}, {});
}

// At the end of the first sweep, with Fi1 = 60: Idc's bars show its mean in black, harmonic 1
// in light red and the even harmonics 2, 4, 6, 8 in red, none for 3, 5, 7, 9 (Idc = Iac on half
// the period has no odd harmonic above the first); Vac's bars per unit show the odd harmonics
// in light blue with heights 1, 1/3, 1/5, 1/7, 1/9 of the fundamental's.
TEST_F(Caso01Programa, SpectrumBarsShowTheHarmonicsInTheirColours) {
  PrimerBarrido(60);
  EXPECT_GT(AltoBarra(0, 0, 10, kArriba2, kAbajo2), 20) << "mean of Idc";
  EXPECT_GT(AltoBarra(12, 1, 10, kArriba2, kAbajo2), 100);
  for (int h : {2, 4, 6, 8}) EXPECT_GT(AltoBarra(4, h, 10, kArriba2, kAbajo2), 5) << h;
  for (int h : {3, 5, 7, 9}) {
    EXPECT_EQ(Cuenta(12, BarraDesde(h, 10), kArriba2, BarraHasta(h, 10), kAbajo2 - 2), 0) << h;
  }
  // The bars' heights follow the amplitudes: harmonic 2 over 1 as the memory has them.
  const double r21 = std::sqrt(MemIdc->PotenciaArmonica(2) / MemIdc->PotenciaArmonica(1));
  const int a1 = AltoBarra(12, 1, 10, kArriba2, kAbajo2);
  const int a2 = AltoBarra(4, 2, 10, kArriba2, kAbajo2);
  EXPECT_NEAR(a2, r21 * a1, 2);
  const int v1 = AltoBarra(9, 1, 10, kArriba3, kAbajo3);
  EXPECT_GT(v1, 100);
  for (int h : {3, 5, 7, 9}) EXPECT_NEAR(AltoBarra(9, h, 10, kArriba3, kAbajo3), v1 / h, 2) << h;
  for (int h : {2, 4, 6, 8}) {
    EXPECT_EQ(Cuenta(9, BarraDesde(h, 10), kArriba3, BarraHasta(h, 10), kAbajo3), 0) << h;
  }
  // The graphs' captions: amperes per division for Idc (its fundamental is 3.5 A rms), per
  // unit for Vac.
  Verificar(EscalasEspectro(" 5.0E-0001/DIV", " 2.0E-0001/DIV"));
}

// The "Φ1" mark over the traces: none up to Fi1 = 29; otherwise from 180 to 179 + Fi1 degrees
// of the first period, its ends 19 pixels right of the pen (the area starting at x 24); the
// label left of a mark shorter than 25 pixels (120 degrees make 23.9) and right of a longer one.
TEST_F(Caso01Programa, Fi1MarkSpansTheLagOfTheCurrent) {
  MarcaFi1(&Programa, Fi1,
           {{1, false, 0}, {29, false, 0}, {30, true, -10}, {120, true, -10}, {150, true, 5}});
}

TEST_F(Caso01Programa, SalirEndsWithExitCodeZeroAndTheGraphicsClosed) { SalirTermina(&Programa); }

// Sweep after sweep, random clicks on "<<" and ">>", " PAUSA" twice, the logo with its about box
// dismissed, random keys and pointer states over the panel: Fi1 stays within 0..180, every
// read-out finite and within what the bridge can give, and the heap in use at a sweep end does
// not grow from the 20th sweep on. VOLMEK_BARRIDOS sets the sweeps (200).
TEST_F(Caso01Programa, RandomInputForManySweepsStaysWithinLimits) {
  MuchosBarridos(&Programa, 1, 8, 8, 40, [](long barrido) {
    EXPECT_TRUE(Fi1 >= 0 && Fi1 <= 180) << Fi1;
    EXPECT_TRUE(std::fabs(IdcMedio) <= 10 / kPi + 0.05) << "sweep " << barrido;
    EXPECT_TRUE(std::fabs(PotSal) <= 2000 / kPi + 0.5) << PotSal;
    EXPECT_TRUE(std::fabs(P1 - 8105.7) < 5) << P1;
  });
}

}  // namespace

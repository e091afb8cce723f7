// The sine-triangle comparison against a sine and a triangle written here, the crossings per
// carrier period, the fundamental of the switching function and the carrier period's rounding.
#include "common/ModulacionPWM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/DatosMotor.h"
#include "support/halt_capture.h"

namespace {

using namespace ModulacionPWM;
constexpr double kPi = 3.14159265358979323846;

double Triangulo(double x) {  // 0 at 0, 1 at 1/4, -1 at 3/4
  double y = x - std::floor(x);
  return y < 0.25 ? 4 * y : (y < 0.75 ? 2 - 4 * y : 4 * y - 4);
}

class Modulacion : public HaltCapture {
 protected:
  void SetUp() override {
    HaltCapture::SetUp();
    IndMod = 0.6;
    FrecPul = 9;
    CalcularPeriodoPortadora();
  }
};

TEST_F(Modulacion, AtZeroReferenceEqualsCarrierAndThePulseIsOff) {
  EXPECT_EQ(Referencia(0), 0);
  EXPECT_FALSE(PulsoPWM(0));
  EXPECT_FALSE(PulsoPWMNeg(0));
}

TEST_F(Modulacion, PulseIsOnWhereTheSineLiesBelowTheTriangle) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> tiempo(0, 0.06);
  for (double m : {0.3, 0.6, 0.95}) {
    for (double n : {3.0, 9.0, 10.0, 31.0}) {
      IndMod = m;
      FrecPul = n;
      CalcularPeriodoPortadora();
      for (int i = 0; i < 2000; ++i) {
        const double t = tiempo(gen);
        const double ref = m * std::sin(2 * kPi * 50 * t), tri = Triangulo(t * 50 * n);
        if (std::fabs(ref - tri) < 1e-9) continue;
        ASSERT_EQ(PulsoPWM(t), ref < tri) << "m " << m << " N " << n << " t " << t;
        ASSERT_EQ(PulsoPWMNeg(t), -ref < tri) << "m " << m << " N " << n << " t " << t;
      }
    }
  }
}

// Up to m = 0.95 the sine stays inside the carrier's range and moves slower than its ramps:
// exactly one edge on every rising and every falling ramp, two in every carrier period.
TEST_F(Modulacion, EveryCarrierRampHoldsOneCrossing) {
  for (double m : {0.3, 0.95}) {
    for (double n : {3.0, 9.0, 31.0}) {
      IndMod = m;
      FrecPul = n;
      CalcularPeriodoPortadora();
      for (int rampa = 1; rampa < 2 * n; ++rampa) {  // from peak to trough or trough to peak
        const double desde = (rampa - 0.5) * PeriodoPortadora / 2;
        int flancos = 0;
        bool antes = PulsoPWM(desde);
        for (int i = 1; i <= 4000; ++i) {
          const bool ahora = PulsoPWM(desde + i * PeriodoPortadora / 8000);
          flancos += ahora != antes;
          antes = ahora;
        }
        ASSERT_EQ(flancos, 1) << "m " << m << " N " << n << " ramp " << rampa;
      }
    }
  }
}

// Naturally sampled: the switching function +-1 carries the reference, inverted, as its
// fundamental (on while the sine is below the carrier).
TEST_F(Modulacion, SwitchingFunctionCarriesTheInvertedReference) {
  const int n = 400000;
  double seno = 0, coseno = 0, media = 0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) * 0.02 / n;
    const double s = PulsoPWM(t) ? 1 : -1;
    seno += s * std::sin(2 * kPi * 50 * t) * 2 / n;
    coseno += s * std::cos(2 * kPi * 50 * t) * 2 / n;
    media += s / n;
  }
  EXPECT_NEAR(seno, -0.6, 2e-3);
  EXPECT_NEAR(coseno, 0, 2e-3);
  EXPECT_NEAR(media, 0, 2e-3);
}

// With N a multiple of 3 the three shifted carriers coincide; otherwise they do not.
TEST_F(Modulacion, ShiftedCarriersAreInPhaseOnlyForMultiplesOfThree) {
  for (double n : {9.0, 10.0}) {
    FrecPul = n;
    CalcularPeriodoPortadora();
    const double t = 0.0013;
    const double a = Triangulo(t / PeriodoPortadora);
    const double b = Triangulo((t + 0.02 / 3) / PeriodoPortadora);
    if (n == 9) EXPECT_NEAR(a, b, 1e-9);
    else EXPECT_GT(std::fabs(a - b), 0.1);
  }
}

TEST_F(Modulacion, CarrierPeriodUsesTheNearestWholeMultiple) {
  const struct {
    double frec;
    int n;
  } casos[] = {{3, 3}, {8.6, 9}, {9.4, 9}, {9.5, 10}, {31, 31}};
  for (const auto& c : casos) {
    FrecPul = c.frec;
    AjustarPortadora(100);
    EXPECT_EQ(PeriodoPortadora, 0.02 / c.n) << c.frec;
    EXPECT_EQ(DatosMotor::hMax0, 0.02 / c.n / 100) << c.frec;
  }
}

// The three legs' references by rotation against three sines of their own, over a sweep and
// beyond; the legs' decisions may differ only where a reference is within rounding of its
// carrier.
TEST_F(Modulacion, RotatedThreePhaseReferencesAreTheThreeShiftedSines) {
  for (double m : {0.3, 0.6, 0.95}) {
    for (double n : {9.0, 10.0}) {
      IndMod = m;
      FrecPul = n;
      CalcularPeriodoPortadora();
      for (int i = 0; i <= 60000; ++i) {
        const double t = i * 1e-6;
        const Referencias3 r = ReferenciasTrifasicas(t);
        const Pulsos3 p = PulsosTrifasicos(t);
        const double desfase[3] = {0.02 * 2 / 3, 0.02 / 3, 0};
        const double dadas[3] = {r.adelantada, r.media, r.propia};
        const bool pulsos[3] = {p.adelantada, p.media, p.propia};
        for (int k = 0; k < 3; ++k) {
          const double tc = t + desfase[k];
          const double seno = m * std::sin(2 * kPi * 50 * tc);
          ASSERT_NEAR(dadas[k], seno, 1e-12) << "m " << m << " t " << t << " leg " << k;
          const double portadora = Triangulo(tc * 50 * n);
          if (std::fabs(seno - portadora) < 1e-12) continue;
          ASSERT_EQ(pulsos[k], PulsoPWM(tc)) << "t " << t << " leg " << k;
        }
      }
    }
  }
}

// The carrier and the step ceiling are kept between calls, and follow every change of the
// carrier frequency, of the divisor and of a ceiling set elsewhere in between.
TEST_F(Modulacion, AdjustingTheCarrierFollowsEveryChange) {
  FrecPul = 9;
  AjustarPortadora(100);
  EXPECT_EQ(DatosMotor::hMax0, 0.02 / 9 / 100);
  DatosMotor::hMax0 = 1;  // a sweep's start sets its own
  AjustarPortadora(100);
  EXPECT_EQ(DatosMotor::hMax0, 0.02 / 9 / 100);
  AjustarPortadora(200);
  EXPECT_EQ(DatosMotor::hMax0, 0.02 / 9 / 200);
  FrecPul = 12;
  AjustarPortadora(200);
  EXPECT_EQ(PeriodoPortadora, 0.02 / 12);
  EXPECT_EQ(DatosMotor::hMax0, 0.02 / 12 / 200);
  PeriodoPortadora = 0;  // a program's start clears it
  AjustarPortadora(200);
  EXPECT_EQ(PeriodoPortadora, 0.02 / 12);
}

TEST_F(Modulacion, CarrierOfNoPeriodsIsADivisionByZero) {
  FrecPul = 0.4;
  EXPECT_EQ(ExitCodeOf([] { CalcularPeriodoPortadora(); }), 200);
}

}  // namespace

// The triangle carrier against its piecewise-linear definition, and the pulse against
// sample times placed inside and outside the pulses of each period.
#include "engine/Ondas.h"

#include <gtest/gtest.h>

namespace {

TEST(Triangular, KeyPoints) {
  struct Caso {
    Float x, y;
  } casos[] = {{0, 0},    {0.125, 0.5}, {0.25, 1}, {0.375, 0.5}, {0.5, 0},
               {0.75, -1}, {1, 0},      {2.25, 1}, {7.5, 0},     {3.875, -0.5}};
  for (const Caso& c : casos) EXPECT_EQ(Triangular(c.x), c.y) << c.x;
  EXPECT_NEAR(Triangular(0.9), -0.4, 1e-15);
  EXPECT_NEAR(Triangular(0.1), 0.4, 1e-15);
}

TEST(Triangular, FollowsThePiecewiseLinearWave) {
  // Sixty-fourths are exact, so the two forms must agree exactly.
  for (int k = 0; k <= 4 * 64; ++k) {
    const Float x = k / 64.0;
    const Float y = (k % 64) / 64.0;
    const Float esperado = y <= 0.25 ? 4 * y : y <= 0.75 ? 2 - 4 * y : 4 * y - 4;
    EXPECT_EQ(Triangular(x), esperado) << x;
  }
}

TEST(Triangular, ANegativeArgumentGivesFourTimesItsFractionalPart) {
  EXPECT_EQ(Triangular(-0.25), -1);
  EXPECT_EQ(Triangular(-0.75), -3);
  EXPECT_EQ(Triangular(-1.5), -2);
  EXPECT_EQ(Triangular(-2), 0);
}

constexpr Float kFuera = -1, kDentro = 5;

TEST(Pulso, EdgeCases) {
  struct Caso {
    const char* nombre;
    Float t, t0, ancho, periodo, esperado;
  } casos[] = {
      {"before t0", 0.5, 1, 1, 4, kFuera},
      {"before t0 with ancho >= periodo", 0.5, 1, 5, 4, kFuera},
      {"before t0 the period is not used", 0.5, 1, 1, 0, kFuera},
      {"at t0", 1, 1, 1, 4, kDentro},
      {"inside the pulse", 1.5, 1, 1, 4, kDentro},
      {"at the end of the pulse", 2, 1, 1, 4, kFuera},
      {"after the pulse", 4.5, 1, 1, 4, kFuera},
      {"a new period at t0 + periodo", 5, 1, 1, 4, kDentro},
      {"inside the third pulse", 9.75, 1, 1, 4, kDentro},
      {"ancho 0 at t0", 1, 1, 0, 4, kFuera},
      {"ancho 0 at t0 + periodo", 5, 1, 0, 4, kFuera},
      {"ancho 0 inside the period", 2.5, 1, 0, 4, kFuera},
      {"ancho = periodo at t0", 1, 1, 4, 4, kDentro},
      {"ancho = periodo at the end of a period", 4.999, 1, 4, 4, kDentro},
      {"ancho > periodo", 123.4, 1, 7, 4, kDentro},
      {"negative t0", -3.5, -4, 1, 4, kDentro},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Pulso(c.t, c.t0, c.ancho, c.periodo, kFuera, kDentro), c.esperado) << c.nombre;
}

TEST(Pulso, OnDuringTheFirstAnchoOfEveryPeriod) {
  // Binary fractions, so every time into the period is exact.
  const Float t0 = 0.25, periodo = 0.5, ancho = 0.125;
  for (int k = 0; k < 8; ++k) {
    for (int j = 0; j < 16; ++j) {
      const Float dentro = j / 32.0;  // time into period k
      const Float t = t0 + k * periodo + dentro;
      EXPECT_EQ(Pulso(t, t0, ancho, periodo, kFuera, kDentro), dentro < ancho ? kDentro : kFuera)
          << "period " << k << ", " << dentro << " s into it";
    }
  }
}

TEST(Pulso, FiftyHertzPeriods) {
  const Float t0 = 0.005, periodo = 0.02, ancho = 0.006;
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(Pulso(t0 + k * periodo + 0.003, t0, ancho, periodo, kFuera, kDentro), kDentro) << k;
    EXPECT_EQ(Pulso(t0 + k * periodo + 0.012, t0, ancho, periodo, kFuera, kDentro), kFuera) << k;
  }
}

TEST(PulsoDeathTest, PeriodZeroIsADivisionByZero) {
  EXPECT_EXIT(Pulso(2, 1, 1, 0, kFuera, kDentro), ::testing::ExitedWithCode(200), "division by zero");
  EXPECT_EXIT(Pulso(1, 1, 1, 0, kFuera, kDentro), ::testing::ExitedWithCode(200), "division by zero");
}

TEST(PulsoDeathTest, AQuotientBeyond32BitsIsAnInvalidConversion) {
  EXPECT_EXIT(Pulso(1e10, 0, 1, 1, kFuera, kDentro), ::testing::ExitedWithCode(207),
              "invalid floating point operation");
  EXPECT_EXIT(Pulso(1e10, 0, 1, -1, kFuera, kDentro), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(Pulso(1, 0, 1e-13, 1e-12, kFuera, kDentro), ::testing::ExitedWithCode(207), "");
}

}  // namespace

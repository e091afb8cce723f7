// Axis scaling: floor and ceiling with their 16-bit range check, logarithms through Ln, powers
// of ten exact for whole exponents, and the 1-2-5 rule on worked cases, extremes and a sweep of spans checked against
// the smallest 1-2-5 step computed independently.
#include "plot/Escalas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/halt_capture.h"

namespace {

using namespace Escalas;

class EscalasTest : public HaltCapture {
 protected:
  void SetUp() override {
    HaltCapture::SetUp();
    EscalasInit();
  }
  static int Codigo(dos::RunErrorKind k) { return dos::ExitCodeOf(k); }
};

TEST_F(EscalasTest, FloorAndCeilingAsSixteenBitIntegers) {
  struct Caso {
    Float x;
    Integer piso, techo;
  };
  const Caso casos[] = {
      {2.5, 2, 3},         {-2.5, -3, -2},      {3, 3, 3},         {-3, -3, -3},
      {0, 0, 0},           {1e-300, 0, 1},      {-1e-300, -1, 0},  {32767, 32767, 32767},
      {-32768, -32768, -32768}, {32766.5, 32766, 32767}, {-32767.5, -32768, -32767},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Piso(c.x), c.piso) << c.x;
    EXPECT_EQ(Techo(c.x), c.techo) << c.x;
  }
}

TEST_F(EscalasTest, FloorAndCeilingOutsideSixteenBitsAreRunTimeErrors) {
  const int rango = Codigo(dos::RunErrorKind::RangeCheck);
  const int conversion = Codigo(dos::RunErrorKind::InvalidConversion);
  EXPECT_EQ(ExitCodeOf([] { Techo(32767.5); }), rango);
  EXPECT_EQ(ExitCodeOf([] { Piso(-32768.5); }), rango);
  EXPECT_EQ(ExitCodeOf([] { Piso(40000); }), rango);
  EXPECT_EQ(ExitCodeOf([] { Techo(1e10); }), conversion) << "beyond 32 bits";
  EXPECT_EQ(ExitCodeOf([] { Piso(std::numeric_limits<Float>::quiet_NaN()); }), conversion);
}

TEST_F(EscalasTest, LogarithmsGoThroughLnAndWholePowersOfTenAreExact) {
  EXPECT_EQ(Ln10, std::log(10.0));
  // What Ln gives, not what a correctly rounded decimal routine would (3).
  EXPECT_EQ(Log10(1000), 2.9999999999999996);
  // A whole exponent gives the Float nearest to the power (Exp(-Ln 10) would be 0.0999...98).
  struct Caso { Float e, p; } casos[] = {{0, 1},     {1, 10},     {-1, 0.1},   {2, 100},
                                         {-2, 0.01}, {-3, 0.001}, {22, 1e22}, {-22, 1e-22}};
  for (const Caso& c : casos) EXPECT_EQ(Pot10(c.e), c.p) << c.e;
  EXPECT_EQ(Pot10(0.5), std::exp(0.5 * Ln10));  // otherwise through Exp
  EXPECT_EQ(Pot10(-300), std::exp(-300 * Ln10));
  EXPECT_EQ(ExitCodeOf([] { Log10(0); }), Codigo(dos::RunErrorKind::InvalidConversion));
  EXPECT_EQ(ExitCodeOf([] { Log10(-1); }), Codigo(dos::RunErrorKind::InvalidConversion));
}

struct CasoEscala {
  Float min, max;          // data
  Float aMin, aMax, paso;  // rounded axis and step
  Integer nDiv;
};

void Verificar(const CasoEscala& c, Integer modo) {
  Float min = c.min, max = c.max, paso = 0;
  Integer nDiv = 8;
  EscalaRedonda(min, max, paso, nDiv, modo);
  SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " modo " << modo);
  EXPECT_EQ(nDiv, c.nDiv);
  EXPECT_EQ(paso, c.paso);
  EXPECT_EQ(min, c.aMin);
  EXPECT_EQ(max, c.aMax);
}

TEST_F(EscalasTest, OneTwoFiveRuleMovesTheEndsOutwards) {
  const CasoEscala casos[] = {
      {0, 10, 0, 10, 2, 5},
      {0, 20, 0, 20, 5, 4},
      {0.5, 8.5, 0, 9, 1, 9},  // one more division than wanted
      {-3, 7, -4, 8, 2, 6},
      // Per unit: a maximum of exactly 1 is a multiple of the step 0.2, five divisions.
      {0, 1, 0, 1, 0.2, 5},
      {1e-17, 1, 0, 1, 0.2, 5},
      {0, 100, 0, 100, 20, 5},
      {-0.07, -0.01, -0.08, -0.01, 0.01, 7},
  };
  for (const CasoEscala& c : casos) Verificar(c, 1);
}

TEST_F(EscalasTest, OneTwoFiveRuleAtTheExtremesOfTheFloatRange) {
  struct Caso {
    Float min, max, paso;
    Integer nDiv;
  };
  const Caso casos[] = {
      {0, 1e300, 2e299, 5},       {1e300, 2e300, 2e299, 6},
      {0, 1e-300, 2e-301, 6},     {-1e-300, 0, 2e-301, 6},
      {0, 3e-310, 5e-311, 7},  // subnormal
  };
  for (const Caso& c : casos) {
    Float min = c.min, max = c.max, paso = 0;
    Integer nDiv = 8;
    EscalaRedonda(min, max, paso, nDiv, 1);
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_NEAR(paso / c.paso, 1, 1e-11);
    EXPECT_EQ(nDiv, c.nDiv);
    EXPECT_LE(min, c.min);
    EXPECT_GE(max, c.max);
    EXPECT_NEAR((max - min) / paso, nDiv, 1e-9);
  }
}

// The smallest m * 10^e, m in 1, 2, 5, with 8 divisions covering the span, from decimal powers.
long double PasoIdeal(long double span) {
  for (int e = -330; e <= 310; ++e)
    for (int m : {1, 2, 5}) {
      const long double p = m * std::pow(10.0L, e);
      if (8 * p >= span) return p;
    }
  return 0;
}

TEST_F(EscalasTest, StepIsTheSmallestOneTwoFiveStepWhoseDivisionsCoverTheData) {
  // Spans kept away from the exact boundaries, where the last bit decides.
  for (int k = -300; k <= 300; k += 15)
    for (Float f : {1.1, 1.5, 2.7, 3.3, 6.5}) {
      const Float span = f * std::pow(10.0, k);
      Float min = 0, max = span, paso = 0;
      Integer nDiv = 8;
      EscalaRedonda(min, max, paso, nDiv, 1);
      const long double ideal = PasoIdeal(span);
      SCOPED_TRACE(testing::Message() << "span " << span);
      EXPECT_NEAR(static_cast<double>(paso / ideal), 1, 1e-11);
      EXPECT_EQ(nDiv, static_cast<Integer>(std::ceil(static_cast<double>(span / ideal))));
      EXPECT_GE(nDiv, 4);
      EXPECT_LE(nDiv, 9);
      EXPECT_EQ(min, 0);
      EXPECT_GE(max, span);
    }
}

TEST_F(EscalasTest, OtherModesMoveTheEndsInwards) {
  const CasoEscala casos[] = {
      {0, 10, 0, 10, 1, 10},
      {0, 20, 0, 20, 2, 10},
      {0.5, 8.5, 1, 8, 1, 7},
  };
  for (const CasoEscala& c : casos) Verificar(c, 0);
}

TEST_F(EscalasTest, ValuesLargeAgainstTheirSpreadEndWithARangeError) {
  EXPECT_EQ(ExitCodeOf([] {
              Float min = 30000, max = 30001, paso;
              Integer nDiv = 8;
              EscalaRedonda(min, max, paso, nDiv, 1);  // 150000 steps from zero
            }),
            Codigo(dos::RunErrorKind::RangeCheck));
}

}  // namespace

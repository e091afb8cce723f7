// Bisection: the outcome, the estimate and the number of halvings for brackets worked out by
// hand, and the count of function evaluations.
#include "engine/Raices.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each function below adds one here per call, so a test can tell how often Biseccion evaluated it.
// A plain function pointer cannot carry its own counter.
int evaluaciones = 0;

Float XMenos03(Float x) { ++evaluaciones; return x - 0.3; }
Float TresDecimasMenosX(Float x) { ++evaluaciones; return 0.3 - x; }
Float XMenos05(Float x) { ++evaluaciones; return x - 0.5; }
Float Identidad(Float x) { ++evaluaciones; return x; }
Float Uno(Float) { ++evaluaciones; return 1; }

struct Resultado {
  // No case expects a negative estimate or count, so a -1 left in x or iter shows that Biseccion
  // never wrote it.
  Float x = -1, fx = -1;
  Integer iter = -1;
  bool ok = false;
};

Resultado Buscar(Float (*f)(Float), Float a, Float b, Float tol, Integer maxIter) {
  Resultado r;
  // The count starts again here, so it covers a single call of Biseccion.
  evaluaciones = 0;
  Biseccion(f, a, b, tol, maxIter, r.x, r.fx, r.iter, r.ok);
  return r;
}

TEST(Biseccion, OutcomesOfHandWorkedBrackets) {
  struct Caso {
    const char* nombre;
    Float (*f)(Float);
    Float a, b, tol;
    Integer maxIter;
    // The expected estimate is the midpoint of the last bracket. With the zero at 0.3 and tol
    // 0.01, seven halvings of 0..1 leave 0.296875..0.3046875, whose width 0.0078125 is within tol,
    // and the midpoint is 0.30078125.
    Float x;
    Integer iter;
    bool ok;
  } casos[] = {
      {"converges", XMenos03, 0, 1, 0.01, 1000, 0.30078125, 7, true},
      {"no sign change", Uno, 0, 1, 0.01, 1000, 0.5, 0, false},
      {"same sign at both ends", XMenos03, 0.5, 1, 0.01, 1000, 0.75, 0, false},
      {"swapped ends, limit", XMenos03, 1, 0, 0.01, 3, 0.3125, 3, false},
      {"swapped ends, converges", XMenos03, 1, 0, 0.01, 1000, 0.30078125, 7, true},
      {"decreasing function", TresDecimasMenosX, 0, 1, 0.01, 1000, 0.30078125, 7, true},
      {"maxIter 0 is no limit", XMenos03, 0, 1, 0.01, 0, 0.30078125, 7, true},
      {"negative maxIter is no limit", XMenos03, 0, 1, 0.01, -1, 0.30078125, 7, true},
      {"converged on the last allowed halving", XMenos03, 0, 1, 0.01, 7, 0.30078125, 7, true},
      {"one halving short", XMenos03, 0, 1, 0.01, 6, 0.3046875, 6, false},
      {"a zero at a midpoint becomes the upper end", XMenos05, 0, 1, 0.1, 1000, 0.46875, 4, true},
      {"a zero at the lower end keeps it", Identidad, 0, 1, 0.25, 1000, 0.125, 2, true},
      {"width equal to tol converges", Identidad, 0, 1, 0.5, 1000, 0.25, 1, true},
      {"halves once even when the bracket is within tol", XMenos03, 0, 1, 1, 1000, 0.25, 1, true},
  };
  for (const Caso& c : casos) {
    const Resultado r = Buscar(c.f, c.a, c.b, c.tol, c.maxIter);
    EXPECT_EQ(r.x, c.x) << c.nombre;
    EXPECT_EQ(r.iter, c.iter) << c.nombre;
    EXPECT_EQ(r.ok, c.ok) << c.nombre;
    // Both ends, one per halving, one at the estimate.
    EXPECT_EQ(evaluaciones, 2 + r.iter + 1) << c.nombre;
    evaluaciones = 0;
    // This call of c.f counts as well, so the evaluations are compared before it.
    EXPECT_EQ(r.fx, c.f(r.x)) << c.nombre;
  }
}

TEST(Biseccion, ANeverMetToleranceStopsAtTheLimit) {
  // A width is never below zero, so tol -1 cannot be met and only maxIter ends the search.
  const Resultado r = Buscar(XMenos03, 0, 1, -1, INT16_MAX);
  EXPECT_EQ(r.iter, INT16_MAX);
  EXPECT_FALSE(r.ok);
  EXPECT_NEAR(r.x, 0.3, 1e-15);
}

TEST(BiseccionDeathTest, CountingPastTheIntegerRangeIsAnOverflow) {
  Resultado r;
  // Here maxIter 0 removes the limit too, so the halvings are counted until they pass 32767.
  EXPECT_EXIT(Biseccion(XMenos03, 0, 1, -1, 0, r.x, r.fx, r.iter, r.ok), ::testing::ExitedWithCode(215),
              "arithmetic overflow error");
}

}  // namespace

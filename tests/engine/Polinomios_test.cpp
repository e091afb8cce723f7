// Polynomial operations held to the roots they are built from: scaling and shifting checked
// by evaluating against the original, the outside-root count against the chosen roots.
#include "engine/Polinomios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Coefs = std::vector<Float>;  // from y^0 upwards

// The entries above the degree hold NaN, so that an operation reading them spoils its result.
TPolinomio Polinomio(const Coefs& coef) {
  TPolinomio p;
  p.coef.Fill(std::numeric_limits<Float>::quiet_NaN());
  p.grado = static_cast<Integer>(coef.size() - 1);
  for (long i = 0; i <= p.grado; ++i) p.coef[i] = coef[i];
  return p;
}

Coefs Coeficientes(const TPolinomio& p) {
  Coefs c;
  for (long i = 0; i <= p.grado; ++i) c.push_back(p.coef[i]);
  return c;
}

// A real root (im = 0) or the complex-conjugate pair re +- im*i.
struct Raiz {
  Float re, im;
};

int FueraDelCirculo(const std::vector<Raiz>& raices) {
  int n = 0;
  for (const Raiz& r : raices)
    if (std::hypot(r.re, r.im) > 1) n += r.im == 0 ? 1 : 2;
  return n;
}

// lider times the product of the factors of the roots.
Coefs Multiplicar(const std::vector<Raiz>& raices, Float lider = 1) {
  Coefs c{lider};
  for (const Raiz& r : raices) {
    const Coefs f = r.im == 0 ? Coefs{-r.re, 1} : Coefs{r.re * r.re + r.im * r.im, -2 * r.re, 1};
    Coefs prod(c.size() + f.size() - 1, 0.0);
    for (std::size_t i = 0; i < c.size(); ++i)
      for (std::size_t j = 0; j < f.size(); ++j) prod[i + j] += c[i] * f[j];
    c = prod;
  }
  return c;
}

// The value at y, and the sum of the moduli of its terms (the scale of its rounding error).
struct Valor {
  Float v, escala;
};
Valor Evaluar(const Coefs& c, Float y) {
  Valor r{0, 0};
  Float potencia = 1;
  for (Float a : c) {
    r.v += a * potencia;
    r.escala += std::fabs(a * potencia);
    potencia *= y;
  }
  return r;
}

const Float kPuntos[] = {-2.5, -1, -0.3, 0, 0.7, 1.25, 3};

// Runs a transformation of the variable on each polynomial and compares every coefficient.
struct CasoExacto {
  Coefs coef;
  Float x;
  Coefs esperado;
};
void ComprobarExactos(void (*operacion)(TPolinomio&, Float), const std::vector<CasoExacto>& casos) {
  for (const CasoExacto& c : casos) {
    TPolinomio p = Polinomio(c.coef);
    operacion(p, c.x);
    EXPECT_EQ(Coeficientes(p), c.esperado) << ::testing::PrintToString(c.coef) << " x = " << c.x;
  }
}

// ---- RaicesFueraDelCirculo --------------------------------------------------------------------

TEST(RaicesFueraDelCirculo, SmallAndUndecidableCases) {
  struct Caso {
    Coefs coef;
    int esperado;
  } casos[] = {
      {{-2, 1}, 1},              // y - 2
      {{-0.5, 1}, 0},            // y - 0.5
      {{-1, 1}, -1},             // y - 1: on the circle
      {{1, 1}, -1},              // y + 1: on the circle
      {{1.5, -3.5, 1}, 1},       // roots 3 and 0.5
      {{1, -2.5, 1}, -1},        // roots 2 and 0.5: symmetric about the circle
      {{1, 2.5, 1}, -1},         // roots -2 and -0.5
      {{4, 0, 1}, 2},            // y^2 + 4
      {{0.25, 0, 1}, 0},         // y^2 + 0.25
      {{1, 0, 1}, -1},           // y^2 + 1: +-i on the circle
      {{1, 0, 4.25, 0, 1}, -1},  // +-2i and +-0.5i: symmetric about the circle
      {{-1, -1.5, 1}, -1},       // roots 2 and -0.5: |c[0]| = |c[2]|, singular for the reduction
      {{1, 2, 0}, -1},           // a zero leading coefficient
      {{7}, 0},                  // a constant
      {{0, -2, 1}, 1},           // roots 0 and 2
      {{0, 0, 1}, 0},            // a double root at 0
  };
  for (const Caso& c : casos)
    EXPECT_EQ(RaicesFueraDelCirculo(Polinomio(c.coef)), c.esperado) << ::testing::PrintToString(c.coef);
}

TEST(RaicesFueraDelCirculo, CountsTheChosenRootsOutsideTheCircle) {
  const std::vector<Raiz> casos[] = {
      {{0.5, 0}},
      {{-3, 0}},
      {{2, 0}, {3, 0}},
      {{-0.5, 0}, {0.2, 0}, {4, 0}},
      {{0.3, 0.4}},
      {{1, 1}},
      {{-0.6, 0.9}},
      {{0.9, 0}, {-1.2, 0}, {0.2, 0.7}, {-1.5, 0.5}},
      {{0, 0}, {2, 0}, {-0.3, 0}},
      {{1.1, 0}, {-1.3, 0}, {2, 0}, {-2.5, 0}, {0.8, 0.9}, {-0.1, 1.2}},
      {{0.95, 0}, {-0.7, 0}, {0.1, 0}, {-0.2, 0.9}, {0.6, 0.6}, {0, 0.3}},
      {{1.05, 0}, {-0.98, 0}, {0.99, 0.2}, {-1.02, 0.1}, {0.4, -0.4}, {3, 0}, {-0.5, 0.8}},
      {{1.5, 0}, {-1.5, 0}, {0.5, 1.5}, {-0.3, 0}, {0.25, 0.25}, {2, 2}, {-0.9, 0.3}, {1.2, 0}},
  };
  for (const std::vector<Raiz>& raices : casos) {
    // The count does not depend on the (positive) leading coefficient.
    for (Float lider : {1.0, 1e-3, 250.0}) {
      EXPECT_EQ(RaicesFueraDelCirculo(Polinomio(Multiplicar(raices, lider))), FueraDelCirculo(raices))
          << "roots starting at " << raices[0].re << (raices[0].im ? "+-i" : "") << ", leading " << lider;
    }
  }
}

// ---- EscalarVariable --------------------------------------------------------------------------

TEST(EscalarVariable, ExactResults) {
  ComprobarExactos(EscalarVariable, {
      {{6, 5, 1}, 2, {6, 2.5, 0.25}},    // roots -2, -3 become -4, -6
      {{6, 5, 1}, -2, {6, -2.5, 0.25}},  // and 4, 6
      {{0, 0, 3, 1}, 1, {3, 1}},         // y^3 + 3y^2: the double root at 0 is removed
      {{0, 0, 3, 1}, 2, {0.75, 0.125}},  // removed after scaling
      {{6, 5, 1}, 0, {1}},               // x = 0 keeps the leading coefficient
      {{0, 0, 3, 0.5}, 0, {0.5}},
      {{-4, 2, 0, 8}, 0, {8}},
      {{5}, 3, {5}},                     // a constant
  });
}

// p_new(y) * y^k = p(y / x), with k the order of the root of p at 0.
TEST(EscalarVariable, AgreesWithTheOriginalAtScaledPoints) {
  struct Caso {
    std::vector<Raiz> raices;
    int ceros;  // roots at 0 among them
    Float x;
  } casos[] = {
      {{{-2, 0}, {-3, 0}}, 0, 0.5},
      {{{1.5, 0}, {0.2, 0.7}, {-4, 0}}, 0, -3},
      {{{0, 0}, {1, 1}, {-0.5, 0}}, 1, 1e-3},
      {{{0, 0}, {0, 0}, {0, 0}, {2, 0}, {-0.3, 0.4}}, 3, 7},
      {{{0.9, 0}, {-1.2, 0}, {0.2, 0.7}, {-1.5, 0.5}, {3, 0}}, 0, 1.7},
  };
  for (const Caso& c : casos) {
    const Coefs original = Multiplicar(c.raices, 0.75);
    TPolinomio p = Polinomio(original);
    EscalarVariable(p, c.x);
    ASSERT_EQ(p.grado, static_cast<Integer>(original.size() - 1 - c.ceros));
    for (Float y : kPuntos) {
      const Valor antes = Evaluar(original, y / c.x);
      const Float despues = Evaluar(Coeficientes(p), y).v * std::pow(y, c.ceros);
      EXPECT_NEAR(despues, antes.v, 1e-13 * antes.escala) << "x = " << c.x << ", y = " << y;
    }
  }
}

// ---- TrasladarVariable ------------------------------------------------------------------------

TEST(TrasladarVariable, ExactResults) {
  ComprobarExactos(TrasladarVariable, {
      {{-0.5, 1}, -1, {-1.5, 1}},        // root 0.5 becomes 1.5
      {{6, 5, 1}, 1, {12, 7, 1}},        // roots -2, -3 become -3, -4
      {{0, 0, 0, 1}, 2, {8, 12, 6, 1}},  // (y + 2)^3
      {{6, 5, 1}, 0, {6, 5, 1}},
      {{5}, 3, {5}},                     // a constant
  });
}

TEST(TrasladarVariable, AgreesWithTheOriginalAtShiftedPoints) {
  struct Caso {
    std::vector<Raiz> raices;
    Float x;
  } casos[] = {
      {{{-2, 0}, {-3, 0}}, -1},
      {{{1.5, 0}, {0.2, 0.7}, {-4, 0}}, 0.25},
      {{{0, 0}, {1, 1}, {-0.5, 0}, {0.3, 0}}, -2.5},
      {{{0.9, 0}, {-1.2, 0}, {0.2, 0.7}, {-1.5, 0.5}, {3, 0}, {0.1, 0}}, 1.3},
  };
  for (const Caso& c : casos) {
    const Coefs original = Multiplicar(c.raices, 2);
    TPolinomio p = Polinomio(original);
    TrasladarVariable(p, c.x);
    ASSERT_EQ(p.grado, static_cast<Integer>(original.size() - 1));
    for (Float y : kPuntos) {
      // The shift rounds each coefficient on the scale of the terms at |y| + |x|.
      const Float escala = Evaluar(original, std::fabs(y) + std::fabs(c.x)).escala;
      EXPECT_NEAR(Evaluar(Coeficientes(p), y).v, Evaluar(original, y + c.x).v, 1e-13 * escala)
          << "x = " << c.x << ", y = " << y;
    }
  }
}

// ---- Index checks -----------------------------------------------------------------------------

TEST(PolinomiosDeathTest, ACoefficientBeyond32IsARangeError) {
  TPolinomio p;
  p.coef[32] = 1;
  p.grado = 33;
  EXPECT_EXIT(EscalarVariable(p, 2), ::testing::ExitedWithCode(201), "index 33 outside 0\\.\\.32");
  EXPECT_EXIT(TrasladarVariable(p, 1), ::testing::ExitedWithCode(201), "index 33 outside 0\\.\\.32");
  EXPECT_EXIT(RaicesFueraDelCirculo(p), ::testing::ExitedWithCode(201), "index 33 outside 0\\.\\.32");
  // A zero polynomial: the search for the lowest non-zero coefficient runs off the end.
  TPolinomio cero;
  cero.grado = 2;
  EXPECT_EXIT(EscalarVariable(cero, 1), ::testing::ExitedWithCode(201), "index 33 outside 0\\.\\.32");
}

}  // namespace

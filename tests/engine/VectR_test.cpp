// Float vectors and matrices and their linear algebra, held to results computed here: products
// by the definition, determinants by elimination, polynomials of matrices with known ones.
#include "engine/VectR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "support/halt_capture.h"

namespace {

using Tabla = std::vector<std::vector<Float>>;

// The shape comes from the number of rows and the length of the first row, so t needs at least one
// row and all rows the same length. Tables count from 0 and the engine from 1, hence the + 1 on
// both indices.
std::unique_ptr<TMatR> Hacer(const Tabla& t) {
  auto m = std::make_unique<TMatR>(static_cast<Word>(t.size()), static_cast<Word>(t[0].size()));
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = 0; j < t[i].size(); ++j) m->PonerElem(i + 1, j + 1, t[i][j]);
  return m;
}

// The inverse of Hacer: it copies the elements into a table, so that whole matrices can be
// compared with one EXPECT_EQ.
Tabla Leer(const TMatR& m) {
  Tabla t(m.filas, std::vector<Float>(m.columnas));
  for (long i = 1; i <= m.filas; ++i)
    for (long j = 1; j <= m.columnas; ++j) t[i - 1][j - 1] = m.Elem(i, j);
  return t;
}

// An empty list gives a vector of no elements, unlike Hacer, which needs a first row.
std::unique_ptr<TVectR> HacerVect(const std::vector<Float>& x) {
  auto v = std::make_unique<TVectR>(static_cast<Word>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) v->PonerElem(i + 1, x[i]);
  return v;
}

// The reference for MultiplicarMat, kept apart from the engine's code. The inner length is the
// number of rows of b, so each row of a must have that many elements, and b must not be empty.
Tabla Producto(const Tabla& a, const Tabla& b) {
  Tabla c(a.size(), std::vector<Float>(b[0].size(), 0));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b[0].size(); ++j)
      for (std::size_t k = 0; k < b.size(); ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

// The same seed gives the same table in every run of a build, so a failure can be repeated. Values
// are drawn row by row, and integer draws are converted to Float.
template <typename Distribucion>
Tabla Aleatoria(int filas, int columnas, unsigned semilla, Distribucion d) {
  std::mt19937 gen(semilla);
  Tabla t(filas, std::vector<Float>(columnas));
  for (auto& fila : t)
    for (Float& x : fila) x = d(gen);
  return t;
}

// Small integers, so that every product and sum below is exact.
Tabla Enteros(int filas, int columnas, unsigned semilla) {
  return Aleatoria(filas, columnas, semilla, std::uniform_int_distribution<int>(-9, 9));
}

// Square tables only. Their products are rounded, so results built on them are compared within a
// tolerance.
Tabla Reales(int orden, unsigned semilla) {
  return Aleatoria(orden, orden, semilla, std::uniform_real_distribution<Float>(-2, 2));
}

// Determinant by Gaussian elimination with partial pivoting.
Float Det(Tabla a) {
  // The table was passed by value, so the elimination works on a copy and the caller's matrix
  // stays as it was.
  const std::size_t n = a.size();
  Float det = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t piv = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[piv][k])) piv = i;
    // Exchanging two rows changes the sign of the determinant.
    if (piv != k) std::swap(a[piv], a[k]), det = -det;
    det *= a[k][k];
    // The pivot has the largest magnitude left in its column, so a zero here means the whole rest
    // of the column is zero and the matrix is singular. Returning now also avoids the division by
    // zero below.
    if (a[k][k] == 0) return 0;
    for (std::size_t i = k + 1; i < n; ++i) {
      const Float f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return det;
}

// p(x) and the sum of the magnitudes of its terms (the scale of its rounding error).
std::pair<Float, Float> Evaluar(const TPolinomio& p, Float x) {
  Float valor = 0, escala = 0, potencia = 1;
  // potencia holds x to the power i. It starts at 1, so coef[0] enters unscaled, and at x = 0 only
  // that term remains.
  for (int i = 0; i <= p.grado; ++i, potencia *= x) {
    valor += p.coef[i] * potencia;
    escala += std::fabs(p.coef[i] * potencia);
  }
  return {valor, escala};
}

// ---- TVectR -----------------------------------------------------------------------------------

TEST(TVectR, ElementsAreFloatsAtTheAddressesOfTheUntypedLayer) {
  // The values include a negative zero and a very large number, which would show a change of sign
  // or a pass through a narrower type.
  const std::vector<Float> x = {1.5, -0.0, 1e300, -7.25};
  auto v = HacerVect(x);
  EXPECT_EQ(v->tam, sizeof(Float));
  for (long i = 1; i <= 4; ++i) {
    Float enMemoria;
    std::memcpy(&enMemoria, v->PElem(i), sizeof enMemoria);
    EXPECT_EQ(enMemoria, x[i - 1]) << i;
    EXPECT_EQ(v->Elem(i), x[i - 1]) << i;
  }
  // -0.0 == 0.0 is true, so the comparisons in the loop cannot see a lost sign; signbit can.
  EXPECT_TRUE(std::signbit(v->Elem(2)));
}

// Datos is the same storage as one array: what is written through it is read by Elem.
TEST(TVectR, DatosIsTheElementsAsOneArray) {
  auto v = HacerVect({1.5, 2.5, 3.5});
  EXPECT_EQ(static_cast<void*>(v->Datos()), v->PElem(1));
  // Datos counts from 0, so its index 2 is element 3. Element 2 is read afterwards to show that
  // the neighbour was not touched.
  v->Datos()[2] = -9;
  EXPECT_EQ(v->Elem(3), -9);
  EXPECT_EQ(v->Elem(2), 2.5);
}

TEST(TVectRDeathTest, IndicesOutsideOneToNEndTheProgram) {
  TVectR v(3);
  EXPECT_EXIT(v.PonerElem(4, 1), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(v.Elem(-1), ::testing::ExitedWithCode(201), "range check error");
  // Index 0 ends with 215, the overflow code, while the other bad indices end with 201.
  EXPECT_EXIT(v.PonerElem(0, 1), ::testing::ExitedWithCode(215), "arithmetic overflow error");
}

TEST(TVectR, AnularClearsEveryElementAndAnEmptyVectorGivesZero) {
  auto v = HacerVect({3, -4, 5});
  v->Anular();
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(v->Elem(i), 0) << i;
  TVectR empty(0);
  empty.Anular();
  EXPECT_EQ(ProductoEscalar(empty, empty), 0);
  // The second operand sets the length, so an empty one gives 0 even though the first has
  // elements.
  EXPECT_EQ(ProductoEscalar(*HacerVect({3, 4}), empty), 0);
}

// In the second case the sum is 4 + 10 + 18 = 32, and the 1000 is never read because b has three
// elements. The last case leaves out 1e6 in the same way.
TEST(ProductoEscalar, RunsOverTheElementsOfTheSecondOperand) {
  const struct {
    std::vector<Float> a, b;
    Float esperado;
  } cases[] = {{{1, 2, 3}, {4, 5, 6}, 32},
               {{1, 2, 3, 1000}, {4, 5, 6}, 32},
               {{0.5}, {-3}, -1.5},
               {{2, 1e6}, {0.25}, 0.5}};
  for (const auto& c : cases) EXPECT_EQ(ProductoEscalar(*HacerVect(c.a), *HacerVect(c.b)), c.esperado);
}

// The length is again that of b, here 3, so the product asks for a third element that a does not
// have.
TEST(ProductoEscalarDeathTest, AShorterFirstOperandIsARangeError) {
  auto a = HacerVect({1, 2});
  auto b = HacerVect({1, 2, 3});
  EXPECT_EXIT(ProductoEscalar(*a, *b), ::testing::ExitedWithCode(201), "range check error");
}

class TVectRPrint : public HaltCapture {};

// Values are right-aligned in twelve columns with four decimals, so 1234567.123456 is rounded to
// 1234567.1235 and just fits. -12345678.5 needs fourteen characters and widens its line instead of
// being cut. An empty vector prints its frame and its TVect line only.
TEST_F(TVectRPrint, FramesTheVectorLineAndOneLinePerElement) {
  HacerVect({1.5, -2.25, 1234567.123456, -12345678.5})->print();
  TVectR(0).print();
  EXPECT_EQ(Screen(),
            " TVectR.print.inicio\n"
            "TVect /n= 4  /tam= 8\n"
            " N:      1 :       1.5000\n"
            " N:      2 :      -2.2500\n"
            " N:      3 : 1234567.1235\n"
            " N:      4 : -12345678.5000\n"
            " TVectR.print.fin\n"
            " TVectR.print.inicio\n"
            "TVect /n= 0  /tam= 8\n"
            " TVectR.print.fin\n");
}

// ---- TMatR ------------------------------------------------------------------------------------

TEST(TMatR, ElementIJIsElementJOfRowI) {
  const Tabla t = {{1, 2, 3}, {4, 5, 6}};
  auto m = Hacer(t);
  EXPECT_EQ(Leer(*m), t);
  for (long i = 1; i <= 2; ++i) {
    // The same elements are read again through the row object and raw memory, so the check does
    // not rest on TMatR::Elem alone.
    TVect* fila = m->PFila(i);
    EXPECT_EQ(fila->tam, sizeof(Float));
    for (long j = 1; j <= 3; ++j) {
      Float x;
      std::memcpy(&x, fila->PElem(j), sizeof x);
      EXPECT_EQ(x, t[i - 1][j - 1]) << i << "," << j;
    }
  }
  m->Anular();
  EXPECT_EQ(Leer(*m), Tabla(2, std::vector<Float>(3, 0)));
}

// The negative indices and those one past the end are tried for rows and for columns, through both
// PonerElem and Elem.
TEST(TMatRDeathTest, IndicesOutsideTheShapeEndTheProgram) {
  TMatR m(2, 3);
  EXPECT_EXIT(m.PonerElem(-1, 1, 0), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PonerElem(1, -1, 0), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.PonerElem(3, 1, 0), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(m.Elem(1, 4), ::testing::ExitedWithCode(201), "range check error");
}

// ---- Columns and trace ------------------------------------------------------------------------

TEST(ExtraerColumna, CopiesOneElementPerRowOfTheMatrix) {
  auto m = Hacer({{1, 2}, {3, 4}, {5, 6}});
  // The vector is one longer than the column. Its fourth element must still be 9 afterwards, since
  // the copy stops at the last row of the matrix.
  auto v = HacerVect({9, 9, 9, 9});
  ExtraerColumna(*v, 2, *m);
  EXPECT_EQ(v->Elem(1), 2);
  EXPECT_EQ(v->Elem(2), 4);
  EXPECT_EQ(v->Elem(3), 6);
  EXPECT_EQ(v->Elem(4), 9);
}

TEST(ExtraerColumnaDeathTest, AShortVectorOrAColumnOutsideTheMatrixIsARangeError) {
  auto m = Hacer({{1, 2}, {3, 4}, {5, 6}});
  // corto has two elements for three rows. justo has the right length, so only the column number
  // can fail in its two calls.
  TVectR corto(2), justo(3);
  EXPECT_EXIT(ExtraerColumna(corto, 1, *m), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(ExtraerColumna(justo, 3, *m), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(ExtraerColumna(justo, -1, *m), ::testing::ExitedWithCode(201), "range check error");
}

// The number of columns sets the length of the diagonal, so the 3x2 case sums 1 + 4 = 5 and
// ignores its third row.
TEST(Traza, SumsTheDiagonalOverTheColumns) {
  const struct {
    Tabla m;
    Float esperado;
  } cases[] = {{{{-3.5}}, -3.5},
               {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 15},
               {{{1, 2}, {3, 4}, {5, 6}}, 5}};
  for (const auto& c : cases) EXPECT_EQ(Traza(*Hacer(c.m)), c.esperado);
}

// The 2x3 matrix would need element (3, 3), which lies below its last row. A matrix without rows
// or columns is also a range error, not a trace of 0.
TEST(TrazaDeathTest, ADiagonalRunningPastTheRowsIsARangeError) {
  auto ancha = Hacer({{1, 2, 3}, {4, 5, 6}});
  TMatR vacia(0, 0);
  EXPECT_EXIT(Traza(*ancha), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(Traza(vacia), ::testing::ExitedWithCode(201), "range check error");
}

// ---- Matrix product ---------------------------------------------------------------------------

TEST(MultiplicarMat, GivesTheProductByTheDefinition) {
  // The shapes cover a single element, an outer product (4x1 by 1x4), an inner product (1x4 by
  // 4x1) and the 12x12 order used again for the polynomial.
  const struct {
    int filas, interior, columnas;
  } shapes[] = {{1, 1, 1}, {2, 3, 4}, {4, 1, 4}, {1, 4, 1}, {3, 3, 3}, {12, 12, 12}};
  unsigned semilla = 1;
  for (const auto& s : shapes) {
    const Tabla a = Enteros(s.filas, s.interior, semilla++);
    const Tabla b = Enteros(s.interior, s.columnas, semilla++);
    auto ma = Hacer(a), mb = Hacer(b);
    TMatR c(s.filas, s.columnas);
    MultiplicarMat(*ma, *mb, c);
    EXPECT_EQ(Leer(c), Producto(a, b)) << s.filas << "x" << s.interior << "x" << s.columnas;
    // The operands are compared with their tables because a product into a separate result must
    // leave both unchanged.
    EXPECT_EQ(Leer(*ma), a);
    EXPECT_EQ(Leer(*mb), b);
  }
}

// An element of the result written too early would be read back as an operand of a later one. The
// expected product comes from the tables c.x and c.y, which the call cannot overwrite.
TEST(MultiplicarMat, TheResultMayBeEitherOperand) {
  const Tabla b = Enteros(3, 3, 11), m = Enteros(3, 3, 12);
  const Tabla ancha = Enteros(2, 3, 13), alta = Enteros(3, 2, 14);
  struct Case {
    const char* name;
    Tabla x, y;
    int alias;  // 0: the result goes into x, 1: into y, 2: x * x into x
  } cases[] = {{"B := B * m", b, m, 0},          {"B := m * B", m, b, 1},
               {"B := B * B", b, b, 2},          {"a 2x3 := a * 3x3", ancha, m, 0},
               {"a 3x2 := 3x3 * a", m, alta, 1}};
  for (const Case& c : cases) {
    auto x = Hacer(c.x), y = Hacer(c.y);
    // The destination must have the shape of the product: 2x3 by 3x3 fits back into x, and 3x3 by
    // 3x2 into y. With alias 2 the matrix x is both operands and the result, and y stays unused.
    TMatR& destino = c.alias == 1 ? *y : *x;
    MultiplicarMat(*x, c.alias == 2 ? *x : *y, destino);
    EXPECT_EQ(Leer(destino), Producto(c.x, c.y)) << c.name;
  }
}

TEST(MultiplicarMatDeathTest, ShapesThatDoNotMatchAreARangeError) {
  const struct {
    // Rows and columns of a, b and c, in that order. The first two cases break the inner
    // dimension; the others have matching operands and a result that is off by one in a single
    // dimension.
    Word af, ac, bf, bc, cf, cc;
  } cases[] = {{2, 3, 2, 3, 2, 3},   // a.columnas != b.filas
               {2, 3, 4, 2, 2, 2},   // a.columnas < b.filas
               {2, 3, 3, 4, 3, 4},   // c has too many rows
               {2, 3, 3, 4, 1, 4},   // c has too few rows
               {2, 3, 3, 4, 2, 3},   // c has too few columns
               {2, 3, 3, 4, 2, 5}};  // c has too many columns
  for (const auto& s : cases) {
    TMatR a(s.af, s.ac), b(s.bf, s.bc), c(s.cf, s.cc);
    EXPECT_EXIT(MultiplicarMat(a, b, c), ::testing::ExitedWithCode(201), "range check error")
        << s.af << "x" << s.ac << " * " << s.bf << "x" << s.bc << " -> " << s.cf << "x" << s.cc;
  }
}

// ---- Characteristic polynomial ----------------------------------------------------------------

void ExpectCoeficientes(const TPolinomio& p, const std::vector<Float>& esperado, Float tol) {
  // A polynomial of degree n has n + 1 coefficients. The degree is checked first because the loop
  // relies on it; a failed ASSERT leaves this helper, not the test that called it.
  ASSERT_EQ(p.grado, static_cast<Integer>(esperado.size() - 1));
  for (std::size_t i = 0; i < esperado.size(); ++i)
    EXPECT_NEAR(p.coef[i], esperado[i], tol * (1 + std::fabs(esperado[i]))) << "coef " << i;
}

TEST(PolinomioCaracteristico, SmallMatricesGiveTheirPolynomialExactly) {
  // For {{1, 2}, {3, 4}} the trace is 5 and the determinant -2, so the polynomial is x^2 - 5 x -
  // 2, stored as {-2, -5, 1}. The leading coefficient is always 1.
  const struct {
    Tabla m;
    std::vector<Float> coef;  // coef[0] first
  } cases[] = {{{{2.5}}, {-2.5, 1}},
               {{{-4}}, {4, 1}},
               {{{0}}, {0, 1}},
               {{{0, 1}, {-2, -3}}, {2, 3, 1}},
               {{{1, 2}, {3, 4}}, {-2, -5, 1}},
               {{{2, 0, 0}, {0, 3, 0}, {0, 0, -1}}, {6, 1, -4, 1}}};
  for (const auto& c : cases) {
    TPolinomio p;
    // The 7 marks every coefficient, so that those above the degree can be shown to be left alone.
    p.coef.Fill(7);
    PolinomioCaracteristico(p, *Hacer(c.m));
    // A tolerance of 0 asks for exact equality.
    ExpectCoeficientes(p, c.coef, 0);
    for (long i = p.grado + 1; i <= 32; ++i) EXPECT_EQ(p.coef[i], 7) << "untouched coef " << i;
  }
}

TEST(PolinomioCaracteristico, OfACompanionMatrixGivesTheChosenCoefficients) {
  const std::vector<Float> c = {6, -5, -2, 3, 1.5, 1};  // x^5 + 1.5 x^4 + 3 x^3 - 2 x^2 - 5 x + 6
  const int n = 5;
  Tabla m(n, std::vector<Float>(n, 0));
  // Ones above the diagonal and the negated coefficients in the last row form a companion matrix,
  // whose characteristic polynomial has exactly those coefficients. The leading 1 in c is implied
  // and is not stored in the matrix.
  for (int i = 0; i + 1 < n; ++i) m[i][i + 1] = 1;
  for (int j = 0; j < n; ++j) m[n - 1][j] = -c[j];
  TPolinomio p;
  PolinomioCaracteristico(p, *Hacer(m));
  ExpectCoeficientes(p, c, 1e-12);
}

TEST(PolinomioCaracteristico, OfATriangularTwelveByTwelveHasItsDiagonalAsRoots) {
  // Eigenvalues -1 .. -12: the polynomial is the product of (x + k).
  const int n = 12;
  // The random values survive only above the diagonal. They do not change the eigenvalues of a
  // triangular matrix, but they do give the method a full triangle to work through.
  Tabla m = Reales(n, 21);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) m[i][j] = 0;
    m[i][i] = -(i + 1);
  }
  std::vector<Float> c = {1};
  for (int k = 1; k <= n; ++k) {
    std::vector<Float> d(c.size() + 1, 0);
    // Multiplies by (x + k): k times each coefficient stays at its power, and the coefficient
    // itself moves one power up. From {1}, k = 1 gives {1, 1} and k = 2 gives {2, 3, 1}.
    for (std::size_t i = 0; i < c.size(); ++i) d[i] += k * c[i], d[i + 1] += c[i];
    c = d;
  }
  TPolinomio p;
  PolinomioCaracteristico(p, *Hacer(m));
  ExpectCoeficientes(p, c, 1e-9);
}

TEST(PolinomioCaracteristico, AgreesWithTheDeterminantOfXIMinusM) {
  for (int orden : {4, 5}) {
    const Tabla m = Reales(orden, 30 + orden);
    TPolinomio p;
    PolinomioCaracteristico(p, *Hacer(m));
    ASSERT_EQ(p.grado, orden);
    EXPECT_EQ(p.coef[orden], 1);
    for (Float x : {-1.5, 0.0, 0.3, 2.0, 4.25}) {
      // Builds x I - m by negating every element and then adding x on the diagonal.
      Tabla a = m;
      for (int i = 0; i < orden; ++i) {
        for (int j = 0; j < orden; ++j) a[i][j] = -a[i][j];
        a[i][i] += x;
      }
      const auto [valor, escala] = Evaluar(p, x);
      // Large terms can cancel to a small value, so the error allowed follows the sum of their
      // magnitudes and not the value itself.
      EXPECT_NEAR(valor, Det(a), 1e-12 * escala) << "order " << orden << " at x = " << x;
    }
  }
}

TEST(PolinomioCaracteristicoDeathTest, ANonSquareMatrixOrAnOrderAbove32IsARangeError) {
  TPolinomio p;
  // The first two are not square, one in each direction. The third is square but one above the
  // highest order, 32.
  TMatR ancha(2, 3), alta(3, 2), grande(33, 33);
  EXPECT_EXIT(PolinomioCaracteristico(p, ancha), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(PolinomioCaracteristico(p, alta), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(PolinomioCaracteristico(p, grande), ::testing::ExitedWithCode(201), "range check error");
}

}  // namespace

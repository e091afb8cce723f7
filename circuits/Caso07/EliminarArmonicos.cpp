// The harmonic-elimination solve: residuals and Jacobian of the pattern's harmonics, the
// in-place Gauss-Jordan inversion, the Newton step and the damped iteration over the angles.
#include "Caso07/EliminarArmonicos.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/Red50Hz.h"

namespace EliminarArmonicos {

Word ModoOnda = 0;
Integer FactorCos = 0;
Float TerminoFijo = 0;

namespace {

using Red50Hz::kPi;

Integer Signo(long i) { return i % 2 == 0 ? 1 : -1; }  // (-1)^i

// Residual at angles a with the demanded fundamental taken off; returns its norm.
Float Evaluar(TVector& F, const TOrdenes& ordenes, const TVector& a, Integer n, Float u1) {
  interno::Residuos(F, ordenes, a, n);
  F[1] = F[1] - u1;
  return interno::Norma(F, n);
}

// 0 < a[1] < ... < a[n] < pi/2, strictly, the first failure deciding.
bool Ordenados(const TVector& a, Integer n) {
  Float anterior = 0;
  for (long i = 1; i <= n; ++i) {
    if (!(anterior < a[i])) return false;
    anterior = a[i];
  }
  return a[n] < kPi / 2;
}

bool Finito(const TVector& v, Integer n) {
  for (long i = 1; i <= n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

}  // namespace

void FijarModo(Integer m) {
  ModoOnda = checked::ToWord(m);
  switch (m) {
    case 1: TerminoFijo = 0; FactorCos = -1; break;
    case 2: TerminoFijo = 1; FactorCos = 2; break;
    case 3: TerminoFijo = 1; FactorCos = 1; break;
    default: break;
  }
}

Float Armonico(Integer h, Integer n, const TVector& alfa) {
  Float s = TerminoFijo;
  Integer signo = -1;
  for (long i = 1; i <= n; ++i) {
    s = s + FactorCos * signo * std::cos(h * alfa[i]);
    signo = -signo;
  }
  return s;
}

bool ResolverAngulos(const TOrdenes& ordenes, Integer n, Float u1, TVector& alfa) {
  TVector a;
  TVector F;
  for (long i = 1; i <= n; ++i) a[i] = i * kPi / 2 / (n + 1);
  Word pasadas = 0;
  bool hecho = false;
  bool sigue = true;
  Float e = Evaluar(F, ordenes, a, n, u1);
  while (!hecho && sigue) {
    if (std::abs(TolResiduo * u1) >= e)
      hecho = true;
    else
      interno::PasadaNewton(ordenes, n, u1, a, F, e);
    pasadas = pasadas + 1;
    if (pasadas == MaxIterNewton) sigue = false;  // the pass that converged counts too
  }
  for (long i = 1; i <= n; ++i) alfa[i] = a[i];
  return sigue;
}

bool ResolverAngulos(const TOrdenes& ordenes, Integer n, Float u1, TVectR& alfa) {
  TVector a;
  const bool convergio = ResolverAngulos(ordenes, n, u1, a);
  for (long i = 1; i <= n; ++i) alfa.PonerElem(i, a[i]);
  return convergio;
}

void EliminarArmonicosInit() { FijarModo(2); }

namespace interno {

void Residuos(TVector& F, const TOrdenes& ordenes, const TVector& alfa, Integer n) {
  for (long k = 1; k <= n; ++k) F[k] = Armonico(ordenes[k], n, alfa);
}

void Jacobiano(TMatriz& J, Integer n, const TVector& alfa, const TOrdenes& ordenes) {
  for (long i = 1; i <= n; ++i) {
    const Integer h = ordenes[i];
    for (long j = 1; j <= n; ++j) {
      // The Integer factor first, then the sine.
      const long factor = -FactorCos * Signo(j) * static_cast<long>(h);
      if (factor < INT16_MIN || factor > INT16_MAX)
        dos::RunError(dos::RunErrorKind::ArithmeticOverflow, "Jacobian factor exceeds an Integer");
      J[i][j] = factor * std::sin(h * alfa[j]);
    }
  }
}

namespace {

// Below the pivot k: rows of A lose their column-k part (column k itself is left), and B
// follows. Returns false at an exactly zero pivot after the row exchange.
bool EliminarColumna(TMatriz& A, TMatriz& B, long k, Integer n, Float& d) {
  long p = k;
  Float m = std::abs(A[k][k]);
  for (long i = k + 1; i <= n; ++i) {
    if (std::abs(A[i][k]) > m) {
      m = std::abs(A[i][k]);
      p = i;
    }
  }
  if (p != k) {
    std::swap(A[p], A[k]);
    std::swap(B[p], B[k]);
    d = -d;
  }
  if (A[k][k] == 0) return false;
  d = d * A[k][k];
  for (long i = k + 1; i <= n; ++i) {
    const Float f = -A[i][k] / A[k][k];
    for (long j = k + 1; j <= n; ++j) A[i][j] = A[i][j] + f * A[k][j];
    for (long j = 1; j <= n; ++j) B[i][j] = B[i][j] + f * B[k][j];
  }
  return true;
}

}  // namespace

void InvertirMatriz(TMatriz& A, Integer n) {
  TMatriz B;
  for (long i = 1; i <= n; ++i) B[i][i] = 1;
  Float d = 1;  // product of the pivots, for the zero test only
  for (long k = 1; k < n; ++k) {
    if (!EliminarColumna(A, B, k, n, d)) {
      d = 0;
      break;
    }
  }
  d = d * A[n][n];
  if (d == 0) return;
  for (long i = 1; i <= n; ++i) {
    for (long j = 1; j <= n; ++j) B[i][j] = B[i][j] / A[i][i];
    for (long j = n; j >= i; --j) A[i][j] = A[i][j] / A[i][i];
  }
  for (long k = n; k >= 2; --k)
    for (long i = k - 1; i >= 1; --i)
      for (long j = 1; j <= n; ++j) B[i][j] = B[i][j] - A[i][k] * B[k][j];
  A = B;
}

void PasoNewton(TMatriz& J, TVector& delta, const TVector& F, Integer n) {
  InvertirMatriz(J, n);
  for (long i = 1; i <= n; ++i) {
    Float s = 0;
    for (long j = 1; j <= n; ++j) s = s + J[i][j] * -F[j];
    delta[i] = s;
  }
}

Float Norma(TVector F, Integer n) {
  Float s = 0;
  for (long i = 1; i <= n; ++i) s = s + F[i] * F[i];
  return std::sqrt(s);
}

void PasadaNewton(const TOrdenes& ordenes, Integer n, Float u1, TVector& a, TVector& F, Float& e) {
  TMatriz J;
  TVector delta;
  Jacobiano(J, n, a, ordenes);
  PasoNewton(J, delta, F, n);
  if (!Finito(delta, n)) return;  // a failed pass: NaN must not reach the angles

  TVector prueba;
  Float lambda = 1;
  Float ePrueba;
  bool ordenados;
  do {
    for (long i = 1; i <= n; ++i) prueba[i] = a[i] + lambda * delta[i];
    ePrueba = Evaluar(F, ordenes, prueba, n, u1);
    lambda = lambda / 2;  // halved before the test: factors 1 .. 2^-33
    ordenados = Ordenados(prueba, n);
  } while (!((ePrueba < e && ordenados) || lambda < LambdaMin));
  a = prueba;  // also when the halving ran out
  e = ePrueba;
}

}  // namespace interno

}  // namespace EliminarArmonicos

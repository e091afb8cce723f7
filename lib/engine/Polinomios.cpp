// Polynomial operations for the stable-step bound: scaling and shifting the variable, and
// the Schur-Cohn count of the roots outside the unit circle. Coefficients are compared
// with 0 exactly.
#include "engine/Polinomios.h"

void EscalarVariable(TPolinomio& p, Float x) {
  if (x != 0) {
    Float f = 1;
    for (long i = 1; i <= p.grado; ++i) {
      f = f / x;  // 1 / x^i, built by repeated division
      p.coef[i] = p.coef[i] * f;
    }
  } else {
    p.coef[0] = p.coef[p.grado];
    p.grado = 0;
  }
  // Divide by y^i, i the order of the root at 0; the leading coefficient ends the search.
  long i = 0;
  while (p.coef[i] == 0) ++i;
  if (i > 0) {
    p.grado = checked::ToInteger(p.grado - i);
    for (long j = 0; j <= p.grado; ++j) p.coef[j] = p.coef[j + i];
  }
}

void TrasladarVariable(TPolinomio& p, Float x) {
  // Taylor shift by repeated synthetic division.
  for (long i = 0; i <= p.grado - 1; ++i) {
    for (long j = p.grado - 1; j >= i; --j) p.coef[j] = x * p.coef[j + 1] + p.coef[j];
  }
}

namespace {

// One Schur-Cohn stage on c[0..m]: c[0..m-1] := (p(y) - r*p*(y)) / y with r = c[0] / c[m];
// c[m] keeps the leading coefficient of the stage. The new coefficients are built in
// reversed order and then turned round.
void Reducir(checked::Arr<Float, 0, 32>& c, long m) {
  const Float r = c[0] / c[m];
  c[0] = c[m] - r * c[0];
  if (m == 1) return;
  for (long j = 1; j <= m / 2; ++j) {
    const Float t = c[m - j];
    c[m - j] = c[j] - r * t;
    if (m - j != j) c[j] = t - r * c[j];
  }
  for (long j = 0; j <= (m - 1) / 2; ++j) {
    const Float s = c[j];
    c[j] = c[m - 1 - j];
    c[m - 1 - j] = s;
  }
}

}  // namespace

Integer RaicesFueraDelCirculo(TPolinomio p) {
  checked::Arr<Float, 0, 32> c = p.coef;
  for (long m = p.grado; m >= 1; --m) {
    if (c[m] == 0) return -1;
    Reducir(c, m);
  }
  // With a positive leading coefficient each negative entry is one root outside the disc;
  // a zero entry means a root on the circle or a pair r, 1/r.
  Integer fuera = 0;
  bool indeciso = false;
  for (long j = 0; j <= p.grado; ++j) {
    if (c[j] < 0) ++fuera;
    if (c[j] == 0) indeciso = true;
  }
  return indeciso ? Integer(-1) : fuera;
}

void PolinomiosInit() {}

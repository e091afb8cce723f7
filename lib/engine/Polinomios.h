// Polynomials of degree up to 32: scaling and shifting of the variable, and a Schur-Cohn
// count of the roots outside the unit circle.
#pragma once

#include "platform/checked.h"

struct TPolinomio {
  checked::Arr<Float, 0, 32> coef;  // coef[i] multiplies y^i
  Integer grado = 0;                // only coef[0..grado] are meaningful
};

// p(y) := p(y / x): every root is multiplied by x; roots at 0 are then removed.
void EscalarVariable(TPolinomio& p, Float x);
// p(y) := p(y + x): every root r becomes r - x.
void TrasladarVariable(TPolinomio& p, Float x);
// Roots with modulus above 1, or -1 when the count cannot be decided.
Integer RaicesFueraDelCirculo(TPolinomio p);

void PolinomiosInit();

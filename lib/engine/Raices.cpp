// Bisection: halve the bracket, keeping the half whose ends differ in sign, until it is no
// wider than the tolerance or the iteration limit is reached.
#include "engine/Raices.h"

#include <cstdint>
#include <utility>

void Biseccion(Float (*f)(Float), Float a, Float b, Float tol, Integer maxIter, Float& x,
               Float& fx, Integer& iter, bool& ok) {
  if (b < a) std::swap(a, b);
  Float fa = f(a);
  iter = 0;
  const Float fb = f(b);
  bool convergido = false;
  if (!(fa * fb > 0)) {
    bool fin = false;
    do {
      // iter is an Integer: counting past its range is an arithmetic overflow.
      if (iter == INT16_MAX) {
        dos::RunError(dos::RunErrorKind::ArithmeticOverflow, "bisection count exceeds an Integer");
      }
      ++iter;
      const Float m = (a + b) / 2;
      const Float fm = f(m);
      if (fa * fm > 0) {
        a = m;
        fa = fm;
      } else {
        b = m;
      }
      if (b - a <= tol) {
        convergido = true;
        fin = true;
      } else if (iter == maxIter) {
        fin = true;
      }
    } while (!fin);
  }
  ok = convergido;
  x = (a + b) / 2;
  fx = f(x);
}

// Axis scaling. Logarithms go through Ln and powers of ten through Exp, so that the rounding
// of the step (and with it the division count) comes out the same wherever the program runs;
// a whole exponent gives the power of ten itself, so that a step of 0.2 divides 1 exactly.
#include "plot/Escalas.h"

#include <cmath>

#include "platform/dos.h"

namespace Escalas {

Float Ln10 = 0;

namespace {

Float Ln(Float x) {
  if (!(x > 0)) dos::RunError(dos::RunErrorKind::InvalidConversion, "Ln of a value <= 0");
  return std::log(x);
}

}  // namespace

Integer Piso(Float x) {
  const Integer t = checked::ToInteger(checked::Trunc(x));
  if (x == t || x > 0) return t;
  return checked::ToInteger(long{t} - 1);
}

Integer Techo(Float x) {
  const Integer t = checked::ToInteger(checked::Trunc(x));
  if (x == t || x <= 0) return t;
  return checked::ToInteger(long{t} + 1);
}

Float Log10(Float x) { return Ln(x) / Ln10; }

// 10^n by exact products while they are exact (n <= 22); 10^-n the quotient of 1 by them,
// so the nearest Float to the power.
Float Pot10(Float x) {
  if (x != std::trunc(x) || std::fabs(x) > 22) return std::exp(x * Ln10);
  Float p = 1;
  for (int k = 0; k < std::fabs(x); ++k) p *= 10;
  return x < 0 ? 1 / p : p;
}

void EscalaRedonda(Float& min, Float& max, Float& paso, Integer& nDiv, Integer modo) {
  const bool afuera = modo == 1;
  const Float L = Log10(max - min);
  checked::Arr<Float, 1, 3> c;
  c[1] = Log10(nDiv);
  c[2] = Log10(checked::ToInteger(2L * nDiv));
  c[3] = Log10(checked::ToInteger(5L * nDiv));

  checked::Arr<Integer, 1, 3> e;
  Float mejor = afuera ? 1e30 : -1e30;
  Integer kMejor = 0;
  for (Integer k = 1; k <= 3; ++k) {
    e[k] = afuera ? Techo(L - c[k]) : Piso(L - c[k]);
    const Float span = e[k] + c[k];
    if (afuera ? span < mejor : span > mejor) {
      mejor = span;
      kMejor = k;
    }
  }

  paso = kMejor == 3 ? 5.0 : kMejor;
  paso = paso * Pot10(e[kMejor]);
  const Integer lo = afuera ? Piso(min / paso) : Techo(min / paso);
  const Integer hi = afuera ? Techo(max / paso) : Piso(max / paso);
  nDiv = checked::ToInteger(long{hi} - lo);
  min = lo * paso;
  max = hi * paso;
}

void EscalasInit() { Ln10 = std::log(10.0); }

}  // namespace Escalas

// The triangle carrier, reduced to its first quarter, and the periodic pulse.
#include "engine/Ondas.h"

#include <cmath>

Float Triangular(Float x) {
  const Float y = x - std::trunc(x);  // fractional part, with the sign of x
  if (y <= 0.25) return 4 * y;
  if (y < 0.5) return Triangular(0.5 - y);
  if (y < 0.75) return -Triangular(y - 0.5);
  return -Triangular(1 - y);
}

Float Pulso(Float t, Float t0, Float ancho, Float periodo, Float vFuera, Float vDentro) {
  if (t < t0) return vFuera;
  const Float d = t - t0;
  if (periodo == 0) dos::RunError(dos::RunErrorKind::DivisionByZero, "pulse period 0");
  const Float x = d - checked::Trunc(d / periodo) * periodo;  // time into the current period
  return x < ancho ? vDentro : vFuera;
}

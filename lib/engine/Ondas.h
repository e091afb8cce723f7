// Waveforms of the switching laws: the unit triangle carrier and a periodic rectangular
// pulse. Pure functions of their arguments.
#pragma once

#include <cmath>

#include "platform/checked.h"

// Period 1, amplitude 1: 0 at x = 0, +1 at 0.25, 0 at 0.5, -1 at 0.75, linear in between.
// Meant for x >= 0: a negative fractional part y gives 4*y.
inline Float Triangular(Float x) {
  const Float y = x - std::trunc(x);  // fractional part, with the sign of x
  if (y <= 0.25) return 4 * y;
  if (y < 0.5) return 4 * (0.5 - y);
  if (y < 0.75) return -(4 * (y - 0.5));
  return -(4 * (1 - y));
}

// vFuera before t0; from t0 on, vDentro during the first ancho of every period, vFuera for
// the rest. periodo = 0 is a division by zero; a quotient (t - t0) / periodo outside 32 bits
// is an invalid conversion.
Float Pulso(Float t, Float t0, Float ancho, Float periodo, Float vFuera, Float vDentro);

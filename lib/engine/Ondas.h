// Waveforms of the switching laws: the unit triangle carrier and a periodic rectangular
// pulse. Pure functions of their arguments.
#pragma once

#include "platform/checked.h"

// Period 1, amplitude 1: 0 at x = 0, +1 at 0.25, 0 at 0.5, -1 at 0.75, linear in between.
// Meant for x >= 0: a negative fractional part y gives 4*y.
Float Triangular(Float x);

// vFuera before t0; from t0 on, vDentro during the first ancho of every period, vFuera for
// the rest. periodo = 0 is a division by zero; a quotient (t - t0) / periodo outside 32 bits
// is an invalid conversion.
Float Pulso(Float t, Float t0, Float ancho, Float periodo, Float vFuera, Float vDentro);

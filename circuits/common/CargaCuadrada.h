// The load of the square-wave programs Caso01 and Caso02: the imposed current that lags the
// 50 Hz square wave by Φ1 (Caso03 shifts it by the delay of its leg B too), and the "Φ1" mark
// that measures the lag over window 1.
#pragma once

#include "platform/checked.h"

namespace CargaCuadrada {

// Per unit, U[1] at t: cos(2 pi t / 0.02 - fase pi / 180), fase in degrees.
Float Corriente(Float t, Float fase);
// At TTraza: while fi1 > 29 degrees, the mark from 180 to 179 + fi1 degrees of the first period.
void MarcarFi1(Float fi1);

}  // namespace CargaCuadrada

// Axis scaling: the floor and ceiling as 16-bit integers, decimal logarithms and powers
// through Ln and Exp, and the 1-2-5 rule that rounds a data range to a step per division.
#pragma once

#include "platform/checked.h"

namespace Escalas {

extern Float Ln10;  // Ln(10), set by EscalasInit

// The largest integer <= x and the smallest integer >= x; outside -32768..32767 is a run-time
// error.
Integer Piso(Float x);
Integer Techo(Float x);
Float Log10(Float x);  // Ln(x) / Ln10; x <= 0 is an invalid floating-point operation
Float Pot10(Float x);  // Exp(x * Ln10); for a whole x up to 22 the power of ten itself

// min, max: in the data range, out the rounded axis ends; paso: out the step per division,
// 1, 2 or 5 times a power of ten; nDiv: in the divisions wanted, out those of the axis.
// modo 1 moves the ends outwards (the smallest span not below the data's); any other modo
// moves them inwards (the largest span not above it).
void EscalaRedonda(Float& min, Float& max, Float& paso, Integer& nDiv, Integer modo);

void EscalasInit();

}  // namespace Escalas

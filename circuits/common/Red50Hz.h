// The 50 Hz period that every circuit program sweeps and samples: pi, the period, the degrees
// of it per second that the marks measure, and the sampling of one period in the memories of
// ten programs (Caso11 samples its own way).
#pragma once

#include "platform/checked.h"

namespace Red50Hz {

constexpr Float kPi = 3.141592653589793;
constexpr Float kDosPi = 6.283185307179586;  // 2 kPi
constexpr Float kPeriodo = 0.02;             // s

// Degrees of the 50 Hz period per second, as the marks' angle: Caso01, 02, 04, 05 and 07 take
// it to full precision, Caso03 and Caso06 rounded to eleven digits.
constexpr Float kGradosPorSegundo = 18000.00198478428;
constexpr Float kGradosPorSegundoRedondeado = 18000.0019848;

constexpr Integer kMuestras = 512;                     // samples of one period
constexpr Float kDtMuestra = kPeriodo / kMuestras;  // s, 3.90625e-5

}  // namespace Red50Hz

// Sine-triangle modulation of the PWM programs: the 50 Hz sine reference, its comparison
// with the triangular carrier and the carrier period, which also bounds the longest step.
#pragma once

#include "platform/checked.h"

namespace ModulacionPWM {

extern Float IndMod;            // modulation index, per unit of the carrier amplitude
extern Float FrecPul;           // carrier frequency as a multiple of 50 Hz
extern Float PeriodoPortadora;  // s, carrier period

Float Referencia(Float t);     // IndMod * sin(2 pi t / 0.02)
Float ReferenciaNeg(Float t);  // the reference of the opposite sign
// True when the reference lies strictly below the carrier at t (equality gives false).
bool PulsoPWM(Float t);
bool PulsoPWMNeg(Float t);

// The references of the three-phase legs at t + 2T/3, t + T/3 and t (T = 0.02 s) from one
// sine and cosine of t, the offsets of 240 and 120 degrees by rotation.
struct Referencias3 {
  Float adelantada, media, propia;
};
Referencias3 ReferenciasTrifasicas(Float t);
// PulsoPWM at t + 2T/3, t + T/3 and t from those references, the carrier's phase at the first
// two found from the one at t by the offsets of a third and two thirds of the period.
struct Pulsos3 {
  bool adelantada, media, propia;
};
Pulsos3 PulsosTrifasicos(Float t);

// PeriodoPortadora := 0.02 / N, N the nearest whole number to FrecPul (N = 0 is a division
// by zero).
void CalcularPeriodoPortadora();
// The carrier period again, then hMax0 := PeriodoPortadora / k: once per plotted step. Both
// are computed afresh only when FrecPul or k changed.
void AjustarPortadora(Float k);

}  // namespace ModulacionPWM

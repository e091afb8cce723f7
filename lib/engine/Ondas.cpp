// The periodic rectangular pulse (the triangle carrier is inline in the header).
#include "engine/Ondas.h"

#include <cmath>

Float Pulso(Float t, Float t0, Float ancho, Float periodo, Float vFuera, Float vDentro) {
  if (t < t0) return vFuera;
  const Float d = t - t0;
  if (periodo == 0) dos::RunError(dos::RunErrorKind::DivisionByZero, "pulse period 0");
  const Float x = d - checked::Trunc(d / periodo) * periodo;  // time into the current period
  return x < ancho ? vDentro : vFuera;
}

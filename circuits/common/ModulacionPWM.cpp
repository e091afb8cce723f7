// The reference and the carrier start together at t = 0, both rising, and the carrier makes
// exactly N periods per 50 Hz period, so the pattern repeats every 0.02 s.
#include "common/ModulacionPWM.h"

#include <cmath>

#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Ondas.h"

namespace ModulacionPWM {

namespace {
using Red50Hz::kDosPi;
using Red50Hz::kPeriodo;
constexpr Float kSeno120 = 0.8660254037844386;  // sin(120 degrees) = -sin(240 degrees)

// What AjustarPortadora last computed, and from what.
Float frecAjustada = 0, kAjustado = 0, periodoAjustado = 0, hMax0Ajustado = 0;

// The carrier phases of a third and of two thirds of the 50 Hz period, for the period they
// were found for.
struct Desfases {
  Float periodo = 0, tercio = 0, dosTercios = 0;
};
Desfases desfases;
}

Float IndMod = 0;
Float FrecPul = 0;
Float PeriodoPortadora = 0;

Float Referencia(Float t) { return IndMod * std::sin(kDosPi * t / kPeriodo); }

Float ReferenciaNeg(Float t) { return (-IndMod) * std::sin(kDosPi * t / kPeriodo); }

bool PulsoPWM(Float t) { return Referencia(t) < Triangular(t / PeriodoPortadora); }

bool PulsoPWMNeg(Float t) { return ReferenciaNeg(t) < Triangular(t / PeriodoPortadora); }

// sin(a + 240 deg) = -s/2 - c sin(120 deg) and sin(a + 120 deg) = -s/2 + c sin(120 deg).
Referencias3 ReferenciasTrifasicas(Float t) {
  const Float a = kDosPi * t / kPeriodo;
  const Float s = IndMod * std::sin(a), c = IndMod * std::cos(a);
  return {-0.5 * s - kSeno120 * c, -0.5 * s + kSeno120 * c, s};
}

Pulsos3 PulsosTrifasicos(Float t) {
  if (PeriodoPortadora != desfases.periodo) {
    desfases = {PeriodoPortadora, kPeriodo / 3 / PeriodoPortadora,
                kPeriodo * 2 / 3 / PeriodoPortadora};
  }
  const Referencias3 r = ReferenciasTrifasicas(t);
  const Float fase = t / PeriodoPortadora;
  return {r.adelantada < Triangular(fase + desfases.dosTercios),
          r.media < Triangular(fase + desfases.tercio), r.propia < Triangular(fase)};
}

void CalcularPeriodoPortadora() {
  const LongInt n = checked::Round(FrecPul);
  if (n == 0) dos::RunError(dos::RunErrorKind::DivisionByZero, "carrier of 0 periods");
  PeriodoPortadora = kPeriodo / n;
}

void AjustarPortadora(Float k) {
  if (FrecPul != frecAjustada || k != kAjustado || PeriodoPortadora != periodoAjustado) {
    CalcularPeriodoPortadora();
    frecAjustada = FrecPul;
    kAjustado = k;
    periodoAjustado = PeriodoPortadora;
    hMax0Ajustado = PeriodoPortadora / k;
  }
  DatosMotor::hMax0 = hMax0Ajustado;
}

}  // namespace ModulacionPWM

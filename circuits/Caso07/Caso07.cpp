// Caso07's variables, netlist, leg laws, load current, the pattern's computation and the
// engine's part of Preparar.
#include "Caso07/Caso07.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/PuenteH.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Ganchos.h"

namespace Caso07 {

using namespace DatosMotor;

namespace {

using Red50Hz::kPeriodo;
constexpr Float kBarrido = 0.02;      // s, one sweep
constexpr Float kDivisorPaso = 2000;  // the sweep's largest step is the sweep over this

// Phase of t in periods, and its fraction.
Float Fase(Float tiempo) { return tiempo / kPeriodo; }
Float Frac(Float x) { return x - std::trunc(x); }

bool Pauta(Float tiempo) { return Patron->Estado(Fase(tiempo)); }

// s, a third of the pattern's narrowest interval: with steps no longer, no interval lies
// between two step starts, where the switching law would never see it.
Float TercioDelMasEstrecho(const TPatronPWM& p) { return p.AnchoMinimo() * kPeriodo / 3; }

}  // namespace

Float Fi1 = 0, u1 = 0, Mmenos1 = 0, Modo = 0;
Integer ModoPatron = 0;
EliminarArmonicos::TOrdenes Ordenes;
std::optional<TPatronPWM> Patron;
std::optional<TMemoria> MemIdc, MemVac;

void ValoresDeArranque() {
  Fi1 = u1 = Mmenos1 = Modo = 0;
  ModoPatron = 0;
  Ordenes.Fill(0);
  Patron.reset();
}

void CargarCircuito() { PuenteH::CargarCircuitoConIb1(Edc, IPico); }

bool RamaA(Float tiempo) {
  if (ModoPatron == 1) return Frac(Fase(tiempo)) >= 0.5;
  return Pauta(tiempo);  // modes 2 and 3
}

bool RamaB(Float tiempo) {
  if (ModoPatron == 2) return !Pauta(tiempo);
  if (ModoPatron == 3) return Frac(Fase(tiempo)) < 0.5;
  return Pauta(tiempo);  // mode 1
}

void Conmutar() {
  PuenteH::PiernaA(RamaA(t));
  PuenteH::PiernaBConIb1(RamaB(t));
}

void EnCadaPaso(Float tiempo) { U[1] = -PuenteH::CorrienteDeCarga(tiempo, Fi1); }

void CalcularPatron(std::optional<TPatronPWM>& patron, const EliminarArmonicos::TOrdenes& ordenes,
                    Float u1Pedido, Integer n) {
  ModoPatron = checked::RoundInteger(Modo);
  EliminarArmonicos::FijarModo(ModoPatron);
  const Integer angulos = checked::ToInteger(n + 1);
  patron.emplace(angulos);
  EliminarArmonicos::ResolverAngulos(ordenes, angulos, u1Pedido, *patron);  // the last iterate
  for (long i = 1; i <= angulos; ++i) patron->PonerElem(i, patron->Elem(i) / Ganchos::DosPi);
  hMax = TercioDelMasEstrecho(*patron);
  // Every settle sets the ceiling again from hMax0: kept within the same bound.
  hMax0 = std::fmin(kBarrido / kDivisorPaso, hMax);
}

void PrepararCircuito() {
  PuenteH::FijarDimensionesConIb1();
  MarcoCircuito::FijarBarrido(kBarrido, kDivisorPaso);
}

}  // namespace Caso07

// Caso07's variables, netlist, leg laws, load current, the pattern's computation and the
// engine's part of Preparar.
#include "Caso07/Caso07.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Ganchos.h"
#include "engine/Llaves.h"

namespace Caso07 {

using namespace DatosMotor;
using namespace Elementos;
using MarcoCircuito::kShunt;

namespace {

using Red50Hz::kPi;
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

void CargarCircuito() {
  FuenteTension(0, 0, 1, Edc / 2);   // positive rail, V1 = +100 V
  FuenteTension(0, 7, 0, Edc / 2);   // negative rail, V7 = -100 V
  FuenteCorriente(1, 5, 6, IPico);   // load current IPico * U1 from 5 to 6
  Resistencia(1, 2, kShunt);         // Idc
  Resistencia(2, 3, kShunt);         // Ia1, upper supply of leg A
  Resistencia(4, 5, kShunt);         // Iac, output current
  Resistencia(2, 8, kShunt);         // Ib1, upper supply of leg B
}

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
  Llaves::Llave(3, 4, 7, RamaA(t));  // leg A: node 4 to 3, else to 7
  Llaves::Llave(8, 6, 7, RamaB(t));  // leg B: node 6 to 8, else to 7
}

void EnCadaPaso(Float tiempo) {
  U[1] = -std::sin(2 * kPi * tiempo / kPeriodo - Fi1 * kPi / 180);
}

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
  NNodos = 8;
  NU = 1;
  MarcoCircuito::FijarBarrido(kBarrido, kDivisorPaso);
}

}  // namespace Caso07

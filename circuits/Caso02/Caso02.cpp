// Caso02's variables, netlist (the shared H bridge), switching laws, load current and the
// engine's part of Preparar.
#include "Caso02/Caso02.h"

#include "common/CargaCuadrada.h"
#include "common/MarcoCircuito.h"
#include "common/OndaCuadrada.h"
#include "common/PuenteH.h"
#include "engine/DatosMotor.h"

namespace Caso02 {

using namespace DatosMotor;

Float Fi1 = 0;
Float DstArm = 0, P1 = 0, U3U1 = 0, U5U1 = 0, U7U1 = 0, U9U1 = 0, U11U1 = 0;
std::optional<TMemoria> MemIdc, MemVac;

void ValoresDeArranque() { Fi1 = DstArm = P1 = U3U1 = U5U1 = U7U1 = U9U1 = U11U1 = 0; }

void CargarCircuito() { PuenteH::CargarCircuito(Edc, IPico); }

// Leg A on the square wave, leg B on the same wave half a period later.
void Conmutar() {
  PuenteH::PiernaA(OndaCuadrada(t));
  PuenteH::PiernaB(OndaCuadrada(t - Desfase * 0.02));
}

void EnCadaPaso(Float ti) { U[1] = CargaCuadrada::Corriente(ti, Fi1); }

void PrepararCircuito() {
  PuenteH::FijarDimensiones();
  MarcoCircuito::FijarBarrido(0.06, 2000);
}

}  // namespace Caso02

// Caso03's variables, netlist (the shared H bridge with a shunt in leg B's upper supply),
// switching laws, load current and the engine's part of Preparar.
#include "Caso03/Caso03.h"

#include "common/CargaCuadrada.h"
#include "common/MarcoCircuito.h"
#include "common/OndaCuadrada.h"
#include "common/PuenteH.h"
#include "engine/DatosMotor.h"

namespace Caso03 {

using namespace DatosMotor;

Float RetRamaB = 0, Fi1 = 0;
Float IdcMedio = 0, PotEnt = 0, PotSal = 0;
Float DstArm = 0, P1 = 0, U3U1 = 0, U5U1 = 0, U7U1 = 0, U9U1 = 0, U11U1 = 0;
std::optional<TMemoria> MemIdc, MemVac;

void ValoresDeArranque() {
  RetRamaB = Fi1 = 0;
  IdcMedio = PotEnt = PotSal = 0;
  DstArm = P1 = U3U1 = U5U1 = U7U1 = U9U1 = U11U1 = 0;
}

void CargarCircuito() { PuenteH::CargarCircuitoConIb1(Edc, IPico); }

// Leg A on node 3 and leg B on node 8 while on, both on the negative rail 7 otherwise.
void Conmutar() {
  PuenteH::PiernaA(OndaCuadrada(t));
  PuenteH::PiernaBConIb1(OndaCuadrada(t - RetRamaB * 0.01 / 180));
}

// The current lags Vac's fundamental, whose peak stands at (RetRamaB - 180)/2 degrees.
void EnCadaPaso(Float ti) {
  U[1] = CargaCuadrada::Corriente(ti, (RetRamaB - 180) / 2 + Fi1);
}

void PrepararCircuito() {
  PuenteH::FijarDimensionesConIb1();
  MarcoCircuito::FijarBarrido(0.06, 2000);
}

}  // namespace Caso03

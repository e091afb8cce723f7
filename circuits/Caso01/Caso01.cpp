// Caso01's variables, netlist, switching law, load current and the engine's part of Preparar.
#include "Caso01/Caso01.h"

#include "common/CargaCuadrada.h"
#include "common/MarcoCircuito.h"
#include "common/OndaCuadrada.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace Caso01 {

using namespace DatosMotor;
using namespace Elementos;
using MarcoCircuito::kShunt;

Float Fi1 = 0;
Float IdcMedio = 0, PotEnt = 0, PotSal = 0, P1 = 0;
std::optional<TMemoria> MemIdc, MemVac;

void ValoresDeArranque() { Fi1 = IdcMedio = PotEnt = PotSal = P1 = 0; }

void CargarCircuito() {
  FuenteTension(0, 0, 1, Edc / 2);  // upper half: V1 = +100 V
  FuenteTension(0, 2, 0, Edc / 2);  // lower half: V2 = -100 V
  FuenteCorriente(1, 5, 0, IPico);  // the load, IPico*U[1] from node 5 to node 0
  Resistencia(1, 3, kShunt);        // Idc
  Resistencia(4, 5, kShunt);        // Iac
}

// The leg output, node 4, on the positive rail while the square wave holds.
void Conmutar() { Llaves::Llave(3, 4, 2, OndaCuadrada(t)); }

void EnCadaPaso(Float ti) { U[1] = CargaCuadrada::Corriente(ti, Fi1); }

void PrepararCircuito() {
  NNodos = 5;
  NU = 1;
  MarcoCircuito::FijarBarrido(0.06, 2000);
}

}  // namespace Caso01

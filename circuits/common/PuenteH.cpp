// The H-bridge netlist: supply halves, load current source, shunts, then the two legs; the
// same with leg B's supply shunt; the measured currents and the load current's law.
#include "common/PuenteH.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace PuenteH {

using namespace Elementos;
using MarcoCircuito::kShunt;

void CargarCircuito(Float edc, Float iPico) {
  FuenteTension(0, 0, 1, edc / 2);  // upper half: V1 = +Edc/2
  FuenteTension(0, 7, 0, edc / 2);  // lower half: V7 = -Edc/2
  FuenteCorriente(1, 5, 6, iPico);  // the load, iPico*U[1] from node 5 to node 6
  Resistencia(1, 2, kShunt);        // Idc
  Resistencia(2, 3, kShunt);        // supply of leg A
  Resistencia(4, 5, kShunt);        // Iac
}

void PiernaA(bool onA) { Llaves::Llave(3, 4, 7, onA); }

void PiernaB(bool onB) { Llaves::Llave(2, 6, 7, onB); }

void FijarDimensiones() {
  DatosMotor::NNodos = kNodos;
  DatosMotor::NU = kEntradas;
}

void CargarCircuitoConIb1(Float edc, Float iPico) {
  CargarCircuito(edc, iPico);
  Resistencia(2, 8, kShunt);  // Ib1, supply of leg B
}

void PiernaBConIb1(bool onB) { Llaves::Llave(8, 6, 7, onB); }

void FijarDimensionesConIb1() {
  DatosMotor::NNodos = kNodosConIb1;
  DatosMotor::NU = kEntradas;
}

Float CorrienteDeCarga(Float t, Float fi1) {
  return std::sin(Red50Hz::kDosPi * t / Red50Hz::kPeriodo - fi1 * Red50Hz::kPi / 180);
}

}  // namespace PuenteH

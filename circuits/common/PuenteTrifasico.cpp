// The shared pieces of the three-phase bridge netlists and the legs' modulation.
#include "common/PuenteTrifasico.h"

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace PuenteTrifasico {

using namespace Elementos;
using MarcoCircuito::kShunt;

void AlimentacionYDerivaciones(Float edc) {
  FuenteTension(0, 0, 1, edc / 2);  // positive rail
  FuenteTension(0, 2, 0, edc / 2);  // negative rail
  Resistencia(1, 3, kShunt);        // DC side
  Resistencia(3, 4, kShunt);        // upper switch of leg 1
  Resistencia(5, 6, kShunt);        // output of leg 1
}

void CargaEstrella(Float rFase, Float r3) {
  Resistencia(6, 9, rFase);
  Resistencia(7, 9, rFase);
  Resistencia(8, 9, r3);
}

void PiernasPWM() {
  const ModulacionPWM::Pulsos3 p = ModulacionPWM::PulsosTrifasicos(DatosMotor::t);
  Llaves::Llave(4, 5, 2, p.adelantada);
  Llaves::Llave(3, 7, 2, p.media);
  Llaves::Llave(3, 8, 2, p.propia);
}

}  // namespace PuenteTrifasico

// Caso05's variables, netlist, switching law, load current and the engine's part of Preparar.
#include "Caso05/Caso05.h"

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/PuenteH.h"
#include "common/PuentePWM.h"
#include "engine/DatosMotor.h"

namespace Caso05 {

using namespace DatosMotor;

Float Fi1 = 0;
Float DstArm = 0, P1 = 0, U3U1 = 0, U5U1 = 0, U7U1 = 0, U9U1 = 0, U11U1 = 0;
std::optional<TMemoria> MemIdc, MemVac;

const MarcoCircuito::LecturasArmonicas LecturasVac = {&DstArm, &P1,   &U3U1, &U5U1,
                                                      &U7U1,   &U9U1, &U11U1};

void ValoresDeArranque() { PuentePWM::ValoresDeArranque(Fi1, LecturasVac); }

void CargarCircuito() { PuenteH::CargarCircuito(Edc, IPico); }

// Leg A follows the negated reference, leg B the reference, against one carrier.
void Conmutar() {
  PuenteH::PiernaA(ModulacionPWM::PulsoPWMNeg(t));
  PuenteH::PiernaB(ModulacionPWM::PulsoPWM(t));
}

// The load current lags the reference by Fi1.
void EnCadaPaso(Float tPaso) { U[1] = PuenteH::CorrienteDeCarga(tPaso, Fi1); }

void PrepararCircuito() {
  ModulacionPWM::CalcularPeriodoPortadora();
  PuenteH::FijarDimensiones();
  MarcoCircuito::FijarBarrido(0.02, 4000, 10, 2000);
}

}  // namespace Caso05

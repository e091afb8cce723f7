// Caso09's variables, netlist, switching law and the engine's part of Preparar.
#include "Caso09/Caso09.h"

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/PuenteTrifasico.h"
#include "engine/DatosMotor.h"

namespace Caso09 {

using namespace DatosMotor;

namespace {
constexpr Float kR30 = 20;  // ohm, "   R3" as the program image holds it
}  // namespace

Float R3Min = 1, R3Max = 200;
Float R3 = kR30;
Float Vef1V6 = 0, Vef1V6V9 = 0, Vef1V6V7 = 0, DstV6V7 = 0;
std::optional<TMemoria> MemV6, MemV6V7, MemV6V9;

void ValoresDeArranque() {
  R3 = kR30;
  ModulacionPWM::IndMod = ModulacionPWM::FrecPul = ModulacionPWM::PeriodoPortadora = 0;
  Vef1V6 = Vef1V6V9 = Vef1V6V7 = DstV6V7 = 0;
}

void CargarCircuito() {
  PuenteTrifasico::AlimentacionYDerivaciones(Edc);
  PuenteTrifasico::CargaEstrella(RFase, R3);
}

void Conmutar() { PuenteTrifasico::PiernasPWM(); }

void EnCadaPaso(Float) {}

void PrepararCircuito() {
  ModulacionPWM::CalcularPeriodoPortadora();
  NNodos = 9;
  NU = 0;
  MarcoCircuito::FijarBarrido(0.02, 1000);
}

void R3Inicial() { R3 = 20; }

}  // namespace Caso09

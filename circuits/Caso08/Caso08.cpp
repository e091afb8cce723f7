// Caso08's variables, netlist, switching law and the engine's part of Preparar.
#include "Caso08/Caso08.h"

#include "common/MarcoCircuito.h"
#include "common/PuenteTrifasico.h"
#include "engine/DatosMotor.h"
#include "engine/Llaves.h"
#include "engine/Ondas.h"

namespace Caso08 {

using namespace DatosMotor;

namespace {
constexpr Float kT = 0.02;  // s, the 50 Hz period
constexpr Float kR30 = 20;  // ohm, "    R3" as the program image holds it
}  // namespace

Float R3Min = 1, R3Max = 200;
Float R3 = kR30;
Float Vef1V6 = 0, Vef1V6V9 = 0, Vef1V6V7 = 0;
std::optional<TMemoria> MemV6, MemV6V7, MemV6V9, MemV9;

void ValoresDeArranque() {
  R3 = kR30;
  Vef1V6 = Vef1V6V9 = Vef1V6V7 = 0;
}

void CargarCircuito() {
  PuenteTrifasico::AlimentacionYDerivaciones(Edc);
  PuenteTrifasico::CargaEstrella(RFase, R3);
}

// Each leg is on for half a period: a from 0, b from T/3, c from 2T/3 (written as off during
// the pulse that starts at T/6, so it is on from t = 0 to T/6 as well).
void Conmutar() {
  Llaves::Llave(4, 5, 2, Pulso(t, 0, kT / 2, kT, 0, 1) > 0);
  Llaves::Llave(3, 7, 2, Pulso(t, kT / 3, kT / 2, kT, 0, 1) > 0);
  Llaves::Llave(3, 8, 2, Pulso(t, kT / 2 / 3, kT / 2, kT, 1, 0) > 0);
}

void EnCadaPaso(Float) {}

void PrepararCircuito() {
  NNodos = 9;
  NU = 1;
  MarcoCircuito::FijarBarrido(0.04, 1000);
}

void R3Inicial() { R3 = 20; }

}  // namespace Caso08

// Caso06's variables, netlist, notched switching function, the ordering of its notch angles
// and the engine's part of Preparar.
#include "Caso06/Caso06.h"

#include "common/MarcoCircuito.h"
#include "common/PuenteH.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Llaves.h"
#include "engine/Ondas.h"

namespace Caso06 {

using namespace DatosMotor;

constexpr Float kT = Red50Hz::kPeriodo;

Float Fi1Min = 0, Fi1Max = 180;
Float Alfa1Min = 9.93, Alfa1Max = 79.93;
Float Alfa2Min = 11.78, Alfa2Max = 84.78;
Float Alfa3Min = 14.08, Alfa3Max = 89.08;
Float Fi1 = 0, Alfa1 = 0, Alfa2 = 0, Alfa3 = 0;
Float Alfa1Ant = 0, Alfa2Ant = 0, Alfa3Ant = 0;
Float DstArm = 0, P1 = 0, U3U1 = 0, U5U1 = 0, U7U1 = 0, U9U1 = 0, U11U1 = 0;
std::optional<TMemoria> MemIdc, MemVac;

void ValoresDeArranque() {
  Fi1 = Alfa1 = Alfa2 = Alfa3 = 0;
  Alfa1Ant = Alfa2Ant = Alfa3Ant = 0;
  DstArm = P1 = U3U1 = U5U1 = U7U1 = U9U1 = U11U1 = 0;
}

void CargarCircuito() { PuenteH::CargarCircuitoConIb1(Edc, IPico); }

// Leg A high and leg B low while the wave is positive: leg B's output goes to the negative
// rail when on, to node 8 when off.
void Conmutar() {
  PuenteH::PiernaA(FuncionConmutacion() > 0);
  Llaves::Llave(7, 6, 8, FuncionConmutacion() > 0);
}

void EnCadaPaso(Float tPaso) { U[1] = -PuenteH::CorrienteDeCarga(tPaso, Fi1); }

namespace {

constexpr Float kMedio = kT / 2;  // s, half period

Float ComoTiempo(Float angulo) { return angulo * kT / 360; }

}  // namespace

// The square wave, then each notch in the first half period and its mirror in the second.
Float FuncionConmutacion() {
  const Float th1 = ComoTiempo(Alfa1), th2 = ComoTiempo(Alfa2), th3 = ComoTiempo(Alfa3);
  return Pulso(t, 0, kMedio, kT, -1, 1) +
         Pulso(t, th1, kMedio - 2 * th1, kT, 0, -2) +
         Pulso(t, kMedio + th1, kMedio - 2 * th1, kT, 0, 2) +
         Pulso(t, th2, kMedio - 2 * th2, kT, 0, 2) +
         Pulso(t, kMedio + th2, kMedio - 2 * th2, kT, 0, -2) +
         Pulso(t, th3, kMedio - 2 * th3, kT, 0, -2) +
         Pulso(t, kMedio + th3, kMedio - 2 * th3, kT, 0, 2);
}

namespace {

// An edited angle is accepted when it stands in order, else it goes back to the accepted one.
void Aceptar(Float& alfa, Float& aceptado, bool enOrden) {
  if (alfa == aceptado) return;
  if (enOrden) {
    aceptado = alfa;
  } else {
    alfa = aceptado;
  }
}

}  // namespace

void OrdenarAlfas() {
  const Float antes1 = Alfa1Ant;
  Aceptar(Alfa1, Alfa1Ant, Alfa1 < Alfa2);
  Aceptar(Alfa2, Alfa2Ant, Alfa2 < Alfa3 && Alfa2 > Alfa1);
  Aceptar(Alfa3, Alfa3Ant, Alfa3 > Alfa2);
  // Two edits in one pause: Alfa1 may have passed an Alfa2 that was then put back.
  if (Alfa1 >= Alfa2) Alfa1 = Alfa1Ant = antes1;
}

void PrepararCircuito() {
  PuenteH::FijarDimensionesConIb1();
  MarcoCircuito::FijarBarrido(kT, 2000);
}

void ValoresIniciales() {
  Alfa1 = kAlfa1Inicial;
  Alfa2 = kAlfa2Inicial;
  Alfa3 = kAlfa3Inicial;
  Fi1 = kFi1Inicial;
}

}  // namespace Caso06

// Caso05 on the screen: the sine-triangle bridge's windows, step and sweep end with the carrier
// and both references drawn at 190 V per unit, the negated reference in channel 7 of its own,
// its title in the panel, and the program body.
#include "Caso05/Caso05.h"
#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/PuentePWM.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace Caso05 {

using namespace DatosMotor;
using namespace MarcoCircuito;

namespace {

constexpr Float kFactorPortadora = 190;  // V per unit, carrier and references in window 1

// Spectra and read-outs, the trace windows and the negated reference restarted, time back to 0.
void FinDeBarrido() {
  PuentePWM::EspectrosYLecturas(*MemIdc, *MemVac, LecturasVac);
  Ventanas::NDivY = 10;
  Ventanas::NDivX = 10;
  PuentePWM::ReiniciarTrazas();
  ReiniciarCanales({7}, false);
  VolverAlInicio(0, {&*MemIdc, &*MemVac});
}

void ConstruirPanel() { PuentePWM::ConstruirPanel("Circuito: Caso05.cir", Fi1, LecturasVac); }

}  // namespace

void Preparar() {
  PrepararCircuito();
  PuentePWM::PrepararPantalla();
  CanalExtra(7, 1, 0);  // the negated reference, black
}

void Graficar() {
  PuentePWM::Graficar(Fi1, *MemIdc, *MemVac, kFactorPortadora);
  Ventanas::TrazarPunto(
      7, kFactorPortadora * ModulacionPWM::ReferenciaNeg(t) + PuentePWM::kBajoPortadora);
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso05

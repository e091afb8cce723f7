// Caso04 on the screen: the sine-triangle bridge's windows, step and sweep end with the carrier
// and reference drawn at 180 V per unit, its title in the panel, and the program body.
#include "Caso04/Caso04.h"
#include "common/MarcoCircuito.h"
#include "common/PuentePWM.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace Caso04 {

using namespace DatosMotor;
using namespace MarcoCircuito;

namespace {

constexpr Float kFactorPortadora = 180;  // V per unit, carrier and reference in window 1

// Spectra and read-outs, the trace windows restarted, time back to 0.
void FinDeBarrido() {
  PuentePWM::EspectrosYLecturas(*MemIdc, *MemVac, LecturasVac);
  Ventanas::NDivY = 10;
  Ventanas::NDivX = 10;
  PuentePWM::ReiniciarTrazas();
  VolverAlInicio(0, {&*MemIdc, &*MemVac});
}

void ConstruirPanel() { PuentePWM::ConstruirPanel("Circuito: Caso04.cir", Fi1, LecturasVac); }

}  // namespace

void Preparar() {
  PrepararCircuito();
  PuentePWM::PrepararPantalla();
}

void Graficar() {
  PuentePWM::Graficar(Fi1, *MemIdc, *MemVac, kFactorPortadora);
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso04

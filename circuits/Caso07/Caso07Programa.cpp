// Caso07 on the screen: the windows of Preparar, the traces and the marker of Graficar with
// the end of the sweep (the pattern rebuilt, both spectra drawn), the panel rows and the
// program body.
#include "Caso07/Caso07.h"
#include "common/MarcoCircuito.h"
#include "common/PantallaPiernas.h"
#include "common/PuenteH.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace Caso07 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;

namespace {

using Red50Hz::kGradosPorSegundo;

Integer Eliminados() { return checked::RoundInteger(Mmenos1); }

// The new pattern, both spectra and the trace windows restarted; time back by one sweep.
void FinDeBarrido() {
  Patron.reset();
  CalcularPatron(Patron, Ordenes, u1, Eliminados());
  MemIdc->CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectro(2, *MemIdc, 0, NArmonicos);
  MemVac->CalcularEspectro();
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPUSimple(3, *MemVac, 0, NArmonicos);
  NDivY = 10;
  NDivX = 10;
  PantallaPiernas::ReiniciarTrazas();
  VolverAlInicio(t - tFin + t0, {&*MemIdc, &*MemVac});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  PantallaPiernas::Preparar("Espectro de Vac (Un/U1)", "   6  12 18  24 30  36  42 48  54 60",
                            "   6  12 18  24 30  36  42 48  54 60");
}

void Graficar() {
  TTraza = t;
  const Float ang = kGradosPorSegundo * t;
  if (Fi1 > 4) {
    Botones3D::MarcarIntervalo(1, 91, 90 + Fi1, ang, UltimoX() + 25, 380, 379, 450, 379, 410,
                               "Φ1");
  }
  MemIdc->Agregar(t, PuenteH::Idc());
  MemVac->Agregar(t, PuenteH::Vac());
  PantallaPiernas::Trazar();
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso07.cir", "--------------------"));
  AgregarControl(new TParametro(6, "    Φ1", "º", 1, 0, 180, 0, 1, &Fi1));
  AgregarControl(new TParametro(7, "    u1", "PU", 2, 0.1, 0.75, 0.6, 0.05, &u1));
  AgregarControl(new TParametro(8, "   M-1", "U", 0, 1, 18, 10, 1, &Mmenos1));
  AgregarControl(new TParametro(9, "   MODO", "", 0, 1, 3, 2, 1, &Modo));
}

// Between the memories and the panel's frame: the first pattern, of mode 2, the odd orders and
// ten harmonics eliminated at u1 = 0.6.
void PrimerPatron() {
  Modo = 2;
  ModoPatron = 2;
  for (long k = 1; k <= EliminarArmonicos::kMax; ++k) Ordenes[k] = checked::ToInteger(2 * k - 1);
  Mmenos1 = 10;
  u1 = 0.6;
  CalcularPatron(Patron, Ordenes, u1, 10);
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel,
                   PrimerPatron);
}

void ArranqueYPrograma() {
  EliminarArmonicos::EliminarArmonicosInit();
  Programa();
}

}  // namespace Caso07

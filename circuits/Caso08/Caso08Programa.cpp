// Caso08 on the screen: the windows of Preparar, the traces, double spectra and read-outs of
// Graficar with the end of the sweep, the panel rows and the program body.
#include "Caso08/Caso08.h"
#include "common/MarcoCircuito.h"
#include "common/PantallaEstrella.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"

namespace Caso08 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using GraficoEspectro::DibujarDosEspectros;
using PantallaEstrella::Vef1;

namespace {

// The sweep holds two periods; every memory holds the second. Spectra, read-outs, the trace
// windows restarted and time moved back by the sweep, keeping the overshoot.
void FinDeBarrido() {
  MemV6->CalcularEspectro();
  LimpiarVentana(2);
  Vef1V6 = Vef1(*MemV6);
  MemV6V7->CalcularEspectro();
  Vef1V6V7 = Vef1(*MemV6V7);
  MemV6V9->CalcularEspectro();
  Vef1V6V9 = Vef1(*MemV6V9);
  MemV9->CalcularEspectro();
  DibujarDosEspectros(2, *MemV6, *MemV9, 0, NArmonicos, 1, 9, 4, 12);
  LimpiarVentana(3);
  DibujarDosEspectros(3, *MemV6V7, *MemV6V9, 0, NArmonicos, 1, 9, 4, 12);
  NDivY = 10;
  NDivX = 10;
  PantallaEstrella::ReiniciarTrazas();
  VolverAlInicio(t - tFin + t0, {&*MemV6, &*MemV6V7, &*MemV6V9, &*MemV9});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  PantallaEstrella::PrepararVentanas("V[6] az   V[7] r   V[8]n", "Espectro V[6]az   V[9]r",
                                     "1n/DIV", "Espec.(Un) V[6]-V[7]az V[6]-V[9]r", "1n/DIV");
}

void Graficar() {
  TTraza = t;
  MemV6->Agregar(t, V[6]);
  MemV6V7->Agregar(t, V[6] - V[7]);
  MemV6V9->Agregar(t, V[6] - V[9]);
  MemV9->Agregar(t, V[9]);
  PantallaEstrella::Trazar();
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso08.cir", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(2, "V[6]", "Vef1", 3, &Vef1V6, "V[6]-V[9]", "Vef1", 3, &Vef1V6V9));
  AgregarIndicador(new TIndicador(3, "V[6]-V[7]", "Vef1", 3, &Vef1V6V7));
  AgregarControl(new TParametroRef(8, "    R3", "Ω", 1, &R3Min, &R3Max, 20, 1, &R3));
  AgregarControl(new TBoton(498, 340, 626, 360, "     R3 inicial", R3Inicial));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemV6, &MemV6V7, &MemV6V9, &MemV9},
                   ConstruirPanel);
}

}  // namespace Caso08

// Caso09 on the screen: the windows of Preparar, the traces, spectra and read-outs of Graficar
// with the end of the sweep, the panel rows and the program body.
#include "Caso09/Caso09.h"
#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/PantallaEstrella.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"

namespace Caso09 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using GraficoEspectro::DibujarEspectro;
using PantallaEstrella::Vef1;

namespace {

// Spectra, read-outs, the trace windows restarted and time moved back by the sweep, keeping
// the overshoot.
void FinDeBarrido() {
  MemV6->CalcularEspectro();
  Vef1V6 = Vef1(*MemV6);
  LimpiarVentana(2);
  ColorDeTraza(2, 1);
  GraficoEspectro::DibujarEspectroRotulado(2, *MemV6, 0, NArmonicos, 4, 12);
  MemV6V7->CalcularEspectro();
  Vef1V6V7 = Vef1(*MemV6V7);
  MemV6V9->CalcularEspectro();
  Vef1V6V9 = Vef1(*MemV6V9);
  DstV6V7 = MemV6V7->DistorsionArmonica();
  LimpiarVentana(3);
  ColorDeTraza(3, 1);
  NDivX = 10;  // the bars of window 2 left thirty divisions; "3n/DIV" is the caption of ten
  DibujarEspectro(3, *MemV6V7, 0, NArmonicos);
  FijarEscala(3);
  ColorDeTraza(3, 0);
  DibujarEspectro(3, *MemV6V9, 0, NArmonicos);
  LiberarEscala(3);
  NDivY = 10;
  NDivX = 10;
  PantallaEstrella::ReiniciarTrazas();
  VolverAlInicio(t - tFin + t0, {&*MemV6, &*MemV6V7, &*MemV6V9});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  PantallaEstrella::PrepararVentanas("V[6]az   V[7]r   V[8]n", "Espectro V[6]",
                                     "0          10          20",
                                     "Espec.(Un) V[6]-V[7]az V[6]-V[9]n", "3n/DIV");
}

void Graficar() {
  TTraza = t;
  ModulacionPWM::AjustarPortadora(100);
  MemV6->Agregar(t, V[6]);
  MemV6V7->Agregar(t, V[6] - V[7]);
  MemV6V9->Agregar(t, V[6] - V[9]);
  PantallaEstrella::Trazar();
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using ModulacionPWM::FrecPul;
  using ModulacionPWM::IndMod;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "     SIMULACION 9", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(4, "V[6]", "Vef1", 3, &Vef1V6, "V[6]-V[9]", "Vef1", 3, &Vef1V6V9));
  AgregarIndicador(
      new TIndicadorDoble(5, "V[6]-V[7]", "Vef1", 3, &Vef1V6V7, "Dst.V6-V7", "pu", 3, &DstV6V7));
  AgregarControl(new TBoton(498, 300, 626, 320, "     R3 inicial", R3Inicial));
  AgregarControl(new TParametroRef(7, "   R3", "Ω", 1, &R3Min, &R3Max, 20, 1, &R3));
  AgregarControl(new TParametro(8, "Ind. Mod.", "PU", 3, 0.3, 0.95, 0.6, 0.1, &IndMod));
  AgregarControl(new TParametro(9, "Frec. Pul.", "U", 0, 3, 31, 9, 1, &FrecPul));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemV6, &MemV6V7, &MemV6V9},
                   ConstruirPanel);
}

}  // namespace Caso09

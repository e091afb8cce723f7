// Caso11 on the screen: the windows of Preparar, the traces, spectra and read-outs of
// Graficar with the end of the sweep, the panel rows and the program body.
#include "Caso11/Caso11.h"
#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/Recordado.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"

namespace Caso11 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using GraficoEspectro::DibujarEspectro;

namespace {

constexpr Float kDesplazamiento = 300;  // V, offset of V6 above and of V12 below the middle

TRecordado<Float, Float, Float> resonanciaDelPanel(&Resonancia);  // Hz, of LPanel and CPanel

// Spectra, read-outs and the trace windows restarted; time back to 0.
void FinDeBarrido() {
  LFiltro = LPanel;
  CFiltro = CPanel;
  RCarga = RPanel;
  MemV6V12->CalcularEspectro();
  LimpiarVentana(2);
  MemV9V12->CalcularEspectro();
  MemIsal->CalcularEspectro();
  ColorDeTraza(2, 1);
  DibujarEspectro(2, *MemV6V12, 0, NArmonicos);
  LeerArmonicos(*MemV9V12, {&DstV9V12, &P1, &U3U1, &U5U1, &U7U1, &U9U1, &U11U1});
  ColorDeTraza(2, 4);
  FijarEscala(2);
  DibujarEspectro(2, *MemV9V12, 0, NArmonicos);
  LiberarEscala(2);
  LimpiarVentana(3);
  ColorDeTraza(3, 0);
  GraficoEspectro::DibujarEspectroRotulado(3, *MemIsal, 0, NArmonicos, 4, 12);
  NDivY = 10;
  NDivX = 10;
  ReiniciarCanales({0, 1, 4, 5, 7}, false);
  VolverAlInicio(0, {&*MemV6V12, &*MemV9V12, &*MemIsal});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  AbrirPantalla();
  PrepararTraza(0, -500, 100, "V6(az)   V9-V12(r)   V12(n)", "100V/DIV", false);
  PrepararTraza(1, -5, 1, "Idc(az)    Isalida(r)", "1A/DIV", false);
  PrepararEspectro(2, "Espectros  V6-V12(az)  V9-V12(r)", "3n/DIV");
  PrepararEspectro(3, "Espectro   Isalida", "0          10          20");
  CanalExtra(4, 0, 4);
  CanalExtra(5, 0, 0);
  CanalExtra(7, 1, 4);
  CanalExtra(11, 0, 1);
  CanalExtra(12, 0, 4);
  CanalExtra(13, 0, 0);
}

void Graficar() {
  FFiltro = resonanciaDelPanel(LPanel, CPanel);  // follows an edit at once
  TTraza = t;
  ModulacionPWM::AjustarPortadora(100);
  MemV6V12->Agregar(t, V[6] - V[12]);
  MemV9V12->Agregar(t, V[9] - V[12]);
  TrazarPunto(0, V[6] + kDesplazamiento);
  TrazarPunto(4, V[9] - V[12]);
  TrazarPunto(5, V[12] - kDesplazamiento);
  const Float idc = Corriente(1, 3);
  const Float isalida = Corriente(5, 6);
  MemIsal->Agregar(t, isalida);
  TrazarPunto(1, idc);
  TrazarPunto(7, isalida);
  TrazarPunto(11, kDesplazamiento);
  TrazarPunto(12, 0);
  TrazarPunto(13, -kDesplazamiento);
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
  AgregarIndicador(new TTitulo(0, "     SIMULACION 11", "", ""));
  AgregarIndicador(
      new TIndicadorDoble(1, "Dst.V9-V12", "pu", 3, &DstV9V12, "U3/U1", "pu", 3, &U3U1));
  AgregarIndicador(new TIndicadorDoble(2, "U5/U1", "pu", 3, &U5U1, "U7/U1", "pu", 3, &U7U1));
  AgregarIndicador(new TIndicadorDoble(3, "U9/U1", "pu", 3, &U9U1, "U11/U1", "pu", 3, &U11U1));
  AgregarIndicador(new TIndicador(4, "f filtro", "Hz", 0, &FFiltro));
  AgregarControl(new TParametroRef(5, "   R", "Ω", 1, &RPanelMin, &RPanelMax, 20, 1, &RPanel));
  AgregarControl(new TParametroRef(6, "   L", "mH", 0, &LPanelMin, &LPanelMax, 10, 1, &LPanel));
  AgregarControl(new TParametroRef(7, "   C", "uF", 0, &CPanelMin, &CPanelMax, 10, 1, &CPanel));
  AgregarControl(
      new TParametroRef(8, "Frec. Pul.", "U", 0, &FrecPulMin, &FrecPulMax, 9, 1, &FrecPul));
  AgregarControl(
      new TParametroRef(9, "Ind. Mod.", "PU", 3, &IndModMin, &IndModMax, 0.6, 0.1, &IndMod));
  AgregarControl(new TBoton(498, 75, 626, 94, "  valores iniciales", ValoresIniciales));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   kDtMuestra, kMuestras, {&MemV6V12, &MemV9V12, &MemIsal}, ConstruirPanel);
}

}  // namespace Caso11

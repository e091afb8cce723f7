// Caso06 on the screen: the windows of Preparar, the angle marks, traces, spectra and read-outs
// of Graficar with the end of the sweep, the panel rows and the program body.
#include "Caso06/Caso06.h"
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

namespace Caso06 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using Botones3D::MarcarIntervalo;

namespace {

constexpr Float kGrados = Red50Hz::kGradosPorSegundoRedondeado;

// The load phase from 91 degrees, and each notch angle of the second half period from 181.
void MarcarAngulos() {
  const Float theta = kGrados * t;
  const Integer x = UltimoX() + 25;  // one pixel right of the last point plotted
  if (Fi1 > 4) MarcarIntervalo(1, 91, Fi1 + 90, theta, x, 380, 379, 450, 379, 410, "Φ1");
  MarcarIntervalo(2, 181, Alfa1 + 180, theta, x, 275, 274, 280, 270, 280, "α1");
  MarcarIntervalo(3, 181, Alfa2 + 180, theta, x, 300, 299, 305, 295, 305, "α2");
  MarcarIntervalo(4, 181, Alfa3 + 180, theta, x, 325, 324, 330, 320, 330, "α3");
}

// Spectra and read-outs, the trace windows restarted, time moved back by one sweep.
void FinDeBarrido() {
  MemIdc->CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, *MemIdc, 0, NArmonicos, 4, 12);
  MemVac->CalcularEspectro();
  LeerArmonicos(*MemVac, {&DstArm, &P1, &U3U1, &U5U1, &U7U1, &U9U1, &U11U1});
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPU(3, *MemVac, 0, NArmonicos, 1, 9);
  NDivY = 10;
  NDivX = 10;
  PantallaPiernas::ReiniciarTrazas();
  VolverAlInicio(t - tFin + t0, {&*MemIdc, &*MemVac});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  PantallaPiernas::Preparar("Espectro de Vac (Un/U1)", "0          10          20",
                            "0          10          20");
}

void Graficar() {
  TTraza = t;
  MarcarAngulos();
  MemIdc->Agregar(t, PuenteH::Idc());
  MemVac->Agregar(t, PuenteH::Vac());
  PantallaPiernas::Trazar();
  OrdenarAlfas();
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso06.cir", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(2, "Dst. Arm.", "pu", 3, &DstArm, "U3/U1", "pu", 3, &U3U1));
  AgregarIndicador(new TIndicadorDoble(3, "U5/U1", "pu", 3, &U5U1, "U7/U1", "pu", 3, &U7U1));
  AgregarIndicador(new TIndicadorDoble(4, "U9/U1", "pu", 3, &U9U1, "U11/U1", "pu", 3, &U11U1));
  AgregarControl(new TBoton(498, 260, 626, 280, " Valores iniciales", ValoresIniciales));
  AgregarControl(
      new TParametroRef(6, "    Φ1", "º", 1, &Fi1Min, &Fi1Max, kFi1Inicial, 1, &Fi1));
  AgregarControl(new TParametroRef(7, " Alfa 1", "º", 2, &Alfa1Min, &Alfa1Max, kAlfa1Inicial,
                                   1, &Alfa1));
  AgregarControl(new TParametroRef(8, " Alfa 2", "º", 2, &Alfa2Min, &Alfa2Max, kAlfa2Inicial,
                                   1, &Alfa2));
  AgregarControl(new TParametroRef(9, " Alfa 3", "º", 2, &Alfa3Min, &Alfa3Max, kAlfa3Inicial,
                                   1, &Alfa3));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso06

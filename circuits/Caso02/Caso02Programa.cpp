// Caso02 on the screen: the windows of Preparar, the traces, marker, spectra and read-outs of
// Graficar with the end of the sweep, the panel rows and the program body.
#include "Caso02/Caso02.h"
#include "common/CargaCuadrada.h"
#include "common/MarcoCircuito.h"
#include "common/PuenteH.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace Caso02 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;

namespace {

const char* const kRotuloArmonicos = " 0  1   2   3  4   5  6   7   8  9";

// Spectra and read-outs of the last period, the trace windows restarted, time one sweep back.
void FinDeBarrido() {
  MemIdc->CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, *MemIdc, 0, NArmonicos, 4, 12);
  MemVac->CalcularEspectro();
  LeerArmonicos(*MemVac, {&DstArm, &P1, &U3U1, &U5U1, &U7U1, &U9U1, &U11U1});
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroRotulado(3, *MemVac, 0, NArmonicos, 1, 9);
  NDivY = 10;
  NDivX = 10;
  ReiniciarCanales({0, 1, 4}, true);
  VolverAlInicio(t - tFin + t0, {&*MemIdc, &*MemVac});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  AbrirPantalla();
  PrepararTraza(0, -10, 20.0 / NDivY, "Idc", "2A/DIV", true);
  PrepararTraza(1, -250, 50, "Vac (Azul) - Iac (Rojo)", "50V/DIV", true);
  PrepararEspectro(2, "EspectPot(idc)", kRotuloArmonicos);
  PrepararEspectro(3, "EspectPot(vac)", kRotuloArmonicos);
  CanalExtra(4, 1, 4);
}

void Graficar() {
  TTraza = t;
  CargaCuadrada::MarcarFi1(Fi1);
  const Float idc = PuenteH::Idc();
  MemIdc->Agregar(t, idc);
  TrazarPunto(0, idc);
  const Float vac = PuenteH::Vac();
  MemVac->Agregar(t, vac);
  TrazarPunto(1, vac);
  TrazarPunto(4, 10 * PuenteH::Iac());
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso02.cir", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(4, "Dst. Arm.", "pu", 3, &DstArm, "U3/U1", "pu", 3, &U3U1));
  AgregarIndicador(new TIndicadorDoble(5, "U5/U1", "pu", 3, &U5U1, "U7/U1", "pu", 3, &U7U1));
  AgregarIndicador(new TIndicadorDoble(6, "U9/U1", "pu", 3, &U9U1, "U11/U1", "pu", 3, &U11U1));
  AgregarControl(new TParametro(8, "    Φ1", "º", 1, 0, 180, 1, 1, &Fi1));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso02

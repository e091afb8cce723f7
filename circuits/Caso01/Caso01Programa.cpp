// Caso01 on the screen: the windows of Preparar, the traces, marker, spectra and read-outs of
// Graficar with the end of the sweep, the panel rows and the program body.
#include <cmath>

#include "Caso01/Caso01.h"
#include "common/CargaCuadrada.h"
#include "common/MarcoCircuito.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace Caso01 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;

namespace {

using Red50Hz::kPi;
const char* const kRotuloArmonicos = " 0  1   2   3  4   5  6   7   8  9";

// Spectra and read-outs of the last period, the trace windows restarted, time one sweep back.
void FinDeBarrido() {
  MemIdc->CalcularEspectro();
  IdcMedio = MemIdc->ValorMedio();
  // The supply is a constant Edc, so mean power needs only the mean current: 5 A gives 1000 W.
  PotEnt = IdcMedio * Edc;
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, *MemIdc, 0, NArmonicos, 4, 12);
  MemVac->CalcularEspectro();
  P1 = MemVac->PotenciaArmonica(1);
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPU(3, *MemVac, 0, NArmonicos, 1, 9);
  NDivY = 10;
  NDivX = 10;
  // P1 is already a mean square, and ICarga * ICarga / 2 is that of the load sine, so the root is
  // rms volts times rms amps. With P1 = 8100 and 10 A it is about 636 W at 0 degrees, half that at
  // 60, and negative past 90.
  PotSal = std::cos(Fi1 * kPi / 180) * std::sqrt(P1 * ICarga * ICarga / 2);
  ReiniciarCanales({0, 1, 4}, true);
  // Carries the overshoot into the next sweep: with t0 = 0 and tFin = 0.06, ending at 0.0601
  // restarts at 0.0001.
  VolverAlInicio(t - tFin + t0, {&*MemIdc, &*MemVac});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  AbrirPantalla();
  // Ten divisions make this 3 A each, as the label says.
  PrepararTraza(0, -15, 30.0 / NDivY, "Idc", "3A/DIV", true);
  PrepararTraza(1, -150, 30, "Vac (Azul) - Iac (Rojo)", "30V/DIV", true);
  PrepararEspectro(2, "Espectro de Idc (Un)", kRotuloArmonicos);
  PrepararEspectro(3, "Espectro de Vac (Un/U1)", kRotuloArmonicos);
  CanalExtra(4, 1, 4);
}

void Graficar() {
  TTraza = t;
  CargaCuadrada::MarcarFi1(Fi1);
  const Float idc = Corriente(1, 3);
  MemIdc->Agregar(t, idc);
  TrazarPunto(0, idc);
  MemVac->Agregar(t, V[5]);
  TrazarPunto(1, V[5]);
  // Fourfold so that the 10 A peak, drawn as 40, is readable beside the voltage.
  TrazarPunto(4, 4 * Corriente(4, 5));
  // Tested last, so the closing sample is in both memories before their spectra are computed.
  if (t >= tFin) FinDeBarrido();
}

// The qualifier matters: a bare Salir() here would call itself.
void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso01.cir", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(4, " <Idc>", "A", 1, &IdcMedio, "Pot. Ent.", "W", 1, &PotEnt));
  AgregarIndicador(new TIndicador(5, "Pot. Sal.", "W", 1, &PotSal));
  AgregarControl(new TParametro(8, "    Φ1", "º", 1, 0, 180, 1, 1, &Fi1));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso01

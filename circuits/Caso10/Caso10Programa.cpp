// Caso10 on the screen: the windows of Preparar, the traces, spectra and read-out of Graficar
// with the end of the sweep, the panel rows and the program body.
#include <algorithm>

#include "Caso10/Caso10.h"
#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Ondas.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"

namespace Caso10 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using GraficoEspectro::DibujarEspectroRotulado;

namespace {

constexpr Float kEscalaCorriente = 5;  // Isalida drawn at 5 per ampere on the 25 V/DIV scale
constexpr Float kDesplazamientoCarga = 200;     // V, Vcarga above the middle of window 1
constexpr Float kAmplitudModulacion = 200;      // V per unit of carrier and reference
constexpr Float kDesplazamientoModulacion = -250;  // V, their zero line

// Channel ch's point at y, held within ten window heights of its area: a jump between limits of
// the filter can leave kiloamperes ringing, whose pixel offsets would overflow 16 bits, and a
// line to the held point crosses the area where the line to the true one does.
void Trazar(Integer ch, Float y) {
  const TVentana& v = Ventana[ch];
  const Float alto = v.yMax - v.yMin;
  TrazarPunto(ch, std::clamp(y, v.yMin - 10 * alto, v.yMax + 10 * alto));
}

// Spectra, the read-out and the trace windows restarted; time back by one sweep.
void FinDeBarrido() {
  MemVsal->CalcularEspectro();
  MemVcar->CalcularEspectro();
  LimpiarVentana(2);
  ColorDeTraza(2, 1);
  DibujarEspectroRotulado(2, *MemVsal, 0, kArmonicos, 4, 12);
  DstVcar = MemVcar->DistorsionArmonica();
  LimpiarVentana(3);
  ColorDeTraza(3, 1);
  DibujarEspectroRotulado(3, *MemVcar, 0, kArmonicos, 1, 9);
  NDivY = 10;
  NDivX = 10;
  ReiniciarCanales({0, 1, 4}, true);
  ReiniciarCanales({5, 6}, false);
  VolverAlInicio(t - tFin + t0, {&*MemVsal, &*MemVcar});
}

}  // namespace

void Preparar() {
  PrepararCircuito();
  AbrirPantalla();
  PrepararTraza(0, -125, 25, "Isalida(az)   Vsalida(r)", "5A/DIV - 25V/DIV", true);
  PrepararTraza(1, -500, 100, "Vcarga (az)  Vtriang.(az)  Vrefer.(r)", "100V/DIV", false);
  PrepararEspectro(2, "Espectro de Vsalida", "0          10          20");
  PrepararEspectro(3, "Espectro de Vcarga", "0          10          20");
  CanalExtra(5, 1, 1);
  CanalExtra(6, 1, 4);
  CanalExtra(4, 0, 4);
  CanalExtra(7, 1, 1);
  CanalExtra(8, 1, 1);
}

void Graficar() {
  using ModulacionPWM::PeriodoPortadora;
  TTraza = t;
  ModulacionPWM::AjustarPortadora(200);
  SeguirFiltro();
  Trazar(0, kEscalaCorriente * Corriente(4, 5));
  MemVsal->Agregar(t, V[4]);
  Trazar(4, V[4]);
  MemVcar->Agregar(t, V[7]);
  Trazar(1, V[7] + kDesplazamientoCarga);
  Trazar(5, Triangular(t / PeriodoPortadora) * kAmplitudModulacion + kDesplazamientoModulacion);
  Trazar(6, ModulacionPWM::Referencia(t) * kAmplitudModulacion + kDesplazamientoModulacion);
  Trazar(7, kDesplazamientoCarga);
  Trazar(8, kDesplazamientoModulacion);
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
  AgregarIndicador(new TTitulo(0, "", "     SIMULACION 10", "--------------------"));
  AgregarIndicador(new TIndicadorDoble(3, "nCr", "u", 3, &nCr, "Dst.Vcar.", "pu", 3, &DstVcar));
  AgregarControl(new TBoton(498, 223, 626, 243, "     R3 inicial", ValoresIniciales));
  AgregarControl(new TParametroRef(5, "   R", "Ω", 1, &RCargaMin, &RCargaMax, 10, 1, &RCarga));
  AgregarControl(
      new TParametroRef(6, "   X", "U", 3, &XSerieMin, &XSerieMax, 1, 0.1, &XSerie));
  AgregarControl(
      new TParametroRef(7, "   Y", "U", 3, &YParaleloMin, &YParaleloMax, 1, 0.1, &YParalelo));
  AgregarControl(
      new TParametroRef(8, "Ind. Mod.", "PU", 3, &IndModMin, &IndModMax, 0.6, 0.1, &IndMod));
  AgregarControl(
      new TParametroRef(9, "Frec. Pul.", "U", 0, &FrecPulMin, &FrecPulMax, 9, 2, &FrecPul));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemVsal, &MemVcar}, ConstruirPanel);
}

}  // namespace Caso10

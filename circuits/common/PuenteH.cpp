// The H-bridge netlist: supply halves, load current source, shunts, then the two legs; the
// same with leg B's supply shunt; the load current. Then the sine-triangle programs on it.
#include "common/PuenteH.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"
#include "engine/Ondas.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace PuenteH {

using namespace Elementos;
using MarcoCircuito::kShunt;

void CargarCircuito(Float edc, Float iPico) {
  FuenteTension(0, 0, 1, edc / 2);  // upper half: V1 = +Edc/2
  FuenteTension(0, 7, 0, edc / 2);  // lower half: V7 = -Edc/2
  FuenteCorriente(1, 5, 6, iPico);  // the load, iPico*U[1] from node 5 to node 6
  Resistencia(1, 2, kShunt);        // Idc
  Resistencia(2, 3, kShunt);        // supply of leg A
  Resistencia(4, 5, kShunt);        // Iac
}

void PiernaA(bool onA) { Llaves::Llave(3, 4, 7, onA); }

void PiernaB(bool onB) { Llaves::Llave(2, 6, 7, onB); }

void FijarDimensiones() {
  DatosMotor::NNodos = kNodos;
  DatosMotor::NU = kEntradas;
}

Float Idc() { return MarcoCircuito::Corriente(1, 2); }

Float Vac() { return DatosMotor::V[5] - DatosMotor::V[6]; }

Float Iac() { return MarcoCircuito::Corriente(4, 5); }

void CargarCircuitoConIb1(Float edc, Float iPico) {
  CargarCircuito(edc, iPico);
  Resistencia(2, 8, kShunt);  // Ib1, supply of leg B
}

void PiernaBConIb1(bool onB) { Llaves::Llave(8, 6, 7, onB); }

void FijarDimensionesConIb1() {
  DatosMotor::NNodos = kNodosConIb1;
  DatosMotor::NU = kEntradas;
}

Float Ia1() { return MarcoCircuito::Corriente(2, 3); }

Float Ib1() { return MarcoCircuito::Corriente(2, 8); }

Float CorrienteDeCarga(Float t, Float fi1) {
  return std::sin(Red50Hz::kDosPi * t / Red50Hz::kPeriodo - fi1 * Red50Hz::kPi / 180);
}

// ---- The sine-triangle programs on the bridge ------------------------------------------------

namespace {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;

using Red50Hz::kGradosPorSegundo;
constexpr Float kDesplazamiento = 200;  // V, Vac and 10*Iac drawn above the middle
constexpr Float kBajoPortadora = -300;  // V, middle line of carrier and references
constexpr Integer kArmonicos = 30;      // highest harmonic of both spectra
const char* const kRotuloEspectro = "0          10          20";

// Spectra, read-outs and the trace windows restarted; time back to 0.
void FinDeBarrido(const ProgramaPWM& p) {
  TMemoria& memIdc = **p.memIdc;
  TMemoria& memVac = **p.memVac;
  memIdc.CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, memIdc, 0, kArmonicos, 4, 12);
  memVac.CalcularEspectro();
  LeerArmonicos(memVac, {p.dstArm, p.p1, p.u3u1, p.u5u1, p.u7u1, p.u9u1, p.u11u1});
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPU(3, memVac, 0, kArmonicos, 1, 9);
  NDivY = 10;
  NDivX = 10;
  ReiniciarCanales({0, 1}, true);
  if (p.referenciaNeg) {
    ReiniciarCanales({4, 5, 6, 7}, false);
  } else {
    ReiniciarCanales({4, 5, 6}, false);
  }
  VolverAlInicio(0, {&memIdc, &memVac});
}

}  // namespace

void ValoresDeArranquePWM(const ProgramaPWM& p) {
  *p.fi1 = 0;
  ModulacionPWM::IndMod = 0.6;
  ModulacionPWM::FrecPul = 9;
  ModulacionPWM::PeriodoPortadora = 0;
  for (Float* v : {p.dstArm, p.p1, p.u3u1, p.u5u1, p.u7u1, p.u9u1, p.u11u1}) *v = 0;
}

void PrepararPantallaPWM(const ProgramaPWM& p) {
  MarcoCircuito::AbrirPantalla();
  PrepararTraza(0, -15, Float(30) / NDivY, "Idc", "3A/DIV", true);
  PrepararTraza(1, -500, 100, "Vac(A) Iac(R) portadora y modulante", "100V/DIV - 10A/DIV", false);
  PrepararEspectro(2, "Espectro de Idc (Un)", kRotuloEspectro);
  PrepararEspectro(3, "Espectro de Vac (Un/U1)", kRotuloEspectro);
  CanalExtra(4, 1, 4);
  CopiarVentana(5, 1);  // the carrier keeps window 1's blue
  CanalExtra(6, 1, 4);
  if (p.referenciaNeg) CanalExtra(7, 1, 0);
}

void GraficarPWM(const ProgramaPWM& p) {
  using ModulacionPWM::PeriodoPortadora;
  TTraza = t;
  if (*p.fi1 > 4) {
    Botones3D::MarcarIntervalo(1, 50, *p.fi1 + 50, kGradosPorSegundo * t, UltimoX() + 49, 275,
                               274, 450, 274, 320, "Φ1");
  }
  ModulacionPWM::AjustarPortadora(100);
  const Float idc = Idc();
  (*p.memIdc)->Agregar(t, idc);
  TrazarPunto(0, idc);
  const Float vac = Vac();
  (*p.memVac)->Agregar(t, vac);
  TrazarPunto(1, vac + kDesplazamiento);
  TrazarPunto(4, 10 * Iac() + kDesplazamiento);
  const Float k = p.factorPortadora;
  TrazarPunto(5, k * Triangular(t / PeriodoPortadora) + kBajoPortadora);
  TrazarPunto(6, k * ModulacionPWM::Referencia(t) + kBajoPortadora);
  if (p.referenciaNeg) TrazarPunto(7, k * ModulacionPWM::ReferenciaNeg(t) + kBajoPortadora);
  if (t >= tFin) FinDeBarrido(p);
}

void ConstruirPanelPWM(const ProgramaPWM& p) {
  using namespace ElementosPanel;
  using ModulacionPWM::FrecPul;
  using ModulacionPWM::IndMod;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", p.circuito, "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(3, "Dst. Arm.", "pu", 3, p.dstArm, "U3/U1", "pu", 3, p.u3u1));
  AgregarIndicador(new TIndicadorDoble(4, "U5/U1", "pu", 3, p.u5u1, "U7/U1", "pu", 3, p.u7u1));
  AgregarIndicador(
      new TIndicadorDoble(5, "U9/U1", "pu", 3, p.u9u1, "U11/U1", "pu", 3, p.u11u1));
  AgregarControl(new TParametro(7, "    Φ1", "º", 1, 0, 180, 0, 1, p.fi1));
  AgregarControl(new TParametro(8, "Ind. Mod.", "PU", 3, 0.3, 0.95, 0.6, 0.1, &IndMod));
  AgregarControl(new TParametro(9, "Frec. Pul.", "U", 0, 3, 31, 9, 2, &FrecPul));
}

void EjecutarPWM(const ProgramaPWM& p, const MarcoCircuito::Ganchos6& ganchos) {
  ValoresDeArranquePWM(p);
  MarcoCircuito::EjecutarPrograma(ganchos, Red50Hz::kDtMuestra, Red50Hz::kMuestras,
                                  {p.memIdc, p.memVac}, [&p] { ConstruirPanelPWM(p); });
}

}  // namespace PuenteH

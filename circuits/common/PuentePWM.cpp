// The sine-triangle H-bridge program's shared part: its windows, one step's mark, carrier bound,
// samples and traces, a sweep end's spectra and read-outs, the channel restart, the panel rows.
#include "common/PuentePWM.h"

#include "common/ModulacionPWM.h"
#include "common/PuenteH.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Ondas.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/GraficoEspectro.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace PuentePWM {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;

namespace {
constexpr Float kDesplazamiento = 200;  // V, Vac and 10*Iac drawn above the middle
constexpr Integer kArmonicos = 30;      // highest harmonic of both spectra
const char* const kRotuloEspectro = "0          10          20";
}  // namespace

void ValoresDeArranque(Float& fi1, const LecturasArmonicas& l) {
  fi1 = 0;
  ModulacionPWM::IndMod = 0.6;
  ModulacionPWM::FrecPul = 9;
  ModulacionPWM::PeriodoPortadora = 0;
  for (Float* v : {l.dst, l.p1, l.u3, l.u5, l.u7, l.u9, l.u11}) *v = 0;
}

void PrepararPantalla() {
  AbrirPantalla();
  PrepararTraza(0, -15, Float(30) / NDivY, "Idc", "3A/DIV", true);
  PrepararTraza(1, -500, 100, "Vac(A) Iac(R) portadora y modulante", "100V/DIV - 10A/DIV", false);
  PrepararEspectro(2, "Espectro de Idc (Un)", kRotuloEspectro);
  PrepararEspectro(3, "Espectro de Vac (Un/U1)", kRotuloEspectro);
  CanalExtra(4, 1, 4);
  CopiarVentana(5, 1);  // the carrier keeps window 1's blue
  CanalExtra(6, 1, 4);
}

void Graficar(Float fi1, TMemoria& memIdc, TMemoria& memVac, Float factorPortadora) {
  using ModulacionPWM::PeriodoPortadora;
  TTraza = t;
  if (fi1 > 4) {
    Botones3D::MarcarIntervalo(1, 50, fi1 + 50, Red50Hz::kGradosPorSegundo * t, UltimoX() + 49,
                               275, 274, 450, 274, 320, "Φ1");
  }
  ModulacionPWM::AjustarPortadora(100);
  const Float idc = PuenteH::Idc();
  const Float vac = PuenteH::Vac();
  memIdc.Agregar(t, idc);
  memVac.Agregar(t, vac);
  TrazarPunto(0, idc);
  TrazarPunto(1, vac + kDesplazamiento);
  TrazarPunto(4, 10 * PuenteH::Iac() + kDesplazamiento);
  const Float k = factorPortadora;
  TrazarPunto(5, k * Triangular(t / PeriodoPortadora) + kBajoPortadora);
  TrazarPunto(6, k * ModulacionPWM::Referencia(t) + kBajoPortadora);
}

void EspectrosYLecturas(TMemoria& memIdc, TMemoria& memVac, const LecturasArmonicas& lecturas) {
  memIdc.CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, memIdc, 0, kArmonicos, 4, 12);
  memVac.CalcularEspectro();
  LeerArmonicos(memVac, lecturas);
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPU(3, memVac, 0, kArmonicos, 1, 9);
}

void ReiniciarTrazas() {
  ReiniciarCanales({0, 1}, true);
  ReiniciarCanales({4, 5, 6}, false);
}

void ConstruirPanel(const char* circuito, Float& fi1, const LecturasArmonicas& l) {
  using namespace ElementosPanel;
  using ModulacionPWM::FrecPul;
  using ModulacionPWM::IndMod;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", circuito, "--------------------"));
  AgregarIndicador(new TIndicadorDoble(3, "Dst. Arm.", "pu", 3, l.dst, "U3/U1", "pu", 3, l.u3));
  AgregarIndicador(new TIndicadorDoble(4, "U5/U1", "pu", 3, l.u5, "U7/U1", "pu", 3, l.u7));
  AgregarIndicador(new TIndicadorDoble(5, "U9/U1", "pu", 3, l.u9, "U11/U1", "pu", 3, l.u11));
  AgregarControl(new TParametro(7, "    Φ1", "º", 1, 0, 180, 0, 1, &fi1));
  AgregarControl(new TParametro(8, "Ind. Mod.", "PU", 3, 0.3, 0.95, 0.6, 0.1, &IndMod));
  AgregarControl(new TParametro(9, "Frec. Pul.", "U", 0, 3, 31, 9, 2, &FrecPul));
}

}  // namespace PuentePWM

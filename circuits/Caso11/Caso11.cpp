// Caso11's variables, netlist, switching law and the engine's part of Preparar.
#include "Caso11/Caso11.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/PuenteTrifasico.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"

namespace Caso11 {

using namespace DatosMotor;
using namespace Elementos;

constexpr Float kUnoSobreDosPi = 1 / Red50Hz::kDosPi;
constexpr Float kParalelo = 1000;       // ohm, across each filter inductor

// Start values of the working copies, as the program image holds them.
constexpr Float kRCarga0 = 20, kLFiltro0 = 0.01, kCFiltro0 = 1e-5;

Float RPanelMin = 1, RPanelMax = 200;
Float LPanelMin = 10, LPanelMax = 100;
Float CPanelMin = 1, CPanelMax = 100;
Float FrecPulMin = 3, FrecPulMax = 31;
Float IndModMin = 0.3, IndModMax = 0.95;
Float RPanel = 0, LPanel = 0, CPanel = 0;
Float RCarga = kRCarga0, LFiltro = kLFiltro0, CFiltro = kCFiltro0;
Float DstV9V12 = 0, P1 = 0, U3U1 = 0, U5U1 = 0, U7U1 = 0, U9U1 = 0, U11U1 = 0, FFiltro = 0;
std::optional<TMemoria> MemV6V12, MemV9V12, MemIsal;

void ValoresDeArranque() {
  RPanel = LPanel = CPanel = 0;
  ModulacionPWM::IndMod = ModulacionPWM::FrecPul = ModulacionPWM::PeriodoPortadora = 0;
  RCarga = kRCarga0, LFiltro = kLFiltro0, CFiltro = kCFiltro0;
  DstV9V12 = P1 = U3U1 = U5U1 = U7U1 = U9U1 = U11U1 = FFiltro = 0;
}

void CargarCircuito() {
  PuenteTrifasico::AlimentacionYDerivaciones(Edc);  // shunts of Idc, leg 1, Isalida
  Inductor(6, 9, LFiltro);
  Inductor(7, 10, LFiltro);
  Inductor(8, 11, LFiltro);
  Resistencia(9, 12, RCarga);
  Resistencia(10, 12, RCarga);
  Resistencia(11, 12, RCarga);
  Capacitor(9, 12, CFiltro);
  Capacitor(10, 12, CFiltro);
  Capacitor(11, 12, CFiltro);
  Resistencia(8, 11, kParalelo);
  Resistencia(7, 10, kParalelo);
  Resistencia(6, 9, kParalelo);
}

// Leg 1 leads by 120 degrees, leg 3 lags by 120 degrees.
void Conmutar() { PuenteTrifasico::PiernasPWM(); }

void EnCadaPaso(Float) {}

Float Resonancia(Float l, Float c) { return kUnoSobreDosPi / std::sqrt(l * c); }

void PrepararCircuito() {
  FFiltro = Resonancia(LFiltro, CFiltro);
  ModulacionPWM::CalcularPeriodoPortadora();
  for (long i = 1; i <= 6; ++i) XAnt[i] = 0;
  NNodos = 12;
  NU = 0;
  MarcoCircuito::FijarBarrido(0.02, 1000);
}

void ValoresIniciales() {
  RPanel = 20;
  LPanel = 0.01;
  CPanel = 1e-5;
  ModulacionPWM::IndMod = 0.6;
  ModulacionPWM::FrecPul = 9;
}

}  // namespace Caso11

// Caso10's variables, filter design, netlist, switching law and the engine's part of Preparar.
#include "Caso10/Caso10.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "common/Recordado.h"
#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace Caso10 {

using namespace DatosMotor;
using namespace Elementos;
using MarcoCircuito::kShunt;

using Red50Hz::kDosPi;
constexpr Float kOmega = 100 * Red50Hz::kPi;  // rad/s, 50 Hz

// Initial values of the inputs, as the program image holds them.
constexpr Float kRCarga0 = 10, kXSerie0 = 1, kYParalelo0 = 1, kIndMod0 = 0.6, kFrecPul0 = 9;

Float RCargaMin = 1, RCargaMax = 100;
Float XSerieMin = 0.1, XSerieMax = 5;
Float YParaleloMin = 0.1, YParaleloMax = 5;
Float IndModMin = 0.3, IndModMax = 0.95;
Float FrecPulMin = 3, FrecPulMax = 21;
Float RCarga = kRCarga0, XSerie = kXSerie0, YParalelo = kYParalelo0;
Float CSerie = 0, LSerie = 0, LParalelo = 0, CParalelo = 0;
Float nCr = 0, DstVcar = 0;
std::optional<TMemoria> MemVsal, MemVcar;

void ValoresDeArranque() {
  RCarga = kRCarga0, XSerie = kXSerie0, YParalelo = kYParalelo0;
  ModulacionPWM::IndMod = kIndMod0;
  ModulacionPWM::FrecPul = kFrecPul0;
  ModulacionPWM::PeriodoPortadora = 0;
  CSerie = LSerie = LParalelo = CParalelo = 0;
  nCr = DstVcar = 0;
}

void CargarCircuito() {
  FuenteTension(0, 0, 1, Edc / 2);  // positive rail, V1 = +100 V
  FuenteTension(0, 2, 0, Edc / 2);  // negative rail, V2 = -100 V
  Resistencia(1, 3, kShunt);        // DC-side current
  Resistencia(4, 5, kShunt);        // Isalida
  Capacitor(5, 6, CSerie);          // series branch
  Inductor(6, 7, LSerie);
  Capacitor(7, 0, CParalelo);       // tank
  Inductor(7, 0, LParalelo);
  Resistencia(7, 0, RCarga);        // load
}

// The leg output joins the positive rail while the reference is at or above the carrier.
void Conmutar() { Llaves::Llave(3, 4, 2, !ModulacionPWM::PulsoPWM(t)); }

void EnCadaPaso(Float) {}

namespace {

struct Filtro {
  Float cSerie, lSerie, lParalelo, cParalelo;  // F, H, H, F
  Float nCr;
};

// Each element has the reactance xSerie (the branch) or the susceptance yParalelo (the tank) at
// 50 Hz; nCr is the root above 1 of (n - 1/n)^2 = 1/(xSerie yParalelo).
Filtro DisenarFiltro(Float xSerie, Float yParalelo) {
  const Float a = 1 / (xSerie * yParalelo);
  return {1 / (xSerie * kDosPi * 50), xSerie / kOmega, 1 / (yParalelo * kDosPi * 50),
          yParalelo / kOmega, (std::sqrt(a) + std::sqrt(a + 4)) / 2};
}

void Fijar(const Filtro& f) {
  CSerie = f.cSerie;
  LSerie = f.lSerie;
  LParalelo = f.lParalelo;
  CParalelo = f.cParalelo;
  nCr = f.nCr;
}

TRecordado<Filtro, Float, Float> filtroDelPanel(&DisenarFiltro);

}  // namespace

void CalcularFiltro() { Fijar(DisenarFiltro(XSerie, YParalelo)); }

void SeguirFiltro() { Fijar(filtroDelPanel(XSerie, YParalelo)); }

void PrepararCircuito() {
  CalcularFiltro();
  for (long i = 1; i <= 4; ++i) XAnt[i] = 0;
  ModulacionPWM::CalcularPeriodoPortadora();
  NNodos = 7;
  NU = 0;
  MarcoCircuito::FijarBarrido(0.02, 2000);
}

void ValoresIniciales() {
  RCarga = kRCarga0;
  XSerie = kXSerie0;
  YParalelo = kYParalelo0;
  ModulacionPWM::IndMod = kIndMod0;
  ModulacionPWM::FrecPul = kFrecPul0;
}

}  // namespace Caso10

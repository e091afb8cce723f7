// The circuit program frame over the engine, the plot windows and the panel.
#include "common/MarcoCircuito.h"

#include <cmath>

#include "engine/Arranque.h"
#include "engine/DatosMotor.h"
#include "engine/motor2.h"
#include "panel/Panel.h"
#include "platform/dos.h"
#include "plot/Escalas.h"
#include "plot/PlanFFT.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"
#include "screen/Raton.h"
#include "screen/RutaDrv.h"

namespace MarcoCircuito {

using namespace Ventanas;

void (*AlGuardarGanchos)() = nullptr;
void (*AlTerminarBarrido)() = nullptr;
long Barridos = 0;

void IniciarBiblioteca() {
  IniciarMotor();  // Ganchos, Logico, DatosMotor, vectors, polynomials, Estabilidad, ..., motor2
  Escalas::EscalasInit();
  RutaDrv::RutaDrvInit();
  Raton::RatonInit();
  Botones3D::Botones3DInit();
  VentanasInit();
  IniciarElementos();
  PlanFFT::PlanFFTInit();
  Panel::PanelInit();
  Barridos = 0;
}

void GuardarGanchos(const Ganchos6& g) {
  Ganchos::ProcCircuito = g.cargarCircuito;
  Ganchos::ProcLogica = g.conmutar;
  Ganchos::ProcTiempo = g.enCadaPaso;
  Ganchos::ProcInicio = g.preparar;
  Ganchos::ProcPaso = g.graficar;
  Ganchos::ProcSalida = g.salir;
  if (AlGuardarGanchos != nullptr) AlGuardarGanchos();
}

Float RazonArmonica(const TMemoria& mem, Integer n, Float p1) {
  return std::sqrt(mem.PotenciaArmonica(n) / p1);
}

void LeerArmonicos(const TMemoria& mem, const LecturasArmonicas& l) {
  *l.dst = mem.DistorsionArmonica();
  *l.p1 = mem.PotenciaArmonica(1);
  *l.u3 = RazonArmonica(mem, 3, *l.p1);
  *l.u5 = RazonArmonica(mem, 5, *l.p1);
  *l.u7 = RazonArmonica(mem, 7, *l.p1);
  *l.u9 = RazonArmonica(mem, 9, *l.p1);
  *l.u11 = RazonArmonica(mem, 11, *l.p1);
}

void PrepararTraza(Integer w, Float abajo, Float porDivision, const std::string& titulo,
                   const std::string& rotulo, bool ejeCero) {
  EscalaY(w, abajo, porDivision);
  TituloVentana(titulo);
  RotuloEscala(rotulo);
  DibujarGrilla();
  if (ejeCero) EjeCero();
}

void PrepararEspectro(Integer w, const std::string& titulo, const std::string& inferior) {
  SeleccionarVentana(w);
  TituloVentana(titulo);
  RotuloInferior(inferior);
}

void CanalExtra(Integer ch, Integer w, Word color) {
  CopiarVentana(ch, w);
  ColorDeTraza(ch, color);
}

void LimpiarVentana(Integer w) {
  TomarVentana(w, 0);
  LevantarPluma(w);
  DibujarMarco();
}

void ReiniciarCanales(std::initializer_list<Integer> canales, bool ejeCero) {
  for (Integer ch : canales) {
    LimpiarVentana(ch);
    DibujarGrilla();
    if (ejeCero) EjeCero();
  }
}

void Salir() {
  CerrarGraficos();
  dos::Halt(0);
}

void BarridoTerminado() {
  ++Barridos;
  if (AlTerminarBarrido != nullptr) AlTerminarBarrido();
}

void FijarBarrido(Float fin, Float divisor, Float divPasoMax, Float divPasoMin) {
  using namespace DatosMotor;
  t0 = 0;
  tFin = fin;
  hMax0 = (tFin - t0) / divisor;
  DivPasoMax = divPasoMax;
  DivPasoMin = divPasoMin;
}

void AbrirPantalla() {
  using namespace Ventanas;
  TMin = DatosMotor::t0;
  TMax = DatosMotor::tFin;
  AbrirGraficos();
  NDivX = 10;
  NDivY = 10;
  CrearVentanas(2, 2);
}

void VolverAlInicio(Float tNuevo, std::initializer_list<TMemoria*> memorias) {
  DatosMotor::t = tNuevo;
  for (TMemoria* m : memorias) m->DesplazarTiempo(DatosMotor::tFin - DatosMotor::t0);
  BarridoTerminado();
}

void EjecutarPrograma(const Ganchos6& g, Float dt, Integer muestras,
                      std::initializer_list<std::optional<TMemoria>*> memorias,
                      const std::function<void()>& construirPanel,
                      const std::function<void()>& antesDelMarco) {
  GuardarGanchos(g);
  for (std::optional<TMemoria>* m : memorias) m->emplace(dt, muestras, 0, 0);
  if (antesDelMarco) antesDelMarco();
  Panel::IniciarMarco();
  construirPanel();
  motor2::run();
  for (std::optional<TMemoria>* m : memorias) m->reset();
  dos::Halt(0);
}

}  // namespace MarcoCircuito

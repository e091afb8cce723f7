// The trace windows of the star-loaded bridge: V6, V7 and V8 in window 0 around 300, 0 and
// -300 V; V6 - V7, V9 and V6 - V9 in window 1 around 100, -200 and -400 V.
#include "common/PantallaEstrella.h"

#include <cmath>

#include "common/MarcoCircuito.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"

namespace PantallaEstrella {

using DatosMotor::V;
using MarcoCircuito::CanalExtra;
using Ventanas::TrazarPunto;

namespace {
// V, zero lines of the traces.
constexpr Float kCeroV6 = 300, kCeroV7 = 0, kCeroV8 = -300;
constexpr Float kCeroLinea = 100, kCeroV9 = -200, kCeroFase = -400;
}  // namespace

void PrepararVentanas(const std::string& tituloPiernas, const std::string& titulo2,
                      const std::string& inferior2, const std::string& titulo3,
                      const std::string& inferior3) {
  using namespace Ventanas;
  MarcoCircuito::AbrirPantalla();
  MarcoCircuito::PrepararTraza(0, -500, 100, tituloPiernas, "100V/DIV", false);
  MarcoCircuito::PrepararTraza(1, -600, 100, "V[6]-V[7]az  V[9]r  V[6]-V[9]n", "100V/DIV", false);
  MarcoCircuito::PrepararEspectro(2, titulo2, inferior2);
  MarcoCircuito::PrepararEspectro(3, titulo3, inferior3);
  CanalExtra(4, 0, 4);
  CanalExtra(5, 0, 0);
  CanalExtra(6, 1, 4);
  CanalExtra(7, 1, 0);
  CanalExtra(8, 1, 4);
  CanalExtra(9, 1, 0);
  CanalExtra(10, 1, 1);
  CanalExtra(11, 0, 1);
  CanalExtra(12, 0, 4);
  CanalExtra(13, 0, 0);
}

void Trazar() {
  TrazarPunto(0, V[6] + kCeroV6);
  TrazarPunto(4, V[7] + kCeroV7);
  TrazarPunto(5, V[8] + kCeroV8);
  TrazarPunto(1, V[6] - V[7] + kCeroLinea);
  TrazarPunto(6, V[9] + kCeroV9);
  TrazarPunto(7, V[6] - V[9] + kCeroFase);
  TrazarPunto(8, kCeroV9);
  TrazarPunto(9, kCeroFase);
  TrazarPunto(10, kCeroLinea);
  TrazarPunto(11, kCeroV6);
  TrazarPunto(12, kCeroV7);
  TrazarPunto(13, kCeroV8);
}

void ReiniciarTrazas() { MarcoCircuito::ReiniciarCanales({0, 1, 4, 5, 6, 7}, false); }

Float Vef1(const TMemoria& mem) { return std::sqrt(mem.PotenciaArmonica(1)); }

}  // namespace PantallaEstrella

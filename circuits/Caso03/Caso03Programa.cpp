// Caso03 on the screen: the windows of Preparar, the traces, the two dimension marks, spectra
// and read-outs of Graficar with the end of the sweep, the panel rows and the program body.
#include <cmath>
#include <string>

#include "Caso03/Caso03.h"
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

namespace Caso03 {

using namespace DatosMotor;
using namespace MarcoCircuito;
using namespace Ventanas;
using Botones3D::MarcarIntervalo;

namespace {

using Red50Hz::kPi;
constexpr Float kGradosPorSegundo = Red50Hz::kGradosPorSegundoRedondeado;

// Spectra and read-outs of the last period, the trace windows restarted, time one sweep back.
void FinDeBarrido() {
  MemIdc->CalcularEspectro();
  LimpiarVentana(2);
  GraficoEspectro::DibujarEspectroRotulado(2, *MemIdc, 0, NArmonicos, 4, 12);
  IdcMedio = MemIdc->ValorMedio();
  PotEnt = Edc * IdcMedio;
  MemVac->CalcularEspectro();
  LeerArmonicos(*MemVac, {&DstArm, &P1, &U3U1, &U5U1, &U7U1, &U9U1, &U11U1});
  LimpiarVentana(3);
  GraficoEspectro::DibujarEspectroPU(3, *MemVac, 0, NArmonicos, 1, 9);
  PotSal = std::cos(Fi1 * kPi / 180) * std::sqrt(P1 * ICarga * ICarga / 2);
  NDivY = 10;
  NDivX = 10;
  PantallaPiernas::ReiniciarTrazas();
  VolverAlInicio(t - tFin + t0, {&*MemIdc, &*MemVac});
}

// "Φ1" from just after the voltage's negative peak to the current's, in the first period; the
// delay of leg B as a dimension line in the second.
void Marcas() {
  const Float angulo = kGradosPorSegundo * t;
  const Integer x = UltimoX() + 42;
  const Float d = (RetRamaB - 180) / 2;
  if (Fi1 > 29) {
    MarcarIntervalo(1, 181 + d, 180 + Fi1 + d, angulo, x, 275, 274, 450, 274, 450, "Φ1");
  }
  const std::string grados = std::to_string(checked::Round(RetRamaB)) + "°";
  MarcarIntervalo(2, 544, 544 + RetRamaB, angulo, x, 272, 272, 280, 272, 280, grados);
}

}  // namespace

void Preparar() {
  DstArm = P1 = U3U1 = U5U1 = U7U1 = U9U1 = U11U1 = 1.0;
  PrepararCircuito();
  PantallaPiernas::Preparar("Espectro de Vac  (Un/U1)", "0  2   4   6  8  10  12 14  16  18",
                            "0 1  3   5  7   9  11 13  15  17  19");
}

void Graficar() {
  TTraza = t;
  Marcas();
  MemIdc->Agregar(t, PuenteH::Idc());
  MemVac->Agregar(t, PuenteH::Vac());
  PantallaPiernas::Trazar();
  if (t >= tFin) FinDeBarrido();
}

void Salir() { MarcoCircuito::Salir(); }

namespace {

void ConstruirPanel() {
  using namespace ElementosPanel;
  using Panel::AgregarControl;
  using Panel::AgregarIndicador;
  AgregarIndicador(new TTitulo(0, "", "Circuito: Caso03.cir", "--------------------"));
  AgregarIndicador(
      new TIndicadorDoble(1, " <Idc>", "A", 1, &IdcMedio, "Pot. Ent.", "W", 1, &PotEnt));
  AgregarIndicador(new TIndicador(2, "Pot. Sal.", "W", 1, &PotSal));
  AgregarIndicador(
      new TIndicadorDoble(4, "Dst. Arm.", "pu", 3, &DstArm, "U3/U1", "pu", 3, &U3U1));
  AgregarIndicador(new TIndicadorDoble(5, "U5/U1", "pu", 3, &U5U1, "U7/U1", "pu", 3, &U7U1));
  AgregarIndicador(new TIndicadorDoble(6, "U9/U1", "pu", 3, &U9U1, "U11/U1", "pu", 3, &U11U1));
  AgregarControl(new TParametro(8, " RetRamaB", "º", 0, 0, 180, 180, 10, &RetRamaB));
  AgregarControl(new TParametro(9, "    Φ1", "º", 1, 0, 180, 1, 10, &Fi1));
}

}  // namespace

void Programa() {
  ValoresDeArranque();
  EjecutarPrograma({CargarCircuito, Conmutar, EnCadaPaso, Preparar, Graficar, Salir},
                   Red50Hz::kDtMuestra, Red50Hz::kMuestras, {&MemIdc, &MemVac}, ConstruirPanel);
}

}  // namespace Caso03

// The frame and the headless harness on a small program written here: an RC charged through a
// switch that flips at mid-sweep and back at every sweep start. The harness stops where it is
// told and counts what the program's own hooks count, every end of a run returns its exit code,
// and a second start in one process finds the library as at power-on.
#include "common/Arnes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "circuits/common/programa_fixture.h"
#include "common/MarcoCircuito.h"
#include "common/ModulacionPWM.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/Ganchos.h"
#include "engine/Llaves.h"
#include "engine/motor2.h"
#include "panel/Panel.h"
#include "plot/Escalas.h"
#include "plot/PlanFFT.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace {

using namespace DatosMotor;

// The small program and what its own hooks count.
enum class Falla { Ninguna, Corto, SinPortadora };
Falla falla = Falla::Ninguna;
long cargas = 0, tiempos = 0, graficos = 0, cambios = 0;
bool ultimo = false;

bool Cerrada() { return t < 0.01; }

void Cargar() {
  ++cargas;
  Elementos::FuenteTension(0, 0, 1, 10);
  if (falla == Falla::Corto) Elementos::Resistencia(1, 0, 0);
  Elementos::Resistencia(2, 3, 1000);
  Elementos::Capacitor(3, 0, 1e-6);
}

void Conmutar() { Llaves::Llave(1, 2, 0, Cerrada()); }

// Called at a trial step's start (at the engine's t) and, for a step of some length, again for
// its end: the first call counts the trial.
void EnCadaPaso(Float tt) { tiempos += tt == t; }

void Preparar() {
  NNodos = 3;
  NU = 0;
  XAnt[1] = 0;
  t0 = 0;
  tFin = 0.02;
  hMax0 = (tFin - t0) / 200;
  DivPasoMax = 10;
  DivPasoMin = 1000;
  Ventanas::TMin = t0;
  Ventanas::TMax = tFin;
  Ventanas::AbrirGraficos();
  Ventanas::CrearVentanas(2, 2);
  MarcoCircuito::PrepararTraza(0, 0, 1, "V3", "1V/DIV", true);
}

void Graficar() {
  if (graficos++ > 0 && Cerrada() != ultimo) ++cambios;  // a settle came in between
  ultimo = Cerrada();
  if (falla == Falla::SinPortadora) {
    ModulacionPWM::FrecPul = 0.4;
    ModulacionPWM::AjustarPortadora(100);
  }
  Ventanas::TTraza = t;
  Ventanas::TrazarPunto(0, V[3]);
  if (t >= tFin) {
    MarcoCircuito::ReiniciarCanales({0}, true);
    t = 0;
    MarcoCircuito::BarridoTerminado();
  }
}

[[noreturn]] void Programa() {
  cargas = tiempos = graficos = cambios = 0;
  MarcoCircuito::GuardarGanchos({Cargar, Conmutar, EnCadaPaso, Preparar, Graficar,
                                 MarcoCircuito::Salir});
  Panel::IniciarMarco();
  motor2::run();
  dos::Halt(0);
}

class ArnesTest : public ProgramaTest {
 protected:
  void SetUp() override {
    ProgramaTest::SetUp();
    falla = Falla::Ninguna;
  }
};

// Settles: one at the start, then one each time the switch flips: at mid-sweep, and at the start
// of every sweep after the first (the time jumps back to 0).
TEST_F(ArnesTest, StopsAtTheAskedSweepAndCountsWhatTheProgramSees) {
  Arnes::Opciones op;
  op.barridos = 3;
  long enElSegundo = -1;
  op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
    EXPECT_EQ(t, 0);
    if (c.barridos == 2) enElSegundo = c.pasos;
    return true;
  };
  const Arnes::Resultado r = Arnes::Ejecutar(&Programa, op);
  EXPECT_EQ(r.codigo, Arnes::kDetenido);
  EXPECT_EQ(r.cuentas.barridos, 3);
  EXPECT_EQ(MarcoCircuito::Barridos, 3);
  EXPECT_EQ(r.cuentas.pasos, graficos);
  EXPECT_EQ(r.cuentas.armados, cargas);
  EXPECT_EQ(r.cuentas.ensayos, tiempos);
  EXPECT_EQ(cambios, 5);
  EXPECT_EQ(r.cuentas.asentamientos, 1 + cambios);
  EXPECT_GT(enElSegundo, r.cuentas.pasos / 2);
  EXPECT_LT(enElSegundo, r.cuentas.pasos);
  // Every end goes through the exit chain: graphics closed, the log closed, the chain empty,
  // and the caller's terminator back in place.
  EXPECT_FALSE(graph::GraphOpen());
  EXPECT_TRUE(std::filesystem::exists("volmek.log"));
  EXPECT_EQ(dos::ExitHandlerCount(), 0u);
  EXPECT_EQ(ExitCodeOf([] { dos::Halt(5); }), 5);
}

TEST_F(ArnesTest, AStepCallbackStopsTheRunAtThatStep) {
  Arnes::Opciones op;
  op.barridos = 0;
  op.cadaPaso = [](const Arnes::Cuentas& c) { return c.pasos < 100; };
  const Arnes::Resultado r = Arnes::Ejecutar(&Programa, op);
  EXPECT_EQ(r.codigo, Arnes::kDetenido);
  EXPECT_EQ(r.cuentas.pasos, 100);
  EXPECT_EQ(r.cuentas.barridos, 0);
}

TEST_F(ArnesTest, EveryOtherEndReturnsTheProgramsOwnExitCode) {
  const struct {
    const char* caso;
    Falla falla;
    void (*guion)();
    int codigo;
  } casos[] = {
      {"SALIR", Falla::Ninguna, [] { Clic(594, 451); }, 0},
      {"a short across the supply", Falla::Corto, [] {}, 1},
      {"a carrier of no periods", Falla::SinPortadora, [] {}, 200},
      {"paused with no input left", Falla::Ninguna, [] { Clic(528, 451); },
       headless::kScriptExhausted},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    headless::Reset();
    falla = c.falla;
    c.guion();
    Arnes::Opciones op;
    op.barridos = 5;
    op.lecturasOciosas = 5000;
    const Arnes::Resultado r = Arnes::Ejecutar(&Programa, op);
    EXPECT_EQ(r.codigo, c.codigo);
    EXPECT_EQ(r.cuentas.barridos, 0);
    EXPECT_FALSE(graph::GraphOpen());
  }
  EXPECT_NE(Screen().find("{---------- ERROR --------------}"), std::string::npos);
}

// A run leaves the library's state behind; the next start puts every unit back as at power-on.
TEST_F(ArnesTest, ASecondStartFindsTheLibraryAsAtPowerOn) {
  Arnes::Opciones op;
  op.barridos = 2;
  const Arnes::Resultado primera = Arnes::Ejecutar(&Programa, op);
  const long pasos = graficos;
  Botones3D::Armado[1] = false;
  dos::ClearExitHandlers();
  MarcoCircuito::IniciarBiblioteca();
  EXPECT_EQ(dos::ExitHandlerCount(), 2u) << "the log's handler, then the graphics'";
  EXPECT_EQ(std::filesystem::file_size("volmek.log"), 0u);
  EXPECT_EQ(Ganchos::DosPi, 2 * std::acos(-1.0));
  EXPECT_EQ(Ganchos::Eps, std::ldexp(1.0, -52));
  EXPECT_TRUE(t == 0 && tSig == 0 && h == 1 && hMin == 1 && hMax == 1);
  EXPECT_TRUE(DivPasoMax == 10 && DivPasoMin == 1000);
  EXPECT_EQ(Escalas::Ln10, std::log(10.0));
  EXPECT_FALSE(Ventanas::GraficosAbiertos);
  EXPECT_TRUE(Ventanas::TMin == 0 && Ventanas::TMax == 100);
  EXPECT_TRUE(Botones3D::Armado[1]);
  EXPECT_EQ(PlanFFT::NFFT, 0);
  EXPECT_TRUE(Panel::RatonX == 100 && Panel::RatonY == 100 && !Panel::BotonIzq);
  EXPECT_TRUE(!Panel::Pausa && Panel::CuentaRefresco == 0 && Panel::Controles.Cuenta() == 0);
  EXPECT_EQ(MarcoCircuito::Barridos, 0);
  dos::ClearExitHandlers();
  // And a second run does what the first did.
  headless::Reset();
  const Arnes::Resultado segunda = Arnes::Ejecutar(&Programa, op);
  EXPECT_EQ(segunda.codigo, Arnes::kDetenido);
  EXPECT_EQ(segunda.cuentas.pasos, primera.cuentas.pasos);
  EXPECT_EQ(graficos, pasos);
}

}  // namespace

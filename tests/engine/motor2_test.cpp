// The main loop: step control (growth, halving, forced accept, end test), where a
// time-driven switch change lands (within hMin after its instant), the settle bound, and the trace log's lines.
#include "engine/motor2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "circuito_prueba.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"
#include "engine/Red.h"

namespace {

using namespace DatosMotor;
using namespace Elementos;

struct Ensayo {  // one trial step as the time hook sees it
  Float t, h, hMin, hMax;
  bool cerrada;  // switch state the network was assembled with
};

class Motor2Test : public MotorTest {
 protected:
  // 100 V through switch 1 onto node 2 (node 0 when open), a load resistor on node 2.
  void Conmutada(std::function<bool()> ley) {
    circuito.cargar = [] {
      FuenteTension(0, 0, 1, 100);
      Resistencia(2, 0, 1);
    };
    circuito.conmutar = [ley] { Llaves::Llave(1, 2, 0, ley()); };
  }
  void Registrar() {
    circuito.enCadaPaso = [this](Float tt) { Ensayar(tt); };
    circuito.graficar = [this] { pasos_.push_back({t, V[2]}); };
  }
  // Trial steps only: the settle passes recompute at t with tSig left at t.
  void Ensayar(Float tt) {
    if (tSig != tt) ensayos_.push_back({tt, h, hMin, hMax, LAnt[1]});
  }
  // A resistor and a capacitor on node 1, the capacitor at x0 V, assembled and solved.
  void ArmarRC(Float x0) {
    circuito.preparar = [x0] {
      NNodos = 1;
      XAnt[1] = x0;
    };
    circuito.cargar = [] {
      Resistencia(1, 0, 2);
      Capacitor(1, 0, 1);
    };
    Ganchos::ProcInicio();
    Red::PrepararRed();
    Red::ArmarYResolver();
  }
  struct Paso {
    Float t, v2;
  };
  std::vector<Ensayo> ensayos_;
  std::vector<Paso> pasos_;
};

TEST_F(Motor2Test, WithoutSwitchChangesEveryStepIsHMaxAndTheEndTestIsStrict) {
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 1;
    hMax0 = 0.25;
  };
  Conmutada([] { return true; });
  Registrar();
  motor2::run();
  std::vector<Float> tiempos;
  for (const Paso& p : pasos_) tiempos.push_back(p.t);
  // the settle's ProcPaso, then a step ending exactly at tFin goes on, the next one ends run
  EXPECT_EQ(tiempos, (std::vector<Float>{0, 0.25, 0.5, 0.75, 1.0, 1.25}));
  EXPECT_EQ(pasos_.back().v2, 100);
  EXPECT_EQ(t, 1.25);
  EXPECT_EQ(hMax, 0.25);
  EXPECT_EQ(hMin, 0.25 / 1000);
}

struct CasoLlegada {
  Float instante;  // s, when the law starts wishing the switch closed
  Float hMax0;     // s
};

// The laws of a trial step read its end, so halving brackets the change: the step that changes
// the network ends at the instant or at most hMin after it, never before; every step before it
// ends before the instant with the switch open. Instants on and off the lattice of hMax.
TEST_F(Motor2Test, ATimeDrivenSwitchChangesWithinHMinAfterItsInstantNeverBefore) {
  const CasoLlegada casos[] = {
      {0.3, 0.25},  {0.5, 0.25},  {0.25 + 1e-9, 0.25}, {0.61803398875, 0.25}, {0.999, 0.25},
      {0.3, 0.07}, {0.5, 0.07}, {0.25 + 1e-9, 0.07}, {0.61803398875, 0.07}, {0.999, 0.07},
  };
  for (const CasoLlegada& c : casos) {
    SCOPED_TRACE("instant " + std::to_string(c.instante) + ", hMax " + std::to_string(c.hMax0));
    pasos_.clear();
    ensayos_.clear();
    circuito.preparar = [&] {
      NNodos = 2;
      tFin = 1.2;
      hMax0 = c.hMax0;
    };
    Conmutada([&] { return t >= c.instante; });
    Registrar();
    motor2::run();
    EXPECT_EQ(hMax, c.hMax0);
    EXPECT_EQ(hMin, c.hMax0 / 1000);
    std::size_t k = 0;
    while (k < pasos_.size() && pasos_[k].v2 == 0) {
      EXPECT_LT(pasos_[k].t, c.instante);
      ++k;
    }
    ASSERT_GT(k, 0u);
    ASSERT_LT(k, pasos_.size());
    EXPECT_GE(pasos_[k].t, c.instante);
    EXPECT_LE(pasos_[k].t, c.instante + hMin);
    EXPECT_EQ(pasos_[k].v2, 100);
    // the step that changed it is the last one before the settle, and not longer than hMin
    EXPECT_LE(pasos_[k].t - pasos_[k - 1].t, hMin);
  }
}

// A halved step that reaches hMin is accepted with the change even when hMin is coarse.
TEST_F(Motor2Test, AHalvedStepEqualToHMinIsAcceptedWithTheChange) {
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 1;
    hMax0 = 0.25;
    DivPasoMin = 4;
  };
  Conmutada([] { return t >= 0.3; });
  Registrar();
  motor2::run();
  // 0.25 -> 0.5 wishes it, 0.25 -> 0.375 as well, 0.25 -> 0.3125 is hMin long: accepted, and
  // the step hook runs once, after the settle at its end
  std::vector<Float> tiempos;
  for (const Paso& p : pasos_) {
    if (p.t <= 0.5) tiempos.push_back(p.t);
  }
  EXPECT_EQ(tiempos, (std::vector<Float>{0, 0.25, 0.3125}));
  EXPECT_EQ(pasos_[2].v2, 100);
}

// A comparator on a capacitor charged and discharged through the switch: the law reads the
// state at the end of the trial, so halving finds shorter steps that are accepted and grow.
TEST_F(Motor2Test, StepControlHalvesGrowsAndForcesTheAcceptAtHMin) {
  const Float tau = 1e-3;
  circuito.preparar = [] {
    NNodos = 3;
    tFin = 5e-3;
    hMax0 = 1e-4;
  };
  circuito.cargar = [] {
    FuenteTension(0, 0, 1, 100);
    Resistencia(2, 3, 1000);
    Capacitor(3, 0, 1e-6);
  };
  circuito.conmutar = [] { Llaves::Llave(1, 2, 0, LAnt[1] ? X[1] < 80 : X[1] < 20); };
  std::vector<Paso> cambios;  // settles that changed the switch, with the state
  circuito.enCadaPaso = [this](Float tt) { Ensayar(tt); };
  bool ultimo = true;
  circuito.graficar = [&] {
    if (LAnt[1] != ultimo) cambios.push_back({t, X[1]});
    ultimo = LAnt[1];
  };
  motor2::run();

  int mitades = 0, crecimientos = 0, forzados = 0;
  for (std::size_t i = 0; i + 1 < ensayos_.size(); ++i) {
    const Ensayo &a = ensayos_[i], &b = ensayos_[i + 1];
    SCOPED_TRACE(i);
    if (b.t == a.t) {  // retried from the same time
      EXPECT_GT(a.h, a.hMin);
      EXPECT_EQ(b.h, a.h / 2);
      ++mitades;
    } else if (b.cerrada != a.cerrada) {  // accepted all the same, then settled
      EXPECT_LE(a.h, a.hMin);
      EXPECT_EQ(b.t, a.t + a.h);
      EXPECT_EQ(b.h, b.hMax);
      ++forzados;
    } else {
      EXPECT_EQ(b.t, a.t + a.h);
      EXPECT_EQ(b.h, std::min(a.h * 1.1, a.hMax));
      if (a.h < a.hMax) ++crecimientos;
    }
  }
  EXPECT_GT(mitades, 0);
  EXPECT_GT(crecimientos, 0);
  EXPECT_EQ(forzados, 3);
  ASSERT_EQ(cambios.size(), 3u);
  EXPECT_GE(cambios[0].v2, 80);
  EXPECT_LT(cambios[0].v2, 80.01);
  // Euler's own crossings with the step hMax0 / 2 that the bound gives: x_n = x_0 (1 - h/tau)^n
  const Float paso = 5e-5, q = std::log(1 - paso / tau);
  EXPECT_NEAR(cambios[0].t, paso * std::log(0.2) / q, 0.04 * paso);
  EXPECT_LE(cambios[1].v2, 20);
  EXPECT_GT(cambios[1].v2, 19.99);
  EXPECT_NEAR(cambios[1].t - cambios[0].t, paso * std::log(0.25) / q, 0.04 * paso);
}

TEST_F(Motor2Test, ATrialStepOfLengthZeroKeepsTheStatesAndNoSwitchesAreAllEqual) {
  ArmarRC(3);
  motor2::runc(0);
  EXPECT_EQ(X[1], 3);
  EXPECT_EQ(V[1], 3);
  EXPECT_EQ(NL, 0);
  L[1] = true;  // beyond NL: not compared
  EXPECT_TRUE(motor2::LlavesIguales());
}

// The permutation's indices are proven once per trial step; one outside the states' bounds,
// or more states than there are, still ends with the range-check run-time error.
TEST_F(Motor2Test, ATrialStepWithAPermutationOutsideTheStatesIsARangeCheckError) {
  ArmarRC(0);
  const struct {
    Word perm;
    Integer nx;
  } casos[] = {{0, 1}, {kMaxEstados + 1, 1}, {1, kMaxEstados + 1}};
  for (const auto& c : casos) {
    const Word perm = Perm[1];
    const Integer nx = NX;
    Perm[1] = c.perm;
    NX = c.nx;
    EXPECT_EQ(ExitCodeOf([] { motor2::runc(1e-3); }), 201) << c.perm << " " << c.nx;
    Perm[1] = perm;
    NX = nx;
  }
  motor2::runc(1e-3);  // the network itself steps
  EXPECT_EQ(NX, 1);
}

TEST_F(Motor2Test, ASwitchThatNeverSettlesEndsWithHorrorInsteadOfHanging) {
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 1;
    hMax0 = 0.25;
  };
  Conmutada([] { return !LAnt[1]; });
  EXPECT_EQ(ExitCodeOf(motor2::run), 1);
  EXPECT_EQ(Screen(), "Horror! $#@$#%^&*&^%\n\nLas llaves no se estabilizan tras 100 pasadas en t = 0.000000\n");
}

// ---- trace log -------------------------------------------------------------------------------

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) lineas.push_back(l);
  return lineas;
}

TEST_F(Motor2Test, TheLogHoldsALinePerSettlePassAndOnePerSettle) {
  motor2::LogActivo = true;
  dir_.Write("volmek.log", "left from an earlier run\n");
  circuito.preparar = [] {
    NNodos = 3;
    tFin = 0.75;
    hMax0 = 0.25;
  };
  circuito.cargar = [] {
    FuenteTension(0, 0, 1, 100);
    FuenteTension(0, 3, 0, 50);  // V3 = -50
    Resistencia(2, 0, 1);
  };
  circuito.conmutar = [] { Llaves::Llave(1, 2, 0, t >= 0.5); };
  Float llegada = -1;  // where the change settled, within hMin after 0.5
  circuito.graficar = [&] {
    if (llegada < 0 && L[1]) llegada = t;
  };
  motor2::run();
  ASSERT_GE(llegada, 0.5);
  ASSERT_LE(llegada, 0.5 + 0.25 / 1000);
  char texto[40];
  std::snprintf(texto, sizeof texto, "% .14E", llegada);
  const std::string cero = " 0.00000000000000E+00";
  const std::string cien = " 1.00000000000000E+02";
  const std::string menos50 = "-5.00000000000000E+01";
  const std::string tarde = texto;
  EXPECT_EQ(Lineas(LeerArchivo("volmek.log")),
            (std::vector<std::string>{
                "t: " + cero + " L:0X: V: " + cero + cero + cero + "/",
                "t: " + cero + " L:0X: V: " + cien + cero + menos50 + "*",
                "t: " + tarde + " L:0X: V: " + cien + cero + menos50 + "/",
                "t: " + tarde + " L:1X: V: " + cien + cero + menos50 + "/",
                "t: " + tarde + " L:1X: V: " + cien + cien + menos50 + "*",
            }));
}

TEST_F(Motor2Test, TheLogWritesStatesAndEveryNumberInItsField) {
  motor2::LogActivo = true;
  circuito.preparar = [] {
    NNodos = 1;
    tFin = 0.001;
    hMax0 = 0.001;
    XAnt[1] = -2.5;
    XAnt[2] = 1e-300;
  };
  circuito.cargar = [] {
    Resistencia(1, 0, 1);
    Capacitor(1, 0, 1e-6);
    Inductor(1, 0, 1);
  };
  motor2::run();
  const std::vector<std::string> lineas = Lineas(LeerArchivo("volmek.log"));
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[1], "t:  0.00000000000000E+00 L:X: -2.50000000000000E+00 1.00000000000000E-300V: "
                       "-2.50000000000000E+00*");
}

TEST_F(Motor2Test, WithTheLogOffTheFileIsCreatedEmptyAndStaysEmpty) {
  dir_.Write("volmek.log", "old\n");
  motor2::Motor2Init();
  EXPECT_EQ(LeerArchivo("volmek.log"), "");
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 1;
    hMax0 = 0.25;
  };
  Conmutada([] { return t >= 0.5; });
  motor2::run();
  EXPECT_EQ(LeerArchivo("volmek.log"), "");
}

TEST_F(Motor2Test, TheExitChainClosesTheLogWhenTheProgramEndsFromTheStepHook) {
  motor2::LogActivo = true;
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 1;
    hMax0 = 0.25;
  };
  Conmutada([] { return t >= 0.5; });
  circuito.graficar = [] {
    if (t >= 0.75) dos::Halt(0);  // as " SALIR" does
  };
  const std::size_t antes = dos::ExitHandlerCount();
  EXPECT_EQ(ExitCodeOf(motor2::run), 0);
  EXPECT_EQ(dos::ExitHandlerCount(), antes - 1);
  EXPECT_EQ(Lineas(LeerArchivo("volmek.log")).size(), 5u);
  EXPECT_EQ(ExitCodeOf([] { motor2::EscribirEstado('*'); }), 101);  // closed
}

}  // namespace

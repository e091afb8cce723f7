// Whole runs of small circuits against their analytic solutions: a divider and current sources,
// RC and RL decays (Euler's error halves with the step), two capacitors in parallel across a
// re-assembly, a series LC and RLC, and a half bridge with an RL load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "circuito_prueba.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace {

using namespace DatosMotor;
using namespace Elementos;

class CircuitosTest : public MotorTest {
 protected:
  // Runs to tFin and returns the largest |medida - exacta| over the accepted steps.
  Float ErrorMaximo(std::function<Float()> medida, std::function<Float(Float)> exacta) {
    Float peor = 0;
    circuito.graficar = [&] { peor = std::max(peor, std::fabs(medida() - exacta(t))); };
    motor2::run();
    return peor;
  }
};

// The node voltages take the inputs of the step's end; the states advance with those of its
// start (explicit Euler): a capacitor charged by the current U = t holds h^2 n (n - 1) / 2
// after n steps of h, not h^2 n (n + 1) / 2.
TEST_F(CircuitosTest, NodeVoltagesTakeTheInputsOfTheStepsEndAndStatesThoseOfItsStart) {
  circuito.preparar = [] {
    NNodos = 4;
    NU = 1;
    tFin = 1;
    hMax0 = 0.125;
    XAnt[1] = 0;
  };
  circuito.cargar = [] {
    FuenteTension(0, 0, 1, 100);
    Resistencia(1, 2, 30);
    Resistencia(2, 0, 10);
    FuenteCorriente(0, 0, 3, 2);
    FuenteCorriente(1, 0, 3, 4);
    Resistencia(3, 0, 5);
    FuenteCorriente(1, 0, 4, 1);
    Capacitor(4, 0, 1);
  };
  circuito.enCadaPaso = [](Float tt) { U[1] = tt; };
  int pasos = 0;
  circuito.graficar = [&] {
    EXPECT_EQ(hMax, 0.125);
    EXPECT_DOUBLE_EQ(V[2], 25);
    if (pasos > 0) {
      EXPECT_DOUBLE_EQ(V[3], 10 + 20 * t);  // U of the step's end
    }
    const Float n = std::round(t / 0.125);
    EXPECT_DOUBLE_EQ(V[4] + 1, 0.125 * 0.125 * n * (n - 1) / 2 + 1) << t;
    ++pasos;
  };
  motor2::run();
  EXPECT_EQ(pasos, 10);
}

struct CasoDecaimiento {
  const char* nombre;
  void (*cargar)();
  Float tau;       // s
  Float inicial;   // initial state
  Float factorV;   // V[1] = factorV * state
};

TEST_F(CircuitosTest, RCAndRLDecaysFollowEulerAndItsErrorHalvesWithTheStep) {
  const CasoDecaimiento casos[] = {
      {"RC", [] { Resistencia(1, 0, 1000); Capacitor(1, 0, 1e-6); }, 1e-3, 100, 1},
      {"RL", [] { Resistencia(1, 0, 10); Inductor(1, 0, 0.01); }, 1e-3, 2, -10},
  };
  for (const CasoDecaimiento& c : casos) {
    SCOPED_TRACE(c.nombre);
    Float errores[2];
    for (int k = 0; k < 2; ++k) {
      const Float hMax0Caso = 2e-5 / (1 << k);
      circuito.preparar = [&] {
        NNodos = 1;
        tFin = 3e-3;
        hMax0 = hMax0Caso;
        XAnt[1] = c.inicial;
      };
      circuito.cargar = c.cargar;
      errores[k] = ErrorMaximo([] { return V[1]; },
                               [&](Float tt) { return c.factorV * c.inicial * std::exp(-tt / c.tau); });
      // the bound leaves hMax0 / 2, and the states are Euler's x0 (1 - h/tau)^n exactly
      EXPECT_DOUBLE_EQ(hMax, hMax0Caso / 2);
      const Float n = std::round(t / hMax);
      EXPECT_NEAR(X[1], c.inicial * std::pow(1 - hMax / c.tau, n), std::fabs(c.inicial) * 1e-11);
    }
    EXPECT_LT(errores[0], 0.01 * std::fabs(c.factorV * c.inicial));
    EXPECT_NEAR(errores[0] / errores[1], 2, 0.1);
  }
}

// C1 and C2 in parallel share one voltage; a switch halfway changes the resistor, so the
// network with its dependent state is assembled and eliminated again.
TEST_F(CircuitosTest, TwoCapacitorsInParallelDecayTogetherAcrossAReassembly) {
  const Float c1 = 1e-6, c2 = 3e-6, r2 = 1000, tCambio = 2e-3;
  circuito.cargar = [=] {
    Capacitor(1, 0, c1);
    Capacitor(1, 0, c2);
    Resistencia(2, 0, r2);
  };
  circuito.conmutar = [=] { Llaves::Llave(1, 2, 0, t < tCambio); };  // R2 on node 1 until the change
  circuito.preparar = [] {
    NNodos = 2;
    tFin = 5e-3;
    hMax0 = 1e-5;
    XAnt[1] = XAnt[2] = 100;
  };
  Float tReal = -1;  // where the change landed
  const Float tau1 = r2 * (c1 + c2);
  circuito.graficar = [&] {
    if (tReal < 0 && !L[1]) tReal = t;
    EXPECT_EQ(X[1], X[2]) << t;
    EXPECT_EQ(V[1], X[1]) << t;
    if (tReal < 0) {
      EXPECT_NEAR(X[1], 100 * std::exp(-t / tau1), 0.3) << t;
      EXPECT_EQ(V[2], V[1]);
    } else {
      EXPECT_NEAR(X[1], 100 * std::exp(-tReal / tau1), 0.3) << t;  // nothing discharges it now
      EXPECT_EQ(V[2], 0);
    }
  };
  motor2::run();
  EXPECT_GE(tReal, tCambio);
  EXPECT_LT(tReal, tCambio + 2 * hMax);
}

// Series R, L, C driven by a 100 V step: v_C = E (1 - e^(-at) (cos wt + a/w sin wt)). The states
// are those of Euler's iteration of di/dt = (E - R i - v)/L, dv/dt = i/C with the bounded step.
TEST_F(CircuitosTest, ASeriesLCFollowsEulerAndItsStepResponseWithTheBoundedStep) {
  struct Caso {
    const char* nombre;
    Float r;
    Float tolerancia;  // V, against the exact response
  } casos[] = {
      {"undamped: unstable for every step", 0, 0.02},
      {"damped", 20, 5},  // Euler at a tenth of its stability limit
  };
  const Float l = 0.01, c = 1e-5, e = 100;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    circuito.preparar = [] {
      NNodos = 3;
      tFin = 2e-3;
      hMax0 = 1e-4;
      XAnt[1] = XAnt[2] = 0;
    };
    circuito.cargar = [&] {
      FuenteTension(0, 0, 1, e);
      Resistencia(1, 2, k.r);
      Inductor(2, 3, l);
      Capacitor(3, 0, c);
    };
    const Float a = k.r / (2 * l), w = std::sqrt(1 / (l * c) - a * a);
    Float i = 0, v = 0, peorEuler = 0;
    const Float peor = ErrorMaximo(
        [&] {
          if (t == 0) return V[3];  // after the first settle, before any step
          const Float di = (e - k.r * i - v) / l, dv = i / c;
          i += hMax * di;
          v += hMax * dv;
          peorEuler = std::max(peorEuler, std::fabs(X[1] - i) + std::fabs(X[2] - v));
          return V[3];
        },
        [&](Float tt) { return e * (1 - std::exp(-a * tt) * (std::cos(w * tt) + a / w * std::sin(w * tt))); });
    if (k.r == 0) {
      EXPECT_DOUBLE_EQ(hMax, 1e-4 / 8192);
    } else {  // the Euler limit 2a / w0^2, bounded by DivPasoMax
      EXPECT_NEAR(hMax * DivPasoMax, 2 * a * l * c, 0.06 * 2 * a * l * c);
    }
    EXPECT_LT(peorEuler, 1e-9);
    EXPECT_LT(peor, k.tolerancia);
  }
}

// A half bridge on +-100 V with an RL load: the current is a piecewise exponential between the
// switching instants of a 50 Hz square wave.
TEST_F(CircuitosTest, AHalfBridgeWithAnRLLoadFollowsThePiecewiseExponential) {
  const Float r = 10, l = 0.1, periodo = 0.02, tau = l / r;
  circuito.preparar = [=] {
    NNodos = 4;
    tFin = 3 * periodo;
    hMax0 = periodo / 1000;
  };
  circuito.cargar = [=] {
    FuenteTension(0, 0, 1, 100);
    FuenteTension(0, 2, 0, 100);
    Resistencia(3, 4, r);
    Inductor(4, 0, l);
  };
  circuito.conmutar = [=] { Llaves::Llave(1, 3, 2, std::fmod(t, periodo) < periodo / 2); };
  auto exacta = [=](Float tt) {  // from i = 0 at t = 0, one exponential per half period
    Float i = 0;
    for (int k = 0;; ++k) {
      const Float u = k % 2 == 0 ? 100 : -100;
      const Float t0 = k * periodo / 2, fin = (k + 1) * periodo / 2;
      if (tt <= fin) return u / r + (i - u / r) * std::exp(-(tt - t0) / tau);
      i = u / r + (i - u / r) * std::exp(-(fin - t0) / tau);
    }
  };
  int cambios = 0;
  bool ultimo = true;
  Float pico = 0;
  circuito.graficar = [&] {
    if (L[1] != ultimo) ++cambios;
    ultimo = L[1];
    pico = std::max(pico, X[1]);
  };
  Float peor = 0;
  auto graficar = circuito.graficar;
  circuito.graficar = [&] {
    graficar();
    peor = std::max(peor, std::fabs(X[1] - exacta(t)));
    EXPECT_DOUBLE_EQ(V[3], L[1] ? 100 : -100);
  };
  motor2::run();
  // changes at every half period, the one at tFin found by the step that ends there
  EXPECT_EQ(cambios, 6);
  EXPECT_NEAR(pico, 10 * (1 - std::exp(-1.0)), 0.05);  // end of the first half period
  EXPECT_LT(peor, 0.05);
}

}  // namespace

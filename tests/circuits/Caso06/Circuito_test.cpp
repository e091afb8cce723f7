// Caso06's switching function against the interval table of the notched wave, the ordering of
// its notch angles, and its netlist on the engine alone for one sweep: the bridge's voltage and
// currents at every step and the switching instants against the table's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Caso06/Caso06.h"
#include "circuits/Caso06/serie_referencia.h"
#include "engine/DatosMotor.h"
#include "engine/circuito_prueba.h"

namespace {

using namespace DatosMotor;
using serie::Angulos;

void Fijar(const Angulos& a) {
  Caso06::Alfa1 = a.a1;
  Caso06::Alfa2 = a.a2;
  Caso06::Alfa3 = a.a3;
}

double S(double grados) {
  t = grados * serie::kT / 360;
  return Caso06::FuncionConmutacion();
}

const Angulos kCasos[] = {{8.93, 26.78, 39.08},    // initial values
                          {9.93, 11.78, 14.08},    // lower limits
                          {79.93, 84.78, 89.08},   // upper limits: 1.8 degree pulses at 90
                          {20, 45, 70}};

// Just inside both ends and in the middle of every interval of the table the function gives the
// table's value; at its own start times (th_k and the half period) it gives the new value.
TEST(Caso06Funcion, FollowsTheIntervalTableOfTheNotchedWave) {
  constexpr double kDentro = 1e-6;  // degrees
  for (const Angulos& a : kCasos) {
    Fijar(a);
    for (const serie::Tramo& r : serie::Tramos(a)) {
      for (double g : {r.desde + kDentro, (r.desde + r.hasta) / 2, r.hasta - kDentro}) {
        EXPECT_EQ(S(g), r.s) << "angles " << a.a1 << " " << a.a2 << " " << a.a3 << " at " << g;
      }
    }
    for (double g : {0.0, a.a1, a.a2, a.a3, 180.0}) {
      EXPECT_EQ(S(g), serie::Onda(a, g)) << "start at " << g;
    }
  }
}

// Between an out-of-order edit and the next OrdenarAlfas the pulses overlap: the sum reaches
// +3 where Alfa1 passed Alfa2, -3 where Alfa2 passed Alfa3.
TEST(Caso06Funcion, OutOfOrderAnglesLetTheSumReachThree) {
  Fijar({30, 26.78, 39.08});
  EXPECT_EQ(S(28), 3);
  EXPECT_EQ(S(180 + 28), -3);
  Fijar({8.93, 40, 39.08});
  EXPECT_EQ(S(39.5), -3);
  EXPECT_EQ(S(180 + 39.5), 3);
}

struct CasoOrden {
  const char* que;
  Angulos aceptados, editados, resultado;
};

// From accepted angles, one call with the edited ones.
TEST(Caso06Orden, AnEditThatBreaksTheOrderIsUndone) {
  const Angulos ini{8.93, 26.78, 39.08};
  const CasoOrden casos[] = {
      {"Alfa1 up, in order", ini, {20, 26.78, 39.08}, {20, 26.78, 39.08}},
      {"Alfa1 onto Alfa2", ini, {26.78, 26.78, 39.08}, ini},
      {"Alfa1 past Alfa2", ini, {27.93, 26.78, 39.08}, ini},
      {"Alfa2 onto Alfa3", ini, {8.93, 39.08, 39.08}, ini},
      {"Alfa2 below Alfa1", {20, 26.78, 39.08}, {20, 19.78, 39.08}, {20, 26.78, 39.08}},
      {"Alfa3 onto Alfa2", ini, {8.93, 26.78, 26.78}, ini},
      {"Alfa3 down, in order", ini, {8.93, 26.78, 27.08}, {8.93, 26.78, 27.08}},
      // Step 2 sees the outcome of step 1: Alfa2 is held against the restored Alfa1.
      {"Alfa1 and Alfa2 swapped", ini, {26.78, 8.93, 39.08}, ini},
      {"all three new and in order", ini, {50, 60, 70}, {50, 60, 70}},
      // Two edits in one pause: Alfa1 is in order with the edited Alfa2, which is then put
      // back below it; Alfa1 goes back too.
      {"Alfa1 past the Alfa2 put back", ini, {28.93, 40.78, 39.08}, ini},
      {"Alfa1 within the Alfa2 put back", ini, {20, 40.78, 39.08}, {20, 26.78, 39.08}},
  };
  for (const CasoOrden& c : casos) {
    Caso06::ValoresDeArranque();
    Fijar(c.aceptados);
    Caso06::OrdenarAlfas();
    Fijar(c.editados);
    Caso06::OrdenarAlfas();
    EXPECT_EQ(Caso06::Alfa1, c.resultado.a1) << c.que;
    EXPECT_EQ(Caso06::Alfa2, c.resultado.a2) << c.que;
    EXPECT_EQ(Caso06::Alfa3, c.resultado.a3) << c.que;
    EXPECT_EQ(Caso06::Alfa1Ant, c.resultado.a1) << c.que;
    EXPECT_EQ(Caso06::Alfa2Ant, c.resultado.a2) << c.que;
    EXPECT_EQ(Caso06::Alfa3Ant, c.resultado.a3) << c.que;
  }
}

// What the bridge shows at one plotted step.
struct Punto {
  double t, vac, idc, ia1, ib1, iac;
  bool la, lb;
};

class Caso06Red : public MotorTest {
 protected:
  void SetUp() override {
    MotorTest::SetUp();
    Caso06::ValoresDeArranque();
    circuito.cargar = &Caso06::CargarCircuito;
    circuito.conmutar = &Caso06::Conmutar;
    circuito.preparar = &Caso06::PrepararCircuito;
    circuito.enCadaPaso = &Caso06::EnCadaPaso;
    circuito.graficar = [this] {
      const auto i = [](int a, int b) { return (V[a] - V[b]) / 0.001; };
      puntos.push_back({t, V[5] - V[6], i(1, 2), i(2, 3), i(2, 8), i(4, 5), L[1], L[2]});
    };
  }

  std::vector<Punto> puntos;
};

// Leg A high and leg B low while the wave is positive: at every plotted step the bridge's
// voltage and currents are those of the model at the legs' state. The legs stand as the wave
// stands at the step's end (the settle's time after a settle), and the load current is the
// source's at that time: the laws and the input of the node voltages are read there.
TEST_F(Caso06Red, BridgeFollowsTheWaveAndCarriesTheLoadCurrent) {
  const Angulos a{8.93, 26.78, 39.08};
  Fijar(a);
  Caso06::Fi1 = 30;
  motor2::run();
  ASSERT_GT(puntos.size(), 2000u);
  EXPECT_EQ(NNodos, 8);
  EXPECT_EQ(NU, 1);
  for (std::size_t k = 1; k < puntos.size(); ++k) {
    const Punto& p = puntos[k];
    const int s = p.la ? 1 : -1;
    ASSERT_EQ(p.la, p.lb) << "t = " << p.t;
    ASSERT_EQ(s, serie::Onda(a, p.t * 360 / serie::kT)) << "t = " << p.t;
    ASSERT_NEAR(p.iac, serie::Iac(p.t, 30), 1e-9) << "t = " << p.t;
    const serie::Puente m = serie::EnElPuente(s, p.iac);
    ASSERT_NEAR(p.vac, m.vac, 1e-6) << "t = " << p.t;
    ASSERT_NEAR(p.idc, m.idc, 1e-6) << "t = " << p.t;
    ASSERT_NEAR(p.ia1, m.ia1, 1e-6) << "t = " << p.t;
    ASSERT_NEAR(p.ib1, m.ib1, 1e-6) << "t = " << p.t;
  }
}

// The laws of a trial step read its end, so each of the 13 edges inside the sweep, and the one
// at its end (0.02 s), is settled at most one shortest step (1e-5 s / 1000) after it, never
// before.
TEST_F(Caso06Red, EachEdgeIsSettledWithinTheShortestStepAfterItsAngle) {
  for (const Angulos& a : kCasos) {
    puntos.clear();
    Fijar(a);
    motor2::run();
    std::vector<double> cambios;
    for (std::size_t k = 1; k < puntos.size(); ++k)
      if (puntos[k].la != puntos[k - 1].la) cambios.push_back(puntos[k].t);
    std::vector<double> flancos = serie::Flancos(a);
    flancos.push_back(360);
    ASSERT_EQ(cambios.size(), flancos.size()) << a.a1 << " " << a.a2 << " " << a.a3;
    for (std::size_t k = 0; k < flancos.size(); ++k) {
      const double te = flancos[k] * serie::kT / 360;
      EXPECT_GE(cambios[k], te - 1e-15) << flancos[k] << " degrees";
      EXPECT_LE(cambios[k], te + 1e-5 / 1000 + 1e-15) << flancos[k] << " degrees";
    }
  }
}

}  // namespace

// The reference itself: its closed-form coefficients are those of its own interval table,
// integrated numerically (midpoint rule on 0.01 degree).
TEST(Caso06Referencia, ClosedFormSeriesIsThatOfTheIntervalTable) {
  const Angulos a{8.93, 26.78, 39.08};
  constexpr int kPuntos = 36000;
  for (int n = 1; n <= 25; ++n) {
    double b = 0;
    for (int k = 0; k < kPuntos; ++k) {
      const double g = (k + 0.5) * 360.0 / kPuntos;
      b += serie::Onda(a, g) * std::sin(n * g * serie::kPi / 180);
    }
    EXPECT_NEAR(serie::B(a, n), 2 * b / kPuntos, 1e-3) << "harmonic " << n;
  }
}

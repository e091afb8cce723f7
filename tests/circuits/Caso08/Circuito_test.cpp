// Caso08's netlist and switching law on the engine alone, two periods from the start: every
// node voltage and shunt current against the star of ideal 180-degree legs solved in closed
// form, and the legs against their law written here from its geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Caso08/Caso08.h"
#include "circuits/Caso08/ley_180.h"
#include "circuits/common/estrella_prueba.h"
#include "engine/DatosMotor.h"
#include "engine/circuito_prueba.h"

namespace {

using namespace DatosMotor;

using ley180::Ley180;

struct Nodos {
  double t, hMax, v[10];
};

class Caso08Red : public MotorTest {
 protected:
  void SetUp() override {
    MotorTest::SetUp();
    Caso08::ValoresDeArranque();
    circuito.cargar = &Caso08::CargarCircuito;
    circuito.conmutar = &Caso08::Conmutar;
    circuito.preparar = &Caso08::PrepararCircuito;
    circuito.enCadaPaso = &Caso08::EnCadaPaso;
    circuito.graficar = [this] {
      Nodos n{t, hMax, {}};
      for (int k = 0; k <= 9; ++k) n.v[k] = V[k];
      nodos.push_back(n);
      registro.Anotar(0);
    };
  }

  std::vector<Nodos> nodos;
  estrella::Registro registro{0.04};
};

// Each leg output at +100 or -100 V by the law, the star point at the closed form of the three
// phase resistances, and the three shunts carrying the DC-side current (the on legs' phase
// currents), leg a's upper-switch current (its phase current while it is on) and leg a's output
// current. The shunts' milliohms leave up to 0.03 V (three of them in leg a's path at 1 ohm).
TEST_F(Caso08Red, NodeVoltagesAndShuntCurrentsAreThoseOfTheStarOfIdealLegs) {
  for (double r3 : {20.0, 1.0, 200.0, 7.5}) {
    SCOPED_TRACE(r3);
    nodos.clear();
    registro = estrella::Registro(0.04);
    Caso08::R3 = r3;
    motor2::run();
    ASSERT_GT(t, 0.04);
    EXPECT_EQ(estrella::FueraDeLaLey(registro, &Ley180), 0);
    for (const Nodos& n : nodos) {
      ASSERT_TRUE(estrella::NodosDeLaEstrella(n.v, r3)) << "t = " << n.t;
    }
  }
}

// Over two periods leg a changes at T/2, T, 3T/2 and 2T (the sweep's end, found by its last
// step), leg b at T/3, 5T/6, 4T/3 and 11T/6, leg c at T/6, 2T/3, 7T/6 and 5T/3; at t = 0 legs a
// and c are on and b is off. With no states the step is hMax0 = 0.04/1000 itself, and each
// change lands within the shortest step (40 ns) after the law's edge.
TEST_F(Caso08Red, LegsConductHalfAPeriodOneThirdOfAPeriodApart) {
  motor2::run();
  const std::vector<estrella::Paso>& p = registro.Pasos();
  ASSERT_FALSE(p.empty());
  EXPECT_TRUE(p.front().a);
  EXPECT_FALSE(p.front().b);
  EXPECT_TRUE(p.front().c);
  EXPECT_EQ(estrella::Cambios(registro, 0), 4);
  EXPECT_EQ(estrella::Cambios(registro, 1), 4);
  EXPECT_EQ(estrella::Cambios(registro, 2), 4);
  EXPECT_EQ(estrella::FueraDeLaLey(registro, &Ley180), 0);
  for (const estrella::Paso& s : p) {
    ASSERT_DOUBLE_EQ(s.hMax, 0.04 / 1000);
    const int arriba = s.a + s.b + s.c;
    ASSERT_TRUE(arriba == 1 || arriba == 2) << "t = " << s.t;
  }
  // Every edge within the shortest step after the law's.
  for (std::size_t k = 1; k < p.size(); ++k) {
    const bool antes[3] = {p[k - 1].a, p[k - 1].b, p[k - 1].c};
    const bool ahora[3] = {p[k].a, p[k].b, p[k].c};
    for (int j = 0; j < 3; ++j) {
      if (antes[j] == ahora[j]) continue;
      EXPECT_EQ(Ley180(j, p[k].t), ahora[j]) << "leg " << j << " at " << p[k].t;
      EXPECT_EQ(Ley180(j, p[k].t - 4.1e-8), antes[j]) << "leg " << j << " at " << p[k].t;
    }
  }
}

}  // namespace

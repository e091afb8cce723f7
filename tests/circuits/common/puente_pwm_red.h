// The netlist and switching law of a PWM bridge program on the engine alone, one sweep from
// t = 0 at several settings, held to the separate model: each leg in the state of the ideal
// law except within the shortest step after its crossing, every crossing followed by its switching, the
// measured quantities those of the leg states and the imposed current. Each suite instantiates
// these tests with its program, in one file of the suite only (the tests are defined here).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "circuits/common/puente_pwm.h"
#include "common/ModulacionPWM.h"
#include "common/PuenteH.h"
#include "engine/DatosMotor.h"
#include "engine/circuito_prueba.h"

namespace puente_pwm {

using namespace DatosMotor;

struct Punto {
  double t, vac, idc, iac;
  bool a, b;  // leg outputs on the positive rail
};

class PuentePWMRed : public MotorTest, public ::testing::WithParamInterface<ProgramaBajoPrueba> {
 protected:
  void SetUp() override {
    MotorTest::SetUp();
    const ProgramaBajoPrueba& p = GetParam();
    p.valoresDeArranque();
    circuito.cargar = p.cargarCircuito;
    circuito.conmutar = p.conmutar;
    circuito.enCadaPaso = p.enCadaPaso;
    circuito.preparar = p.prepararCircuito;
    circuito.graficar = [this] {
      ModulacionPWM::AjustarPortadora(100);  // as the program's step routine does
      puntos.push_back(
          {t, PuenteH::Vac(), PuenteH::Idc(), PuenteH::Iac(), V[4] > 0, V[6] > 0});
      hMayor = std::fmax(hMayor, hMax);
    };
  }

  // One sweep from t = 0 with the given panel values.
  modelo::Parametros Correr(const Ajuste& a) {
    puntos.clear();
    hMayor = 0;
    ModulacionPWM::IndMod = a.m;
    ModulacionPWM::FrecPul = a.n;
    *GetParam().fi1 = a.fi1;
    motor2::run();
    return ParametrosDe(GetParam(), a.m, a.n, a.fi1);
  }

  std::vector<Punto> puntos;
  double hMayor = 0;  // s, longest step bound of the run
};

// The laws of a trial step read its end, so a leg switches within the shortest step after its
// crossing, never before it.
TEST_P(PuentePWMRed, LegsFollowTheIdealLawWithinTheShortestStep) {
  const Ajuste ajustes[] = {{0.6, 9, 0}, {0.95, 31, 0}, {0.3, 3, 0}, {0.95, 3, 90}, {0.3, 31, 180}};
  for (const Ajuste& a : ajustes) {
    SCOPED_TRACE(::testing::Message() << "m " << a.m << ", N " << a.n);
    const modelo::Parametros p = Correr(a);
    ASSERT_GT(puntos.back().t, 0.02);
    const auto cruces = modelo::Conmutaciones(p, puntos.back().t);
    const double tarde = Tarde(hMayor);
    int cambiosA = 0, cambiosB = 0;
    for (std::size_t k = 0; k < puntos.size(); ++k) {
      const Punto& q = puntos[k];
      ASSERT_TRUE(modelo::SigueLaLey(p, cruces, q.t, q.a, q.b, tarde)) << "t " << q.t;
      if (k == 0) continue;
      if (q.a != puntos[k - 1].a) {
        ++cambiosA;
        ASSERT_TRUE(modelo::CruceEntre(cruces, true, q.t - tarde, q.t + 1e-12))
            << "leg A switched at " << q.t;
      }
      if (q.b != puntos[k - 1].b) {
        ++cambiosB;
        ASSERT_TRUE(modelo::CruceEntre(cruces, false, q.t - tarde, q.t + 1e-12))
            << "leg B switched at " << q.t;
      }
    }
    // Every crossing but one in the last step of the run has been followed.
    int crucesA = 0, crucesB = 0, ultimos = 0;
    for (const modelo::Conmutacion& c : cruces) {
      (c.piernaA ? crucesA : crucesB) += 1;
      ultimos += c.t > puntos.back().t - tarde;
    }
    EXPECT_LE(cambiosA, crucesA);
    EXPECT_LE(cambiosB, crucesB);
    EXPECT_GE(cambiosA + cambiosB, crucesA + crucesB - ultimos);
    EXPECT_GE(crucesB, 2 * a.n);
  }
}

// Vac is +-Edc or 0 by the leg states up to the shunts' drops, Idc the load current through the
// legs on the positive rail, Iac the imposed current at the step's end.
TEST_P(PuentePWMRed, MeasuredQuantitiesFollowTheLegStates) {
  for (double fi1 : {0.0, 60.0, 180.0}) {
    SCOPED_TRACE(::testing::Message() << "Fi1 " << fi1);
    const modelo::Parametros p = Correr({0.6, 9, fi1});
    std::set<int> niveles;
    for (const Punto& q : puntos) {
      ASSERT_NEAR(q.vac, 200.0 * (q.a - q.b), 0.05) << "t " << q.t;
      ASSERT_NEAR(q.idc, q.iac * (q.a - q.b), 1e-6) << "t " << q.t;
      ASSERT_NEAR(q.iac, modelo::Iac(p, q.t), 1e-9) << "t " << q.t;
      niveles.insert(static_cast<int>(std::lround(q.vac / 200)));
    }
    EXPECT_EQ(niveles, (GetParam().unipolar ? std::set<int>{-1, 0, 1} : std::set<int>{-1, 1}));
  }
}

// At t = 0 reference and carrier are both 0 and equality gives false: a unipolar bridge starts
// with both legs on the negative rail (Vac = 0), a bipolar one with leg A alone on (+200 V).
TEST_P(PuentePWMRed, StartsInTheLegStatesOfTimeZero) {
  Correr({0.6, 9, 0});
  const Punto& q = puntos.front();
  EXPECT_EQ(q.t, 0);
  EXPECT_EQ(q.a, !GetParam().unipolar);
  EXPECT_FALSE(q.b);
  EXPECT_NEAR(q.vac, GetParam().unipolar ? 0 : 200, 0.05);
}

}  // namespace puente_pwm

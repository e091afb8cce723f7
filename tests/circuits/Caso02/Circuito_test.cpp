// Caso02's netlist and switching laws on the engine alone, over one sweep for phases of the
// load current across their range: every node voltage against the hand solution of the H
// bridge for the legs' states and the input of that step, the states against the ideal legs
// (leg B the same wave half a period later), the input against its cosine, each leg's changes
// at each ideal instant within the shortest step, and the two legs' states complementary so
// that Vac has two levels only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Caso02/Caso02.h"
#include "circuits/Caso01/red_cuadrada.h"
#include "circuits/Caso02/puente_cuadrado.h"
#include "engine/Red.h"

namespace {

using namespace DatosMotor;
using cuadrada::kPi;

TEST_F(CuadradaRed, Caso02NetlistAndLawsFollowTheHBridge) {
  for (const double fi : {0.0, 1.0, 60.0, 135.0, 180.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    Caso02::ValoresDeArranque();
    Caso02::Fi1 = fi;
    long mismoRiel = 0;
    Correr({&Caso02::CargarCircuito, &Caso02::Conmutar, &Caso02::EnCadaPaso,
            &Caso02::PrepararCircuito},
           7, 2, [&](double tLey) {
             const double u = std::cos(2 * kPi * tLey / 0.02 - fi * kPi / 180);
             const puente_cuadrado::Nodos ref = puente_cuadrado::Solucion(L[1], L[2], 10 * U[1]);
             bool bien = std::fabs(U[1] - u) < 1e-12 &&
                         L[1] == cuadrada::Encendida(tLey / 0.02) &&
                         L[2] == cuadrada::Encendida((tLey - 0.01) / 0.02);
             for (int n = 1; n <= 7; ++n) bien = bien && std::fabs(V[n] - ref.v[n]) < 1e-9;
             // Both legs on one rail only where the laws were read on an edge instant itself.
             const double cuartos = tLey / 0.005;
             if (L[1] == L[2] && cuartos != std::floor(cuartos)) ++mismoRiel;
             return bien;
           });
    EXPECT_EQ(mismoRiel, 0);
    EXPECT_TRUE(flancos.inicialA);
    EXPECT_FALSE(flancos.inicialB);
    cuadrada::VerFlancos(flancos.a, 0, 0.06, "leg A");
    cuadrada::VerFlancos(flancos.b, 0.01, 0.06, "leg B");
  }
}

// The laws as the engine's recording pass reads them, half way between the memory grid's
// points over several sweeps' worth of time: leg A on while cos(w t) > 0, leg B its
// complement. On the exact edge instants (t/0.02 an exact odd quarter) both legs are off.
TEST_F(CuadradaRed, Caso02LawsAtTheRecordingPass) {
  Caso02::ValoresDeArranque();
  Ganchos::ProcLogica = &Caso02::Conmutar;
  const auto registrar = [](double ti) {
    t = ti;
    Red::RegistrarLlaves();
    EXPECT_EQ(ContL, 2);
  };
  for (int k = 0; k < 4 * 512; ++k) {
    const double ti = (k + 0.5) * 0.02 / 512;
    registrar(ti);
    ASSERT_EQ(L[1], std::cos(2 * kPi * ti / 0.02) > 0) << "t " << ti;
    ASSERT_EQ(L[2], std::cos(2 * kPi * ti / 0.02) < 0) << "t " << ti;
  }
  for (double ti : {0.005, 0.025, 0.045, 0.055}) {
    registrar(ti);
    EXPECT_FALSE(L[1]) << "t " << ti;
    EXPECT_FALSE(L[2]) << "t " << ti;
  }
}

}  // namespace

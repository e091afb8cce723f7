// Caso01's netlist and switching law on the engine alone, over one sweep for several phases of
// the load current: every node voltage against the hand solution of the half bridge for the
// leg's state and the input of that step, the state against the ideal leg, the input against
// its cosine, and the leg's changes at each ideal instant, within the shortest step after it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "Caso01/Caso01.h"
#include "circuits/Caso01/red_cuadrada.h"

namespace {

using namespace DatosMotor;
using cuadrada::kPi;

constexpr double kR = 0.001;  // ohm, each shunt

// Nodes 1..5 with the leg on (s) or off and the load drawing 10 u A out of node 5: the current
// comes from the positive rail through both shunts while on, from the negative rail through
// the output shunt only while off.
std::array<double, 6> Solucion(bool s, double u) {
  const double i = 10 * u;
  std::array<double, 6> v{};
  v[1] = 100;
  v[2] = -100;
  v[3] = v[1] - kR * (s ? i : 0);
  v[4] = s ? v[3] : v[2];
  v[5] = v[4] - kR * i;
  return v;
}

TEST_F(CuadradaRed, Caso01NetlistAndLawFollowTheHalfBridge) {
  for (const double fi : {1.0, 60.0, 135.0, 180.0}) {
    SCOPED_TRACE("Fi1 " + std::to_string(fi));
    Caso01::ValoresDeArranque();
    Caso01::Fi1 = fi;
    Correr({&Caso01::CargarCircuito, &Caso01::Conmutar, &Caso01::EnCadaPaso,
            &Caso01::PrepararCircuito},
           5, 1, [&](double tLey) {
             const double u = std::cos(2 * kPi * tLey / 0.02 - fi * kPi / 180);
             const std::array<double, 6> ref = Solucion(L[1], U[1]);
             bool bien = std::fabs(U[1] - u) < 1e-12 && L[1] == cuadrada::Encendida(tLey / 0.02);
             for (int k = 1; k <= 5; ++k) bien = bien && std::fabs(V[k] - ref[k]) < 1e-9;
             return bien;
           });
    EXPECT_TRUE(flancos.inicialA);
    cuadrada::VerFlancos(flancos.a, 0, 0.06, "leg");
  }
}

}  // namespace

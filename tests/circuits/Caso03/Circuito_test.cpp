// Caso03's netlist and switching laws on the engine alone, over one sweep for delays of leg B
// and phases of the load current across their ranges: every node voltage against the hand
// solution of the H bridge for the legs' states and the input of that step, the states against
// the ideal legs, the input against its cosine, and each leg's changes at each ideal
// instant, within the shortest step after it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "Caso03/Caso03.h"
#include "circuits/Caso01/red_cuadrada.h"

namespace {

using namespace DatosMotor;
using cuadrada::kPi;

constexpr double kR = 0.001;  // ohm, each shunt

// Nodes 1..8 with leg A on (a) or off, leg B likewise, and the load carrying 10 u A from
// node 5 to node 6: it leaves through leg A's upper switch (node 3) or the negative rail, and
// comes back through leg B's upper switch (node 8) or the negative rail; the DC shunt carries
// the sum of the two upper switches' currents. An upper switch that is off leaves its node on
// the rail of the legs (node 2).
std::array<double, 9> Solucion(bool a, bool b, double u) {
  const double i = 10 * u;
  const double ia1 = a ? i : 0, ib1 = b ? -i : 0;
  std::array<double, 9> v{};
  v[1] = 100;
  v[7] = -100;
  v[2] = v[1] - kR * (ia1 + ib1);
  v[3] = v[2] - kR * ia1;
  v[8] = v[2] - kR * ib1;
  v[4] = a ? v[3] : v[7];
  v[5] = v[4] - kR * i;
  v[6] = b ? v[8] : v[7];
  return v;
}

TEST_F(CuadradaRed, Caso03NetlistAndLawsFollowTheHBridge) {
  const struct {
    double ret, fi;
  } casos[] = {{180, 1}, {135, 30}, {90, 60}, {45, 150}, {10, 100}, {0, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE("RetRamaB " + std::to_string(k.ret) + " Fi1 " + std::to_string(k.fi));
    Caso03::ValoresDeArranque();
    Caso03::RetRamaB = k.ret;
    Caso03::Fi1 = k.fi;
    const double retraso = k.ret * 0.01 / 180;  // s
    Correr({&Caso03::CargarCircuito, &Caso03::Conmutar, &Caso03::EnCadaPaso,
            &Caso03::PrepararCircuito},
           8, 2, [&](double tLey) {
             const double u =
                 std::cos(2 * kPi * tLey / 0.02 - ((k.ret - 180) / 2 + k.fi) * kPi / 180);
             const std::array<double, 9> ref = Solucion(L[1], L[2], U[1]);
             bool bien = std::fabs(U[1] - u) < 1e-12 &&
                         L[1] == cuadrada::Encendida(tLey / 0.02) &&
                         L[2] == cuadrada::Encendida((tLey - retraso) / 0.02);
             for (int n = 1; n <= 8; ++n) bien = bien && std::fabs(V[n] - ref[n]) < 1e-9;
             return bien;
           });
    cuadrada::VerFlancos(flancos.a, 0, 0.06, "leg A");
    cuadrada::VerFlancos(flancos.b, retraso, 0.06, "leg B");
  }
}

}  // namespace

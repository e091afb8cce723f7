// Network sizing, assembly and elimination: solved rows against hand-solved circuits,
// dependent states with and without column exchanges, every coded network error, capacities.
#include "engine/Red.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "circuito_prueba.h"
#include "engine/Elementos.h"
#include "engine/Llaves.h"

namespace {

using namespace DatosMotor;
using namespace Elementos;

class RedTest : public MotorTest {
 protected:
  // Sizes the network of the hooks and solves it once.
  void Resolver(Integer nodos, Integer entradas = 0) {
    circuito.preparar = [=] {
      NNodos = nodos;
      NU = entradas;
    };
    Ganchos::ProcInicio();
    Red::PrepararRed();
    Red::ArmarYResolver();
  }
  static Float Constante(long fila) { return Matriz[fila][NFilas + NX + 1]; }
  static Float Estado(long fila, long k) { return Matriz[fila][NFilas + k]; }
  static Float Entrada(long fila, long a) { return Matriz[fila][NFilas + NX + 1 + a]; }
};

TEST_F(RedTest, PrepararRedCountsStatesAndSwitchesWhateverNXWas) {
  int preparaciones = 0;
  circuito.preparar = [&] {
    ++preparaciones;
    NNodos = 6;
    NU = 2;
    XAnt[1] = 7;
  };
  circuito.cargar = [] {
    Resistencia(1, 0, 1);
    Resistencia(2, 0, 1);
    Resistencia(3, 0, 1);
    Capacitor(1, 0, 1);
    Capacitor(2, 0, 1);
    Capacitor(3, 0, 1);
  };
  circuito.conmutar = [] {
    for (Integer k = 1; k <= 5; ++k) Llaves::Llave(0, k, static_cast<Integer>(k + 1), false);
  };
  NX = 7;
  Ganchos::ProcInicio();
  Red::PrepararRed();
  EXPECT_EQ(preparaciones, 2);
  EXPECT_EQ(NX, 3);
  EXPECT_EQ(NL, 5);
  EXPECT_EQ(NFilas, 9);
  EXPECT_EQ(NCols, 15);
  EXPECT_EQ(XAnt[1], 7);
  EXPECT_EQ(V[0], 0);
}

TEST_F(RedTest, ADividerAndCurrentSourcesSolveToTheirNodeVoltages) {
  circuito.cargar = [] {
    FuenteTension(0, 0, 1, 100);
    Resistencia(1, 2, 30);
    Resistencia(2, 0, 10);
    FuenteCorriente(0, 0, 3, 2);  // 2 A into node 3
    FuenteCorriente(1, 0, 3, 4);  // 4 A per unit of U[1]
    Resistencia(3, 0, 5);
  };
  Resolver(3, 1);
  EXPECT_EQ(NX, 0);
  EXPECT_DOUBLE_EQ(Constante(1), 100);
  EXPECT_DOUBLE_EQ(Constante(2), 25);
  EXPECT_DOUBLE_EQ(Constante(3), 10);
  EXPECT_DOUBLE_EQ(Entrada(3, 1), 20);
  EXPECT_DOUBLE_EQ(Entrada(2, 1), 0);
}

TEST_F(RedTest, RCAndRLBranchesGiveTheirStateEquations) {
  circuito.cargar = [] {
    Resistencia(1, 0, 1000);
    Capacitor(1, 0, 1e-6);  // dv/dt = -v / RC
    Resistencia(2, 0, 10);
    Inductor(2, 0, 0.1);  // di/dt = -R i / L, V2 = -R i
  };
  Resolver(2);
  EXPECT_DOUBLE_EQ(Estado(3, 1), -1000);
  EXPECT_DOUBLE_EQ(Estado(4, 2), -100);
  EXPECT_NEAR(Estado(3, 2), 0, 1e-12);
  EXPECT_DOUBLE_EQ(Estado(1, 1), 1);
  EXPECT_DOUBLE_EQ(Estado(2, 2), -10);
  EXPECT_EQ(NDependientes, 0);
}

TEST_F(RedTest, TwoCapacitorsInParallelShareOneIndependentState) {
  const Float g = 0.5, c1 = 1e-3, c2 = 3e-3;
  circuito.cargar = [=] {
    Conductancia(1, 0, g);
    Capacitor(1, 0, c1);
    Capacitor(1, 0, c2);
  };
  Resolver(1);
  EXPECT_EQ(Perm[1], 1);
  EXPECT_EQ(Perm[2], 2);
  EXPECT_EQ(NDependientes, 0);
  EXPECT_DOUBLE_EQ(Estado(2, 1), -g / (c1 + c2));
  EXPECT_DOUBLE_EQ(Estado(3, 1), -g / (c1 + c2));
  EXPECT_EQ(Estado(2, 2), 0);
  EXPECT_EQ(Estado(3, 2), 0);
  EXPECT_DOUBLE_EQ(Estado(1, 1), 1);
  EXPECT_EQ(Estado(1, 2), 0);
}

// A dependent state found before the last position is exchanged with it; a re-assembly must
// keep every state in its own element's slot.
TEST_F(RedTest, ReassemblyAfterAColumnExchangeKeepsEachStateInItsSlot) {
  circuito.cargar = [] {
    Resistencia(1, 0, 1);
    Resistencia(2, 0, 2);
    Resistencia(1, 2, 3);
    Capacitor(1, 0, 1e-6);
    Capacitor(1, 0, 2e-6);
    Capacitor(2, 0, 3e-6);
  };
  circuito.preparar = [] {
    NNodos = 2;
    NU = 0;
    XAnt[1] = 10;
    XAnt[2] = 10;
    XAnt[3] = 3;
  };
  Ganchos::ProcInicio();
  Red::PrepararRed();
  Red::ArmarYResolver();
  ASSERT_EQ(Perm[2], 3);  // the exchange this case is about
  ASSERT_EQ(Perm[3], 2);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Red::ArmarYResolver();
    EXPECT_EQ(XAnt[1], 10);
    EXPECT_EQ(XAnt[2], 10);
    EXPECT_EQ(XAnt[3], 3);
    EXPECT_EQ(X[3], 3);
    // node 2 follows its own capacitor, node 1 the pair
    Float v1 = Constante(1), v2 = Constante(2);
    for (long k = 1; k <= NX; ++k) {
      v1 += Estado(1, k) * XAnt[Perm[k]];
      v2 += Estado(2, k) * XAnt[Perm[k]];
    }
    EXPECT_DOUBLE_EQ(v1, 10);
    EXPECT_DOUBLE_EQ(v2, 3);
  }
}

// A network assembled again as it was before is eliminated to the very bits of a fresh
// elimination, and one that differs in a switch or in a single element is not taken for it.
TEST_F(RedTest, AnAssemblySeenBeforeEliminatesAsAFreshOne) {
  Float r = 1;
  circuito.cargar = [&] {
    Resistencia(1, 0, r);
    Resistencia(2, 3, 2);
    Capacitor(1, 0, 1e-6);
    Capacitor(2, 0, 2e-6);  // with the first switch closed, in parallel with the first
    Inductor(3, 0, 1e-3);
  };
  circuito.conmutar = [] {
    Llaves::Llave(1, 2, 3, false);
    Llaves::Llave(3, 0, 2, false);
  };
  circuito.preparar = [] {
    NNodos = 3;
    NU = 0;
  };
  Ganchos::ProcInicio();
  Red::PrepararRed();
  struct Paso {
    bool l1, l2;
    Float r;
  };
  const Paso pasos[] = {{false, false, 1}, {true, false, 1}, {false, false, 1}, {false, false, 2},
                        {true, false, 1}, {false, true, 2}, {true, false, 1}, {false, false, 1}};
  for (const Paso& p : pasos) {
    SCOPED_TRACE(testing::Message() << p.l1 << p.l2 << " r " << p.r);
    L[1] = p.l1;
    L[2] = p.l2;
    r = p.r;
    Red::ArmarYResolver();
    const TMatSistema vista = Matriz;
    const TIndices perm = Perm;
    Red::ArmarRed();
    Red::ResolverRed(Matriz);
    for (long k = 1; k <= NX; ++k) EXPECT_EQ(perm[k], Perm[k]) << k;
    for (long i = 1; i <= NFilas; ++i) {
      for (long j = 1; j <= NCols; ++j) {
        ASSERT_EQ(std::memcmp(&vista[i][j], &Matriz[i][j], sizeof(Float)), 0) << i << "," << j;
      }
    }
  }
}

struct CasoError {
  const char* nombre;
  Integer nodos, entradas;
  void (*cargar)();
  int codigo;
};

TEST_F(RedTest, EveryCodedNetworkErrorEndsTheRunWithItsReport) {
  const CasoError casos[] = {
      {"a short across a source", 1, 0, [] { FuenteTension(0, 0, 1, 100); Resistencia(0, 1, 0); }, 1},
      {"a loop of sources", 2, 0,
       [] { FuenteTension(0, 0, 1, 100); FuenteTension(0, 1, 2, 5); FuenteTension(0, 0, 2, 105); }, 1},
      {"a pivot of exactly 1e-20", 2, 0, [] { Resistencia(1, 0, 1); Conductancia(2, 0, 1e-20); }, 3},
      {"a capacitor across an input source", 1, 1, [] { FuenteTension(1, 0, 1, 10); Capacitor(1, 0, 1e-6); }, 4},
      {"a floating node", 2, 0, [] { Resistencia(1, 0, 1); }, 5},
      {"a floating pair of nodes", 3, 0, [] { Resistencia(1, 0, 1); Resistencia(2, 3, 1); }, 5},
      {"a zero inductor across a source", 1, 0, [] { FuenteTension(0, 0, 1, 10); Inductor(1, 0, 0); }, 7},
  };
  for (const CasoError& c : casos) {
    SCOPED_TRACE(c.nombre);
    ResetScreen();
    circuito.preparar = [&] {
      NNodos = c.nodos;
      NU = c.entradas;
      tFin = 1;
      hMax0 = 0.1;
    };
    circuito.cargar = c.cargar;
    EXPECT_EQ(ExitCodeOf(motor2::run), 1);
    EXPECT_EQ(Screen(), ReporteDe(c.codigo));
  }
}

struct CasoCapacidad {
  const char* nombre;
  Integer nodos, estados, entradas, llaves;
  bool cabe;
};

// Every node gets a resistor to the reference; the first `estados` nodes get a capacitor.
CasoCapacidad capacidad;

TEST_F(RedTest, NetworksBeyondTheCapacitiesAreRangeErrors) {
  const CasoCapacidad casos[] = {
      {"24 nodes and 12 states fill the rows", 24, 12, 7, 0, true},
      {"24 switches", 24, 0, 0, 24, true},
      {"a 25th node", 25, 0, 0, 0, false},
      {"a 13th state", 24, 13, 0, 0, false},
      {"a 13th state in a small network", 1, 13, 0, 0, false},
      {"a 9th input", 2, 0, 9, 0, false},
      {"57 columns", 24, 12, 8, 0, false},
  };
  for (const CasoCapacidad& c : casos) {
    SCOPED_TRACE(c.nombre);
    capacidad = c;
    circuito.preparar = [] {
      NNodos = capacidad.nodos;
      NU = capacidad.entradas;
    };
    circuito.cargar = [] {
      for (Integer n = 1; n <= capacidad.nodos; ++n) Resistencia(n, 0, n);
      for (Integer k = 1; k <= capacidad.estados; ++k) Capacitor(1 + (k - 1) % capacidad.nodos, 0, k);
    };
    circuito.conmutar = [] {
      // a tree of switch paths: node k joins node k - 1 (node 0 for the first)
      for (Integer k = 1; k <= capacidad.llaves; ++k) Llaves::Llave(0, k, static_cast<Integer>(k - 1), false);
    };
    Ganchos::ProcInicio();
    const int codigo = ExitCodeOf([] {
      Red::PrepararRed();
      if (capacidad.estados <= capacidad.nodos) Red::ArmarYResolver();
    });
    EXPECT_EQ(codigo, c.cabe ? -1 : 201);
  }
}

TEST_F(RedTest, AnEmptyNetworkSolvesWithoutDividing) {
  Resolver(0);
  EXPECT_EQ(NFilas, 0);
  EXPECT_EQ(NCols, 1);
  EXPECT_EQ(NDependientes, 0);
  for (long j = 1; j <= kColumnas; ++j) EXPECT_EQ(Matriz[1][j], 0);
}

}  // namespace

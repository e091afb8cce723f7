// What the tests of the two sine-triangle bridge programs (Caso04 bipolar, Caso05 unipolar)
// need of either: its hooks and body, its variables, and the values that set it apart. Each
// suite fills one and instantiates the shared tests with it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "circuits/common/puente_pwm_modelo.h"
#include "platform/checked.h"
#include "plot/Memorias.h"

struct ProgramaBajoPrueba {
  std::string nombre;  // "Caso05"
  bool unipolar;
  // Hooks and body.
  void (*cargarCircuito)();
  void (*conmutar)();
  void (*enCadaPaso)(Float);
  void (*prepararCircuito)();
  void (*valoresDeArranque)();
  void (*programa)();
  // Variables.
  Float* fi1;
  Float *dstArm, *p1, *u3u1, *u5u1, *u7u1, *u9u1, *u11u1;
  std::optional<TMemoria>* memIdc;
  std::optional<TMemoria>* memVac;
  // Its own values.
  double divisorH;     // hMax0 = 0.02 / divisorH after Preparar
  double divPasoMax, divPasoMin;
  double portadora;    // V per unit of the carrier and reference traces
};

inline std::ostream& operator<<(std::ostream& o, const ProgramaBajoPrueba& p) {
  return o << p.nombre;
}

// Panel values of a run: modulation index, carrier periods per 50 Hz period, Fi1 in degrees.
struct Ajuste {
  double m;
  int n;
  double fi1;
};

// s, the latest a leg can switch after its crossing when the longest step bound was hMayor:
// the laws of a trial step read its end, so the halving brackets the crossing and the leg
// switches at the end of a step no longer than the shortest (hMax over 1000 or 2000).
inline double Tarde(double hMayor) { return hMayor / 1000 + 1e-12; }

inline modelo::Parametros ParametrosDe(const ProgramaBajoPrueba& p, double m, int n, double fi1) {
  modelo::Parametros q;
  q.unipolar = p.unipolar;
  q.m = m;
  q.N = n;
  q.fi1 = fi1;
  return q;
}

// A separate model of the PWM H bridges (unipolar and bipolar sine-triangle modulation) with an
// imposed load current: ideal legs switched by their own sine and triangle, the load voltage
// (with the shunts' drops, from the H bridge's own solution) and the DC-side current they give,
// the exact switching instants by bisection, and the read-outs of one period of samples on the
// memories' grid.
#pragma once

#include <cmath>
#include <vector>

#include "circuits/Caso02/puente_cuadrado.h"
#include "circuits/common/rango_bordes.h"

namespace modelo {

constexpr double kPi = 3.14159265358979323846;
constexpr double kT = 0.02;     // s, 50 Hz period
constexpr double kEdc = 200;    // V
constexpr double kIPico = 10;   // A
constexpr int kMuestras = 512;  // samples of one period in the program's memories

struct Parametros {
  bool unipolar = true;
  double m = 0.6;    // modulation index
  int N = 9;         // carrier periods per 50 Hz period
  double fi1 = 0;    // degrees, lag of the load current
};

using referencia::Triangulo;

struct Piernas {
  bool a, b;  // true: the leg output on the positive rail
};

// Unipolar: leg A on while -r < c, leg B while r < c. Bipolar: leg B while r < c, leg A not.
inline Piernas Estado(const Parametros& p, double t) {
  const double r = p.m * std::sin(2 * kPi * t / kT);
  const double c = Triangulo(t * p.N / kT);
  const bool b = r < c;
  return {p.unipolar ? -r < c : !b, b};
}

inline double Iac(const Parametros& p, double t) {
  return kIPico * std::sin(2 * kPi * t / kT - p.fi1 * kPi / 180);
}

// The load voltage: the legs' rails less the drops of the shunts the currents pass.
inline double Vac(const Parametros& p, double t) {
  const Piernas s = Estado(p, t);
  return puente_cuadrado::Solucion(s.a, s.b, Iac(p, t)).Vac();
}

inline double Idc(const Parametros& p, double t) {
  const Piernas s = Estado(p, t);
  return Iac(p, t) * (s.a - s.b);
}

// Times in (0, hasta] at which a leg changes, located by bisection to 1e-13 s between the
// points of a scan at 1/20 of a microsecond (far closer than two crossings ever lie).
struct Conmutacion {
  double t;
  bool piernaA;  // which leg changes
};

inline std::vector<Conmutacion> Conmutaciones(const Parametros& p, double hasta = kT) {
  std::vector<Conmutacion> c;
  const double paso = 5e-8;
  const int pasos = static_cast<int>(std::ceil(hasta / paso));
  Piernas antes = Estado(p, 0);
  for (int k = 1; k <= pasos; ++k) {
    const double t1 = paso * k;
    const Piernas ahora = Estado(p, t1);
    for (bool deA : {true, false}) {
      const bool x0 = deA ? antes.a : antes.b, x1 = deA ? ahora.a : ahora.b;
      if (x0 == x1) continue;
      double lo = paso * (k - 1), hi = t1;
      while (hi - lo > 1e-13) {
        const double mid = (lo + hi) / 2;
        const Piernas s = Estado(p, mid);
        ((deA ? s.a : s.b) == x0 ? lo : hi) = mid;
      }
      c.push_back({hi, deA});
    }
    antes = ahora;
  }
  return c;
}

// A crossing of the leg in [desde, hasta].
inline bool CruceEntre(const std::vector<Conmutacion>& c, bool piernaA, double desde,
                       double hasta) {
  for (const Conmutacion& k : c) {
    if (k.piernaA == piernaA && k.t >= desde && k.t <= hasta) return true;
  }
  return false;
}

// Leg states seen at t by a simulation whose legs switch at most 'tarde' after their crossings
// (and not before them, but for the rounding of the two laws): each leg in its ideal state
// unless it crossed within that time.
inline bool SigueLaLey(const Parametros& p, const std::vector<Conmutacion>& c, double t,
                       bool a, bool b, double tarde) {
  const Piernas ideal = Estado(p, t);
  return (a == ideal.a || CruceEntre(c, true, t - tarde, t + 1e-12)) &&
         (b == ideal.b || CruceEntre(c, false, t - tarde, t + 1e-12));
}

// One period of a quantity on the memories' grid: the samples at k*kT/512, k = 1..512.
template <typename F>
std::vector<double> Muestras(F f) {
  std::vector<double> x;
  for (int k = 1; k <= kMuestras; ++k) x.push_back(f(kT * k / kMuestras));
  return x;
}

// The range of the read-outs of one period of Vac samples, through the DFT written in the
// test: a sample that stands on a crossing (within 1e-9 s) may hold the level before it or
// after it, or a blend.
using referencia::Lecturas;
inline referencia::RangoLecturas LecturasDeVac(const Parametros& p) {
  const std::vector<Conmutacion> c = Conmutaciones(p);
  const auto enCruce = [&](double t) {
    return CruceEntre(c, true, t - 1e-9, t + 1e-9) || CruceEntre(c, false, t - 1e-9, t + 1e-9);
  };
  const std::vector<double> antes = Muestras([&](double t) {
    return Vac(p, enCruce(t) ? t - 2e-9 : t);
  });
  const std::vector<double> despues = Muestras([&](double t) {
    return Vac(p, enCruce(t) ? t + 2e-9 : t);
  });
  return referencia::RangoDeLecturas(antes, despues);
}

}  // namespace modelo

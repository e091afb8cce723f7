// A separate model of Caso10's circuit: the leg as an ideal source of +-100 V behind its shunts,
// driving the series LC branch into the tank and load, four states integrated here by
// Runge-Kutta on a fine step with its own sine and triangle. Also the steady-state harmonics
// through the filter's transfer function.
#pragma once

#include <cmath>
#include <complex>
#include <vector>

#include "circuits/common/referencia_pwm.h"

namespace referencia {

constexpr double kW = 2 * kPi / kT;  // rad/s
constexpr double kShunt = 0.001;     // ohm

struct Parametros {
  double R = 10, X = 1, Y = 1;  // ohm, ohm, S
  double m = 0.6;               // modulation index
  int N = 9;                    // carrier periods per 50 Hz period
  double Cs() const { return 1 / (kW * X); }
  double Ls() const { return X / kW; }
  double Cp() const { return Y / kW; }
  double Lp() const { return 1 / (kW * Y); }
};

// The leg is at the positive rail while the reference is not below the carrier.
inline bool Arriba(const Parametros& p, double t) {
  return p.m * std::sin(kW * t) >= Triangulo(t * p.N / kT);
}

// The instants in (0, hasta] at which the leg changes rail, each to 1e-13 s.
inline std::vector<double> Cruces(const Parametros& p, double hasta = kT) {
  std::vector<double> c;
  const double paso = 5e-8;
  bool antes = Arriba(p, 0);
  for (long k = 1; k * paso <= hasta; ++k) {
    if (Arriba(p, k * paso) == antes) continue;
    double lo = (k - 1) * paso, hi = k * paso;
    while (hi - lo > 1e-13) {
      const double mid = (lo + hi) / 2;
      (Arriba(p, mid) == antes ? lo : hi) = mid;
    }
    c.push_back(hi);
    antes = !antes;
  }
  return c;
}

// True when the leg at t is on the rail of the law, or a crossing lies within 'tarde' before t
// (a switch follows its law within the shortest step). The law repeats every 0.02 s, so t past
// the sweep is read in the sweep.
inline bool SigueLaLey(const Parametros& p, const std::vector<double>& cruces, double t,
                       bool arriba, double tarde) {
  if (t >= kT) t = std::fmod(t, kT);
  if (arriba == Arriba(p, t)) return true;
  for (double c : cruces)
    if (c >= t - tarde - 1e-12 && c <= t + 1e-12) return true;
  return false;
}

struct Estado {
  double vCs = 0;  // V, series capacitor, node 5 to node 6
  double iLs = 0;  // A, series inductor, towards the load
  double vCp = 0;  // V, tank capacitor: the load voltage
  double iLp = 0;  // A, tank inductor, to node 0
};

// The positive rail feeds through two shunts, the negative one through the output shunt only.
inline Estado Derivada(const Parametros& p, const Estado& x, bool arriba) {
  const double u = arriba ? kMedioBus : -kMedioBus;
  const double r = arriba ? 2 * kShunt : kShunt;
  return {x.iLs / p.Cs(), (u - r * x.iLs - x.vCs - x.vCp) / p.Ls(),
          (x.iLs - x.iLp - x.vCp / p.R) / p.Cp(), x.vCp / p.Lp()};
}

inline Estado Mas(const Estado& x, double h, const Estado& d) {
  return {x.vCs + h * d.vCs, x.iLs + h * d.iLs, x.vCp + h * d.vCp, x.iLp + h * d.iLp};
}

// From rest at t = 0; at each time of 'tiempos' (ascending) the leg voltage V[4], the load
// voltage V[7] and the output current.
struct Muestras {
  std::vector<double> vSalida, vCarga, iSalida;
};

inline Muestras Simular(const Parametros& p, const std::vector<double>& tiempos,
                        double paso = 2e-7) {
  Muestras m;
  Estado x;
  double t = 0;
  for (double ti : tiempos) {
    while (t < ti) {
      const double h = std::fmin(paso, ti - t);
      const bool arriba = Arriba(p, t + h / 2);
      const Estado k1 = Derivada(p, x, arriba);
      const Estado k2 = Derivada(p, Mas(x, h / 2, k1), arriba);
      const Estado k3 = Derivada(p, Mas(x, h / 2, k2), arriba);
      const Estado k4 = Derivada(p, Mas(x, h, k3), arriba);
      x = Mas(x, h / 6, {k1.vCs + 2 * k2.vCs + 2 * k3.vCs + k4.vCs,
                         k1.iLs + 2 * k2.iLs + 2 * k3.iLs + k4.iLs,
                         k1.vCp + 2 * k2.vCp + 2 * k3.vCp + k4.vCp,
                         k1.iLp + 2 * k2.iLp + 2 * k3.iLp + k4.iLp});
      t += h;
    }
    const bool arriba = Arriba(p, t);
    m.vSalida.push_back(arriba ? kMedioBus - kShunt * x.iLs : -kMedioBus);
    m.vCarga.push_back(x.vCp);
    m.iSalida.push_back(x.iLs);
  }
  return m;
}

// The times k * 0.02 / n, k = 1..n, and a sampled period put in the memory's ring order: the
// sample at 0.02 s takes the place of the one at 0.
inline std::vector<double> Rejilla(int n, int periodos = 1) {
  std::vector<double> t;
  for (int k = 1; k <= n * periodos; ++k) t.push_back(k * kT / n);
  return t;
}
inline std::vector<double> Anillo(const std::vector<double>& v, int n) {
  std::vector<double> a{v.back()};
  a.insert(a.end(), v.end() - n, v.end() - 1);
  return a;
}

// Load voltage over leg voltage at harmonic n of 50 Hz (the shunt neglected).
inline std::complex<double> Transferencia(const Parametros& p, int n) {
  const std::complex<double> jw(0, kW * n);
  const std::complex<double> serie = jw * p.Ls() + 1.0 / (jw * p.Cs());
  const std::complex<double> tanque = 1.0 / (1.0 / p.R + jw * p.Cp() + 1.0 / (jw * p.Lp()));
  return tanque / (serie + tanque);
}

// The distortion read-out from the powers P(0), P(1), ...: harmonics 2 to 25 against 1 to 25.
inline double Distorsion(const std::vector<double>& pot) {
  double s = 0;
  for (int h = 2; h <= 25 && h < static_cast<int>(pot.size()); ++h) s += pot[h];
  return std::sqrt(s / (s + pot[1]));
}

// The ideal leg voltage sampled at k * 0.02 / n, k = 1..n, in the memory's ring order.
inline std::vector<double> PiernaMuestreada(const Parametros& p, int n = 512) {
  std::vector<double> v;
  for (double t : Rejilla(n)) v.push_back(Arriba(p, t) ? kMedioBus : -kMedioBus);
  return Anillo(v, n);
}

// Complex amplitudes of harmonics 0..25 of the ideal leg voltage (midpoint sums over 2^18 points
// of one period, far finer than any switching interval).
inline std::vector<std::complex<double>> ArmonicosPierna(const Parametros& p) {
  const int m = 1 << 18;
  std::vector<std::complex<double>> c(26);
  for (int i = 0; i < m; ++i) {
    const double t = (i + 0.5) * kT / m;
    const double u = Arriba(p, t) ? kMedioBus : -kMedioBus;
    for (int n = 0; n <= 25; ++n) c[n] += u * std::polar(1.0, -kW * n * t);
  }
  for (int n = 0; n <= 25; ++n) c[n] *= (n == 0 ? 1.0 : 2.0) / m;
  return c;
}

// The powers of harmonics 0..25 of the load voltage in the steady state: each harmonic of the
// leg voltage through the filter's transfer function (no mean reaches the load).
inline std::vector<double> PotenciasEstacionarias(const Parametros& p) {
  const std::vector<std::complex<double>> c = ArmonicosPierna(p);
  std::vector<double> pot(26);
  for (int n = 1; n <= 25; ++n) pot[n] = std::norm(c[n] * Transferencia(p, n)) / 2;
  return pot;
}

}  // namespace referencia

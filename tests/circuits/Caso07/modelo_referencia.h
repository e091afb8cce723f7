// A separate model of Caso07: its own harmonic-elimination solve (a Newton iteration on the
// Fourier coefficients of the quarter-wave pattern, written from the wave's geometry, its steps
// shortened to keep the angles in order), the ideal legs of the three modes, the output
// voltage and its steps at the edges, load and DC-side currents of ideal switches (with the
// drops of the shunts where it replays the engine's calls), the memories' sampling grid and a
// DFT written out.
#pragma once

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace referencia {

constexpr double kPi = 3.14159265358979323846;
constexpr double kT = 0.02;          // s, 50 Hz period
constexpr double kEdc = 200;         // V
constexpr double kIPico = 10;        // A
constexpr double kShunt = 0.001;     // ohm
constexpr int kMuestras = 512;       // samples per period
constexpr double kDt = kT / kMuestras;

// Level of quarter interval k of mode m (0 on [0, a1), then alternating), in per unit.
inline double Nivel(int modo, int k) {
  const bool impar = k % 2 == 1;
  if (modo == 1) return impar ? 1 : 0;
  if (modo == 2) return impar ? -1 : 1;
  return impar ? 0 : 1;
}

// Sine coefficient of odd harmonic h of the mode's wave times h pi / 4, from angles a (rad)
// of the first quarter: the sum over the quarter's intervals of level times
// (cos h a_k - cos h a_k+1), with a_0 = 0 and a_n+1 = pi/2.
inline double Coeficiente(int modo, const std::vector<double>& a, int h) {
  double s = 0;
  const int n = static_cast<int>(a.size());
  for (int k = 0; k <= n; ++k) {
    const double desde = k == 0 ? 0 : a[k - 1];
    const double hasta = k == n ? kPi / 2 : a[k];
    s += Nivel(modo, k) * (std::cos(h * desde) - std::cos(h * hasta));
  }
  return s;
}

// Solves x from m x = b by Gaussian elimination with partial pivoting; false when singular.
inline bool Resolver(std::vector<std::vector<double>> m, std::vector<double> b,
                     std::vector<double>& x) {
  const int n = static_cast<int>(b.size());
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int i = c + 1; i < n; ++i)
      if (std::fabs(m[i][c]) > std::fabs(m[p][c])) p = i;
    if (m[p][c] == 0) return false;
    std::swap(m[p], m[c]);
    std::swap(b[p], b[c]);
    for (int i = c + 1; i < n; ++i) {
      const double f = m[i][c] / m[c][c];
      for (int j = c; j < n; ++j) m[i][j] -= f * m[c][j];
      b[i] -= f * b[c];
    }
  }
  x.assign(n, 0);
  for (int i = n - 1; i >= 0; --i) {
    double s = b[i];
    for (int j = i + 1; j < n; ++j) s -= m[i][j] * x[j];
    x[i] = s / m[i][i];
  }
  return true;
}

// Residual of the equations at angles a: the fundamental's coefficient less u1, then the
// coefficients of harmonics 3 .. 2n - 1.
inline std::vector<double> Residuo(int modo, const std::vector<double>& a, double u1) {
  std::vector<double> f(a.size());
  for (std::size_t k = 0; k < a.size(); ++k)
    f[k] = Coeficiente(modo, a, static_cast<int>(2 * k + 1)) - (k == 0 ? u1 : 0);
  return f;
}

inline double Norma(const std::vector<double>& f) {
  double s = 0;
  for (double v : f) s += v * v;
  return std::sqrt(s);
}

// True when 0 < a1 < a2 < ... < an < pi/2, where the levels above hold.
inline bool EnOrden(const std::vector<double>& a) {
  double antes = 0;
  for (double v : a) {
    if (!(v > antes)) return false;
    antes = v;
  }
  return antes < kPi / 2;
}

// The Newton step from angles a (rad) towards the root of Residuo; empty when the Jacobian
// is singular.
inline std::vector<double> PasoNewton(int modo, const std::vector<double>& a, double u1) {
  const int n = static_cast<int>(a.size());
  std::vector<std::vector<double>> j(n, std::vector<double>(n));
  for (int k = 0; k < n; ++k) {
    const int h = 2 * k + 1;
    // angle i + 1 enters as (level after it - level before it) cos(h a)
    for (int i = 0; i < n; ++i)
      j[k][i] = -h * std::sin(h * a[i]) * (Nivel(modo, i + 1) - Nivel(modo, i));
  }
  std::vector<double> d, menosF = Residuo(modo, a, u1);
  for (double& v : menosF) v = -v;
  if (!Resolver(j, menosF, d)) return {};
  return d;
}

// n angles (rad) of mode m whose fundamental coefficient is u1 and whose harmonics
// 3 .. 2n - 1 vanish: Newton from the evenly spread angles, each step shortened until it
// lowers the residual with the angles still in order, to a residual below 1e-13; empty when
// it does not get there.
inline std::vector<double> Angulos(int modo, int n, double u1) {
  std::vector<double> a(n);
  for (int i = 0; i < n; ++i) a[i] = (i + 1) * kPi / 2 / (n + 1);
  for (int pasada = 0; pasada < 200; ++pasada) {
    const double norma = Norma(Residuo(modo, a, u1));
    if (norma < 1e-13) return a;
    const std::vector<double> d = PasoNewton(modo, a, u1);
    if (d.empty()) return {};
    double paso = 1;
    std::vector<double> b(a);
    for (; paso > 1e-12; paso /= 2) {
      for (int i = 0; i < n; ++i) b[i] = a[i] + paso * d[i];
      if (EnOrden(b) && Norma(Residuo(modo, b, u1)) < norma) break;
    }
    if (!(paso > 1e-12)) return {};
    a = b;
  }
  return {};
}

// Level of the whole period at phase x (periods) from the quarter angles q (periods): the
// count of angles at or below the phase folded into the first quarter, odd meaning high;
// mirrored about 0.25, negated in the second half.
inline bool Pauta(const std::vector<double>& q, double x) {
  x -= std::floor(x);
  const bool segunda = x >= 0.5;
  double y = segunda ? x - 0.5 : x;
  if (y > 0.25) y = 0.5 - y;
  int k = 0;
  for (double a : q) k += a <= y;
  return (k % 2 == 1) != segunda;
}

// Legs A and B of mode m at time t: true on the positive side.
inline std::pair<bool, bool> Piernas(int modo, const std::vector<double>& q, double t) {
  const double x = t / kT;
  const bool primeraMitad = x - std::floor(x) < 0.5;
  const bool e = Pauta(q, x);
  if (modo == 1) return {!primeraMitad, e};
  if (modo == 2) return {e, !e};
  return {e, primeraMitad};
}

// Output voltage of ideal legs, shunts neglected.
inline double Vac(int modo, const std::vector<double>& q, double t) {
  const auto [a, b] = Piernas(modo, q, t);
  return kEdc * ((a ? 1 : 0) - (b ? 1 : 0));
}

// The step of Vac at phase x (periods), an edge of the legs: the level just after less the
// level just before.
inline double Salto(int modo, const std::vector<double>& q, double x) {
  constexpr double kEntorno = 1e-9;  // s, far below the narrowest interval
  return Vac(modo, q, x * kT + kEntorno) - Vac(modo, q, x * kT - kEntorno);
}

// Imposed load current, A, phase fi in degrees.
inline double Iac(double fi, double t) {
  return -kIPico * std::sin(2 * kPi * t / kT - fi * kPi / 180);
}

// DC-side current: the load current through whichever upper switch carries it.
inline double Idc(int modo, const std::vector<double>& q, double fi, double t) {
  return Iac(fi, t) * Vac(modo, q, t) / kEdc;
}

// Time of ring slot k (1..512) after a sweep: slot 1 holds the sample at the sweep's end.
inline double TiempoDeRanura(int k) { return k == 1 ? kT : (k - 1) * kDt; }

// Mean square of harmonic h (h = 0: the mean squared) of a period of samples, by the DFT
// written out.
inline double Potencia(const std::vector<double>& x, int h) {
  const int n = static_cast<int>(x.size());
  double c = 0, s = 0;
  for (int i = 0; i < n; ++i) {
    c += x[i] * std::cos(2 * kPi * h * i / n);
    s += x[i] * std::sin(2 * kPi * h * i / n);
  }
  if (h == 0) return (c / n) * (c / n);
  return ((2 * c / n) * (2 * c / n) + (2 * s / n) * (2 * s / n)) / 2;
}

// Every instant of [0, 1) (periods) at which a leg toggles: the pattern's edges at each
// angle and its mirrors, and 0 and 0.5, where the pattern and the square-wave leg toggle.
inline std::vector<double> Flancos(const std::vector<double>& q) {
  std::vector<double> f{0, 0.5};
  for (double a : q) {
    f.push_back(a);
    f.push_back(0.5 - a);
    f.push_back(0.5 + a);
    f.push_back(1 - a);
  }
  std::sort(f.begin(), f.end());
  return f;
}

// One call of the step routine as the engine made it: its time and whether it followed a
// settle (the switches take the state of their laws only there).
struct Llamada {
  double t;
  bool asentado;
};

// Ideal switches replayed over the engine's calls: the legs keep the state found at the last
// settle, taken from the laws a tenth of a microsecond after it (a settle follows its edge and
// the two solves' edges differ by tens of nanoseconds); the load current is that of the call's
// own time, the step's end, for which the engine sets the inputs of the node voltages (after a
// settle, the settle's time). A call before the first settle has no known state (NaN).
struct Valores {
  double vac, idc, ia1, ib1, iac;
};

// The bridge's node quantities with legs a, b and the load current i.
inline Valores DelPuente(bool a, bool b, double i) {
  const double d = (a ? 1 : 0) - (b ? 1 : 0);
  const double idc = i * d, ia1 = a ? i : 0, ib1 = b ? -i : 0;
  // Node voltages down the shunts from the positive rail; the legs' lower side is -Edc/2.
  const double v2 = kEdc / 2 - kShunt * idc;
  const double v4 = a ? v2 - kShunt * ia1 : -kEdc / 2;
  const double v6 = b ? v2 - kShunt * ib1 : -kEdc / 2;
  return {v4 - kShunt * i - v6, idc, ia1, ib1, i};
}

// The ideal bridge at t: the legs of the pattern and the load current there.
inline Valores Ideal(int modo, const std::vector<double>& q, double fi, double t) {
  const auto [a, b] = Piernas(modo, q, t);
  return DelPuente(a, b, Iac(fi, t));
}

inline std::vector<Valores> Reproducir(int modo, const std::vector<double>& q, double fi,
                                       const std::vector<Llamada>& llamadas) {
  constexpr double kTrasFlanco = 1e-7;
  std::vector<Valores> v;
  bool conocido = false, a = false, b = false;
  for (std::size_t j = 0; j < llamadas.size(); ++j) {
    const Llamada& l = llamadas[j];
    if (l.asentado) {
      std::tie(a, b) = Piernas(modo, q, l.t + kTrasFlanco);
      conocido = true;
    }
    if (!conocido) {
      v.push_back({NAN, NAN, NAN, NAN, NAN});
      continue;
    }
    v.push_back(DelPuente(a, b, Iac(fi, l.t)));
  }
  return v;
}

// The ring of a memory fed with x at the calls' times, by the memory's rule: the sample at a
// grid time lies on the line between the last call before it and the first at or after it.
inline std::vector<double> Anillo(const std::vector<Llamada>& llamadas,
                                  const std::vector<double>& x) {
  std::vector<double> r;
  for (int k = 1; k <= kMuestras; ++k) {
    const double tau = TiempoDeRanura(k);
    std::size_t j = 1;
    while (j < llamadas.size() && llamadas[j].t < tau) ++j;
    if (j >= llamadas.size()) {
      r.push_back(NAN);
      continue;
    }
    const double t0 = llamadas[j - 1].t, t1 = llamadas[j].t;
    r.push_back(x[j - 1] + (x[j] - x[j - 1]) * (tau - t0) / (t1 - t0));
  }
  return r;
}

// The calls around the sample of ring slot k: the last before its time and the first at or
// after it (indices into the calls; the second is the calls' count when there is none).
inline std::pair<std::size_t, std::size_t> Vecinas(const std::vector<Llamada>& llamadas, int k) {
  const double tau = TiempoDeRanura(k);
  std::size_t j = 1;
  while (j < llamadas.size() && llamadas[j].t < tau) ++j;
  return {j - 1, j};
}

// Whether the sample of ring slot k lies between the call before an edge and the edge's settle.
inline bool EntreUnFlanco(const std::vector<Llamada>& llamadas, int k) {
  const auto [a, b] = Vecinas(llamadas, k);
  return b < llamadas.size() && llamadas[b].asentado && llamadas[b].t - llamadas[a].t < 1e-7;
}

// The lower and the higher of x at the two calls around the sample of ring slot k.
inline std::pair<double, double> Extremos(const std::vector<Llamada>& llamadas,
                                          const std::vector<double>& x, int k) {
  const auto [a, b] = Vecinas(llamadas, k);
  return {std::fmin(x[a], x[b]), std::fmax(x[a], x[b])};
}

}  // namespace referencia

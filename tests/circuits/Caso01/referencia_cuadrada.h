// Independent references for the square-wave bridge programs: the ideal leg (on while the
// cosine of the 50 Hz phase is positive), the load current, waveforms sampled on a memory's
// 512-point grid, and a DFT written here that gives the harmonic powers, the mean and the
// distortion as the read-outs define them; the switch changes of a run against the ideal
// instants.
//
// The engine puts each edge at its instant (within the shortest step after it) and computes the
// load current at the time of each point, so the ideal waveforms are the reference. A grid
// sample that stands exactly on an edge lies between the last point before it and the first one
// after it, so the memory holds it at either level or at a blend of the two: the references
// give the range that such samples allow.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/DatosMotor.h"

namespace cuadrada {

constexpr double kPi = 3.14159265358979323846;
constexpr int kN = 512;        // samples of one period
constexpr double kT = 0.02;    // s, the 50 Hz period
constexpr double kRail = 100;  // V, each half of the supply

// Leg state just before phase q (periods, any real), or just after it: 1 on, 0 off. The two
// differ only on an edge (phase 0.25 or 0.75).
inline double Pierna(double q, bool despues = false) {
  const double p = q - std::floor(q);
  if (despues) return (p < 0.25 || p >= 0.75) ? 1.0 : 0.0;
  return (p <= 0.25 || p > 0.75) ? 1.0 : 0.0;
}

// Leg state that the switching law gives at exactly phase q: on while cos(2 pi q) > 0.
inline bool Encendida(double q) {
  const double p = q - std::floor(q);
  return p < 0.25 || p > 0.75;
}

// Leg output voltage, V: +100 on, -100 off.
inline double VPierna(double q) { return kRail * (2 * Pierna(q) - 1); }

// The load current at phase q, per unit: cos(2 pi q - fase), fase in degrees.
inline double Carga(double q, double faseGrados) {
  return std::cos(2 * kPi * q - faseGrados * kPi / 180);
}

// f at the grid phases k/512, k = 1..512 (exact binary fractions, so the edges are hit).
inline std::vector<double> Muestras(const std::function<double(double)>& f) {
  std::vector<double> x(kN);
  for (int k = 1; k <= kN; ++k) x[k - 1] = f(static_cast<double>(k) / kN);
  return x;
}

struct Espectro {
  double media = 0;
  std::vector<double> a, b;  // cosine and sine amplitudes of harmonics 1..60 (index 0 unused)
  std::vector<double> p;     // p[h]: mean square of harmonic h (p[0] the mean squared), h <= 60
  double P(int h) const { return p[h]; }
  double Rms(int h) const { return std::sqrt(p[h]); }

  Espectro() : a(61, 0.0), b(61, 0.0), p(61, 0.0) {}
  // Adds the contribution of the value x at sample k (0-based, time (k + 1)/n of the period).
  void Sumar(int k, double x, int n) {
    media += x / n;
    for (int h = 1; h <= 60; ++h) {
      a[h] += 2.0 / n * x * std::cos(2 * kPi * h * (k + 1) / n);
      b[h] += 2.0 / n * x * std::sin(2 * kPi * h * (k + 1) / n);
    }
  }
  void Potencias() {
    p[0] = media * media;
    for (int h = 1; h <= 60; ++h) p[h] = (a[h] * a[h] + b[h] * b[h]) / 2;
  }
};

inline Espectro Dft(const std::vector<double>& x) {
  Espectro e;
  const int n = static_cast<int>(x.size());
  for (int k = 0; k < n; ++k) e.Sumar(k, x[k], n);
  e.Potencias();
  return e;
}

// A waveform at phase q, taken just before q (despues false) or just after it.
using Onda = std::function<double(double q, bool despues)>;

// The lowest and the highest value of a measure of the spectrum of a waveform's grid samples,
// each sample on an edge at the level before it, after it, or a blend of the two (in steps of
// 1/32 with up to two such samples, of 1/8 with more).
struct Rango {
  double min, max;
  bool Contiene(double x, double tolerancia) const {
    return x >= min - tolerancia && x <= max + tolerancia;
  }
};

inline Rango RangoDe(const Onda& onda, const std::function<double(const Espectro&)>& medida) {
  const std::vector<double> antes = Muestras([&](double q) { return onda(q, false); });
  const std::vector<double> despues = Muestras([&](double q) { return onda(q, true); });
  std::vector<Espectro> saltos;  // the spectrum of each edge sample's jump alone
  for (int k = 0; k < kN; ++k) {
    if (antes[k] == despues[k]) continue;
    saltos.emplace_back();
    saltos.back().Sumar(k, despues[k] - antes[k], kN);
  }
  EXPECT_LE(saltos.size(), 4u) << "grid samples on edges";
  const Espectro base = Dft(antes);
  const int pasos = saltos.size() <= 2 ? 32 : 8;
  long combinaciones = 1;
  for (std::size_t i = 0; i < saltos.size(); ++i) combinaciones *= pasos + 1;
  Rango r{INFINITY, -INFINITY};
  for (long c = 0; c < combinaciones; ++c) {
    Espectro e = base;
    long resto = c;
    for (const Espectro& salto : saltos) {
      const double s = static_cast<double>(resto % (pasos + 1)) / pasos;
      resto /= pasos + 1;
      e.media += s * salto.media;
      for (int h = 1; h <= 60; ++h) {
        e.a[h] += s * salto.a[h];
        e.b[h] += s * salto.b[h];
      }
    }
    e.Potencias();
    const double m = medida(e);
    r.min = std::fmin(r.min, m);
    r.max = std::fmax(r.max, m);
  }
  return r;
}

// RMS of harmonics 2..25 over the RMS of harmonics 1..25.
inline double Distorsion(const Espectro& e) {
  double s = 0;
  for (int h = 2; h <= 25; ++h) s += e.p[h];
  return std::sqrt(s / (s + e.p[1]));
}

inline double Razon(const Espectro& e, int h) { return std::sqrt(e.p[h] / e.p[1]); }

// A switch change seen at the step hook: time and new state.
struct Flanco {
  double t;
  bool estado;
};

// The changes of the first two switches (leg A, leg B) over a run, seen at the step hook.
struct Flancos {
  bool inicialA = false, inicialB = false, visto = false;
  std::vector<Flanco> a, b;

  void Paso() {
    const bool la = DatosMotor::L[1], lb = DatosMotor::L[2];
    if (!visto) {
      visto = true;
      inicialA = la, inicialB = lb;
    } else {
      if (la != Ultimo(a, inicialA)) a.push_back({DatosMotor::t, la});
      if (lb != Ultimo(b, inicialB)) b.push_back({DatosMotor::t, lb});
    }
  }
  static bool Ultimo(const std::vector<Flanco>& v, bool inicial) {
    return v.empty() ? inicial : v.back().estado;
  }
  // The state a grid sample at time tau holds: that of the last change before tau (a change at
  // tau itself takes effect after the sample, which follows a point at the old level).
  static double Estado(const std::vector<Flanco>& v, bool inicial, double tau) {
    bool s = inicial;
    for (const Flanco& f : v) {
      if (f.t >= tau) break;
      s = f.estado;
    }
    return s ? 1.0 : 0.0;
  }
};

// A wished change halves the step down to the shortest (3e-5 s / 1000), so a change lands at its
// ideal instant or at most that much after it.
constexpr double kAtrasoMaximo = 3e-5 / 1000 + 1e-12;  // s
constexpr double kAdelantoMaximo = 1e-12;              // s, the law's own rounding at its instant

// The changes of a leg whose wave is delayed by retraso seconds: each one after an ideal
// instant of its direction (on at phase 0.75 of the leg's wave, off at 0.25) within
// kAtrasoMaximo, and every ideal instant after 0 whose change is due by hasta (s, the end of
// the observed run) followed by its change.
inline void VerFlancos(const std::vector<Flanco>& v, double retraso, double hasta,
                       const char* pierna) {
  for (const Flanco& f : v) {
    const double q = (f.t - retraso) / kT;
    const double borde = f.estado ? 0.75 : 0.25;
    const double atraso = (q - borde - std::floor(q - borde)) * kT;  // s after that phase
    const double desvio = atraso > kT / 2 ? atraso - kT : atraso;  // just before the instant
    EXPECT_TRUE(desvio >= -kAdelantoMaximo && desvio <= kAtrasoMaximo)
        << pierna << " at " << f.t << ", " << desvio;
  }
  for (long n = static_cast<long>(std::floor(-retraso / kT)) - 1;; ++n) {
    for (const double borde : {0.25, 0.75}) {
      const double tau = retraso + (n + borde) * kT;
      if (tau <= 0 || tau + kAtrasoMaximo > hasta) continue;
      int vistos = 0;
      for (const Flanco& f : v) {
        vistos += f.t >= tau - kAdelantoMaximo && f.t <= tau + kAtrasoMaximo &&
                  f.estado == (borde > 0.5);
      }
      EXPECT_EQ(vistos, 1) << pierna << ": the change after " << tau;
    }
    if (retraso + n * kT > hasta) break;
  }
}

}  // namespace cuadrada

// The read-outs of one period of grid samples when some samples stand exactly on a switching
// instant: the memory holds each of those at the level before it, the level after it or a
// blend of the two (it interpolates between the last point before the edge and the first one
// after), so the read-outs lie within the range this gives.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "circuits/Caso11/modelo_referencia.h"

namespace referencia {

struct RangoLecturas {
  Lecturas min, max;
};

// antes: the samples with every one on an edge at the level before it; despues: at the level
// after it (equal elsewhere). Blends in steps of 1/16 with up to two such samples, 1/4 with more.
inline RangoLecturas RangoDeLecturas(const std::vector<double>& antes,
                                     const std::vector<double>& despues) {
  constexpr int kArmonicos = 25;
  const int n = static_cast<int>(antes.size());
  const auto fasor = [n](int h, int i) { return std::polar(1.0, 2 * kPi * h * i / n); };
  std::vector<std::complex<double>> base(kArmonicos + 1);
  std::vector<std::vector<std::complex<double>>> saltos;
  for (int i = 0; i < n; ++i) {
    for (int h = 0; h <= kArmonicos; ++h) base[h] += antes[i] * fasor(h, i);
    if (despues[i] == antes[i]) continue;
    saltos.emplace_back(kArmonicos + 1);
    for (int h = 0; h <= kArmonicos; ++h) saltos.back()[h] = (despues[i] - antes[i]) * fasor(h, i);
  }
  EXPECT_LE(saltos.size(), 4u) << "grid samples on switching instants";
  const int pasos = saltos.size() <= 2 ? 16 : 4;
  long combinaciones = 1;
  for (std::size_t i = 0; i < saltos.size(); ++i) combinaciones *= pasos + 1;
  RangoLecturas r{{INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, INFINITY},
                  {-INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY}};
  std::vector<double> pot(kArmonicos + 1);
  for (long c = 0; c < combinaciones; ++c) {
    std::vector<std::complex<double>> x = base;
    long resto = c;
    for (const auto& salto : saltos) {
      const double s = static_cast<double>(resto % (pasos + 1)) / pasos;
      resto /= pasos + 1;
      for (int h = 0; h <= kArmonicos; ++h) x[h] += s * salto[h];
    }
    pot[0] = std::norm(x[0] / static_cast<double>(n));
    for (int h = 1; h <= kArmonicos; ++h) pot[h] = std::norm(x[h] * (2.0 / n)) / 2;
    const Lecturas l = LecturasDe(pot);
    double Lecturas::*const campos[] = {&Lecturas::p1, &Lecturas::dst, &Lecturas::u3, &Lecturas::u5,
                                        &Lecturas::u7, &Lecturas::u9,  &Lecturas::u11};
    for (const auto campo : campos) {
      r.min.*campo = std::fmin(r.min.*campo, l.*campo);
      r.max.*campo = std::fmax(r.max.*campo, l.*campo);
    }
  }
  return r;
}

// Read-outs within the range: the fundamental's rms value sqrt(P1) within vRms volts, the
// distortion and each ratio within pu.
inline void VerLecturasEnRango(const Lecturas& leidas, const RangoLecturas& r, double vRms,
                               double pu) {
  const double v1 = std::sqrt(leidas.p1);
  EXPECT_TRUE(v1 >= std::sqrt(r.min.p1) - vRms && v1 <= std::sqrt(r.max.p1) + vRms)
      << "Vef1 " << v1 << " not in " << std::sqrt(r.min.p1) << ".." << std::sqrt(r.max.p1);
  const struct {
    const char* nombre;
    double Lecturas::*campo;
  } campos[] = {{"Dst", &Lecturas::dst}, {"U3/U1", &Lecturas::u3}, {"U5/U1", &Lecturas::u5},
                {"U7/U1", &Lecturas::u7}, {"U9/U1", &Lecturas::u9}, {"U11/U1", &Lecturas::u11}};
  for (const auto& c : campos) {
    const double x = leidas.*c.campo;
    EXPECT_TRUE(x >= r.min.*c.campo - pu && x <= r.max.*c.campo + pu)
        << c.nombre << " " << x << " not in " << r.min.*c.campo << ".." << r.max.*c.campo;
  }
}

}  // namespace referencia

// Samples of one period of which some stand exactly on a switching instant: the memory holds
// each of those at the level before it, the level after it or a blend of the two (it
// interpolates between the last point before the edge and the first one after), so what a DFT of
// the samples gives lies within the range of those blends.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <utility>
#include <vector>

namespace mezclas {

constexpr double kPi = 3.14159265358979323846;

// The mean-square powers of harmonics 0..hasta of the samples for every blend of those on an
// edge: antes holds each of them at the level before it, despues at the level after it (equal
// elsewhere); blends in steps of 1/16 with up to two such samples, 1/4 with more. visitar gets
// the powers of each blend.
inline void PorCadaMezcla(const std::vector<double>& antes, const std::vector<double>& despues,
                          int hasta, const std::function<void(const std::vector<double>&)>& visitar) {
  const int n = static_cast<int>(antes.size());
  const auto fasor = [n](int h, int i) { return std::polar(1.0, 2 * kPi * h * i / n); };
  std::vector<std::complex<double>> base(hasta + 1);
  std::vector<std::vector<std::complex<double>>> saltos;
  for (int i = 0; i < n; ++i) {
    for (int h = 0; h <= hasta; ++h) base[h] += antes[i] * fasor(h, i);
    if (despues[i] == antes[i]) continue;
    saltos.emplace_back(hasta + 1);
    for (int h = 0; h <= hasta; ++h) saltos.back()[h] = (despues[i] - antes[i]) * fasor(h, i);
  }
  EXPECT_LE(saltos.size(), 4u) << "grid samples on switching instants";
  const int pasos = saltos.size() <= 2 ? 16 : 4;
  long combinaciones = 1;
  for (std::size_t i = 0; i < saltos.size(); ++i) combinaciones *= pasos + 1;
  std::vector<double> pot(hasta + 1);
  for (long c = 0; c < combinaciones; ++c) {
    std::vector<std::complex<double>> x = base;
    long resto = c;
    for (const auto& salto : saltos) {
      const double s = static_cast<double>(resto % (pasos + 1)) / pasos;
      resto /= pasos + 1;
      for (int h = 0; h <= hasta; ++h) x[h] += s * salto[h];
    }
    pot[0] = std::norm(x[0] / static_cast<double>(n));
    for (int h = 1; h <= hasta; ++h) pot[h] = std::norm(x[h] * (2.0 / n)) / 2;
    visitar(pot);
  }
}

// The lowest and highest rms value of each harmonic 0..hasta over those blends.
inline std::vector<std::pair<double, double>> RangosDeArmonicos(const std::vector<double>& antes,
                                                                const std::vector<double>& despues,
                                                                int hasta) {
  std::vector<std::pair<double, double>> r(hasta + 1, {INFINITY, 0.0});
  PorCadaMezcla(antes, despues, hasta, [&](const std::vector<double>& pot) {
    for (int h = 0; h <= hasta; ++h) {
      r[h].first = std::fmin(r[h].first, std::sqrt(pot[h]));
      r[h].second = std::fmax(r[h].second, std::sqrt(pot[h]));
    }
  });
  return r;
}

}  // namespace mezclas

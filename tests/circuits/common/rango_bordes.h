// The read-outs of one period of grid samples when some samples stand exactly on a switching
// instant: the memory holds each of those at the level before it, the level after it or a
// blend of the two (it interpolates between the last point before the edge and the first one
// after), so the read-outs lie within the range this gives.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "circuits/Caso11/modelo_referencia.h"
#include "circuits/common/mezclas.h"

namespace referencia {

struct RangoLecturas {
  Lecturas min, max;
};

// The range of the read-outs over the blends of the samples on an edge (antes holds each at the
// level before it, despues at the level after it).
inline RangoLecturas RangoDeLecturas(const std::vector<double>& antes,
                                     const std::vector<double>& despues) {
  RangoLecturas r{{INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, INFINITY, INFINITY},
                  {-INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY, -INFINITY}};
  mezclas::PorCadaMezcla(antes, despues, 25, [&](const std::vector<double>& pot) {
    const Lecturas l = LecturasDe(pot);
    double Lecturas::*const campos[] = {&Lecturas::p1, &Lecturas::dst, &Lecturas::u3, &Lecturas::u5,
                                        &Lecturas::u7, &Lecturas::u9,  &Lecturas::u11};
    for (const auto campo : campos) {
      r.min.*campo = std::fmin(r.min.*campo, l.*campo);
      r.max.*campo = std::fmax(r.max.*campo, l.*campo);
    }
  });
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

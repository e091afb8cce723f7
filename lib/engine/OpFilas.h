// Row and column operations of the network solver over rows of the system matrix.
// Ranges run upwards and are empty when the upper end is below the lower one.
#pragma once

#include "engine/DatosMotor.h"

namespace OpFilas {

using DatosMotor::TIndices;
using DatosMotor::TMatSistema;
using DatosMotor::TVecSistema;

// The row in primera..ultima with the largest |M[row, col]|; the first of equal maxima wins.
Word FilaPivote(const TMatSistema& M, Word primera, Word ultima, Word col);
// y[k] := x * v[k] + y[k], k = desde..hasta.
void SumarMultiplo(TVecSistema& y, const TVecSistema& v, Word desde, Word hasta, Float x);
// Swaps a[k] and b[k], k = desde..hasta.
void IntercambiarVectores(TVecSistema& a, TVecSistema& b, Word desde, Word hasta);
// Swaps M[r, c1] and M[r, c2], r = desde..hasta.
void IntercambiarColumnas(TMatSistema& M, Word c1, Word c2, Word desde, Word hasta);
// v[k] := v[k] / x, k = desde..hasta.
void DividirVector(TVecSistema& v, Word desde, Word hasta, Float x);
// Eliminates column k below row k with the pivot M[k, k]; rows whose entry is zero are
// skipped and the eliminated entries themselves are left as they are.
void EliminarColumna(TMatSistema& M, Integer k, Integer rUlt, Integer cUlt);

// s += sum of p[ip + t] * q[iq + t], t = 0..n-1. Both ranges are checked once.
template <typename VP, typename VQ>
inline void AcumularProducto(Float& s, const VP& p, long ip, const VQ& q, long iq, long n) {
  if (n <= 0) return;
  const Float* a = &p[ip];
  const Float* b = &q[iq];
  (void)p[ip + n - 1];
  (void)q[iq + n - 1];
  for (long t = 0; t < n; ++t) s += a[t] * b[t];
}

// Indices idx[1..n] each proven once to lie in Lo..Hi, the bounds of the vectors they pick
// from; an index outside them is the range-check error of the vector's access.
template <long Lo, long Hi>
class IndicesProbados {
 public:
  IndicesProbados(const TIndices& idx, long n) : n_(n < 0 ? 0 : n) {
    if (n_ == 0) return;
    (void)idx[n_];
    p_ = &idx[1];
    for (long t = 0; t < n_; ++t) {
      if (p_[t] < Lo || p_[t] > Hi) checked::IndexError(p_[t], Lo, Hi);
    }
  }
  long Cuenta() const { return n_; }
  long operator[](long t) const { return p_[t] - Lo; }  // 0-based offset of the t-th index

 private:
  const Word* p_ = nullptr;
  long n_;
};

// s += sum of p[ip + t] * q[idx[t + 1]], t = 0..n-1, over indices proven for q's bounds.
template <typename VP, typename VQ>
inline void AcumularProductoIndexado(Float& s, const VP& p, long ip, const VQ& q,
                                     const IndicesProbados<VQ::kLow, VQ::kHigh>& idx) {
  const long n = idx.Cuenta();
  if (n <= 0) return;
  const Float* a = &p[ip];
  (void)p[ip + n - 1];
  const Float* b = &q[VQ::kLow];
  for (long t = 0; t < n; ++t) s += a[t] * b[idx[t]];
}

}  // namespace OpFilas

// The one FFT work state that every sample memory shares, and the forward real transform on it:
// the mean and the Fourier-series amplitudes of harmonics 1..n div 2 of n samples.
// The transform is GSL's mixed-radix real FFT; this unit adapts its packing and scale.
#pragma once

#include <gsl/gsl_fft_real.h>

#include <memory>

#include "engine/VectR.h"
#include "platform/checked.h"

namespace PlanFFT {

struct LiberarTrabajo {
  void operator()(gsl_fft_real_workspace* p) const { gsl_fft_real_workspace_free(p); }
};
struct LiberarGiros {
  void operator()(gsl_fft_real_wavetable* p) const { gsl_fft_real_wavetable_free(p); }
};

// NFFT, the number of factors, the factors (the first entries; the rest stay 0).
using TFactores = checked::Arr<Integer, 1, 15>;

// The plan's four arrays exist exactly while NFFT > 0. GirosFFT is GSL's wavetable (twiddles and
// its own factor table) and exists only for NFFT > 1: one point needs no initialisation.
extern std::unique_ptr<gsl_fft_real_workspace, LiberarTrabajo> TrabajoFFT;  // NFFT Float
extern std::unique_ptr<TVectR> DatosFFT;  // the copy of the samples that is transformed
extern std::unique_ptr<gsl_fft_real_wavetable, LiberarGiros> GirosFFT;
extern std::unique_ptr<TFactores> FactoresFFT;
extern Word NFFT;  // size of the current plan; 0 = no plan

void PlanFFTInit();
// Builds the plan for n points unless it is the current one; n = 0 leaves no plan.
void PrepararFFT(Word n);
void LiberarFFT();

// Forward transform of r[1..NFFT], which must hold exactly NFFT samples; r is not changed.
// media = (1/N) sum r[i]; for k = 1 .. (N-1) div 2, a[k] and b[k] are the amplitudes of
// cos and sin of harmonic k (2/N times the sums); for even N, a[N/2] = (1/N) sum (-1)^(i-1) r[i]
// and b[N/2] = 0. a and b need N div 2 elements.
void EZFFTF(const TVectR& r, Float& media, TVectR& a, TVectR& b);

}  // namespace PlanFFT

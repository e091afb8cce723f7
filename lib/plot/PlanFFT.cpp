// The shared FFT plan and the adapter from GSL's mixed-radix real transform to mean, cosine and
// sine amplitudes. GSL leaves the forward transform c[k] = sum x[j] exp(-2 pi i j k / N) packed
// as c[0], then Re c[k], Im c[k] side by side for k = 1 .. (N-1) div 2, then Re c[N/2] for even N.
#include "plot/PlanFFT.h"

#include <gsl/gsl_errno.h>

#include <string>

#include "platform/dos.h"

namespace PlanFFT {

std::unique_ptr<gsl_fft_real_workspace, LiberarTrabajo> TrabajoFFT;
std::unique_ptr<TVectR> DatosFFT;
std::unique_ptr<gsl_fft_real_wavetable, LiberarGiros> GirosFFT;
std::unique_ptr<TFactores> FactoresFFT;
Word NFFT = 0;

namespace {

[[noreturn]] void SinMemoria(const char* que, Word n) {
  dos::RunError(dos::RunErrorKind::HeapOverflow, std::string(que) + " of " + std::to_string(n));
}

// Factorises n and fills the twiddle table; the factor table is copied out of GSL's.
void EZFFT1(Word n) {
  GirosFFT.reset(gsl_fft_real_wavetable_alloc(n));
  if (!GirosFFT) SinMemoria("FFT wavetable", n);
  TFactores& f = *FactoresFFT;
  f[1] = checked::ToInteger(GirosFFT->n);
  f[2] = checked::ToInteger(GirosFFT->nf);
  for (std::size_t i = 0; i < GirosFFT->nf; ++i) f[3 + i] = checked::ToInteger(GirosFFT->factor[i]);
}

}  // namespace

void PlanFFTInit() {
  gsl_set_error_handler_off();  // GSL reports failures by return value, never by abort
  LiberarFFT();
}

void PrepararFFT(Word n) {
  if (n == NFFT) return;
  if (NFFT > 0) LiberarFFT();
  if (n == 0) return;
  gsl_set_error_handler_off();
  TrabajoFFT.reset(gsl_fft_real_workspace_alloc(n));
  if (!TrabajoFFT) SinMemoria("FFT workspace", n);
  DatosFFT = std::make_unique<TVectR>(n, TVect::SinPruebaDeHeap{});  // no test of its own
  FactoresFFT = std::make_unique<TFactores>();
  if (n > 1) EZFFT1(n);
  NFFT = n;  // only a complete plan counts
}

void LiberarFFT() {
  TrabajoFFT.reset();
  DatosFFT.reset();
  GirosFFT.reset();
  FactoresFFT.reset();
  NFFT = 0;
}

// The samples are scaled by 1/N before the transform, so that no partial sum exceeds the
// largest sample: a period of finite samples never overflows into infinities and NaNs.
void EZFFTF(const TVectR& r, Float& media, TVectR& a, TVectR& b) {
  const long N = NFFT;
  if (r.n != N || N == 0) {
    dos::RunError(dos::RunErrorKind::RangeCheck, "transform of " + std::to_string(r.n) +
                                                     " samples on a plan of " + std::to_string(N));
  }
  TVectR& d = *DatosFFT;
  for (long i = 1; i <= N; ++i) d.PonerElem(i, r.Elem(i) / N);
  // The plan was built for N points, so GSL finds nothing to refuse.
  if (N > 1) gsl_fft_real_transform(d.Datos(), 1, N, GirosFFT.get(), TrabajoFFT.get());
  media = d.Elem(1);
  for (long k = 1; 2 * k < N; ++k) {
    a.PonerElem(k, 2 * d.Elem(2 * k));
    b.PonerElem(k, -2 * d.Elem(2 * k + 1));
  }
  if (N % 2 == 0) {
    a.PonerElem(N / 2, d.Elem(N));
    b.PonerElem(N / 2, 0);
  }
}

}  // namespace PlanFFT

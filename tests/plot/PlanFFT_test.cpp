// The shared FFT plan and the forward transform, held to a discrete Fourier transform written
// here in long double, for even, odd and prime lengths up to the largest memory.
#include "plot/PlanFFT.h"

#include <gsl/gsl_errno.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/halt_capture.h"

namespace {

using Muestras = std::vector<Float>;

// Mean and amplitudes a[k], b[k] (k = 1..N div 2; index 0 unused) by the definition.
struct Espectro {
  long double media = 0;
  std::vector<long double> a, b;
};

Espectro Dft(const Muestras& r) {
  const long N = static_cast<long>(r.size());
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<long double> c(N), s(N);
  for (long i = 0; i < N; ++i) c[i] = std::cos(2 * pi * i / N), s[i] = std::sin(2 * pi * i / N);
  Espectro e;
  e.a.assign(N / 2 + 1, 0);
  e.b.assign(N / 2 + 1, 0);
  for (long i = 0; i < N; ++i) e.media += r[i];
  e.media /= N;
  for (long k = 1; k <= N / 2; ++k) {
    long double sc = 0, ss = 0;
    for (long i = 0; i < N; ++i) sc += r[i] * c[k * i % N], ss += r[i] * s[k * i % N];
    const long double f = 2 * k == N ? 1.0L / N : 2.0L / N;
    e.a[k] = f * sc;
    e.b[k] = 2 * k == N ? 0 : f * ss;
  }
  return e;
}

Muestras Aleatorias(long n, unsigned semilla, Float escala) {
  std::mt19937 gen(semilla);
  std::uniform_real_distribution<Float> d(-1, 1);
  Muestras r(n);
  for (Float& x : r) x = escala * (0.3 + d(gen));
  return r;
}

// Samples of size 1. A large prime factor goes through GSL's generic butterfly, whose error
// grows about as N squared (1.7e-11 measured at N = 5987); smooth lengths stay near 1e-16.
long double Tolerancia(long n) { return 2e-14L + 1e-18L * n * n; }

std::unique_ptr<TVectR> Vector(const Muestras& r) {
  auto v = std::make_unique<TVectR>(static_cast<Word>(r.size()));
  for (std::size_t i = 0; i < r.size(); ++i) v->PonerElem(i + 1, r[i]);
  return v;
}

class PlanFFTTest : public HaltCapture {
 protected:
  void SetUp() override {
    HaltCapture::SetUp();
    PlanFFT::PlanFFTInit();
  }
  void TearDown() override {
    PlanFFT::LiberarFFT();
    HaltCapture::TearDown();
  }

  // Transforms r on a plan of its length; checks every output against the DFT and that r and
  // the entries of a and b past N div 2 are left alone.
  void Comprobar(const Muestras& r, long double tolerancia) {
    const long N = static_cast<long>(r.size());
    const Word m = static_cast<Word>(N / 2);
    auto v = Vector(r);
    TVectR a(m + 1), b(m + 1);
    a.PonerElem(m + 1, 7), b.PonerElem(m + 1, 7);
    Float media = -1;
    PlanFFT::PrepararFFT(static_cast<Word>(N));
    PlanFFT::EZFFTF(*v, media, a, b);
    const Espectro e = Dft(r);
    EXPECT_NEAR(media, e.media, tolerancia) << "N=" << N;
    for (long k = 1; k <= m; ++k) {
      ASSERT_NEAR(a.Elem(k), e.a[k], tolerancia) << "N=" << N << " a" << k;
      ASSERT_NEAR(b.Elem(k), e.b[k], tolerancia) << "N=" << N << " b" << k;
    }
    EXPECT_EQ(a.Elem(m + 1), 7);
    EXPECT_EQ(b.Elem(m + 1), 7);
    for (long i = 1; i <= N; ++i) ASSERT_EQ(v->Elem(i), r[i - 1]) << "input changed at " << i;
  }
};

// ---- The transform ----------------------------------------------------------------------------

TEST_F(PlanFFTTest, CoefficientsMatchTheDftForEvenOddAndPrimeLengths) {
  for (long n : {1, 2, 3, 4, 5, 7, 256, 512, 1000, 5987, 6000}) {
    Comprobar(Aleatorias(n, static_cast<unsigned>(n), 1), Tolerancia(n));
  }
}

TEST_F(PlanFFTTest, EveryLengthUpTo130MatchesTheDft) {
  for (long n = 1; n <= 130; ++n) Comprobar(Aleatorias(n, 1000 + n, 1), Tolerancia(n));
}

TEST_F(PlanFFTTest, OneAndTwoPointsAreTheClosedForms) {
  TVectR a(1), b(1);
  Float media = 0;
  PlanFFT::PrepararFFT(1);
  PlanFFT::EZFFTF(*Vector({3.25}), media, a, b);
  EXPECT_EQ(media, 3.25);
  PlanFFT::PrepararFFT(2);
  PlanFFT::EZFFTF(*Vector({5, 2}), media, a, b);
  EXPECT_EQ(media, 3.5);
  EXPECT_EQ(a.Elem(1), 1.5);
  EXPECT_EQ(b.Elem(1), 0);
}

TEST_F(PlanFFTTest, ExtremeSamplesGiveFiniteCoefficients) {
  Comprobar(Aleatorias(1000, 5, 1e300), 1e287);
  // Sums of the raw samples would overflow here; the amplitudes do not.
  Muestras alterna(512), constante(6000, 1.7e305);
  for (std::size_t i = 0; i < alterna.size(); ++i) alterna[i] = i % 2 ? -1.5e307 : 1.5e307;
  struct Caso {
    const Muestras* r;
    Float media, nyquist;
  } casos[] = {{&alterna, 0, 1.5e307}, {&constante, 1.7e305, 0}};
  for (const Caso& c : casos) {
    const Word n = static_cast<Word>(c.r->size());
    TVectR a(n / 2), b(n / 2);
    Float media = 0;
    PlanFFT::PrepararFFT(n);
    PlanFFT::EZFFTF(*Vector(*c.r), media, a, b);
    EXPECT_NEAR(media, c.media, 1e293) << n;
    EXPECT_NEAR(a.Elem(n / 2), c.nyquist, 1e293) << n;
    for (long k = 1; k <= n / 2; ++k) {
      ASSERT_TRUE(std::isfinite(a.Elem(k)) && std::isfinite(b.Elem(k))) << n << " " << k;
      if (k < n / 2) {
        ASSERT_NEAR(std::hypot(a.Elem(k), b.Elem(k)), 0, 1e293) << n << " " << k;
      }
    }
  }
}

TEST_F(PlanFFTTest, AVectorOfAnotherLengthThanThePlanIsARangeError) {
  TVectR a(4), b(4);
  Float media = 0;
  auto v = Vector(Aleatorias(8, 1, 1));
  EXPECT_EQ(ExitCodeOf([&] { PlanFFT::EZFFTF(*v, media, a, b); }), 201);  // no plan
  PlanFFT::PrepararFFT(7);
  EXPECT_EQ(ExitCodeOf([&] { PlanFFT::EZFFTF(*v, media, a, b); }), 201);
  PlanFFT::PrepararFFT(8);
  TVectR corto(3);
  EXPECT_EQ(ExitCodeOf([&] { PlanFFT::EZFFTF(*v, media, corto, b); }), 201);
}

// ---- The plan ---------------------------------------------------------------------------------

TEST_F(PlanFFTTest, APlanHoldsItsSizeAndAFactorisation) {
  for (Word n : {2, 3, 256, 512, 1000, 5987, 6000}) {
    PlanFFT::PrepararFFT(n);
    ASSERT_EQ(PlanFFT::NFFT, n);
    ASSERT_TRUE(PlanFFT::TrabajoFFT && PlanFFT::DatosFFT && PlanFFT::GirosFFT &&
                PlanFFT::FactoresFFT);
    EXPECT_EQ(PlanFFT::DatosFFT->n, n);
    const PlanFFT::TFactores& f = *PlanFFT::FactoresFFT;
    EXPECT_EQ(f[1], n);
    long producto = 1;
    for (long i = 3; i < 3 + f[2]; ++i) producto *= f[i];
    EXPECT_EQ(producto, n) << n;
    for (long i = 3 + f[2]; i <= 15; ++i) EXPECT_EQ(f[i], 0) << n;
  }
}

TEST_F(PlanFFTTest, OnePointAllocatesTheArraysWithoutInitialisation) {
  PlanFFT::PrepararFFT(1);
  EXPECT_EQ(PlanFFT::NFFT, 1);
  EXPECT_TRUE(PlanFFT::TrabajoFFT && PlanFFT::DatosFFT && PlanFFT::FactoresFFT);
  EXPECT_FALSE(PlanFFT::GirosFFT);
  for (long i = 1; i <= 15; ++i) EXPECT_EQ((*PlanFFT::FactoresFFT)[i], 0);
}

TEST_F(PlanFFTTest, SizeZeroFreesThePlan) {
  PlanFFT::PrepararFFT(512);
  PlanFFT::PrepararFFT(0);
  EXPECT_EQ(PlanFFT::NFFT, 0);
  EXPECT_FALSE(PlanFFT::TrabajoFFT || PlanFFT::DatosFFT || PlanFFT::GirosFFT ||
               PlanFFT::FactoresFFT);
  PlanFFT::PrepararFFT(0);
  EXPECT_EQ(PlanFFT::NFFT, 0);
}

// The factor table is written only when a plan is built: a mark in it shows a rebuild.
TEST_F(PlanFFTTest, TheSameSizeKeepsThePlanAndAnotherRebuildsIt) {
  PlanFFT::PrepararFFT(512);
  (*PlanFFT::FactoresFFT)[1] = -1;
  PlanFFT::PrepararFFT(512);
  EXPECT_EQ((*PlanFFT::FactoresFFT)[1], -1);
  PlanFFT::PrepararFFT(256);
  EXPECT_EQ((*PlanFFT::FactoresFFT)[1], 256);
  EXPECT_EQ(PlanFFT::GirosFFT->n, 256u);
}

TEST_F(PlanFFTTest, GslReportsItsErrorsInsteadOfAborting) {
  PlanFFT::PrepararFFT(8);
  double datos[8] = {};
  EXPECT_NE(gsl_fft_real_transform(datos, 1, 7, PlanFFT::GirosFFT.get(), PlanFFT::TrabajoFFT.get()),
            GSL_SUCCESS);
}

// The copy the transform works on is a cleared vector of the plan's size whose indices are
// checked as every vector's are (index 0 is the arithmetic stop, past n the range stop).
TEST_F(PlanFFTTest, ThePlansSampleCopyIsAClearedVectorWithCheckedIndices) {
  PlanFFT::PrepararFFT(3);
  TVectR& d = *PlanFFT::DatosFFT;
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(d.Elem(i), 0) << i;
  EXPECT_EQ(ExitCodeOf([&] { d.PonerElem(0, 1); }), 215);
  EXPECT_EQ(ExitCodeOf([&] { d.PonerElem(4, 1); }), 201);
  TVectR vacio(0, TVect::SinPruebaDeHeap{});
  EXPECT_EQ(ExitCodeOf([&] { vacio.PonerElem(1, 1); }), 201);
}

}  // namespace

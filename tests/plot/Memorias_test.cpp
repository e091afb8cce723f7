// Sample memories: resampling of uneven points onto the grid, the spectrum of the ring held to
// closed forms (sines, a square wave fed as the simulator feeds it), harmonic powers,
// distortion, the fatal reports and the stream image.
#include "plot/Memorias.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/Ganchos.h"
#include "support/halt_capture.h"

namespace {

const Float kPi = 3.14159265358979323846;
const std::string kBanner = "Horror! $#@$#%^&*&^%\n\n";

// Copies slots 1..n into a zero-based vector, so v[k - 1] is slot k. The order is that of the
// slots, not of time: once the ring has wrapped, the oldest sample can stand in the middle.
std::vector<Float> Ranuras(const TMemoria& m) {
  std::vector<Float> v;
  for (long k = 1; k <= m.n; ++k) v.push_back(m.Elem(k));
  return v;
}

// Puts f(theta) into slot k, theta = 2 pi (k - 1) / n: one period in slot order.
void Llenar(TMemoria& m, const std::function<Float(Float)>& f) {
  // The slots are written directly and Agregar is not called, so indice, tProx and the last point
  // stay as the constructor left them. For n = 4 the angles are 0, pi/2, pi and 3 pi/2; 2 pi
  // itself is left out, since it would repeat slot 1.
  for (long k = 1; k <= m.n; ++k) m.PonerElem(k, f(2 * kPi * (k - 1) / m.n));
}

// The FFT plan and the heap query are global state shared by all memories, so each test starts
// with both modules initialised and gives both back at the end.
class MemoriaTest : public HaltCapture {
 protected:
  void SetUp() override {
    HaltCapture::SetUp();
    Ganchos::GanchosInit();
    PlanFFT::PlanFFTInit();
  }
  // The plan is freed and the heap query removed here and not in the tests, so a test that stops
  // at a failed ASSERT can't leave its scripted heap to the next one. The base class is torn down
  // last, in the reverse order of SetUp.
  void TearDown() override {
    PlanFFT::LiberarFFT();
    dos::SetHeapQuery(nullptr);
    HaltCapture::TearDown();
  }
};

// ---- Construction -----------------------------------------------------------------------------

TEST_F(MemoriaTest, InitHoldsX0InSlotOneAndWaitsOneStepAhead) {
  // Step 0.5, three slots, start at t = 2 with x = 7. The start value takes slot 1, so the next
  // sample is due at 2 + 0.5 = 2.5 in slot 2, and the period is 3 * 0.5 = 1.5.
  TMemoria m(0.5, 3, 2, 7);
  EXPECT_EQ(Ranuras(m), (std::vector<Float>{7, 0, 0}));
  EXPECT_EQ(m.tUltimo, 2);
  EXPECT_EQ(m.xUltimo, 7);
  EXPECT_EQ(m.tProx, 2.5);
  EXPECT_EQ(m.indice, 2);
  EXPECT_EQ(m.Periodo, 1.5);
  EXPECT_FALSE(m.ConEspectro);
  // With a single slot the next index wraps at once and stays 1.
  EXPECT_EQ(TMemoria(1, 1, 0, 4).indice, 1);
}

TEST_F(MemoriaTest, ASampleCountOutside1To6000IsARangeError) {
  // Both ends of the 16-bit range are tried as well as the values next to the limits. The expected
  // stop is the range error, 201, and not the exit code 1 of a fatal report.
  for (Integer n : {0, -1, 6001, -32768, 32767}) {
    EXPECT_EQ(ExitCodeOf([n] { TMemoria m(1, n, 0, 0); }), 201) << n;
  }
  // The limits themselves are accepted: ExitCodeOf gives -1 when the call returns without halting.
  for (Integer n : {1, 6000}) EXPECT_EQ(ExitCodeOf([n] { TMemoria m(1, n, 0, 0); }), -1) << n;
}

// ---- Resampling -------------------------------------------------------------------------------

struct Punto {
  Float t, x;
};

// Each case feeds its points to a fresh memory of 4 slots that starts at t = 0 with x = 0, so slot
// 1 holds 0 until the ring wraps onto it.
struct CasoAgregar {
  const char* nombre;
  Float dt;
  std::vector<Punto> puntos;
  std::vector<Float> ranuras;  // after the last point
  Integer indice;
  Float tProx;
};

TEST_F(MemoriaTest, AgregarSamplesEveryGridTimeOnTheLineToTheNewPoint) {
  // The second case traced: the line from (0.5, 1) to (2.5, 5) has slope 2, so grid time 1 gets 2
  // in slot 2 and grid time 2 gets 4 in slot 3. In the last case x = t - 0.5 is sampled at 1..6
  // into slots 2, 3, 4, 1, 2, 3; slots 2 and 3 keep the later values 4.5 and 5.5. In the Eps case
  // the line would give about 7.3 at 1e-16, but the last value 3 is expected.
  const CasoAgregar casos[] = {
      {"worked example, before the first grid time",
       1, {{0.5, 1}}, {0, 0, 0, 0}, 2, 1},
      {"worked example, two grid times in one step",
       1, {{0.5, 1}, {2.5, 5}}, {0, 2, 4, 0}, 4, 3},
      {"worked example, the ring wraps",
       1, {{0.5, 1}, {2.5, 5}, {3.5, 3}}, {0, 2, 4, 4}, 1, 4},
      {"a second point at the same time only replaces the last point",
       1, {{2.5, 5}, {2.5, 9}, {3.5, 9}}, {0, 2, 4, 9}, 1, 4},
      {"an earlier point before the next grid time replaces the last point",
       1, {{2.5, 5}, {2.2, 7}, {3.2, 9}}, {0, 2, 4, 8.6}, 1, 4},
      {"an earlier point behind the last sample starts the next line",
       1, {{2.5, 5}, {1.5, 0}, {3.5, 4}}, {0, 2, 4, 3}, 1, 4},
      {"a grid time equal to t takes x",
       1, {{2, 4}, {2, 10}, {3, 10}}, {0, 2, 4, 10}, 1, 4},
      {"a step shorter than Eps repeats the last value",
       1e-16, {{5e-17, 3}, {1.2e-16, 9}}, {0, 3, 0, 0}, 3, 2e-16},
      {"one step over a whole period and more",
       1, {{0.5, 0}, {6.5, 6}}, {3.5, 4.5, 5.5, 2.5}, 4, 7},
  };
  for (const CasoAgregar& c : casos) {
    TMemoria m(c.dt, 4, 0, 0);
    for (const Punto& p : c.puntos) m.Agregar(p.t, p.x);
    const std::vector<Float> r = Ranuras(m);
    for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], c.ranuras[k], 1e-12) << c.nombre;
    EXPECT_EQ(m.indice, c.indice) << c.nombre;
    EXPECT_DOUBLE_EQ(m.tProx, c.tProx) << c.nombre;
    // The last point is the newest one fed even when its time lies before the previous one.
    EXPECT_EQ(m.tUltimo, c.puntos.back().t) << c.nombre;
    EXPECT_EQ(m.xUltimo, c.puntos.back().x) << c.nombre;
  }
}

// A ramp is its own linear interpolation: every slot must hold the ramp at its latest grid time.
TEST_F(MemoriaTest, ARampFedAtUnevenTimesIsSampledExactlyOnTheGrid) {
  // The large scale shows that the interpolation forms no product that overflows where the result
  // itself still fits.
  for (Float escala : {1.0, 1e300}) {
    const Float dt = 0.1;
    const Integer n = 10;
    auto rampa = [escala](Float t) { return escala * (3 * t - 1); };
    TMemoria m(dt, n, 0, rampa(0));
    std::mt19937 gen(7);
    // Steps from 0.001 to 0.35 against a grid of 0.1: some cover no grid time and others cover
    // several.
    std::uniform_real_distribution<Float> paso(0.001, 0.35);
    Float t = 0;
    // Running to 2.7 passes about 27 grid times, so the ring of 10 is overwritten more than once.
    while (t < 2.7) {
      t += paso(gen);
      m.Agregar(t, rampa(t));
    }
    const long ultimo = static_cast<long>(std::floor(t / dt));  // last grid index sampled
    // If t ended almost on a grid time, rounding alone would decide whether that sample was taken,
    // and the indices expected below would be uncertain.
    ASSERT_GT(t / dt - ultimo, 1e-6);
    // Only the newest n grid times are still in the ring. Grid index 0 is slot 1, so index j is in
    // slot j % n + 1: index 27 is in slot 8.
    for (long j = ultimo - n + 1; j <= ultimo; ++j) {
      EXPECT_NEAR(m.Elem(j % n + 1), rampa(j * dt), 1e-12 * escala) << escala << " " << j;
    }
    EXPECT_EQ(m.indice, (ultimo + 1) % n + 1);
    EXPECT_NEAR(m.tProx, (ultimo + 1) * dt, 1e-12);
  }
}

// The program moves its time back by one sweep and the memories with it: the samples go on
// into the same slots at the same grid positions as in a memory that never moved.
TEST_F(MemoriaTest, DesplazarTiempoKeepsTheGridAndTheSlot) {
  // The 512 slots span 0.02, which is exactly one period of the wave below. Moving the time back
  // by 0.02 therefore leaves the value of onda unchanged, and both memories should hold the same
  // samples.
  const Float dt = 0.02 / 512;
  TMemoria movida(dt, 512, 0, 0), fija(dt, 512, 0, 0);
  auto onda = [](Float t) {
    return std::sin(2 * kPi * 50 * t) + 0.2 * std::cos(2 * kPi * 150 * t);
  };
  Float t = 0;
  // The step is no divisor of dt, so the points fall at changing distances from the grid. The 4000
  // steps cover 1480 dt, nearly three turns of the ring.
  const Float h = dt * 0.37;
  bool desplazada = false;
  for (int i = 0; i < 4000; ++i) {
    t += h;
    // Once movida has been shifted, its time runs 0.02 behind; fija is still fed the unshifted
    // time.
    const Float tAbsoluto = desplazada ? t + 0.02 : t;
    movida.Agregar(t, onda(t));
    fija.Agregar(tAbsoluto, onda(tAbsoluto));
    // The shift is made once, between two points, just after the first full period. The local t
    // has to move together with the memory, or the next point would seem to jump ahead by a
    // period.
    if (!desplazada && t > 0.02) {
      t -= 0.02;
      movida.DesplazarTiempo(0.02);
      desplazada = true;
      EXPECT_NEAR(movida.tProx, fija.tProx - 0.02, 1e-15);
      EXPECT_NEAR(movida.tUltimo, fija.tUltimo - 0.02, 1e-15);
    }
  }
  ASSERT_TRUE(desplazada);
  EXPECT_EQ(movida.indice, fija.indice);
  for (long k = 1; k <= 512; ++k) ASSERT_NEAR(movida.Elem(k), fija.Elem(k), 1e-9) << k;
}

// ---- Spectrum ---------------------------------------------------------------------------------

TEST_F(MemoriaTest, CoefficientsAreTheFourierAmplitudesInSlotOrder) {
  // 7 has no Nyquist term, 8 has one at k = 4, and 512 is the length used by most tests here. All
  // three have n / 2 >= 3, so harmonic 3 can be read.
  for (Integer n : {7, 8, 512}) {
    TMemoria m(1, n, 0, 0);
    Llenar(m, [](Float th) { return 0.5 + std::cos(th) - 2 * std::sin(3 * th); });
    const std::vector<Float> antes = Ranuras(m);
    m.CalcularEspectro();
    // The transform must leave the samples alone, since the ring goes on being filled after a
    // spectrum.
    EXPECT_EQ(Ranuras(m), antes) << n;
    EXPECT_NEAR(m.ValorMedio(), 0.5, 1e-14) << n;
    for (long k = 1; k <= n / 2; ++k) {
      EXPECT_NEAR(m.CoefCos->Elem(k), k == 1 ? 1 : 0, 1e-14) << n << " " << k;
      EXPECT_NEAR(m.CoefSen->Elem(k), k == 3 ? -2 : 0, 1e-14) << n << " " << k;
    }
    // Harmonic 0 is the square of the mean, 0.5 * 0.5 = 0.25. The others are half the squared
    // amplitude: 1 / 2 for k = 1 and 4 / 2 for k = 3.
    EXPECT_NEAR(m.PotenciaArmonica(0), 0.25, 1e-14);
    EXPECT_NEAR(m.PotenciaArmonica(1), 0.5, 1e-14);
    EXPECT_NEAR(m.PotenciaArmonica(3), 2, 1e-14);
  }
}

// One period of f fills the ring; p1 is the expected power of the fundamental.
struct CasoDistorsion {
  const char* nombre;
  Integer n;
  std::function<Float(Float)> f;
  Float p1, distorsion;
};

TEST_F(MemoriaTest, DistortionIsTheRmsOfHarmonics2To25OverThatOf1To25) {
  // For the third harmonic of 1/3 the powers are 1/2 and 1/18, so the ratio is (1/18) / (10/18) =
  // 1/10 and its root 1 / sqrt(10). For n = 4 the result sqrt(0.5) needs the Nyquist term to count
  // as amplitude squared over 2, like the other harmonics.
  const CasoDistorsion casos[] = {
      {"a pure sine", 512, [](Float th) { return std::sin(th); }, 0.5, 0},
      {"a third harmonic of 1/3", 512, [](Float th) { return std::sin(th) + std::sin(3 * th) / 3; },
       0.5, 1 / std::sqrt(10.0)},
      {"the mean is left out", 512, [](Float th) { return 2 + std::sin(th); }, 0.5, 0},
      {"harmonics above 25 are left out", 512,
       [](Float th) { return std::sin(th) + std::sin(26 * th) + std::cos(200 * th); }, 0.5, 0},
      {"harmonic 25 counts", 512, [](Float th) { return std::sin(th) + std::cos(25 * th); }, 0.5,
       std::sqrt(0.5)},
      {"n = 4: harmonic 2 is the Nyquist term", 4,
       [](Float th) { return std::sin(th) + std::cos(2 * th); }, 0.5, std::sqrt(0.5)},
  };
  for (const CasoDistorsion& c : casos) {
    TMemoria m(1, c.n, 0, 0);
    Llenar(m, c.f);
    m.CalcularEspectro();
    EXPECT_NEAR(m.PotenciaArmonica(1), c.p1, 1e-13) << c.nombre;
    EXPECT_NEAR(m.DistorsionArmonica(), c.distorsion, 1e-7) << c.nombre;
  }
}

// The square wave of a leg: +A between the edges, -A outside, and at every edge two points at
// one time (the accepted step with the old value, then the settle with the new one). With the
// edges half a step off the grid the ring holds +A in slots 2..N/2+1, whose spectrum is
// amplitude 4A / (N sin(pi k / N)) for odd k and 0 for even k.
class OndaCuadrada {
 public:
  // Holds a reference, so the memory has to outlive the wave.
  OndaCuadrada(TMemoria& m, Float A) : m_(m), A_(A) {}

  // Feeds from t = 0 until hasta is reached. The last point may lie beyond hasta, by less than the
  // longest step of 3 dt.
  void Alimentar(Float hasta) {
    std::mt19937 gen(3);
    std::uniform_real_distribution<Float> paso(m_.dt / 7, 3 * m_.dt);
    const Float T = m_.n * m_.dt;
    Float t = 0;
    while (t < hasta) {
      Float siguiente = t + paso(gen);
      bool enFlanco = false;
      const long periodo = static_cast<long>(std::floor(t / T));
      // The third phase is the first edge of the next period: a step that begins near the end of
      // one period can cross it.
      for (Float fase : {0.5, m_.n / 2 + 0.5, m_.n + 0.5}) {
        const Float flanco = periodo * T + fase * m_.dt;
        // Shortens the step to end on the first edge it meets. The strict t < flanco keeps the
        // edge that t already stands on from being taken again, which would give a step of length
        // 0.
        if (t < flanco && flanco <= siguiente) siguiente = flanco, enFlanco = true;
      }
      // The value is taken at the middle of the step, since at its end, on an edge, rounding would
      // decide between +A and -A.
      m_.Agregar(siguiente, Valor((t + siguiente) / 2));  // no edge inside a step
      t = siguiente;
      // A quarter step past the edge is surely on its new side. This second point moves no time,
      // so the next line starts from the new level and the jump stays vertical.
      if (enFlanco) m_.Agregar(t, Valor(t + m_.dt / 4));  // the settle at the same time
    }
  }
  Float Valor(Float t) const {
    // The phase is counted in grid steps within the period. For n = 512 the value is +A between
    // 0.5 and 256.5, that is at grid indices 1..256 or slots 2..257.
    const Float fase = std::fmod(t / m_.dt, m_.n);
    return fase > 0.5 && fase < m_.n / 2 + 0.5 ? A_ : -A_;
  }
  // Amplitude and mean square of harmonic k of the sampled wave.
  Float Amplitud(long k) const { return k % 2 ? 4 * A_ / (m_.n * std::sin(kPi * k / m_.n)) : 0; }
  Float Potencia(long k) const { return Amplitud(k) * Amplitud(k) / 2; }

 private:
  TMemoria& m_;
  Float A_;
};

TEST_F(MemoriaTest, ASquareWaveFedAsTheSimulatorDoesGivesItsClosedFormSpectrum) {
  // At 1e150 the powers are of the order of 1e300, still inside the range of a double.
  for (Float A : {100.0, 1e150}) {
    TMemoria m(0.02 / 512, 512, 0, 0);
    OndaCuadrada onda(m, A);
    // Nearly two periods are needed because slot 1 holds the start value 0 until grid index 512
    // overwrites it. A last step that runs on is cut at the edge at 1024.5 and so adds at most one
    // more -A to slot 1.
    onda.Alimentar(2 * 0.02 - m.dt / 4);
    for (long k = 1; k <= 512; ++k) {
      // Compared exactly: a sample taken between two equal points must be that very value, with no
      // rounding.
      ASSERT_EQ(m.Elem(k), k >= 2 && k <= 257 ? A : -A) << A << " slot " << k;
    }
    m.CalcularEspectro();
    EXPECT_NEAR(m.ValorMedio(), 0, 1e-14 * A);
    Float s = 0, total = 0;
    for (long k = 1; k <= 256; ++k) {
      ASSERT_NEAR(m.PotenciaArmonica(k), onda.Potencia(k), 1e-12 * A * A) << A << " " << k;
      // total sums harmonics 1..25 and s only 2..25, the two sums whose ratio the distortion is
      // the root of.
      if (k <= 25) total += onda.Potencia(k), s += k >= 2 ? onda.Potencia(k) : 0;
    }
    EXPECT_NEAR(std::sqrt(2 * m.PotenciaArmonica(1)), 4 * A / kPi,
                1e-4 * A);  // the continuous wave
    EXPECT_NEAR(m.DistorsionArmonica(), std::sqrt(s / total), 1e-12) << A;
  }
}

// A squared would overflow at 1e300, so this test reads the coefficients and never asks for a
// power.
TEST_F(MemoriaTest, ExtremeSamplesKeepFiniteCoefficients) {
  TMemoria m(0.02 / 512, 512, 0, 0);
  OndaCuadrada onda(m, 1e300);
  // Half a step past the first period is enough for the sample at grid index 512, which replaces
  // the start value in slot 1.
  onda.Alimentar(0.02 + m.dt / 2);
  m.CalcularEspectro();
  EXPECT_TRUE(std::isfinite(m.ValorMedio()));
  for (long k = 1; k <= 256; ++k) {
    ASSERT_TRUE(std::isfinite(m.CoefCos->Elem(k)) && std::isfinite(m.CoefSen->Elem(k))) << k;
  }
  for (long k : {1, 2, 3, 255}) {
    EXPECT_NEAR(std::hypot(m.CoefCos->Elem(k), m.CoefSen->Elem(k)), onda.Amplitud(k), 1e288) << k;
  }
}

// Each memory transforms on the plan of its own n; a plan left from the other would be stale.
TEST_F(MemoriaTest, MemoriesOf256And512TransformedAlternatelyShareThePlan) {
  TMemoria a(0.02 / 256, 256, 0, 0), b(0.02 / 512, 512, 0, 0);
  for (int vuelta = 1; vuelta <= 3; ++vuelta) {
    // The amplitudes depend on vuelta, so a result left over from the round before would not pass.
    Llenar(a, [vuelta](Float th) {
      return 0.25 * vuelta + 0.5 * std::cos(th) + vuelta * std::sin(4 * th);
    });
    Llenar(b, [vuelta](Float th) {
      return -vuelta + 2 * std::sin(3 * th) + std::cos(200 * th) / vuelta;
    });
    a.CalcularEspectro();
    // NFFT follows the latest transform, which shows that the plan was rebuilt for this length.
    EXPECT_EQ(PlanFFT::NFFT, 256);
    b.CalcularEspectro();
    EXPECT_EQ(PlanFFT::NFFT, 512);
    EXPECT_NEAR(a.ValorMedio(), 0.25 * vuelta, 1e-13);
    EXPECT_NEAR(b.ValorMedio(), -vuelta, 1e-13);
    for (long k = 1; k <= 128; ++k) {
      // Powers from the amplitudes: 0.5 * 0.5 / 2 = 0.125 for harmonic 1 and vuelta squared / 2
      // for harmonic 4.
      EXPECT_NEAR(a.PotenciaArmonica(k),
                  k == 1   ? 0.125
                  : k == 4 ? vuelta * vuelta / 2.0
                           : 0,
                  1e-13)
          << k;
    }
    for (long k = 1; k <= 256; ++k) {
      const Float esperada = k == 3 ? 2 : k == 200 ? 0.5 / (vuelta * vuelta) : 0;
      EXPECT_NEAR(b.PotenciaArmonica(k), esperada, 1e-13) << k;
    }
  }
}

std::uint32_t consultas = 0;
// Answers with a block large enough for anything here, so the number of queries is the only thing
// under test.
std::uint32_t HeapContado() {
  ++consultas;
  return 0x7FFFFFFFu;
}

TEST_F(MemoriaTest, RepeatedSpectraAllocateTheArraysAndBuildThePlanOnce) {
  TMemoria m(1, 512, 0, 0);
  Llenar(m, [](Float th) { return std::sin(th); });
  consultas = 0;
  // Installed after the memory is built, so queries made by the constructor are not counted.
  dos::SetHeapQuery(&HeapContado);
  m.CalcularEspectro();
  EXPECT_TRUE(m.ConEspectro);
  // One query for each of the two coefficient arrays.
  EXPECT_EQ(consultas, 2u);
  (*PlanFFT::FactoresFFT)[1] = -1;  // a rebuild would write it again
  m.CalcularEspectro();
  EXPECT_EQ(consultas, 2u);
  // The mark and the unchanged count together show that the second spectrum reused both the plan
  // and the arrays.
  EXPECT_EQ((*PlanFFT::FactoresFFT)[1], -1);
  EXPECT_NEAR(m.PotenciaArmonica(1), 0.5, 1e-14);
}

// ---- Read-outs before a spectrum, without power, out of range ---------------------------------

TEST_F(MemoriaTest, ReadOutsBeforeTheFirstSpectrumAreZero) {
  TMemoria m(1, 512, 0, 0);
  Llenar(m, [](Float th) { return 3 + std::sin(th) + std::sin(5 * th); });
  // The ring already holds a signal here, so the zeros come from the lack of a spectrum and not
  // from the samples.
  for (Integer h = 0; h <= 256; ++h) ASSERT_EQ(m.PotenciaArmonica(h), 0) << h;
  EXPECT_EQ(m.ValorMedio(), 0);
  EXPECT_EQ(m.DistorsionArmonica(), 0);
  m.CalcularEspectro();
  EXPECT_GT(m.DistorsionArmonica(), 0);
  m.LiberarEspectro();  // the arrays are gone; their harmonics read 0 again
  EXPECT_FALSE(m.ConEspectro);
  EXPECT_EQ(m.PotenciaArmonica(1), 0);
  EXPECT_EQ(m.DistorsionArmonica(), 0);
}

TEST_F(MemoriaTest, DistortionOfAPeriodWithoutPowerIsZero) {
  struct Caso {
    Integer n;
    Float valor;
  } casos[] = {{512, 0}, {512, 5}, {2, -1}, {3, 1e300}};
  // A constant ring has no power in any harmonic, which would make the ratio 0 / 0; 0 is expected
  // instead. The 1e300 case also demands a mean that is exact and doesn't overflow.
  for (const Caso& c : casos) {
    TMemoria m(1, c.n, 0, 0);
    Llenar(m, [&c](Float) { return c.valor; });
    m.CalcularEspectro();
    EXPECT_EQ(m.DistorsionArmonica(), 0) << c.n << " " << c.valor;
    EXPECT_EQ(m.ValorMedio(), c.valor);
  }
}

TEST_F(MemoriaTest, AHarmonicOutsideZeroToHalfNIsHorror) {
  struct Caso {
    Integer n, h;
    bool fatal;
  } casos[] = {{4, -1, true},     {4, 3, true}, {4, 2, false}, {4, 0, false}, {512, 257, true},
               {512, 256, false}, {1, 1, true}, {1, 0, false}, {7, 4, true},  {7, 3, false}};
  // The highest harmonic is n div 2: 2 for n = 4, 3 for n = 7, and 0 for n = 1, where only the
  // mean can be read.
  for (const Caso& c : casos) {
    TMemoria m(1, c.n, 0, 0);
    m.CalcularEspectro();
    // Clears the text of the case before, so that Screen() shows only this one's report.
    ResetScreen();
    EXPECT_EQ(ExitCodeOf([&] { m.PotenciaArmonica(c.h); }), c.fatal ? 1 : -1) << c.n << " " << c.h;
    EXPECT_EQ(Screen(), c.fatal ? kBanner + " indice de armónica fuera de rango\n" : "");
  }
}

// ---- Allocation -------------------------------------------------------------------------------

std::vector<std::uint32_t> respuestas;
// Hands out the scripted answers in order, one per query. The script needs an answer for each
// query made, since front() on an empty vector is undefined.
std::uint32_t HeapGuionado() {
  const std::uint32_t r = respuestas.front();
  respuestas.erase(respuestas.begin());
  return r;
}

TEST_F(MemoriaTest, EachCoefficientArrayNeedsAFreeBlockOfAtLeastItsSize) {
  const std::uint32_t tam = 256 * sizeof(Float);  // n = 512
  struct Caso {
    std::vector<std::uint32_t> heap;
    bool fatal;
  } casos[] = {{{tam, tam}, false}, {{tam - 1}, true}, {{tam, tam - 1}, true}};
  for (const Caso& c : casos) {
    TMemoria m(1, 512, 0, 0);
    respuestas = c.heap;
    dos::SetHeapQuery(&HeapGuionado);
    ResetScreen();
    EXPECT_EQ(ExitCodeOf([&] { m.EspectroDePotencia(); }), c.fatal ? 1 : -1);
    dos::SetHeapQuery(nullptr);
    EXPECT_EQ(Screen(),
              c.fatal ? kBanner + "Insuficiente memoria, TMemoria.EspectroDePotencia\n" : "");
    // A failure at either array leaves the flag false, even when the first array had already been
    // allocated.
    EXPECT_EQ(m.ConEspectro, !c.fatal);
  }
}

// ---- Window and stream image ------------------------------------------------------------------

TEST_F(MemoriaTest, FijarVentanaSetsThePeriodAndTheStep) {
  TMemoria m(1, 4, 0, 0);
  // The window 0.1..0.3 gives a period of 0.2 and, over 4 slots, a step of 0.05. tProx stays at
  // the 1 set by the constructor.
  m.FijarVentana(0.1, 0.3);
  EXPECT_EQ(m.tUltimo, 0.3);
  EXPECT_DOUBLE_EQ(m.Periodo, 0.2);
  EXPECT_DOUBLE_EQ(m.dt, 0.05);
  EXPECT_EQ(m.tProx, 1);
}

// Builds the expected stream byte by byte: Float values as they lie in memory, words with the low
// byte first.
class Bytes {
 public:
  void W(const void* p, std::size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    v.insert(v.end(), b, b + n);
  }
  void F(Float x) { W(&x, sizeof x); }
  void Palabra(unsigned w) {
    const unsigned char b[2] = {static_cast<unsigned char>(w & 0xFF),
                                static_cast<unsigned char>(w >> 8)};
    W(b, 2);
  }
  std::vector<unsigned char> v;
};

// Reads from a byte vector that it only refers to, so the vector must outlive it. pos_ is public
// to let a test see how much was consumed.
class Lector : public TStreamLectura {
 public:
  explicit Lector(const std::vector<unsigned char>& b) : b_(b) {}
  void Read(void* buf, Word count) override {
    // ASSERT leaves the function, so a read past the end fails the test and copies nothing.
    ASSERT_LE(pos_ + count, b_.size());
    std::memcpy(buf, b_.data() + pos_, count);
    pos_ += count;
  }
  std::size_t pos_ = 0;

 private:
  const std::vector<unsigned char>& b_;
};

TEST_F(MemoriaTest, StoreWritesTheVectorTheFieldsAndTheSpectrum) {
  TMemoria m(1, 4, 0, 0);
  for (Punto p : std::vector<Punto>{{0.5, 1}, {2.5, 5}, {3.5, 3}}) m.Agregar(p.t, p.x);
  // sin is the image before a spectrum and con the one after it; the loop gives both the same
  // beginning.
  Bytes sin, con;
  for (Bytes* e : {&sin, &con}) {
    e->Palabra(4), e->Palabra(8);
    // The slots are those of the worked example that wraps the ring. The last point (3.5, 3) and
    // the step 1 follow; the period and tProx are both 4 here, and the index is 1.
    for (Float x : {0.0, 2.0, 4.0, 4.0}) e->F(x);
    for (Float x : {3.5, 3.0, 1.0, 4.0}) e->F(x);
    e->Palabra(1);
    e->F(4);
  }
  // A closing byte 0 stands for no spectrum. With a spectrum the byte is 1, followed by the mean,
  // the cosine terms and then the sine terms.
  sin.v.push_back(0);
  objects::TMemoryStream s1;
  m.Store(s1);
  EXPECT_EQ(s1.bytes, sin.v);

  m.CalcularEspectro();
  con.v.push_back(1);
  con.F(m.Media);
  for (TVectR* c : {m.CoefCos.get(), m.CoefSen.get()}) con.F(c->Elem(1)), con.F(c->Elem(2));
  objects::TMemoryStream s2;
  m.Store(s2);
  EXPECT_EQ(s2.bytes, con.v);
  // The mean of the slots: (0 + 2 + 4 + 4) / 4.
  EXPECT_NEAR(m.Media, 2.5, 1e-15);
}

TEST_F(MemoriaTest, LoadEspectroReadsBackWhatStoreEspectroWrote) {
  // b has the same n as a, because the spectrum alone carries no length: its image is just the
  // mean and twice n / 2 = 4 coefficients, 9 values in all.
  TMemoria a(1, 8, 0, 0), b(1, 8, 0, 0);
  Llenar(a, [](Float th) { return 1 + std::cos(th) + 0.5 * std::sin(2 * th) - std::cos(4 * th); });
  a.CalcularEspectro();
  objects::TMemoryStream s;
  a.StoreEspectro(s);
  EXPECT_EQ(s.bytes.size(), (1 + 2 * 4) * sizeof(Float));
  Lector lector(s.bytes);
  b.LoadEspectro(lector);
  // Reading must consume exactly what was written, or whatever follows in a stream would be read
  // out of step.
  EXPECT_EQ(lector.pos_, s.bytes.size());
  EXPECT_TRUE(b.ConEspectro);
  EXPECT_EQ(b.ValorMedio(), a.ValorMedio());
  for (Integer h = 0; h <= 4; ++h) EXPECT_EQ(b.PotenciaArmonica(h), a.PotenciaArmonica(h)) << h;
}

}  // namespace

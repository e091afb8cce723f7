// The kept value of a per-step computation: after any sequence of arguments it holds the bits
// that the computation itself gives for the last ones, whichever argument changed, a -0 for a 0
// and NaNs included.
#include "common/Recordado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Like a filter's resonance: 1/sqrt(l c) keeps the sign of a zero product.
Float Inversa(Float l, Float c) { return 1 / std::sqrt(l * c); }

bool MismosBits(Float a, Float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RecordadoTest, HoldsTheComputationsBitsForTheLastArguments) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  const Float argumentos[][2] = {
      {0.01, 1e-5}, {0.01, 1e-5}, {0.011, 1e-5}, {0.011, 2e-5}, {0.011, 2e-5}, {0.0, 1e-5},
      {-0.0, 1e-5}, {-0.0, 1e-5}, {nan, 1e-5},   {nan, 1e-5},   {0.01, 1e-5},
  };
  TRecordado<Float, Float, Float> recordado(&Inversa);
  for (const auto& a : argumentos) {
    EXPECT_TRUE(MismosBits(recordado(a[0], a[1]), Inversa(a[0], a[1]))) << a[0] << ", " << a[1];
  }
}

}  // namespace

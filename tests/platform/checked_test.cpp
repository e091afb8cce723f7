// Checked arrays and conversions: values inside the bounds pass, everything else ends the
// program with its run-time error.
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Arr, IsIndexedFromItsLowerBoundAndStartsZeroed) {
  checked::Arr<int, 0, 3> zeroBased;
  checked::Arr<int, 1, 3> oneBased;
  for (long i = 0; i <= 3; ++i) EXPECT_EQ(zeroBased[i], 0);
  oneBased[1] = 10;
  oneBased[3] = 30;
  EXPECT_EQ(oneBased[1], 10);
  EXPECT_EQ(oneBased[3], 30);
  zeroBased.Fill(7);
  EXPECT_EQ(zeroBased[0], 7);
  EXPECT_EQ(zeroBased[3], 7);
}

TEST(ArrDeathTest, AnIndexOutsideTheBoundsIsARangeError) {
  checked::Arr<Float, 1, 12> a;
  const checked::Arr<Float, 0, 24> b{};
  EXPECT_EXIT(a[0] = 1, ::testing::ExitedWithCode(201), "range check error \\(index 0 outside 1\\.\\.12\\)");
  EXPECT_EXIT(a[13] = 1, ::testing::ExitedWithCode(201), "index 13 outside 1\\.\\.12");
  EXPECT_EXIT((void)b[25], ::testing::ExitedWithCode(201), "index 25 outside 0\\.\\.24");
  EXPECT_EXIT((void)b[-1], ::testing::ExitedWithCode(201), "index -1 outside 0\\.\\.24");
}

TEST(Conversions, TruncAndRoundInsideTheRange) {
  struct Case {
    Float x;
    LongInt trunc, round;
  } cases[] = {
      {0.0, 0, 0},     {2.5, 2, 3},         {-2.5, -2, -3},       {2.4999, 2, 2},
      {-0.5, 0, -1},   {0.5, 0, 1},         {1e9 + 0.7, 1000000000, 1000000001},
      {2147483647.4, 2147483647, 2147483647}, {-2147483648.0, -2147483647 - 1, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checked::Trunc(c.x), c.trunc) << c.x;
    EXPECT_EQ(checked::Round(c.x), c.round) << c.x;
  }
  EXPECT_EQ(checked::TruncInteger(32767.9), 32767);
  EXPECT_EQ(checked::RoundInteger(-32767.6), -32768);
}

TEST(ConversionsDeathTest, AFloatThatDoesNotFitIsAnInvalidConversion) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  const Float inf = std::numeric_limits<Float>::infinity();
  EXPECT_EXIT(checked::Trunc(nan), ::testing::ExitedWithCode(207), "invalid floating point operation");
  EXPECT_EXIT(checked::Trunc(inf), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(checked::Trunc(2147483648.0), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(checked::Round(2147483647.5), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(checked::Round(-2147483648.5), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(checked::TruncInteger(32768.0), ::testing::ExitedWithCode(207), "");
  EXPECT_EXIT(checked::RoundInteger(32767.5), ::testing::ExitedWithCode(207), "");
}

TEST(IntegerNarrowing, KeepsValuesOfTheTargetRange) {
  EXPECT_EQ(checked::ToInteger(-32768), -32768);
  EXPECT_EQ(checked::ToWord(65535), 65535);
  EXPECT_EQ(checked::MultiplicarWord(255, 257), 65535);
  EXPECT_EQ(checked::MultiplicarWord(0, 65535), 0);
}

TEST(IntegerNarrowingDeathTest, OutOfRangeValuesEndTheProgram) {
  EXPECT_EXIT(checked::ToInteger(32768), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(checked::ToWord(-1), ::testing::ExitedWithCode(201), "range check error");
  EXPECT_EXIT(checked::MultiplicarWord(256, 256), ::testing::ExitedWithCode(215), "arithmetic overflow");
}

}  // namespace

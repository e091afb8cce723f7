// Checked arrays and conversions: every index is tested against its bounds and every float
// turned into an integer must fit, or the program ends with a run-time error.
// Integer and Word are the 16-bit integer types of the design.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos.h"

using Float = double;
using Integer = std::int16_t;   // 16-bit signed
using Word = std::uint16_t;     // 16-bit unsigned
using LongInt = std::int32_t;   // 32-bit signed

namespace checked {

[[noreturn]] void IndexError(long index, long lo, long hi);

// An array indexed Lo..Hi (both inclusive), zero-filled when created.
template <typename T, long Lo, long Hi>
class Arr {
  static_assert(Lo <= Hi, "empty array");

 public:
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;
  static constexpr long kSize = Hi - Lo + 1;

  T& operator[](long i) {
    if (i < Lo || i > Hi) IndexError(i, Lo, Hi);
    return data_[i - Lo];
  }
  const T& operator[](long i) const {
    if (i < Lo || i > Hi) IndexError(i, Lo, Hi);
    return data_[i - Lo];
  }
  void Fill(const T& value) {
    for (T& x : data_) x = value;
  }

 private:
  T data_[kSize]{};
};

// Float to integer: truncation towards zero, and rounding to nearest with halves away from
// zero; a NaN, an infinity or a value outside the target type is an invalid conversion.
LongInt Trunc(Float x);
LongInt Round(Float x);
Integer TruncInteger(Float x);
Integer RoundInteger(Float x);

// Integer narrowing with the range check of an assignment.
Integer ToInteger(long value);
Word ToWord(long value);

// The 16-bit unsigned product of a Word multiplication; a larger one is an overflow.
Word MultiplicarWord(Word a, Word b);

}  // namespace checked

// A value that a program needs at every step, computed from Float arguments that seldom change:
// kept with the bits of the arguments it came from, and computed again only when one of them
// changed. The same bits give the same result bit for bit, since the computations are plain
// arithmetic on their arguments; a -0 for a 0 or a NaN counts as a change like any other bits.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/checked.h"

template <typename R, typename... A>
class TRecordado {
  static_assert((std::is_same_v<A, Float> && ...), "the arguments are Floats");

 public:
  using Funcion = R (*)(A...);
  constexpr explicit TRecordado(Funcion f) : f_(f) {}

  // f(args...), computed at the first call and whenever an argument changed since the last.
  const R& operator()(A... args) {
    const Bits bits{BitsDe(args)...};
    if (!valido_ || bits != bits_) {
      valor_ = f_(args...);
      bits_ = bits;
      valido_ = true;
    }
    return valor_;
  }

 private:
  using Bits = std::array<std::uint64_t, sizeof...(A)>;
  static std::uint64_t BitsDe(Float v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }

  Funcion f_;
  R valor_{};
  Bits bits_{};
  bool valido_ = false;
};

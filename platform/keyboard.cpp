// The key FIFO: a fixed ring of bytes, full keys only.
#include "platform/keyboard.h"

#include "platform/backend.h"

namespace keyboard {

namespace detail {
Fifo q;
}  // namespace detail

namespace {

using detail::q;

void Put(char c) {
  q.bytes[(q.head + q.count) % kCapacity] = c;
  ++q.count;
}

}  // namespace

char ReadKey() {
  while (!KeyPressed()) {
  }
  char c = q.bytes[q.head];
  q.head = (q.head + 1) % kCapacity;
  --q.count;
  return c;
}

void PushKey(char c) {
  if (q.count < kCapacity) Put(c);
}

void PushExtended(std::uint8_t scan) {
  if (q.count + 2 > kCapacity) return;
  Put('\0');
  Put(static_cast<char>(scan));
}

std::size_t Pending() { return q.count; }

void Clear() { q = detail::Fifo{}; }

}  // namespace keyboard

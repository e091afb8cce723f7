// The keyboard of the PC as a byte FIFO, the way BIOS and DOS hand keys to a program: an
// ordinary key is its character, an extended key (arrows, function keys) is 0 then its scan code.
// Backends push keys; the program tests and reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backend.h"

namespace keyboard {

constexpr std::size_t kCapacity = 32;  // bytes; a key that does not fit is dropped

namespace detail {

// A fixed ring of bytes, full keys only.
struct Fifo {
  char bytes[kCapacity];
  std::size_t head = 0;   // index of the oldest byte
  std::size_t count = 0;  // bytes waiting
};
extern Fifo q;

}  // namespace detail

// True when a key waits; lets the backend pump input first when none does. Consumes nothing.
// Inline: a program tests the keyboard on every poll.
inline bool KeyPressed() {
  if (detail::q.count == 0) backend::PollInput(backend::Input::Keyboard);
  return detail::q.count != 0;
}
// The next byte, waiting (and pumping input) until there is one.
char ReadKey();

// ---- Backend side -------------------------------------------------------------------------------

void PushKey(char c);
void PushExtended(std::uint8_t scan);  // both bytes or none
std::size_t Pending();                 // bytes waiting
void Clear();

}  // namespace keyboard

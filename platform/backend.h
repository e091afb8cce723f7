// What a backend provides to the platform: opening and closing the screen, showing the
// framebuffer, turning OS input into the mouse and keyboard state, tones and a clock.
// Two backends implement it: a real window (SDL2) and a headless one for tests, whose own
// hooks are declared at the end of this file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// Opens the screen; false when the backend cannot start (no display).
bool Start();
// Closes the screen; does nothing when it is not open.
void Stop();
// True between a successful Start and Stop.
bool Started();

// Shows the framebuffer now (and the mouse pointer over it when it is visible).
void Present();

// Which read asks for input.
enum class Input { Mouse, Keyboard };

namespace detail {
// Reads that the backend has let pass: until they are used up, a read brings nothing in and
// changes nothing but this count. The headless backend grants them while its script is empty;
// a real window never does.
extern long quietReads;
void PollInputNow(Input what);  // the backend's own read
}  // namespace detail

// Called by every mouse-status read and every keyboard test that finds no key: the backend
// turns pending input into the mouse and keyboard state, may present a frame and may pace
// the program (sleep) so that its drawing is seen progressively. Inline, as a program reads
// on every poll.
inline void PollInput(Input what) {
  if (detail::quietReads > 0) {
    --detail::quietReads;
  } else {
    detail::PollInputNow(what);
  }
}

// Tone on the speaker at hz (0: silence).
void Tone(unsigned hz);
// Waits ms milliseconds (the headless backend only advances its clock).
void Sleep(unsigned ms);
// Milliseconds since the backend's clock started.
std::uint32_t Ticks();

}  // namespace backend

// Hooks of the headless backend, for tests and benchmarks. Input is a script: a queue of
// pointer states and keys that the test pushes. A mouse-status read applies every key queued
// before the next pointer state, then that state; a keyboard test applies only the keys at the
// head of the queue. A read that applies nothing counts as idle; after ReadLimit() idle reads in
// a row the program ends through dos::Halt(kScriptExhausted) with a note on standard error, so
// a test that would wait forever fails (or a running program is stopped) instead.
namespace headless {

constexpr int kScriptExhausted = 90;         // exit code when the script has run dry
constexpr long kDefaultReadLimit = 100000;   // idle reads tolerated in a row

// Everything back to its start: empty script and tone log, clock 0, default read limit,
// display available, and the mouse and keyboard as at power-on.
void Reset();

// Scripted input. Pointer positions are screen pixels where the user put the pointer; the
// driver holds them to its ranges. buttons: bit 0 left, bit 1 right, bit 2 middle.
void PushMouse(int x, int y, unsigned buttons);
void PushKey(char c);
void PushExtendedKey(std::uint8_t scan);  // arrives as 0 then scan
std::size_t ScriptLeft();                 // events not yet applied
void SetReadLimit(long idleReads);
long ReadLimit();

// Whether Start succeeds (false: as if there were no display).
void SetDisplayAvailable(bool available);
int PresentCount();  // frames presented since Reset

// Every Tone call: the clock when it came and the frequency (0: off).
struct ToneEvent {
  std::uint32_t atMs;  // ms, clock at the call
  unsigned hz;         // Hz, 0 for silence
  bool operator==(const ToneEvent& o) const { return atMs == o.atMs && hz == o.hz; }
};
const std::vector<ToneEvent>& Tones();

// Writes the framebuffer as an 8-bit palette PNG (indices kept, standard palette);
// false when the file cannot be written.
bool DumpPng(const std::string& path);

}  // namespace headless

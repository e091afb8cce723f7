// No window: the framebuffer is only read by tests and benchmarks. Input comes from a script
// the test pushes, tones go to a log, Delay advances a virtual clock, and the screen can be
// dumped as a PNG. Nothing here ever sleeps or paces the program.
#include <png.h>

#include <cstdio>
#include <deque>
#include <iostream>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

struct ScriptEvent {
  enum Kind { Pointer, Key, Extended } kind;
  int x, y;           // Pointer: screen pixels
  unsigned buttons;   // Pointer: mouse button bits
  char key;           // Key: the character; Extended: the scan code
};

struct Headless {
  bool displayAvailable = true;
  bool started = false;
  std::deque<ScriptEvent> script;
  long readLimit = headless::kDefaultReadLimit;  // idle reads tolerated in a row
  long idleReads = 0;                             // idle reads in a row so far
  std::uint32_t clockMs = 0;                      // ms, virtual
  std::vector<headless::ToneEvent> tones;
  int presents = 0;
  long granted = 0;  // quiet reads granted by the last read (backend::detail::quietReads)
};

Headless h;

// The quiet reads used so far count as idle; none are left. Before anything that a read would
// see differently, and before idleReads is read.
void EndQuietReads() {
  h.idleReads += h.granted - backend::detail::quietReads;
  h.granted = backend::detail::quietReads = 0;
}

// With the script empty, every read until the limit would only count itself idle.
void GrantQuietReads() {
  if (!h.script.empty() || h.idleReads >= h.readLimit) return;
  h.granted = backend::detail::quietReads = h.readLimit - h.idleReads;
}

// Applies the keys at the head of the script; true when there was one.
bool ApplyKeys() {
  bool applied = false;
  while (!h.script.empty() && h.script.front().kind != ScriptEvent::Pointer) {
    const ScriptEvent& e = h.script.front();
    if (e.kind == ScriptEvent::Key) {
      keyboard::PushKey(e.key);
    } else {
      keyboard::PushExtended(static_cast<std::uint8_t>(e.key));
    }
    h.script.pop_front();
    applied = true;
  }
  return applied;
}

bool ApplyPointer() {
  if (h.script.empty()) return false;
  const ScriptEvent& e = h.script.front();
  mouse::HostMoved(e.x, e.y);
  mouse::HostButtons(e.buttons);
  h.script.pop_front();
  return true;
}

[[noreturn]] void ScriptExhausted() {
  std::cerr << "headless: no scripted input for " << h.idleReads << " reads in a row" << std::endl;
  h.idleReads = 0;
  dos::Halt(headless::kScriptExhausted);
}

}  // namespace

namespace backend {

bool Start() {
  h.started = h.displayAvailable;
  return h.started;
}

void Stop() { h.started = false; }

bool Started() { return h.started; }

void Present() {
  if (h.started) ++h.presents;
}

long detail::quietReads = 0;

void detail::PollInputNow(Input what) {
  EndQuietReads();
  bool applied = ApplyKeys();
  if (what == Input::Mouse) applied = ApplyPointer() || applied;
  if (applied) {
    h.idleReads = 0;
  } else if (++h.idleReads > h.readLimit) {
    ScriptExhausted();
  }
  GrantQuietReads();
}

void Tone(unsigned hz) { h.tones.push_back({h.clockMs, hz}); }

void Sleep(unsigned ms) { h.clockMs += ms; }

std::uint32_t Ticks() { return h.clockMs; }

}  // namespace backend

namespace headless {

void Reset() {
  backend::detail::quietReads = 0;
  h = Headless{};
  mouse::PowerOn();
  keyboard::Clear();
}

void PushMouse(int x, int y, unsigned buttons) {
  EndQuietReads();
  h.script.push_back({ScriptEvent::Pointer, x, y, buttons, '\0'});
}

void PushKey(char c) {
  EndQuietReads();
  h.script.push_back({ScriptEvent::Key, 0, 0, 0, c});
}

void PushExtendedKey(std::uint8_t scan) {
  EndQuietReads();
  h.script.push_back({ScriptEvent::Extended, 0, 0, 0, static_cast<char>(scan)});
}

std::size_t ScriptLeft() { return h.script.size(); }

void SetReadLimit(long idleReads) {
  EndQuietReads();
  h.readLimit = idleReads;
  h.idleReads = 0;
}

long ReadLimit() { return h.readLimit; }

void SetDisplayAvailable(bool available) { h.displayAvailable = available; }

int PresentCount() { return h.presents; }

const std::vector<ToneEvent>& Tones() { return h.tones; }

bool DumpPng(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, fb::kWidth, fb::kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[fb::kColours];
    for (int i = 0; i < fb::kColours; ++i) {
      palette[i] = {fb::kPalette[i].r, fb::kPalette[i].g, fb::kPalette[i].b};
    }
    png_set_PLTE(png, info, palette, fb::kColours);
    png_write_info(png, info);
    for (int y = 0; y < fb::kHeight; ++y) png_write_row(png, fb::Pixels() + y * fb::kWidth);
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return std::fclose(file) == 0 && ok;
}

}  // namespace headless

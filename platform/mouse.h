// The mouse driver of the PC, shaped like the int 33h services: reset, a show counter, the
// position in screen pixels held to settable ranges, three buttons, and the register-level
// entry point Int33. Backends feed it the pointer the user moves; nothing here knows a window.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/framebuffer.h"

namespace mouse {

constexpr unsigned kLeft = 1;    // button bits of the status word
constexpr unsigned kRight = 2;
constexpr unsigned kMiddle = 4;
constexpr int kButtonCount = 3;  // what a reset reports

struct Status {
  int x, y;          // pixels of the 640x480 screen
  unsigned buttons;  // kLeft | kRight | kMiddle
};

namespace detail {

// The driver's state. The services that a program calls on every poll (show, status) are
// inline below, so that a pointer already shown costs one test.
struct Driver {
  bool installed = true;
  int showCount = -1;                           // 0 visible
  int x = fb::kWidth / 2, y = fb::kHeight / 2;  // pixels
  unsigned buttons = 0;                         // kLeft | kRight | kMiddle
  int minX = 0, maxX = fb::kWidth - 1;          // pixels, inclusive
  int minY = 0, maxY = fb::kHeight - 1;
};
extern Driver d;

// Int33 for the functions other than 1 and 3.
void Service(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx);

}  // namespace detail

// ---- Driver services ---------------------------------------------------------------------------

// Function 0: true when a driver is installed. Hides the pointer (counter -1), centres it and
// opens the ranges to the whole screen.
bool Reset();
// Function 1: counter + 1, never above 0.
inline void Show() {
  if (detail::d.showCount < 0) ++detail::d.showCount;
}
void Hide();  // function 2: counter - 1
// Position and buttons as they stand, without pumping (the backend drawing the pointer, tests).
inline Status Peek() { return Status{detail::d.x, detail::d.y, detail::d.buttons}; }
// Function 3; lets the backend pump input first.
inline Status GetStatus() {
  backend::PollInput(backend::Input::Mouse);
  return Peek();
}
void SetPosition(int x, int y);   // function 4, held to the ranges
void SetXRange(int a, int b);     // function 7: either order; the pointer is moved inside
void SetYRange(int a, int b);     // function 8

// The services above by register: AX selects the function; results come back in the
// registers as a driver leaves them (function 0: AX FFFFh installed or 0, BX buttons;
// function 3: BX buttons, CX x, DX y). Other functions leave the registers as they are, and so
// does every call when no driver is installed (a reset then gives AX 0).
inline void Int33(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  if (!detail::d.installed) return;  // nothing answers the interrupt: the registers stay
  if (ax == 1) {
    Show();
  } else if (ax == 3) {
    const Status s = GetStatus();
    // Coordinates travel in the registers as 16-bit signed values.
    bx = static_cast<std::uint16_t>(s.buttons);
    cx = static_cast<std::uint16_t>(s.x);
    dx = static_cast<std::uint16_t>(s.y);
  } else {
    detail::Service(ax, bx, cx, dx);
  }
}

// ---- Read without pumping (the backend drawing the pointer, tests) ------------------------------

int ShowCount();   // 0 visible, below 0 hidden
bool Visible();
int MinX();
int MaxX();
int MinY();
int MaxY();

// ---- Backend side -------------------------------------------------------------------------------

// Where the user put the pointer (screen pixels, any value); the driver holds it to its ranges.
void HostMoved(int x, int y);
void HostButtons(unsigned buttons);
// Whether a reset finds a driver (true at power-on).
void SetInstalled(bool installed);
// As at power-on: installed, no button down, pointer hidden at the centre, full ranges.
void PowerOn();

}  // namespace mouse

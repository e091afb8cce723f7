// The mouse driver's state and services.
#include "platform/mouse.h"

#include <algorithm>
#include <climits>

#include "platform/backend.h"
#include "platform/framebuffer.h"

namespace mouse {

namespace detail {
Driver d;
}  // namespace detail

namespace {

using detail::d;

void Hold() {
  d.x = std::clamp(d.x, d.minX, d.maxX);
  d.y = std::clamp(d.y, d.minY, d.maxY);
}

}  // namespace

bool Reset() {
  d.showCount = -1;
  d.minX = 0;
  d.maxX = fb::kWidth - 1;
  d.minY = 0;
  d.maxY = fb::kHeight - 1;
  d.x = fb::kWidth / 2;
  d.y = fb::kHeight / 2;
  return d.installed;
}

void Hide() {
  if (d.showCount > INT_MIN) --d.showCount;
}

void SetPosition(int x, int y) {
  d.x = x;
  d.y = y;
  Hold();
}

void SetXRange(int a, int b) {
  d.minX = std::min(a, b);
  d.maxX = std::max(a, b);
  Hold();
}

void SetYRange(int a, int b) {
  d.minY = std::min(a, b);
  d.maxY = std::max(a, b);
  Hold();
}

void detail::Service(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx,
                     std::uint16_t& dx) {
  auto sint = [](std::uint16_t v) { return static_cast<int>(static_cast<std::int16_t>(v)); };
  switch (ax) {
    case 0:
      Reset();
      ax = 0xFFFF;
      bx = kButtonCount;
      break;
    case 2: Hide(); break;
    case 4: SetPosition(sint(cx), sint(dx)); break;
    case 7: SetXRange(sint(cx), sint(dx)); break;
    case 8: SetYRange(sint(cx), sint(dx)); break;
    default: break;
  }
}

int ShowCount() { return d.showCount; }
bool Visible() { return d.showCount == 0; }
int MinX() { return d.minX; }
int MaxX() { return d.maxX; }
int MinY() { return d.minY; }
int MaxY() { return d.maxY; }

void HostMoved(int x, int y) { SetPosition(x, y); }

void HostButtons(unsigned buttons) { d.buttons = buttons & (kLeft | kRight | kMiddle); }

void SetInstalled(bool installed) { d.installed = installed; }

void PowerOn() { d = detail::Driver{}; }

}  // namespace mouse

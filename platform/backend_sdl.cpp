// A real window (SDL2), titled with the program's name: the 640x480 screen scaled aspect-true
// into a resizable window of at least that size, only what changed sent at each frame, the
// mouse pointer drawn over it, OS input turned into the mouse and keyboard state, speaker
// tones on the audio device (silence without one), and the pacing that lets a person watch
// the program draw. Closing the window ends the program with exit code 0.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/scaling.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16667);  // at most 60 frames a second
constexpr auto kPumpEvery = std::chrono::milliseconds(4);  // OS input at most this often
// A button change waits for a mouse read to return it before the next input is taken, but
// no longer than this (a program that only tests the keyboard still gets its keys).
constexpr auto kButtonWait = std::chrono::milliseconds(250);
// Input reads allowed per frame. A poll pass after a step makes two (keyboard, mouse), so
// while the screen changes a program makes about 4300 steps a second: a sweep of 2000 to
// 6000 steps is drawn progressively in half a second to one and a half. Once the screen has
// stood still for a few frames (a pause, the about box) a waiting program gets a few reads a
// frame, so it polls at a human rate and leaves the processor idle; one changed frame ends it.
constexpr int kBusyReads = 144;
constexpr int kIdleReads = 4;
constexpr int kStillFrames = 8;  // frames without a change before the idle rate
constexpr int kAudioRate = 22050;     // samples a second
constexpr Sint16 kAudioLevel = 3000;  // square-wave amplitude

constexpr int kTileW = 32, kTileH = 16;  // screen pixels: the unit of change
constexpr int kPointerW = 10, kPointerH = 17;  // screen pixels: the pointer's cell

struct Window {
  SDL_Window* window = nullptr;
  SDL_AudioDeviceID audio = 0;  // 0: no audio device
  unsigned toneHz = 0;          // Hz, 0 silent; read by the audio thread under its lock
  double tonePhase = 0;         // cycles, 0..1
  Clock::time_point lastPump;
  Clock::time_point frameDeadline;
  int reads = 0;                // input reads in this frame
  int budget = kBusyReads;      // input reads allowed in this frame
  int stillFrames = 0;          // frames in a row that changed nothing, up to kStillFrames
  bool redraw = true;           // the whole window needs drawing
  bool buttonUnseen = false;    // a button change that no mouse read has returned yet
  Clock::time_point buttonAt;   // when it was taken
  scaling::Layout layout;       // the screen's place in the window as last drawn
  Uint32 format = 0;            // the window surface's pixel format as last drawn
  bool direct = false;          // the surface takes our 32-bit pixels as they are
  Uint32 lut[fb::kColours] = {};  // the palette in the pixels drawn
  std::vector<uint8_t> shown;   // the framebuffer as last presented
  mouse::Status shownPointer{-1, -1, 0};
  bool shownVisible = false;
  std::vector<Uint32> colours;  // the screen as last presented, pointer included
  std::vector<Uint32> scratch;  // the window when the surface needs a conversion
  std::vector<scaling::Rect> changed;  // screen rectangles to present
  std::vector<SDL_Rect> sent;   // window rectangles presented
};

Window w;

// The pointer: '#' outline, 'o' face, tip at the top-left corner.
const char* const kArrow[] = {
    "#", "##", "#o#", "#oo#", "#ooo#", "#oooo#", "#ooooo#", "#oooooo#", "#ooooooo#",
    "#oooooooo#", "#ooooo####", "#oo#oo#", "#o# #oo#", "##  #oo#", "#    #oo#", "     #oo#",
    "      ##",
};

void DrawPointer(int px, int py) {
  for (int row = 0; row < static_cast<int>(sizeof kArrow / sizeof kArrow[0]); ++row) {
    for (int col = 0; kArrow[row][col] != '\0'; ++col) {
      char c = kArrow[row][col];
      int x = px + col, y = py + row;
      if (c == ' ' || x >= fb::kWidth || y >= fb::kHeight || x < 0 || y < 0) continue;
      w.colours[y * fb::kWidth + x] = w.lut[c == '#' ? 0 : 15];
    }
  }
}

scaling::Rect PointerCell(const mouse::Status& p) {
  return scaling::Rect{std::max(p.x, 0), std::max(p.y, 0), std::min(p.x + kPointerW, fb::kWidth),
                       std::min(p.y + kPointerH, fb::kHeight)};
}

bool TileChanged(int tx, int ty) {
  for (int y = ty; y < ty + kTileH; ++y) {
    const int at = y * fb::kWidth + tx;
    if (std::memcmp(fb::Pixels() + at, w.shown.data() + at, kTileW) != 0) return true;
  }
  return false;
}

// The tiles that differ from what the window shows, runs of a tile row merged, and a run
// merged with the one above it when they span the same columns.
void FindChanges() {
  constexpr int kBand = kTileH * fb::kWidth;  // one row of tiles, contiguous
  for (int ty = 0; ty < fb::kHeight; ty += kTileH) {
    const int at = ty * fb::kWidth;
    if (std::memcmp(fb::Pixels() + at, w.shown.data() + at, kBand) == 0) continue;
    int run = -1;  // first column of the run of changed tiles, -1 for none
    for (int tx = 0; tx <= fb::kWidth; tx += kTileW) {
      const bool changed = tx < fb::kWidth && TileChanged(tx, ty);
      if (changed && run < 0) run = tx;
      if (changed || run < 0) continue;
      auto above = std::find_if(w.changed.begin(), w.changed.end(), [&](const scaling::Rect& r) {
        return r.x0 == run && r.x1 == tx && r.y1 == ty;
      });
      if (above != w.changed.end()) {
        above->y1 = ty + kTileH;
      } else {
        w.changed.push_back(scaling::Rect{run, ty, tx, ty + kTileH});
      }
      run = -1;
    }
  }
}

// The drawing set up for a surface of a new size or format: everything drawn anew.
void Prepare(const SDL_Surface* s) {
  w.layout = scaling::Fit(s->w, s->h);
  w.format = s->format->format;
  const SDL_PixelFormat* f = s->format;
  w.direct = f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
  SDL_PixelFormat* argb = w.direct ? nullptr : SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < fb::kColours; ++i) {
    const fb::Rgb& c = fb::kPalette[i];
    w.lut[i] = SDL_MapRGB(w.direct ? f : argb, c.r, c.g, c.b);
  }
  if (argb != nullptr) SDL_FreeFormat(argb);
  w.scratch.assign(w.direct ? 0 : static_cast<std::size_t>(s->w) * s->h, 0);
  w.redraw = true;
}

// Brings the colours of the changed rectangles up to date, the pointer over them.
void Compose(const mouse::Status& p, bool visible) {
  const uint8_t* pixels = fb::Pixels();
  for (const scaling::Rect& r : w.changed) {
    for (int y = r.y0; y < r.y1; ++y) {
      for (int i = y * fb::kWidth + r.x0; i < y * fb::kWidth + r.x1; ++i) {
        w.shown[i] = pixels[i];
        w.colours[i] = w.lut[pixels[i] & 0x0F];
      }
    }
  }
  if (visible) DrawPointer(p.x, p.y);
  w.shownPointer = p;
  w.shownVisible = visible;
}

// Draws the window pixels of the changed rectangles and sends them to the screen.
void Send(SDL_Surface* s) {
  Uint32* dest = w.direct ? static_cast<Uint32*>(s->pixels) : w.scratch.data();
  const int pitch = w.direct ? s->pitch / 4 : s->w;
  w.sent.clear();
  for (const scaling::Rect& r : w.changed) {
    const scaling::Rect d = scaling::WindowRect(w.layout, r);
    if (d.Empty()) continue;
    scaling::Draw(w.layout, w.colours.data(), d, dest, pitch);
    const SDL_Rect sr{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    if (!w.direct) {
      SDL_ConvertPixels(sr.w, sr.h, SDL_PIXELFORMAT_ARGB8888, dest + sr.y * pitch + sr.x, pitch * 4,
                        s->format->format,
                        static_cast<Uint8*>(s->pixels) + sr.y * s->pitch + sr.x * s->format->BytesPerPixel,
                        s->pitch);
    }
    w.sent.push_back(sr);
  }
  if (w.redraw) {
    SDL_UpdateWindowSurface(w.window);
  } else if (!w.sent.empty()) {
    SDL_UpdateWindowSurfaceRects(w.window, w.sent.data(), static_cast<int>(w.sent.size()));
  }
}

// Presents what changed since the last frame: the tiles of the screen that differ and the
// pointer's old and new cells; nothing when nothing did. True when it presented.
bool Show() {
  SDL_Surface* s = SDL_GetWindowSurface(w.window);
  if (s == nullptr) return false;
  if (s->w != w.layout.windowW || s->h != w.layout.windowH || s->format->format != w.format) {
    Prepare(s);
  }
  const mouse::Status p = mouse::Peek();
  const bool visible = mouse::Visible();
  const bool moved = visible != w.shownVisible ||
                     (visible && (p.x != w.shownPointer.x || p.y != w.shownPointer.y));
  w.changed.clear();
  if (w.redraw) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));  // the borders
    w.changed.push_back(scaling::Rect{0, 0, fb::kWidth, fb::kHeight});
  } else {
    FindChanges();
    if (moved && w.shownVisible) w.changed.push_back(PointerCell(w.shownPointer));
  }
  if (w.changed.empty() && !moved) return false;
  if (visible) w.changed.push_back(PointerCell(p));
  Compose(p, visible);
  Send(s);
  w.redraw = false;
  return true;
}

// Scan codes of the keys that arrive as 0 and then the code; 0 for the others.
uint8_t ExtendedScan(SDL_Keycode k) {
  if (k >= SDLK_F1 && k <= SDLK_F10) return static_cast<uint8_t>(59 + (k - SDLK_F1));
  switch (k) {
    case SDLK_F11: return 133;
    case SDLK_F12: return 134;
    case SDLK_HOME: return 71;
    case SDLK_UP: return 72;
    case SDLK_PAGEUP: return 73;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_END: return 79;
    case SDLK_DOWN: return 80;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: return 0;
  }
}

// Keys that give a control character instead of text; -1 for the others.
int ControlChar(const SDL_Keysym& k) {
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
  }
  if ((k.mod & KMOD_CTRL) && k.sym >= SDLK_a && k.sym <= SDLK_z) return k.sym - SDLK_a + 1;
  return -1;
}

void KeyDown(const SDL_Keysym& k) {
  if (uint8_t scan = ExtendedScan(k.sym)) {
    keyboard::PushExtended(scan);
  } else if (int c = ControlChar(k); c >= 0) {
    keyboard::PushKey(static_cast<char>(c));
  }
}

// Printable text: the ASCII characters; others have no key of the PC's layout here.
void TextInput(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c >= 32 && *c < 127) keyboard::PushKey(*c);
  }
}

unsigned ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return mouse::kLeft;
    case SDL_BUTTON_RIGHT: return mouse::kRight;
    case SDL_BUTTON_MIDDLE: return mouse::kMiddle;
    default: return 0;
  }
}

// The pointer at (x, y) of the window (its own units, which may not be pixels): the driver
// gets the screen pixel shown there.
void PointerAt(int x, int y) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  if (ww > 0 && wh > 0) {
    x = static_cast<int>(static_cast<long>(x) * w.layout.windowW / ww);
    y = static_cast<int>(static_cast<long>(y) * w.layout.windowH / wh);
  }
  int sx = 0, sy = 0;
  scaling::ToScreen(w.layout, x, y, sx, sy);
  mouse::HostMoved(sx, sy);
}

void WindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Without a window manager nothing holds the minimum size but this.
      if (e.data1 < scaling::kMinWidth || e.data2 < scaling::kMinHeight) {
        SDL_SetWindowSize(w.window, std::max<int>(e.data1, scaling::kMinWidth),
                          std::max<int>(e.data2, scaling::kMinHeight));
      }
      w.redraw = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: w.redraw = true; break;
    default: break;
  }
}

// Applies one event; true when it changed a button.
bool Apply(const SDL_Event& e) {
  unsigned buttons = mouse::Peek().buttons;
  switch (e.type) {
    case SDL_QUIT: dos::Halt(0);
    case SDL_MOUSEMOTION: PointerAt(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
      PointerAt(e.button.x, e.button.y);
      mouse::HostButtons(buttons | ButtonBit(e.button.button));
      return true;
    case SDL_MOUSEBUTTONUP:
      PointerAt(e.button.x, e.button.y);
      mouse::HostButtons(buttons & ~ButtonBit(e.button.button));
      return true;
    case SDL_KEYDOWN: KeyDown(e.key.keysym); break;
    case SDL_TEXTINPUT: TextInput(e.text.text); break;
    case SDL_WINDOWEVENT: WindowEvent(e.window); break;
    default: break;
  }
  return false;
}

// Takes the OS input in order up to the first button change, which the program must read
// before anything after it is taken: even a quick click is then seen down and then up, and at
// the place where it happened.
void Pump(Clock::time_point now) {
  if (w.buttonUnseen && now - w.buttonAt < kButtonWait) return;
  w.buttonUnseen = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (Apply(e)) {
      w.buttonUnseen = true;
      w.buttonAt = now;
      return;
    }
  }
}

void EndFrame(Clock::time_point now) {
  if (Show()) {
    w.stillFrames = 0;
  } else if (w.stillFrames < kStillFrames) {
    ++w.stillFrames;
  }
  w.budget = w.stillFrames < kStillFrames ? kBusyReads : kIdleReads;
  w.reads = 0;
  w.frameDeadline += kFrame;
  if (w.frameDeadline < now) w.frameDeadline = now + kFrame;
}

void AudioCallback(void*, Uint8* stream, int len) {
  Sint16* out = reinterpret_cast<Sint16*>(stream);
  const int n = len / static_cast<int>(sizeof(Sint16));
  const double step = static_cast<double>(w.toneHz) / kAudioRate;
  for (int i = 0; i < n; ++i) {
    out[i] = w.toneHz == 0 ? 0 : (w.tonePhase < 0.5 ? kAudioLevel : -kAudioLevel);
    w.tonePhase += step;
    if (w.tonePhase >= 1) w.tonePhase -= 1;
  }
}

// ALSA reports a missing card or device on standard error, line after line, before SDL can
// fall back; its library, the one SDL loads, is told to keep quiet. No sound is no error here.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept loaded, as SDL keeps it
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&QuietAlsa);
  }
}

void OpenAudio() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &AudioCallback;
  w.audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // 0: none, not an error
}

// The largest whole scale whose window fits the desktop with a margin.
int InitialScale() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1;
  int s = std::min(mode.w * 9 / 10 / fb::kWidth, mode.h * 9 / 10 / fb::kHeight);
  return std::max(1, s);
}

// SDL falls back on drivers that show nothing when there is no display; they count as none.
bool ShowsAWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  for (const char* none : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, none) == 0) return false;
  }
  return true;
}

// "Volmek - Caso07"; "Volmek" for a program without a name.
std::string Title() {
  const std::string& name = dos::ProgramName();
  return name.empty() ? "Volmek" : "Volmek - " + name;
}

bool OpenWindow() {
  // X11 sends the changed rectangles of the window's own surface straight to the server
  // (shared memory); going through a renderer would send the whole window every frame.
  if (SDL_strcasecmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const int s = InitialScale();
  w.window = SDL_CreateWindow(Title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              fb::kWidth * s, fb::kHeight * s, SDL_WINDOW_RESIZABLE);
  if (w.window == nullptr) return false;
  SDL_SetWindowMinimumSize(w.window, scaling::kMinWidth, scaling::kMinHeight);
  return SDL_GetWindowSurface(w.window) != nullptr;
}

}  // namespace

namespace backend {

bool Start() {
  if (w.window != nullptr) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C keeps its usual meaning
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Quit();
    return false;
  }
  if (!ShowsAWindow() || !OpenWindow()) {
    Stop();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);  // the driver's pointer is drawn instead
  SDL_StartTextInput();
  OpenAudio();
  w.shown.assign(fb::kWidth * fb::kHeight, 0);
  w.colours.assign(fb::kWidth * fb::kHeight, 0);
  w.lastPump = Clock::now();
  w.frameDeadline = w.lastPump + kFrame;
  Show();
  return true;
}

void Stop() {
  if (w.audio != 0) SDL_CloseAudioDevice(w.audio);
  if (w.window != nullptr) SDL_DestroyWindow(w.window);
  w = Window{};
  SDL_Quit();  // harmless when SDL is not running
}

bool Started() { return w.window != nullptr; }

void Present() {
  if (w.window != nullptr) Show();
}

long detail::quietReads = 0;  // never granted: every read looks at the window

void detail::PollInputNow(Input what) {
  if (w.window == nullptr) return;
  Clock::time_point now = Clock::now();
  if (++w.reads > w.budget) {
    std::this_thread::sleep_until(w.frameDeadline);
    now = Clock::now();
  }
  if (now - w.lastPump >= kPumpEvery) {
    w.lastPump = now;
    Pump(now);
  }
  if (now >= w.frameDeadline) EndFrame(now);
  if (what == Input::Mouse) w.buttonUnseen = false;  // this read returns the change
}

void Tone(unsigned hz) {
  if (w.audio == 0) return;
  SDL_LockAudioDevice(w.audio);
  w.toneHz = hz;
  SDL_UnlockAudioDevice(w.audio);
  SDL_PauseAudioDevice(w.audio, hz == 0 ? 1 : 0);
}

void Sleep(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::uint32_t Ticks() {
  static const Clock::time_point start = Clock::now();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace backend

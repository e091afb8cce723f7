// The plot windows: 55 trace channels, each a pixel area cut from a grid cell of the screen,
// a world box, a pen and a colour; their frames, titles, captions, graticule and zero axis,
// point plotting clipped to the area (a point on or beside its channel's last pixel, proven,
// placed inline), and the opening and closing of the graphics screen.
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "platform/checked.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"

namespace Ventanas {

struct TVentana {
  Integer Izq = 0, Der = 0, Arriba = 0, Abajo = 0;  // screen pixels of the plot area
  Integer CeldaIzq = 0, CeldaDer = 0, CeldaArriba = 0, CeldaAbajo = 0;  // its layout cell
  Float xMin = 0, xMax = 0;  // world x at Izq and at Der
  Float yMin = 0, yMax = 0;  // world y at Abajo and at Arriba
  Integer UltX = 0, UltY = 0;  // pixels of the last point, relative to Izq and Arriba
  Word Color = 0;              // trace colour
  bool PlumaBaja = false;      // the next point is joined to the last one
  bool Fija = false;           // the graphs keep the world box instead of autoscaling
};

constexpr Integer MaxVentanas = 55;
extern checked::Arr<TVentana, 0, MaxVentanas - 1> Ventana;

extern Integer VentanaActual;  // the window of the operations without a window argument
extern Integer NDivX;          // horizontal divisions of every window (10 at start)
extern Integer NDivY;          // vertical divisions (8 at start)
extern Integer Margen;         // pixels, unit of the window margins (6)
extern Word ColorGrilla;       // frame and graticule
extern Word ColorFondo;        // background set when graphics open
extern Word ColorTraza;        // colour set when graphics open and given by CrearVentanas
extern Float TMin, TMax;       // time axis laid out by CrearVentanas
extern Float TTraza;           // world x at which TrazarPunto plots
extern Integer UltimoXPix;     // pixels, area-relative x of the last point of any window
// A point on its window's last pixel that is already in its colour draws nothing, and a point
// proven to lie on or beside that pixel is placed without a division (the same picture, record
// and settings as the full path); false takes the full path every time.
extern bool PuntoRepetidoRapido;
extern bool GraficosAbiertos;

// ---- Window records (every index is checked against 0..54) ------------------------------------

void SeleccionarVentana(Integer win);
void TomarVentana(Integer win, Integer x);  // x is not used
// The current window becomes cell (col, row) of a cols x rows grid, with the given colour and
// world box xMin..xMin + NDivX*xPorDiv, yMin..yMin + NDivY*yPorDiv; pen and flags stay.
void DefinirVentana(Integer cols, Integer col, Integer rows, Integer row, Float xMin,
                    Float xPorDiv, Float yMin, Float yPorDiv, Word color);
// Windows 0..cols*rows-1 down each column, on TMin..TMax by 0..NDivY, each framed.
void CrearVentanas(Integer cols, Integer rows);
void CopiarVentana(Integer dest, Integer src);
void ColorDeTraza(Integer win, Word color);
void EscalaX(Integer win, Float xMin, Float xPorDiv);
void EscalaY(Integer win, Float yMin, Float yPorDiv);
void FijarEscala(Integer win);
void LiberarEscala(Integer win);
bool EscalaFija(Integer win);
void ReiniciarVentanas();  // every pen up and every scale free
void LevantarPluma(Integer win);
// A line from the window's last point to world (x, y), clipped to its area; the caller's
// viewport is restored. A pixel offset outside 16 bits is a run-time error.
inline void TrazarHasta(Integer win, Float x, Float y);
inline void TrazarPunto(Integer win, Float y);  // at x = TTraza
Integer UltimoX();

// ---- Drawing on the current window, in screen coordinates --------------------------------------

void DibujarMarco();                       // clears the area; the surround keeps its texts
void TituloVentana(const std::string& s);  // clears the whole window, then the title above
void RotuloInferior(const std::string& s); // below the area, nothing cleared
void RotuloEscala(const std::string& s);   // reading upwards left of the area, over a clean strip
void DibujarGrilla();                      // dashed graticule, NDivX by NDivY
void EjeCero();                            // 49 ticks along world y = 0, in the current colour

// ---- Graphics screen ---------------------------------------------------------------------------

// Opens the screen unless it is open; a failed start ends the program with exit code 1.
void AbrirGraficos();
void CerrarGraficos();
void SalidaGraficos();  // the exit handler
void VentanasInit();

// ---- The last pixel of each window, proven once -------------------------------------------------

namespace interno {

constexpr Float kInf = std::numeric_limits<Float>::infinity();

struct TTablaEje;  // the pixels proven along one axis of a mapping

// Along one axis of a window, the world values proven to map to the two pixels beside its last
// one (pixel - 1, pixel + 1); an empty interval proves nothing. With the table they came from,
// while it holds that axis (its generation unchanged), and the pixels of the area on the screen
// that it may hold.
struct TVecinos {
  Float desde[2] = {kInf, kInf};
  Float hasta[2] = {-kInf, -kInf};
  TTablaEje* tabla = nullptr;
  std::uint32_t generacion = 0;
  int qMin = 0, qMax = -1;
  bool En(int k, Float w) const { return desde[k] <= w && w <= hasta[k]; }
};

// A window's last pixel as the full path left it: the whole record then (its area, world box
// and last pixel are the values the mapping to pixels used; the pen was down) and what is
// proven about the pixels around it along each axis: nothing for a pixel outside the area or
// off the screen, and nothing beside it unless the area can be a viewport. What a point on the
// pixel itself reads comes first, in two cache lines.
struct alignas(64) TUltimoPixel {
  Float xDesde = kInf, xHasta = -kInf;  // world values proven to map to the pixel
  Float yDesde = kInf, yHasta = -kInf;
  long en = 0;             // the pixel's index in the framebuffer, when it is proven
  std::uint8_t color = 0;  // ventana.Color as the screen holds it
  TVentana ventana;
  TVecinos x, y;
  // Where the pixel of w lies from the last one along an axis: -1, 0 or +1; 2 when that is not
  // proven.
  static int Donde(Float desde, Float hasta, const TVecinos& n, Float w) {
    return desde <= w && w <= hasta ? 0 : n.En(1, w) ? 1 : n.En(0, w) ? -1 : 2;
  }
};
extern checked::Arr<TUltimoPixel, 0, MaxVentanas - 1> UltimoPixel;

// The same record, byte for byte, compared a word at a time.
inline std::uint64_t Palabra(const TVentana& v, int k) {
  std::uint64_t p;
  std::memcpy(&p, reinterpret_cast<const unsigned char*>(&v) + 8 * k, sizeof p);
  return p;
}
inline bool MismaVentana(const TVentana& a, const TVentana& b) {
  static_assert(sizeof(TVentana) == 56 && offsetof(TVentana, Fija) == 55, "no padding");
  const auto d = [&](int k) { return Palabra(a, k) ^ Palabra(b, k); };
  return (d(0) | d(1) | d(2) | d(3) | d(4) | d(5) | d(6)) == 0;
}

// The line of window win from its last pixel to the one beside it (dx, dy: -1, 0 or +1, not
// both 0), both proven; the colour is set.
void Paso(Integer win, int dx, int dy);
void TrazarHastaCompleto(Integer win, Float x, Float y);  // every point, every check

}  // namespace interno

// A point proven to lie on its window's last pixel or beside it, the window unchanged since:
// on the last pixel, holding the window's colour under a copying one-pixel line, only what the
// full path would set is set; beside it, the line of one step is drawn without placing the point
// again. Any other point takes the full path.
inline void TrazarHasta(Integer win, Float x, Float y) {
  if (PuntoRepetidoRapido && win >= 0 && win < MaxVentanas) {
    const interno::TUltimoPixel& u = interno::UltimoPixel[win];
    const int dx = u.Donde(u.xDesde, u.xHasta, u.x, x), dy = u.Donde(u.yDesde, u.yHasta, u.y, y);
    if (dx != 2 && dy != 2 && interno::MismaVentana(u.ventana, Ventana[win])) {
      graph::SetColor(u.color);
      if (dx != 0 || dy != 0) return interno::Paso(win, dx, dy);
      if (graph::PointLineCopies() && fb::Pixels()[u.en] == u.color) {
        VentanaActual = win;
        UltimoXPix = u.ventana.UltX;
        return;
      }
    }
  }
  interno::TrazarHastaCompleto(win, x, y);
}

inline void TrazarPunto(Integer win, Float y) { TrazarHasta(win, TTraza, y); }

}  // namespace Ventanas

// The plot windows: 55 trace channels, each a pixel area cut from a grid cell of the screen,
// a world box, a pen and a colour; their frames, titles, captions, graticule and zero axis,
// point plotting clipped to the area, and the opening and closing of the graphics screen.
#pragma once

#include <string>

#include "platform/checked.h"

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
// A point on its window's last pixel that is already in its colour draws nothing (the same
// picture and settings as the full line); false takes the full path every time.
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
void TrazarHasta(Integer win, Float x, Float y);
void TrazarPunto(Integer win, Float y);  // at x = TTraza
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

}  // namespace Ventanas

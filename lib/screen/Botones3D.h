// Raised and pressed rounded buttons, the two-colour bevel and the solid fill of panel rows and
// plot windows, the desktop with its panel column, the about box and the interval marker over
// the traces.
#pragma once

#include <string>

#include "platform/checked.h"

namespace Botones3D {

constexpr Integer kMarcadores = 30;  // interval markers 1..30
extern const char* const NombreProducto;  // drawn on the logo button and as the about box's title

// Per marker: waiting for its quantity to enter the interval, and the x where it entered.
extern checked::Arr<bool, 1, kMarcadores> Armado;
extern checked::Arr<Integer, 1, kMarcadores> InicioX;

// Bottom and left in colorInfIzq, then top and right in colorSupDer (which stays the colour).
void Bisel(Integer x1, Integer y1, Integer x2, Integer y2, Integer colorSupDer,
           Integer colorInfIzq);
// A solid bar in color, without outline; the fill style stays solid in color.
void Rellenar(int color, int x1, int y1, int x2, int y2);
// The button spans x-4..x+w and y..y+h.
void BotonArriba(Integer x, Integer y, const std::string& caption, Integer w, Integer h);
void BotonAbajo(Integer x, Integer y, const std::string& caption, Integer w, Integer h);
void Escritorio();
// Shows the about box until a click (consumed) or a key (left waiting); the screen comes back.
void AcercaDe();
// A dimension mark from where t entered [a, b) to xAhora, drawn once t >= b.
void MarcarIntervalo(Integer k, Float a, Float b, Float t, Integer xAhora, Integer yLinea,
                     Integer yIni1, Integer yIni2, Integer yFin1, Integer yFin2,
                     const std::string& rotulo);

void Botones3DInit();

}  // namespace Botones3D

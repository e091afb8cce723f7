// The mouse driver interface: one routine per driver service, each passing through one
// register block, and the start-up check that ends the program when no driver answers.
#pragma once

#include "platform/checked.h"

namespace Raton {

// The registers of the last driver call; a service sets only those it needs.
struct Registros {
  Word ax, bx, cx, dx;
};
extern Registros Regs;

// Calls the driver with the four registers and returns them as the driver left them.
void LlamarRaton(Word& ax, Word& bx, Word& cx, Word& dx);

bool HayRaton();  // resets the driver (pointer hidden); true when one answered
void MostrarRaton();
void OcultarRaton();
void EstadoRaton(Integer& x, Integer& y, bool& izq, bool& med, bool& der);
void PosicionarRaton(Integer x, Integer y);
void RangoXRaton(Integer desde, Integer hasta);
void RangoYRaton(Integer desde, Integer hasta);

// Without a driver: the message on the text screen and exit code 1. Otherwise the pointer is
// held to the panel column and put over " SALIR", still hidden.
void IniciarRaton();

// Unit start-up: one driver reset, whose answer is not used.
void RatonInit();

}  // namespace Raton

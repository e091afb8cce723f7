// The mouse driver interface: one routine per driver service, each passing through one
// register block, and the start-up check that ends the program when no driver answers.
#pragma once

#include "platform/checked.h"
#include "platform/mouse.h"

namespace Raton {

// The registers of the last driver call; a service sets only those it needs.
struct Registros {
  Word ax, bx, cx, dx;
};
extern Registros Regs;

// Calls the driver with the four registers and returns them as the driver left them.
inline void LlamarRaton(Word& ax, Word& bx, Word& cx, Word& dx) { mouse::Int33(ax, bx, cx, dx); }

namespace detail {

// A service through the register block, AX := funcion.
inline void Llamar(Word funcion) {
  Regs.ax = funcion;
  LlamarRaton(Regs.ax, Regs.bx, Regs.cx, Regs.dx);
}

constexpr Word kBotonIzq = 1;  // bits of the driver's button word
constexpr Word kBotonDer = 2;
constexpr Word kBotonMed = 4;

}  // namespace detail

bool HayRaton();  // resets the driver (pointer hidden); true when one answered
// Inline, as the status below: the poll shows the pointer and reads it on every pass.
inline void MostrarRaton() { detail::Llamar(1); }
void OcultarRaton();
inline void EstadoRaton(Integer& x, Integer& y, bool& izq, bool& med, bool& der) {
  detail::Llamar(3);
  x = static_cast<Integer>(Regs.cx);
  y = static_cast<Integer>(Regs.dx);
  izq = (Regs.bx & detail::kBotonIzq) != 0;
  der = (Regs.bx & detail::kBotonDer) != 0;
  med = (Regs.bx & detail::kBotonMed) != 0;
}
void PosicionarRaton(Integer x, Integer y);
void RangoXRaton(Integer desde, Integer hasta);
void RangoYRaton(Integer desde, Integer hasta);

// Without a driver: the message on the text screen and exit code 1. Otherwise the pointer is
// held to the panel column and put over " SALIR", still hidden.
void IniciarRaton();

// Unit start-up: one driver reset, whose answer is not used.
void RatonInit();

}  // namespace Raton

// Driver services through the register block.
#include "screen/Raton.h"

#include "platform/dos.h"
#include "platform/mouse.h"

namespace Raton {

Registros Regs{};

namespace {

constexpr Word kBotonIzq = 1;  // bits of the driver's button word
constexpr Word kBotonDer = 2;
constexpr Word kBotonMed = 4;

void Llamar(Word funcion) {
  Regs.ax = funcion;
  LlamarRaton(Regs.ax, Regs.bx, Regs.cx, Regs.dx);
}

void LlamarCon(Word funcion, Integer cx, Integer dx) {
  Regs.cx = static_cast<Word>(cx);
  Regs.dx = static_cast<Word>(dx);
  Llamar(funcion);
}

}  // namespace

void LlamarRaton(Word& ax, Word& bx, Word& cx, Word& dx) { mouse::Int33(ax, bx, cx, dx); }

bool HayRaton() {
  Llamar(0);
  return Regs.ax != 0;
}

void MostrarRaton() { Llamar(1); }

void OcultarRaton() { Llamar(2); }

void EstadoRaton(Integer& x, Integer& y, bool& izq, bool& med, bool& der) {
  Llamar(3);
  x = static_cast<Integer>(Regs.cx);
  y = static_cast<Integer>(Regs.dx);
  izq = (Regs.bx & kBotonIzq) != 0;
  der = (Regs.bx & kBotonDer) != 0;
  med = (Regs.bx & kBotonMed) != 0;
}

void PosicionarRaton(Integer x, Integer y) { LlamarCon(4, x, y); }

void RangoXRaton(Integer desde, Integer hasta) { LlamarCon(7, desde, hasta); }

void RangoYRaton(Integer desde, Integer hasta) { LlamarCon(8, desde, hasta); }

void IniciarRaton() {
  if (!HayRaton()) {
    dos::Write("ERROR: No se detecta controlador de RATON. Volver al DOS.");
    dos::Halt(1);
  }
  RangoYRaton(7, 473);
  RangoXRaton(490, 632);
  PosicionarRaton(610, 447);
}

void RatonInit() { HayRaton(); }

}  // namespace Raton

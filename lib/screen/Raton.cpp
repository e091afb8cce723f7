// Driver services through the register block.
#include "screen/Raton.h"

#include "platform/dos.h"
#include "platform/mouse.h"

namespace Raton {

// Wraps the mouse driver's services, passing arguments and answers through this one shared block,
// so each call overwrites the registers of the one before.
Registros Regs{};

namespace {

using detail::Llamar;

void LlamarCon(Word funcion, Integer cx, Integer dx) {
  Regs.cx = static_cast<Word>(cx);
  Regs.dx = static_cast<Word>(dx);
  Llamar(funcion);
}

}  // namespace

bool HayRaton() {
  Llamar(0);
  return Regs.ax != 0;
}

void OcultarRaton() { Llamar(2); }

void PosicionarRaton(Integer x, Integer y) { LlamarCon(4, x, y); }

void RangoXRaton(Integer desde, Integer hasta) { LlamarCon(7, desde, hasta); }

void RangoYRaton(Integer desde, Integer hasta) { LlamarCon(8, desde, hasta); }

void IniciarRaton() {
  if (!HayRaton()) {
    dos::Write("ERROR: No se detecta controlador de RATON. Volver al DOS.");
    dos::Halt(1);
  }
  // The ranges and position follow the reset inside HayRaton, which would undo them. They match
  // the panel frame drawn by Botones3D::Escritorio to within a pixel.
  RangoYRaton(7, 473);
  RangoXRaton(490, 632);
  PosicionarRaton(610, 447);
}

void RatonInit() { HayRaton(); }

}  // namespace Raton

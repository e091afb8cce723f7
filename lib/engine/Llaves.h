// The ideal changeover switch: common terminal b joins a when closed and c when open.
// The logic hook calls Llave once per switch, always in the same order; the call's place
// in that order is the switch's number.
#pragma once

#include "engine/DatosMotor.h"
#include "platform/checked.h"

namespace Llaves {

// The stamping pass's part of Llave, for switch number ContL.
void EstamparLlave(Integer a, Integer b, Integer c);

// Recording pass: notes the wished state in L. Stamping pass: stamps the path of the
// state in L as a short (a-b when closed, c-b when open).
inline void Llave(Integer a, Integer b, Integer c, bool cerrada) {
  using namespace DatosMotor;
  ContL = checked::ToInteger(ContL + 1);
  if (ModoRegistro) {
    L[ContL] = cerrada;
  } else {
    EstamparLlave(a, b, c);
  }
}

void LlavesInit();

}  // namespace Llaves

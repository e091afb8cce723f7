// The changeover switch over the switch states L and the recording flag.
#include "engine/Llaves.h"

#include "engine/DatosMotor.h"
#include "engine/Elementos.h"

namespace Llaves {

using namespace DatosMotor;

void EstamparLlave(Integer a, Integer b, Integer c) {
  if (L[ContL]) {
    Elementos::FuenteTension(0, a, b, 0);
  } else {
    Elementos::FuenteTension(0, c, b, 0);
  }
}

void LlavesInit() {}

}  // namespace Llaves

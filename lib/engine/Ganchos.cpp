// Hook variables, Eps and DosPi.
#include "engine/Ganchos.h"

#include <cmath>

namespace Ganchos {

Proc ProcCircuito = nullptr;
Proc ProcLogica = nullptr;
Proc ProcInicio = nullptr;
Proc ProcSalida = nullptr;
Proc ProcPaso = nullptr;
ProcTiempoT ProcTiempo = nullptr;

Float Eps = 0;
Float DosPi = 0;

bool EsCero(Float x) { return std::fabs(x) < Eps; }

Float CalcularEps() {
  Float e = 1;
  volatile Float s;  // stored, so that e + 1 is rounded to Float
  int halvings = 0;
  do {
    e = e / 2;
    s = e + 1;
    ++halvings;
  } while (!(s == 1 || halvings == 50000));
  return 2 * e;
}

void GanchosInit() {
  Eps = CalcularEps();
  DosPi = 6.283185307179586;
}

}  // namespace Ganchos

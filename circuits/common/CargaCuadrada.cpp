// The square-wave programs' load current and its "Φ1" mark.
#include "common/CargaCuadrada.h"

#include <cmath>

#include "common/Red50Hz.h"
#include "engine/DatosMotor.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"

namespace CargaCuadrada {

using namespace Red50Hz;

Float Corriente(Float t, Float fase) { return std::cos(kDosPi * t / kPeriodo - fase * kPi / 180); }

void MarcarFi1(Float fi1) {
  const Float angulo = kGradosPorSegundo * DatosMotor::t;
  if (fi1 > 29) {
    Botones3D::MarcarIntervalo(1, 180, 179 + fi1, angulo, Ventanas::UltimoX() + 43, 275, 274,
                               450, 274, 450, "Φ1");
  }
}

}  // namespace CargaCuadrada

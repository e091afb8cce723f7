// The engine's start-up order. The units of later layers start after these.
#include "engine/Arranque.h"

#include "engine/DatosMotor.h"
#include "engine/Errores.h"
#include "engine/Ganchos.h"
#include "engine/Logico.h"
#include "engine/Polinomios.h"
#include "engine/Vect.h"
#include "engine/VectR.h"

void IniciarMotor() {
  Ganchos::GanchosInit();
  LogicoInit();
  DatosMotor::DatosMotorInit();
  VectInit();
  VectRInit();
  PolinomiosInit();
  ErroresInit();
}

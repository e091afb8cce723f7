// The hooks through which the engine calls the circuit program, the machine epsilon,
// 2*pi and the zero test.
#pragma once

#include "platform/checked.h"

namespace Ganchos {

using Proc = void (*)();
using ProcTiempoT = void (*)(Float t);

// Stored by the circuit program before it calls the engine; the panel wraps
// ProcInicio and ProcPaso by keeping the stored routine and calling it first.
extern Proc ProcCircuito;       // stamps the netlist at every assembly
extern Proc ProcLogica;         // one Llave call per switch, always in the same order
extern Proc ProcInicio;         // counts, initial states, sweep times, step divisors, windows
extern Proc ProcSalida;         // the action of " SALIR"
extern Proc ProcPaso;           // after every accepted step and every settle
extern ProcTiempoT ProcTiempo;  // inputs U from t: a step's start, then its end

extern Float Eps;    // machine epsilon of Float; threshold of EsCero
extern Float DosPi;  // 2*pi

bool EsCero(Float x);  // |x| < Eps
Float CalcularEps();
void GanchosInit();

}  // namespace Ganchos

// Caso05: the single-phase H bridge under unipolar sine-triangle modulation (leg A compares
// the negated reference, leg B the reference, with one carrier) feeding an imposed sinusoidal
// load current. The program's variables, its six hooks and the program body.
#pragma once

#include <optional>

#include "common/MarcoCircuito.h"
#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso05 {

// Typed constants.
constexpr Float Edc = 200;   // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;  // A per unit of U[1], gain of the load current source

// Panel-bound variable (IndMod and FrecPul are the modulation's).
extern Float Fi1;  // degrees, phase lag of the load current

// Read-outs, set at the end of a sweep.
extern Float DstArm;  // per unit, distortion of Vac
extern Float P1;      // V^2, power of Vac's fundamental
extern Float U3U1, U5U1, U7U1, U9U1, U11U1;  // per unit of the fundamental

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemIdc;  // A, DC-side current
extern std::optional<TMemoria> MemVac;  // V, load voltage

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// What Preparar sets for the engine, without the windows.
void PrepararCircuito();

// Where the read-outs of Vac's spectrum live.
extern const MarcoCircuito::LecturasArmonicas LecturasVac;

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process.
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso05

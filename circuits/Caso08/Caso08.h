// Caso08: a three-phase bridge whose legs each conduct for 180 degrees, one third of a period
// apart, feeding a star of resistors whose third phase is set from the panel. The program's
// variables, its six hooks, the button action and the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso08 {

// Typed constants.
constexpr Float Edc = 200;    // V, DC supply split into two halves around node 0
constexpr Word NArmonicos = 10;
constexpr Float RFase = 20;   // ohm, load phases on nodes 6 and 7
extern Float R3Min, R3Max;    // ohm, limits of "    R3"

// Panel-bound: ohm, load phase on node 8, stamped at every assembly.
extern Float R3;

// Read-outs, set at the end of a sweep: V, rms of the fundamentals.
extern Float Vef1V6, Vef1V6V9, Vef1V6V7;

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemV6;    // V, output of leg a
extern std::optional<TMemoria> MemV6V7;  // V, line voltage between legs a and b
extern std::optional<TMemoria> MemV6V9;  // V, load phase a
extern std::optional<TMemoria> MemV9;    // V, star point

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// What Preparar sets for the engine, without the windows.
void PrepararCircuito();
// The button "     R3 inicial".
void R3Inicial();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process (the limits are never written).
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso08

// Caso02: an H bridge whose two legs are 50 Hz square waves half a period apart, so the load
// sees a two-level square wave of +200 V and -200 V; the load is an imposed 10 A sinusoidal
// current of adjustable phase. The program's variables, its six hooks and the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso02 {

// Typed constants (the square wave's width is the shared leg's).
constexpr Float Edc = 200;      // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;     // A per unit of U[1], gain of the load current source
constexpr Float Desfase = 0.5;  // periods, delay of leg B behind leg A
constexpr Word NArmonicos = 10;

// Panel-bound: degrees, lag of the load current behind the fundamental of Vac.
extern Float Fi1;

// Read-outs, set at the end of a sweep.
extern Float DstArm;  // per unit, distortion of Vac
extern Float P1;      // V^2, mean square of the fundamental of Vac, divisor of the ratios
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

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process.
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso02

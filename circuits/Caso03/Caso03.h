// Caso03: an H bridge whose two legs are 50 Hz square waves, leg B delayed by an adjustable
// angle, so the load sees a two- or three-level voltage; the load is an imposed 10 A current
// that follows the voltage's fundamental at an adjustable phase. The program's variables, its
// six hooks and the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso03 {

// Typed constants.
constexpr Word NArmonicos = 20;
constexpr Float Edc = 200;     // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;    // A per unit of U[1], gain of the load current source
constexpr Float ICarga = 10;   // A, load current amplitude of the output power

// Panel-bound, degrees of the 50 Hz period.
extern Float RetRamaB;  // delay of leg B behind leg A
extern Float Fi1;       // lag of the load current behind the fundamental of Vac

// Read-outs, set at the end of a sweep; DstArm, P1 and the ratios start at 1 in every Preparar.
extern Float IdcMedio;  // A, mean DC-side current
extern Float PotEnt;    // W, input power
extern Float PotSal;    // W, output power of the fundamentals
extern Float DstArm;    // per unit, distortion of Vac
extern Float P1;        // V^2, mean square of the fundamental of Vac
extern Float U3U1, U5U1, U7U1, U9U1, U11U1;  // per unit of the fundamental

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemIdc;  // A, DC-side current
extern std::optional<TMemoria> MemVac;  // V, output voltage

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// What Preparar sets for the engine, without the read-outs and the windows.
void PrepararCircuito();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process.
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso03

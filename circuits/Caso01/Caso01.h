// Caso01: a half bridge whose one leg, switched by the 50 Hz square wave, joins the load to
// either half of the 200 V supply; the load is an imposed 10 A sinusoidal current of
// adjustable phase. The program's variables, its six hooks and the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso01 {

// Typed constants.
constexpr Float Edc = 200;     // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;    // A per unit of U[1], gain of the load current source
constexpr Float ICarga = 10;   // A, load current amplitude of the output power
constexpr Word NArmonicos = 10;

// Panel-bound: degrees, lag of the load current behind the square wave.
extern Float Fi1;

// Read-outs, set at the end of a sweep.
extern Float IdcMedio;  // A, mean DC-side current
extern Float PotEnt;    // W, input power
extern Float PotSal;    // W, output power of the fundamentals
extern Float P1;        // V^2, mean square of the fundamental of Vac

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

// What Preparar sets for the engine, without the windows.
void PrepararCircuito();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process.
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso01

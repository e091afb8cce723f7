// Caso06: an H bridge on the split 200 V supply driving an imposed sinusoidal load current with
// a bipolar notched square wave of three notch angles per quarter period. The program's
// variables, its six hooks, the switching function, the angle ordering, the button action and
// the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso06 {

// Typed constants.
constexpr Float Edc = 200;    // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;   // A per unit of U[1], gain of the load current source
constexpr Word NArmonicos = 30;
extern Float Fi1Min, Fi1Max;              // degrees, limits of "    Φ1"
extern Float Alfa1Min, Alfa1Max;          // degrees, limits of " Alfa 1"
extern Float Alfa2Min, Alfa2Max;          // degrees, limits of " Alfa 2"
extern Float Alfa3Min, Alfa3Max;          // degrees, limits of " Alfa 3"
// Initial values of the four inputs, degrees (" Alfa 1" starts below its lower limit).
constexpr Float kFi1Inicial = 0, kAlfa1Inicial = 8.93, kAlfa2Inicial = 26.78,
                kAlfa3Inicial = 39.08;

// Panel-bound variables, degrees.
extern Float Fi1;                 // phase of the load current
extern Float Alfa1, Alfa2, Alfa3;  // notch angles of the quarter period, kept increasing

// Last accepted notch angles (degrees), kept by OrdenarAlfas for the whole run.
extern Float Alfa1Ant, Alfa2Ant, Alfa3Ant;

// Read-outs of the output voltage, set at the end of a sweep.
extern Float DstArm;  // per unit, distortion
extern Float P1;      // V^2, power of the fundamental
extern Float U3U1, U5U1, U7U1, U9U1, U11U1;  // per unit of the fundamental

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemIdc;  // A, DC-side current
extern std::optional<TMemoria> MemVac;  // V, output voltage V[5] - V[6]

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// The wave of both legs at the engine's time t: the sum of seven pulses, +1 or -1 while the
// angles are in order (more while an edit has them out of order). Positive: Vac = +Edc.
Float FuncionConmutacion();
// Undoes the edit of a notch angle that leaves the angles not strictly increasing.
void OrdenarAlfas();
// What Preparar sets for the engine, without the windows.
void PrepararCircuito();
// The button " Valores iniciales": the four inputs back to their initial values.
void ValoresIniciales();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process (the limits are never written).
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso06

// Caso07: an H bridge on the split 200 V supply with an imposed sinusoidal load current, its
// legs switched by a pattern of selective harmonic elimination (three waveform modes). The
// program's variables, its six hooks, the pattern's computation and the program body.
#pragma once

#include <optional>

#include "Caso07/EliminarArmonicos.h"
#include "Caso07/PatronPWM.h"
#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso07 {

// Typed constants.
constexpr Float Edc = 200;   // V, DC supply split into two halves around node 0
constexpr Float IPico = 10;  // A, gain of the load current source
constexpr Word NArmonicos = 60;           // highest harmonic of both spectra

// Panel-bound variables.
extern Float Fi1;      // degrees, phase of the load current
extern Float u1;       // per unit, demanded fundamental of the pattern
extern Float Mmenos1;  // count of harmonics to eliminate
extern Float Modo;     // waveform mode 1..3

// Working values of the pattern, refreshed only when the pattern is computed.
extern Integer ModoPatron;                  // Modo rounded, read by RamaA and RamaB
extern EliminarArmonicos::TOrdenes Ordenes;  // [k] = 2k - 1
extern std::optional<TPatronPWM> Patron;     // the angles of the first quarter, in periods

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemIdc;  // A, DC-side current
extern std::optional<TMemoria> MemVac;  // V, output voltage V5 - V6

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// Leg laws at time t by ModoPatron: true puts the leg's output on its positive side.
bool RamaA(Float t);
bool RamaB(Float t);

// The pattern for u1 with n + 1 angles (harmonics 3 .. 2n + 1 eliminated) in the mode of
// Modo: solved, turned into fractions of the period, and the engine's step ceiling set to a
// third of its narrowest interval, also for the settles that follow (hMax0 no larger).
void CalcularPatron(std::optional<TPatronPWM>& patron, const EliminarArmonicos::TOrdenes& ordenes,
                    Float u1, Integer n);
// What Preparar sets for the engine, without the windows.
void PrepararCircuito();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process.
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();
// The solver's start-up (the last of the program's start-ups), then the body.
[[noreturn]] void ArranqueYPrograma();

}  // namespace Caso07

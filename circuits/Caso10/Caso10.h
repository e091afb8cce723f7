// Caso10: a half bridge with sine-triangle modulation feeding a resistive load through a series
// LC branch and a parallel LC tank, both tuned to 50 Hz. The program's variables, its six hooks,
// the button action and the program body.
#pragma once

#include <optional>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace Caso10 {

// Typed constants.
constexpr Float Edc = 200;               // V, DC supply split into two halves around node 0
constexpr Integer kArmonicos = 30;       // highest harmonic drawn
extern Float RCargaMin, RCargaMax;       // ohm, limits of "   R"
extern Float XSerieMin, XSerieMax;       // ohm, limits of "   X"
extern Float YParaleloMin, YParaleloMax; // S, limits of "   Y"
extern Float IndModMin, IndModMax;       // per unit, limits of "Ind. Mod."
extern Float FrecPulMin, FrecPulMax;     // multiples of 50 Hz, limits of "Frec. Pul."

// Panel-bound variables (IndMod and FrecPul are the modulation's). RCarga is stamped directly.
extern Float RCarga;     // ohm, load
extern Float XSerie;     // ohm, reactance of each element of the series branch at 50 Hz
extern Float YParalelo;  // S, susceptance of each element of the tank at 50 Hz

// Element values derived from XSerie and YParalelo, stamped at the next assembly.
extern Float CSerie;     // F
extern Float LSerie;     // H
extern Float LParalelo;  // H
extern Float CParalelo;  // F

// Read-outs.
extern Float nCr;      // harmonic order at which the filter, seen from the leg, resonates
extern Float DstVcar;  // per unit, distortion of the load voltage, set at every sweep end

// The memories, constructed by the program body in this order.
extern std::optional<TMemoria> MemVsal;  // V, leg output voltage V[4]
extern std::optional<TMemoria> MemVcar;  // V, load voltage V[7]

// The hooks.
void CargarCircuito();
void Conmutar();
void EnCadaPaso(Float t);
void Preparar();
void Graficar();
void Salir();

// The four element values and nCr from XSerie and YParalelo.
void CalcularFiltro();
// The same at every plotted step: computed again only when XSerie or YParalelo changed.
void SeguirFiltro();
// What Preparar sets for the engine, without the windows.
void PrepararCircuito();
// The button "     R3 inicial": all five inputs back to their initial values.
void ValoresIniciales();

// Every variable that the program writes back to its value in the program image, so that the
// body can run again in one process (the limits are never written).
void ValoresDeArranque();

// The program body, after the library's start-ups; ends the program.
[[noreturn]] void Programa();

}  // namespace Caso10

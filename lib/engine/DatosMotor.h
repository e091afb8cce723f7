// The engine data block: times and step lengths, the network matrix, the node-alias table,
// switch states, states with their permutation, node voltages, inputs and network counts.
// Every unit of the engine reads and writes these globals directly.
#pragma once

#include "platform/checked.h"

namespace DatosMotor {

// Capacities of a network.
constexpr int kMaxNodos = 24;     // nodes besides the reference
constexpr int kMaxEstados = 12;   // state elements
constexpr int kMaxEntradas = 8;   // inputs
constexpr int kMaxLlaves = 34;    // changeover switches
constexpr int kFilas = 36;        // nodes + states
constexpr int kColumnas = 56;     // nodes + 2 states + inputs + 1

using TVecSistema = checked::Arr<Float, 1, kColumnas>;
using TMatSistema = checked::Arr<TVecSistema, 1, kFilas>;
using TIndices = checked::Arr<Word, 1, kMaxEstados>;

extern Float t0;          // s, start of a sweep
extern Float tFin;        // s, run ends after an accepted step beyond it
extern Float hMax0;       // s, start of the step bound
extern Float DivPasoMax;  // safety divisor of the stable step
extern Float DivPasoMin;  // hMin = hMax / DivPasoMin
extern TMatSistema Matriz;
extern checked::Arr<Integer, 0, kFilas> Alias;
extern checked::Arr<bool, 1, kMaxLlaves> L;     // switch states
extern checked::Arr<bool, 1, kMaxLlaves> LAnt;  // switch states of the last settle pass
extern checked::Arr<Float, 1, kMaxEstados> X;
extern checked::Arr<Float, 1, kMaxEstados> XAnt;
extern TIndices Perm;
extern checked::Arr<Float, 0, kMaxNodos> V;     // V, node voltages; V[0] is the reference
extern bool ModoRegistro;  // Llave records wished states instead of stamping
extern Float t;            // s, simulated time
extern Float tSig;         // s, end of the trial step
extern Float h;            // s, step length
extern Float hMin;         // s, shortest step
extern Float hMax;         // s, longest step
extern checked::Arr<Float, 1, kMaxEntradas> U;  // inputs
extern Integer NFilas;
extern Integer NCols;
extern Integer NNodos;
extern Integer NX;
extern Integer NL;
extern Integer ContX;
extern Integer ContXCircuito;
extern Integer ContL;
extern Integer NU;
extern Word NDependientes;

// Every field to zero (false), then t = tSig = 0 and h = hMin = hMax = 1.
void DatosMotorInit();

}  // namespace DatosMotor

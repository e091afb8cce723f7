// The single-phase H bridge of Caso02 to Caso07: two legs between the halves of the DC supply,
// an imposed load current between the leg outputs, and three 1 milliohm shunts (Idc on the
// positive rail, Ia1 into leg A, Iac out of leg A); in Caso03, 06 and 07 a fourth (Ib1) into
// leg B. Its stamps, legs, dimensions, measured quantities and the load current's law.
#pragma once

#include "common/MarcoCircuito.h"
#include "engine/DatosMotor.h"
#include "platform/checked.h"

namespace PuenteH {

// Nodes: 1 positive rail (+Edc/2) before the Idc shunt, 2 positive rail of the legs, 3 upper
// terminal of leg A, 4 output of leg A, 5 load terminal after the Iac shunt, 6 output of leg B,
// 7 negative rail (-Edc/2).
constexpr Integer kNodos = 7;
constexpr Integer kEntradas = 1;  // U[1], the per-unit load current

// The network of CargarCircuito, edc in V, iPico in A per unit of U[1].
void CargarCircuito(Float edc, Float iPico);

// The two changeover switches, leg A first, then leg B (the order of the logic hook).
void PiernaA(bool onA);  // node 4 to node 3 when on, else to the negative rail
void PiernaB(bool onB);  // node 6 to node 2 when on, else to the negative rail

// NNodos and NU of the bridge.
void FijarDimensiones();

// The measured quantities, read at every step: inline, as MarcoCircuito::Corriente.
inline Float Idc() { return MarcoCircuito::Corriente(1, 2); }  // A, DC side, node 1 to 2
inline Float Vac() { return DatosMotor::V[5] - DatosMotor::V[6]; }  // V, load voltage
inline Float Iac() { return MarcoCircuito::Corriente(4, 5); }  // A, load current, node 4 to 5

// ---- The bridge with leg B's supply shunt (Caso03, Caso06, Caso07) -----------------------
// Node 8 is the upper terminal of leg B, fed from node 2 through the Ib1 shunt.
constexpr Integer kNodosConIb1 = 8;

// CargarCircuito, then the shunt from node 2 to node 8.
void CargarCircuitoConIb1(Float edc, Float iPico);
// Leg B on node 8: node 6 to node 8 when on, else to the negative rail.
void PiernaBConIb1(bool onB);
// NNodos and NU of that bridge.
void FijarDimensionesConIb1();

inline Float Ia1() { return MarcoCircuito::Corriente(2, 3); }  // A, supply of leg A, node 2 to 3
inline Float Ib1() { return MarcoCircuito::Corriente(2, 8); }  // A, supply of leg B, node 2 to 8

// Per unit, the load current at t lagging the 50 Hz sine by fi1 degrees: U[1] of every step
// in Caso04 and Caso05, its negative in Caso06 and Caso07.
Float CorrienteDeCarga(Float t, Float fi1);

}  // namespace PuenteH

// Network assembly and elimination: the circuit hook stamps the elements and the logic hook
// the switches in their states; the solver turns the matrix into explicit state equations,
// every node voltage and state derivative a linear function of the states, a constant and
// the inputs. Also the once-per-run sizing and the recording pass of the switches.
#pragma once

#include "engine/DatosMotor.h"

namespace Red {

// Once per run: counts the states and switches and sets NX, NL, NFilas, NCols. A network
// beyond the capacities ends with the range-check run-time error.
void PrepararRed();
// One assembly of Matriz with the switch states in L.
void ArmarRed();
// The logic hook records the wished switch states into L; Matriz is untouched.
void RegistrarLlaves();
// Clears the rows in use and the alias table; every state keeps its element's slot.
void LimpiarRed();
// ArmarRed, then ResolverRed(Matriz); an assembly equal to one of the last 16 eliminated
// takes that elimination's rows and Perm instead of eliminating again.
void ArmarYResolver();
// Elimination and back substitution; coded errors 3, 4, 5 and 7.
void ResolverRed(DatosMotor::TMatSistema& M);
// fila[1..NCols] := 0.
void AnularFila(DatosMotor::TVecSistema& fila);

void RedInit();

}  // namespace Red

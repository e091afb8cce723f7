// Start-up of the engine's units, in the order every program runs them before its body.
#pragma once

// Ganchos (Eps, DosPi), Logico, DatosMotor, Vect, VectR, Polinomios, Errores.
void IniciarMotor();

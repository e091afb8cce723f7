// The trace windows of the H-bridge programs that also show both legs' supply currents (Caso03,
// Caso06, Caso07): Idc with Ia1 and Ib1 in window 0, Vac with Iac in window 1, the spectra of
// Idc and Vac beside them; the points of one step and the channels restarted at a sweep end.
#pragma once

#include <string>

namespace PantallaPiernas {

// The windows of Preparar, after the circuit's own values: the time axis over the sweep, the
// four windows, window 0 "Idc (Azul)  Ia1 (Rojo)  Ib1 (Negro)" without its zero axis, window
// 1 "Vac (Azul) - Iac (Rojo)", the spectrum windows 2 (Idc) and 3 (tituloVac) with their lower
// captions, then the channels 4 (Ia1, red) and 5 (Ib1, black) in window 0, 6 (Iac, red) in 1.
void Preparar(const std::string& tituloVac, const std::string& inferiorIdc,
              const std::string& inferiorVac);
// At TTraza: Idc - 8, Ia1 + 16 and Ib1 + 40 in window 0, Vac and 10 Iac in window 1.
void Trazar();
// Channels 0 and 1 with their zero axes, 4 and 5 without, 6 with it.
void ReiniciarTrazas();

}  // namespace PantallaPiernas

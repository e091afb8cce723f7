// The sine-triangle program on the H bridge, as Caso04 (bipolar) and Caso05 (unipolar) share
// it: start values, windows, the "Φ1" mark, carrier bound, memories and traces of a step, the
// spectra and read-outs of a sweep end, the channels restarted and the panel rows under the
// title. Each program adds its own: title, carrier factor, laws and the channels it has more.
#pragma once

#include "common/MarcoCircuito.h"
#include "platform/checked.h"
#include "plot/Memorias.h"

namespace PuentePWM {

constexpr Float kBajoPortadora = -300;  // V, middle line of carrier and references in window 1

// Fi1, the modulation's variables and the read-outs back to their values in the program image.
void ValoresDeArranque(Float& fi1, const MarcoCircuito::LecturasArmonicas& lecturas);

// The screen part of Preparar: time axis, windows 0 ("Idc") to 3, then the channels 4 (Iac,
// red), 5 (carrier, blue) and 6 (reference, red) in window 1.
void PrepararPantalla();
// Graficar up to the sweep end: TTraza, the "Φ1" mark while fi1 > 4, the carrier period and
// step bound, Idc and Vac into their memories, then the traces of Idc, Vac + 200, 10 Iac + 200,
// and carrier and reference at factorPortadora V per unit about kBajoPortadora.
void Graficar(Float fi1, TMemoria& memIdc, TMemoria& memVac, Float factorPortadora);

// The spectra of Idc (window 2) and Vac (window 3, per unit) up to the 30th, and Vac's
// read-outs.
void EspectrosYLecturas(TMemoria& memIdc, TMemoria& memVac,
                        const MarcoCircuito::LecturasArmonicas& lecturas);
// Channels 0 and 1 with their zero axes, 4, 5 and 6 without.
void ReiniciarTrazas();

// The panel rows under the title line circuito: three double read-outs of Vac, "    Φ1",
// "Ind. Mod." and "Frec. Pul.".
void ConstruirPanel(const char* circuito, Float& fi1,
                    const MarcoCircuito::LecturasArmonicas& lecturas);

}  // namespace PuentePWM

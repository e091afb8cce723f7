// What Caso08 and Caso09 show alike of their bridge on a star load: the four windows, of which
// the two trace windows (leg outputs; line voltage, star point and phase voltage) carry a zero
// line for every trace, the points of one step, the channels restarted at the sweep end, and
// the "Vef1" read-out.
#pragma once

#include <string>

#include "platform/checked.h"
#include "plot/Memorias.h"

namespace PantallaEstrella {

// The windows of Preparar, after the circuit's own values: the time axis over the sweep, the
// four windows, the trace windows 0 (under tituloPiernas) and 1 with scale, title, "100V/DIV"
// and graticule, the spectrum windows 2 and 3 with their titles and lower captions, then the
// extra channels 4..13 in their windows and colours.
void PrepararVentanas(const std::string& tituloPiernas, const std::string& titulo2,
                      const std::string& inferior2, const std::string& titulo3,
                      const std::string& inferior3);
// At TTraza: the three leg outputs; the line voltage, the star point and phase 1; then the six
// zero lines (no memory: the programs sample theirs).
void Trazar();
// The six trace channels restarted; the zero-line channels keep their pens.
void ReiniciarTrazas();
// V, rms of the fundamental of a memory whose spectrum is computed.
Float Vef1(const TMemoria& mem);

}  // namespace PantallaEstrella

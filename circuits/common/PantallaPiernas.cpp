// The screen with both legs' currents: its windows and channels, the traces of a step (no
// memory: the programs sample theirs) and the restart of its channels.
#include "common/PantallaPiernas.h"

#include "common/MarcoCircuito.h"
#include "common/PuenteH.h"
#include "plot/Ventanas.h"

namespace PantallaPiernas {

using namespace MarcoCircuito;

void Preparar(const std::string& tituloVac, const std::string& inferiorIdc,
              const std::string& inferiorVac) {
  AbrirPantalla();
  PrepararTraza(0, -24, 80.0 / Ventanas::NDivY, "Idc (Azul)  Ia1 (Rojo)  Ib1 (Negro)", "8A/DIV",
                false);
  PrepararTraza(1, -250, 50, "Vac (Azul) - Iac (Rojo)", "50V/DIV  -  5A/DIV", true);
  PrepararEspectro(2, "Espectro de Idc (Un)", inferiorIdc);
  PrepararEspectro(3, tituloVac, inferiorVac);
  CanalExtra(4, 0, 4);
  CanalExtra(5, 0, 0);
  CanalExtra(6, 1, 4);
}

void Trazar() {
  using Ventanas::TrazarPunto;
  TrazarPunto(0, PuenteH::Idc() - 8);
  TrazarPunto(4, PuenteH::Ia1() + 16);
  TrazarPunto(5, PuenteH::Ib1() + 40);
  TrazarPunto(1, PuenteH::Vac());
  TrazarPunto(6, 10 * PuenteH::Iac());
}

void ReiniciarTrazas() {
  ReiniciarCanales({0, 1}, true);
  ReiniciarCanales({4, 5}, false);
  ReiniciarCanales({6}, true);
}

}  // namespace PantallaPiernas

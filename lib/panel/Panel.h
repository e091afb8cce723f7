// The control panel: the two element lists, the screen frame that wraps the engine's
// initialisation and step hooks, and the poll after every step that hands keys and mouse
// event codes to the elements, with the pause, the about box and " SALIR".
#pragma once

#include <memory>
#include <vector>

#include "engine/Ganchos.h"
#include "panel/ElementosPanel.h"

namespace Panel {

using ElementosPanel::TElemento;

constexpr char SinTecla = static_cast<char>(225);  // sent when no key waits
constexpr Integer ColorTitulo = 14;                // banner
constexpr Integer PeriodoRefresco = 50;            // counter value that refreshes the read-outs
extern const char* const TextoTitulo;              // the banner line

// Elements in insertion order; the list owns them. Activo is the element under the pointer.
class TListaElementos {
 public:
  void Insertar(TElemento* e);  // appends; the list takes e over
  Integer Cuenta() const;
  TElemento* At(Integer i) const;  // from 0
  void Tecla(char k);              // every element's Tecla, in order
  // SinTecla to the elements that follow the program, in order: a pass without a key, which
  // every other element would ignore.
  void SinTeclaPendiente();
  TElemento* Buscar(Integer x, Integer y);  // the first whose hit test holds, else nullptr
  // The element under (x, y) gets the code; the one the pointer left gets evSale first and
  // one it reached gets evEntra first.
  void EventoRaton(Integer x, Integer y, Integer codigo);

  TElemento* Activo = nullptr;

 private:
  std::vector<std::unique_ptr<TElemento>> elementos_;
  std::vector<TElemento*> siguen_;  // those of elementos_ that follow the program
};

extern TListaElementos Controles;    // buttons and numeric inputs
extern TListaElementos Indicadores;  // caption and read-outs
extern Ganchos::Proc GraficarAnt;    // the circuit's step routine
extern Ganchos::Proc PrepararAnt;    // the circuit's initialisation
extern Integer RatonX, RatonY;       // pixels, the pointer at the last pass
extern bool BotonIzq, BotonMed, BotonDer;
extern bool Pausa;
extern Integer CuentaRefresco;  // passes, 0..PeriodoRefresco

// Graphics, desktop, mouse check, fresh lists, the hooks wrapped, logo, " PAUSA" and " SALIR".
void IniciarMarco();
void AgregarControl(TElemento* e);    // the list takes e over
void AgregarIndicador(TElemento* e);

// The step hook: the circuit's Graficar, then one poll pass, or passes until the pause ends.
void AtenderEventos();
// The initialisation hook: the circuit's Preparar, then both lists redrawn.
void PrepararYRedibujar();

void AccionPausa();
void AccionAcercaDe();
void RedibujarLista(TListaElementos& lista);
void DibujarTitulo();

// Pointer state as at start; pause, refresh counter, lists and wrapped hooks cleared.
void PanelInit();

}  // namespace Panel

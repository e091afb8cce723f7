// The control panel: the two element lists, the screen frame that wraps the engine's
// initialisation and step hooks, and the poll after every step that hands keys and mouse
// event codes to the elements, with the pause, the about box and " SALIR".
#pragma once

#include <cstdint>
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
// An element's operations are called only by its list and by the element itself: the list
// relies on that to know when the elements' copies of the variables they follow can change.
class TListaElementos {
 public:
  void Insertar(TElemento* e);  // appends; the list takes e over
  Integer Cuenta() const;
  TElemento* At(Integer i) const;  // from 0
  void Tecla(char k);              // every element's Tecla, in order
  // SinTecla to the elements that follow the program, in order: a pass without a key, which
  // every other element would ignore. An element whose followed variables all equal its
  // copies is left out, since its Tecla would change nothing. Once a pass has found them all
  // equal, the next ones only compare the variables with what they held then, as long as
  // nothing reached an element meanwhile.
  void SinTeclaPendiente();
  TElemento* Buscar(Integer x, Integer y);  // the first whose hit test holds, else nullptr
  // The element under (x, y) gets the code; the one the pointer left gets evSale first and
  // one it reached gets evEntra first.
  void EventoRaton(Integer x, Integer y, Integer codigo);

  TElemento* Activo = nullptr;

 private:
  // An element that follows the program, and its pairs in seguidos_.
  struct Seguidor {
    TElemento* e;
    std::size_t desde, hasta;
    bool siempre;  // it cannot tell what it follows: every pass reaches it
  };
  // True when every pair of seguidos_[desde, hasta) holds the same value on both sides.
  bool SinCambios(std::size_t desde, std::size_t hasta) const;
  // True when every followed variable holds the bits that Fijar took. Defined, and used, in
  // the poll pass only.
  inline bool Quietas() const;
  void Fijar();
  // A pass without a key once a variable may have changed: the pairs compared, the elements
  // whose pairs differ reached, or the bits taken when none does.
  [[gnu::noinline]] void Repasar();

  std::vector<std::unique_ptr<TElemento>> elementos_;
  std::vector<Seguidor> siguen_;  // those of elementos_ that follow the program, in order
  std::vector<ElementosPanel::Seguido> seguidos_;  // their pairs, element after element
  bool siempre_ = false;  // one of them cannot tell what it follows
  // A followed variable and its bits at the last pass that found no change.
  struct Vigia {
    const Float* variable;
    std::uint64_t bits;
  };
  std::vector<Vigia> vigias_;  // each followed variable once
  // The vigias_' bits are taken, and no element has been reached since.
  mutable bool quieta_ = false;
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

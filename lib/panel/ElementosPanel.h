// The elements of the control panel: the caption box, read-outs of one or two program
// variables, push buttons and numeric inputs with "<<" and ">>". Each draws itself when it is
// made and is then driven by its list: a key on every pass, mouse codes, a hit test.
#pragma once

#include <string>
#include <vector>

#include "platform/checked.h"

namespace ElementosPanel {

// Mouse event codes sent by the lists.
constexpr Integer evPulsaIzq = 0;
constexpr Integer evSueltaIzq = 1;
constexpr Integer evEntra = 2;
constexpr Integer evSale = 3;
constexpr Integer evMueve = 4;
constexpr Integer evPulsaDer = 5;
constexpr Integer evSueltaDer = 6;

using ProcAccion = void (*)();

// A program variable that an element follows, and the element's own copy of the value it last
// showed of it or took from it.
struct Seguido {
  const Float* variable;
  const Float* visto;
};

// A panel row k spans y = 38k + 60 to 38k + 90.
Integer YFila(Integer fila);
// v right-aligned in at least w characters with d decimals (Pascal's v:w:d).
std::string Fijo(Float v, int w, int d);
// Tone on the speaker for ms milliseconds, then silence.
void Tono(unsigned hz, unsigned ms);
// Factor between a numeric input's shown value and its variable, from the unit's first letter.
Float FactorDeUnidad(const std::string& unidad);

class TElemento {
 public:
  virtual ~TElemento() = default;
  virtual void Tecla(char k);
  virtual void EventoRaton(Integer codigo);
  virtual void MostrarTexto(const std::string& s);
  virtual void Rotular();
  virtual void Subir();
  virtual void Bajar();
  virtual bool Contiene(Integer x, Integer y);
  // True for an element whose Tecla follows program variables, so that it needs even the
  // passes that bring no key; the others ignore keys.
  virtual bool SigueAlPrograma() const;
  // What such an element follows: while every variable holds its copy's value, its Tecla on a
  // pass without a key does nothing. Empty when it cannot tell: it then gets every such pass.
  // Taken once, when the element joins its list.
  virtual std::vector<Seguido> Seguidos() const;

  Integer Fila = 0;
  std::string Texto1;  // label or caption
  std::string Texto2;  // unit text
};

class TTitulo : public TElemento {
 public:
  TTitulo(Integer fila, const std::string& linea1, const std::string& linea2,
          const std::string& linea3);
  void Rotular() override;
};

class TIndicador : public TElemento {
 public:
  TIndicador(Integer fila, const std::string& rotulo, const std::string& unidad,
             Integer decimales, const Float* pValor);
  void Tecla(char k) override;  // shows the variable when it changed
  bool SigueAlPrograma() const override;
  std::vector<Seguido> Seguidos() const override;

  Integer Decimales;
  Float Ultimo = 0.0;  // value last shown
  const Float* const PValor;
};

class TIndicadorDoble : public TElemento {
 public:
  TIndicadorDoble(Integer fila, const std::string& rotulo1, const std::string& unidad1,
                  Integer decimales1, const Float* pValor1, const std::string& rotulo2,
                  const std::string& unidad2, Integer decimales2, const Float* pValor2);
  void Tecla(char k) override;
  bool SigueAlPrograma() const override;
  std::vector<Seguido> Seguidos() const override;

  std::string Rotulo2, Unidad2;
  Integer Decimales1, Decimales2;
  Float Ultimo1 = 0.0, Ultimo2 = 0.0;
  const Float* const PValor1;
  const Float* const PValor2;
};

class TBoton : public TElemento {
 public:
  // The face spans x1-4..x2 and y1..y2.
  TBoton(Integer x1, Integer y1, Integer x2, Integer y2, const std::string& caption,
         ProcAccion accion);
  void EventoRaton(Integer codigo) override;  // press, release (with the action), leave
  bool Contiene(Integer x, Integer y) override;
  virtual void Dibujar();  // pressed or raised face, with the pointer hidden

  ProcAccion Accion;  // run on a release while pressed
  bool Pulsado = false;
  Integer X1, Y1, X2, Y2;  // screen pixels

 protected:
  TBoton(Integer x1, Integer y1, Integer x2, Integer y2);  // stores, draws nothing
  virtual void Actuar();
  // The face at x, as wide and high as the rectangle, pressed or raised as Pulsado says.
  void DibujarCara(Integer x, const std::string& caption);
};

class TParametro : public TBoton {
 public:
  TParametro(Integer fila, const std::string& rotulo, const std::string& unidad,
             Integer decimales, Float min, Float max, Float inicial, Float paso, Float* pVar);
  void Subir() override;
  void Bajar() override;
  bool Contiene(Integer x, Integer y) override;  // either box; sets Cual
  void Dibujar() override;                       // the box Cual names

  Float Valor;           // display units
  Float Escala;          // variable = Valor * Escala
  Integer DesplBoton = 96;  // pixels from "<<" to ">>"
  Integer Cual = 0;      // 0 "<<", 1 ">>": the box of the last hit
  Float* const PVar;
  Integer Decimales;
  Float Min, Max, Inicial, Paso;  // display units

 protected:
  void Actuar() override;
  // The value box cleared to x hasta, then the value in colour color.
  void MostrarValor(Integer hasta, int color);
  // Cut at the limits with their tones.
  void CortarArriba();
  void CortarAbajo();
};

class TParametroRef : public TParametro {
 public:
  TParametroRef(Integer fila, const std::string& rotulo, const std::string& unidad,
                Integer decimales, const Float* pMin, const Float* pMax, Float inicial,
                Float paso, Float* pVar);
  void Tecla(char k) override;  // follows the limits and the variable
  bool SigueAlPrograma() const override;
  std::vector<Seguido> Seguidos() const override;  // the limits and the variable
  void Subir() override;        // from the variable's value
  void Bajar() override;
  void ActualizarLimites();

  const Float* const PMin;
  const Float* const PMax;

 private:
  void MostrarLimite(Integer x1, Integer x2, Float v);
  void Escribir(Integer hasta);  // the user's value shown and written
  Float Visto;  // the variable as last written or shown here
};

}  // namespace ElementosPanel

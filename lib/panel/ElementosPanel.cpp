// Panel elements: their boxes in a panel row, their faces, read-out refreshes and the
// stepping of numeric inputs with the tones at the limits.
#include "panel/ElementosPanel.h"

#include <algorithm>
#include <cstdio>

#include "platform/graph.h"
#include "platform/speaker.h"
#include "screen/Botones3D.h"
#include "screen/Raton.h"

using namespace graph;
using Botones3D::Bisel;
using Botones3D::Rellenar;

namespace ElementosPanel {

namespace {

constexpr unsigned kTonoArriba = 200, kTonoAbajo = 100;  // Hz, a cut at a limit
constexpr unsigned kDuracionTope = 90;                   // ms

void Texto(int color, int x, int y, const std::string& s) {
  SetColor(color);
  OutTextXY(x, y, s);
}

// Text style is global to the graphics library, so each routine that draws small text selects it
// again instead of relying on what was drawn before.
void LetraChica() { SetTextStyle(SmallFont, HorizDir, 4); }

// The frame and the black label and unit of a read-out's first line.
void FondoIndicador(Integer y0, const std::string& rotulo, const std::string& unidad) {
  Rellenar(Cyan, 497, y0, 625, y0 + 30);
  Bisel(496, y0 - 1, 626, y0 + 31, Black, White);
  Rellenar(Black, 549, y0 + 3, 601, y0 + 14);
  Bisel(549, y0 + 3, 601, y0 + 14, Black, White);
  LetraChica();
  Texto(Black, 500, y0 + 1, rotulo);
  Texto(Black, 605, y0 + 1, unidad);
}

// One value box of a read-out: redrawn in yellow when the variable changed.
void Refrescar(Float& ultimo, const Float* pValor, Integer decimales, Integer yCaja, Integer yTexto,
               Integer yFin) {
  // The comparison is exact and on the full value, so a change too small to alter the printed
  // digits still redraws the box. The fill from 550 to 600 stays inside the bevel at 549 and 601,
  // which therefore never needs redrawing.
  if (*pValor == ultimo) return;
  ultimo = *pValor;
  LetraChica();
  Rellenar(Black, 550, yCaja, 600, yFin);
  Texto(Yellow, 560, yTexto, Fijo(*pValor, 6, decimales));
}

}  // namespace

// Top edge of a panel row in pixels: row 0 is at 60, row 3 at 38 * 3 + 60 = 174. The sum is formed
// as a long and only then narrowed with a check.
Integer YFila(Integer fila) { return checked::ToInteger(38L * fila + 60); }

// w is a minimum width: short numbers are padded on the left, longer ones run over it. The clamps
// keep the text within buf, as the largest double needs 309 digits, a sign, a point and 64
// decimals, 375 characters in all.
std::string Fijo(Float v, int w, int d) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%*.*f", std::clamp(w, 0, 255), std::clamp(d, 0, 64), v);
  return buf;
}

// Blocks the caller until the tone has ended.
void Tono(unsigned hz, unsigned ms) {
  speaker::Sound(hz);
  speaker::Delay(ms);
  speaker::NoSound();
}

// Only the first letter counts, and its case matters for M and m: "kV" gives 1e3, "mA" 1e-3, "MW"
// 1e6. An empty unit or another first letter, as in "V", gives 1.
Float FactorDeUnidad(const std::string& unidad) {
  if (unidad.empty()) return 1;
  switch (unidad[0]) {
    case 'M': return 1e6;
    case 'k':
    case 'K': return 1e3;
    case 'm': return 1e-3;
    case 'u': return 1e-6;
    case 'n': return 1e-9;
    case 'p': return 1e-12;
    default: return 1;
  }
}

// ---- TElemento ------------------------------------------------------------------------------

void TElemento::Tecla(char) {}
void TElemento::EventoRaton(Integer) {}
void TElemento::MostrarTexto(const std::string&) {}
// Subir and Bajar come here by default, and MostrarTexto draws nothing until a descendant
// overrides it, so a plain element ignores steps.
void TElemento::Rotular() { MostrarTexto(Texto1); }
void TElemento::Subir() { Rotular(); }
void TElemento::Bajar() { Rotular(); }
bool TElemento::Contiene(Integer, Integer) { return false; }
bool TElemento::SigueAlPrograma() const { return false; }
std::vector<Seguido> TElemento::Seguidos() const { return {}; }

// ---- Caption and read-outs -------------------------------------------------------------------

TTitulo::TTitulo(Integer fila, const std::string& linea1, const std::string& linea2,
                 const std::string& linea3) {
  // The three lines are drawn once and not kept in the element, which is why Rotular is overridden
  // to do nothing.
  const Integer y0 = YFila(fila);
  Rellenar(Blue, 497, y0, 625, y0 + 30);
  SetColor(Yellow);
  OutTextXY(500, y0 - 1, linea1);
  OutTextXY(500, y0 + 9, linea2);
  OutTextXY(500, y0 + 19, linea3);
}

void TTitulo::Rotular() {}

TIndicador::TIndicador(Integer fila, const std::string& rotulo, const std::string& unidad,
                       Integer decimales, const Float* pValor)
    : Decimales(decimales), PValor(pValor) {
  Fila = fila;
  Texto1 = rotulo;
  Texto2 = unidad;
  // Draws the frame and an empty box only. The number first appears when Tecla finds the variable
  // different from Ultimo; the element keeps the pointer, so the variable must outlive it.
  FondoIndicador(YFila(Fila), Texto1, Texto2);
}

// The key itself is ignored; the call serves as the refresh.
void TIndicador::Tecla(char) {
  const Integer y0 = YFila(Fila);
  Refrescar(Ultimo, PValor, Decimales, y0 + 4, y0 + 2, y0 + 13);
}

TIndicadorDoble::TIndicadorDoble(Integer fila, const std::string& rotulo1,
                                 const std::string& unidad1, Integer decimales1,
                                 const Float* pValor1, const std::string& rotulo2,
                                 const std::string& unidad2, Integer decimales2,
                                 const Float* pValor2)
    : Rotulo2(rotulo2), Unidad2(unidad2), Decimales1(decimales1), Decimales2(decimales2),
      PValor1(pValor1), PValor2(pValor2) {
  Fila = fila;
  Texto1 = rotulo1;
  Texto2 = unidad1;
  const Integer y0 = YFila(Fila);
  Rellenar(Cyan, 497, y0, 625, y0 + 30);
  Bisel(496, y0 - 1, 626, y0 + 31, Black, White);
  Bisel(497, y0, 625, y0 + 30, Black, White);
  Rellenar(Black, 549, y0 + 3, 601, y0 + 14);
  Rellenar(Black, 549, y0 + 17, 601, y0 + 28);
  Bisel(549, y0 + 3, 601, y0 + 14, Black, White);
  Bisel(549, y0 + 17, 601, y0 + 28, Black, White);
  LetraChica();
  Texto(Black, 500, y0 + 1, Texto1);
  Texto(Black, 605, y0 + 1, Texto2);
  Texto(Black, 500, y0 + 16, Rotulo2);
  Texto(Black, 605, y0 + 16, Unidad2);
}

bool TIndicador::SigueAlPrograma() const { return true; }

// Pairs the watched variable with the copy last shown. While the two are equal, Tecla has nothing
// to draw. The second pointer leads into this element, so the list must not be used after the
// element is gone.
std::vector<Seguido> TIndicador::Seguidos() const { return {{PValor, &Ultimo}}; }

// Each box has its own last value, so a change in one leaves the other untouched on the screen.
void TIndicadorDoble::Tecla(char) {
  const Integer y0 = YFila(Fila);
  Refrescar(Ultimo1, PValor1, Decimales1, y0 + 4, y0 + 2, y0 + 13);
  Refrescar(Ultimo2, PValor2, Decimales2, y0 + 18, y0 + 16, y0 + 26);
}

bool TIndicadorDoble::SigueAlPrograma() const { return true; }

std::vector<Seguido> TIndicadorDoble::Seguidos() const {
  return {{PValor1, &Ultimo1}, {PValor2, &Ultimo2}};
}

// ---- Buttons ---------------------------------------------------------------------------------

TBoton::TBoton(Integer x1, Integer y1, Integer x2, Integer y2)
    : Accion(nullptr), X1(x1), Y1(y1), X2(x2), Y2(y2) {}

TBoton::TBoton(Integer x1, Integer y1, Integer x2, Integer y2, const std::string& caption,
               ProcAccion accion)
    : TBoton(x1, y1, x2, y2) {
  // The delegated constructor only stores the box and leaves Accion null. TParametro builds on
  // that one, since it draws two faces of its own.
  Texto1 = caption;
  Accion = accion;
  Botones3D::BotonArriba(X1, Y1, Texto1, X2 - X1, Y2 - Y1);
}

void TBoton::EventoRaton(Integer codigo) {
  // An action needs a press and a release on the same button. Leaving with the button held clears
  // Pulsado, so a later release does nothing, and a release without a press here is ignored.
  if (codigo == evPulsaIzq && !Pulsado) {
    Pulsado = true;
    Dibujar();
  } else if (codigo == evSueltaIzq && Pulsado) {
    // Cleared before the action, so that an event handled while the action runs finds the button
    // at rest.
    Pulsado = false;
    Actuar();  // may end the program or open a window before the face comes back
    Dibujar();
  } else if (codigo == evSale && Pulsado) {
    Pulsado = false;
    Dibujar();
  }
}

bool TBoton::Contiene(Integer x, Integer y) {
  // The bounds are strict and reach a little further on the left: with X1 = 502 and X2 = 524, x
  // from 499 to 523 counts as inside.
  return X1 - 4 < x && x < X2 && Y1 < y && y < Y2;
}

void TBoton::Dibujar() { DibujarCara(X1, Texto1); }

void TBoton::DibujarCara(Integer x, const std::string& caption) {
  // The pointer is taken off the screen while the face changes beneath it and put back afterwards.
  Raton::OcultarRaton();
  if (Pulsado) {
    Botones3D::BotonAbajo(x, Y1, caption, X2 - X1, Y2 - Y1);
  } else {
    Botones3D::BotonArriba(x, Y1, caption, X2 - X1, Y2 - Y1);
  }
  Raton::MostrarRaton();
}

void TBoton::Actuar() {
  if (Accion != nullptr) Accion();
}

// ---- Numeric inputs --------------------------------------------------------------------------

TParametro::TParametro(Integer fila, const std::string& rotulo, const std::string& unidad,
                       Integer decimales, Float min, Float max, Float inicial, Float paso,
                       Float* pVar)
    : TBoton(502, checked::ToInteger(YFila(fila) + 14L), 524,
             checked::ToInteger(YFila(fila) + 29L)),
      Valor(inicial), Escala(FactorDeUnidad(unidad)), PVar(pVar), Decimales(decimales),
      Min(min), Max(max), Inicial(inicial), Paso(paso) {
  Texto1 = rotulo;
  Texto2 = unidad;
  Fila = fila;
  *PVar = Valor * Escala;
  // From here on the constructor paints the whole row: frames, both limits in blue, the initial
  // value and unit in green, the label and the two stepping faces.
  const Integer y0 = YFila(Fila);
  LetraChica();
  Rellenar(LightGray, 497, y0, 623, y0 + 30);
  Bisel(495, y0 - 1, 624, y0 + 31, White, Black);
  Bisel(494, y0 - 2, 625, y0 + 32, White, Black);
  Bisel(493, y0 - 2, 625, y0 + 33, White, Black);
  Bisel(529, y0 + 16, 588, y0 + 27, Black, White);
  Bisel(529, y0 + 2, 589, y0 + 13, Black, White);
  Rellenar(Black, 530, y0 + 17, 589, y0 + 26);
  SetLineStyle(SolidLn, 0, 0);
  Texto(Blue, 499, y0 + 1, Fijo(Min, 4, 0));
  Texto(Blue, 595, y0 + 1, Fijo(Max, 4, 0));
  Texto(LightGreen, 533, y0 + 15, Fijo(Inicial, 6, Decimales));
  Texto(LightGreen, 575, y0 + 15, Texto2);
  // One row below y0 + 1, so that the small font's ascenders keep a row free under the top
  // edge of the label's frame.
  Texto(Black, 533, y0 + 2, Texto1);
  // Both faces share the size of the one stored box; the second is the same box moved right by
  // DesplBoton.
  Botones3D::BotonArriba(X1, Y1, "<<", X2 - X1, Y2 - Y1);
  Botones3D::BotonArriba(X1 + DesplBoton, Y1, ">>", X2 - X1, Y2 - Y1);
}

void TParametro::CortarArriba() {
  // Reaching the limit exactly is silent; only a cut sounds. With Max = 10 and a step of 1, 9.5
  // becomes 10.5, sounds the tone and is set to 10. The tone finishes before the value is redrawn.
  if (Valor > Max) {
    Tono(kTonoArriba, kDuracionTope);
    Valor = Max;
  }
}

void TParametro::CortarAbajo() {
  if (Valor < Min) {
    Tono(kTonoAbajo, kDuracionTope);
    Valor = Min;
  }
}

void TParametro::MostrarValor(Integer hasta, int color) {
  const Integer y0 = YFila(Fila);
  LetraChica();
  // hasta is the right edge of the cleared strip; the callers keep it below 575, where the unit is
  // written, so the unit survives.
  Rellenar(Black, 530, y0 + 17, hasta, y0 + 26);
  Texto(color, 533, y0 + 15, Fijo(Valor, 6, Decimales));
}

void TParametro::Subir() {
  // Valor counts in the displayed unit and the variable in the base unit: with a unit in k, a step
  // from 5 to 6 stores 6000. The cut comes before the display and the store, so neither sees a
  // value above Max.
  Valor = Valor + Paso;
  CortarArriba();
  MostrarValor(572, LightGreen);
  *PVar = Valor * Escala;
}

void TParametro::Bajar() {
  Valor = Valor - Paso;
  CortarAbajo();
  MostrarValor(570, LightGreen);
  *PVar = Valor * Escala;
}

// More than a test: a hit also records in Cual which face was struck, 0 for "<<" and 1 for ">>",
// and Dibujar and Actuar rely on it. It must therefore run before the mouse event is passed on. A
// miss leaves Cual alone, so the face that was pressed can still be redrawn raised.
bool TParametro::Contiene(Integer x, Integer y) {
  if (Y1 >= y || y >= Y2) return false;
  if (X1 - 4 < x && x < X2) {
    Cual = 0;
    return true;
  }
  if (X1 + DesplBoton - 4 < x && x < X2 + DesplBoton) {
    Cual = 1;
    return true;
  }
  return false;
}

void TParametro::Dibujar() {
  const Integer x = checked::ToInteger(X1 + static_cast<long>(DesplBoton) * Cual);
  DibujarCara(x, Cual == 0 ? "<<" : ">>");
}

void TParametro::Actuar() {
  if (Cual == 0) {
    Bajar();
  } else {
    Subir();
  }
}

// ---- Numeric inputs whose limits and value the program may change ------------------------------

TParametroRef::TParametroRef(Integer fila, const std::string& rotulo, const std::string& unidad,
                             Integer decimales, const Float* pMin, const Float* pMax,
                             Float inicial, Float paso, Float* pVar)
    : TParametro(fila, rotulo, unidad, decimales, *pMin, *pMax, inicial, paso, pVar),
      PMin(pMin), PMax(pMax), Visto(*pVar) {}

void TParametroRef::MostrarLimite(Integer x1, Integer x2, Float v) {
  const Integer y0 = YFila(Fila);
  // The pointer is hidden here because a limit can change during a refresh, with the pointer
  // resting anywhere on the panel.
  Raton::OcultarRaton();
  Rellenar(LightGray, x1, y0 + 1, x2, y0 + 13);
  SetLineStyle(SolidLn, 0, 0);
  Texto(Blue, x1, y0 + 1, Fijo(v, 4, 0));
  Raton::MostrarRaton();
}

// Min and Max are copies of the program's limits, renewed and redrawn only on a difference. The
// current value is not adjusted here.
void TParametroRef::ActualizarLimites() {
  if (*PMin != Min) {
    Min = *PMin;
    MostrarLimite(499, 528, Min);
  }
  if (*PMax != Max) {
    Max = *PMax;
    MostrarLimite(595, 621, Max);
  }
}

void TParametroRef::Escribir(Integer hasta) {
  MostrarValor(hasta, LightGreen);
  // The unit is written again because Tecla may have left it grey.
  Texto(LightGreen, 575, YFila(Fila) + 15, Texto2);
  *PVar = Valor * Escala;
  // Remembering the stored value keeps the next Tecla from taking this write for a change by the
  // program.
  Visto = *PVar;
}

void TParametroRef::Subir() {
  // The limits are renewed first, so that the cut below uses the current ones.
  ActualizarLimites();
  // Steps from the variable, not from the old Valor, so a change by the program in the meantime is
  // kept: with Escala = 1e3, a variable at 2500 and a step of 0.5 give 3, stored as 3000.
  Valor = *PVar / Escala + Paso;
  CortarArriba();
  Escribir(572);
}

void TParametroRef::Bajar() {
  ActualizarLimites();
  Valor = *PVar / Escala - Paso;
  CortarAbajo();
  Escribir(570);
}

bool TParametroRef::SigueAlPrograma() const { return true; }

// Tecla changes nothing while both limits equal Min and Max and the variable equals the value
// last written or shown.
std::vector<Seguido> TParametroRef::Seguidos() const {
  return {{PMin, &Min}, {PMax, &Max}, {PVar, &Visto}};
}

void TParametroRef::Tecla(char) {
  ActualizarLimites();
  // A variable whose quotient does not come back exactly is shown once, not on every pass.
  if (Valor * Escala == *PVar || *PVar == Visto) return;
  // A value set by the program is shown in grey, a stepped one in green. It is displayed as found,
  // without a cut to the limits or a tone, and the variable is not written back.
  Visto = *PVar;
  Valor = *PVar / Escala;
  MostrarValor(572, LightGray);
  Texto(LightGray, 575, YFila(Fila) + 15, Texto2);
}

}  // namespace ElementosPanel

// Every text that the eleven programs write, held to the element or window that holds it: each
// text the run draws (the about box, the panel and its inputs at their limits, read-outs over
// sweeps at the initial values and at the inputs' maxima and minima, the windows' titles and
// captions) is drawn again alone, and its box (TextWidth along it, its ink across it) must keep
// at least one pixel of its holder's inside free on every side.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Caso01/Caso01.h"
#include "Caso02/Caso02.h"
#include "Caso03/Caso03.h"
#include "Caso04/Caso04.h"
#include "Caso05/Caso05.h"
#include "Caso06/Caso06.h"
#include "Caso07/Caso07.h"
#include "Caso08/Caso08.h"
#include "Caso09/Caso09.h"
#include "Caso10/Caso10.h"
#include "Caso11/Caso11.h"
#include "circuits/common/programa_fixture.h"
#include "panel/ElementosPanel.h"
#include "panel/Panel.h"
#include "plot/Ventanas.h"

namespace {

using namespace ElementosPanel;

struct Caja {
  int x1, y1, x2, y2;  // screen pixels, inclusive
};

// One OutTextXY of the run, with what it drew with.
struct Registro {
  int x, y;  // screen pixels
  std::string s;
  graph::TextSettingsType texto;
};
std::vector<Registro> registros;

void Observar(int x, int y, const std::string& s) {
  graph::ViewPortType v;
  graph::GetViewSettings(v);
  Registro r{x + v.x1, y + v.y1, s, {}};
  graph::GetTextSettings(r.texto);
  registros.push_back(r);
}

// A panel element as the run built it.
struct Elemento {
  enum Tipo { Titulo, Indicador, Boton, Parametro } tipo;
  int fila;
  Caja boton;  // a button's rectangle; an input's "<<" (its ">>" lies DesplBoton to the right)
};

Elemento Describir(TElemento* e) {
  if (dynamic_cast<TTitulo*>(e)) return {Elemento::Titulo, e->Fila, {}};
  if (auto* p = dynamic_cast<TParametro*>(e))
    return {Elemento::Parametro, p->Fila, {p->X1, p->Y1, p->X2, p->Y2}};
  if (auto* b = dynamic_cast<TBoton*>(e)) return {Elemento::Boton, 0, {b->X1, b->Y1, b->X2, b->Y2}};
  return {Elemento::Indicador, e->Fila, {}};
}

// Every input at its upper limit (hacia > 0) or its lower one, as a click past it leaves it.
void AlLimite(int hacia) {
  for (Integer i = 0; i < Panel::Controles.Cuenta(); ++i)
    if (auto* p = dynamic_cast<TParametro*>(Panel::Controles.At(i))) {
      p->Valor = hacia > 0 ? p->Max : p->Min;
      *p->PVar = p->Valor * p->Escala;
      if (hacia > 0) p->Subir();
      else p->Bajar();
    }
}

// The inside of what holds the text anchored at (x, y), or nothing when no holder is known.
std::optional<Caja> Contenedor(const Registro& r, const std::vector<Elemento>& panel) {
  const int x = r.x, y = r.y;
  for (const Elemento& e : panel)
    for (int d : {0, e.tipo == Elemento::Parametro ? 96 : 0}) {
      const Caja b{e.boton.x1 + d, e.boton.y1, e.boton.x2 + d, e.boton.y2};
      if (e.tipo != Elemento::Titulo && e.tipo != Elemento::Indicador && x >= b.x1 - 4 &&
          x <= b.x2 && y >= b.y1 - 2 && y <= b.y2)
        return Caja{b.x1 - 3, b.y1 + 1, b.x2 - 1, b.y2 - 1};  // inside the outline
    }
  if (x >= 489) {
    if (y <= 10) return Caja{489, 0, 632, 10};  // the banner, across the panel's top edge
    for (const Elemento& e : panel) {
      const int y0 = YFila(e.fila);
      if (e.tipo == Elemento::Boton || y < y0 - 2 || y > y0 + 31) continue;
      if (e.tipo == Elemento::Titulo) return Caja{497, y0, 625, y0 + 30};
      if (e.tipo == Elemento::Indicador) {
        if (x == 500) return Caja{497, y0, 548, y0 + 30};  // left of the value boxes
        if (x == 605) return Caja{602, y0, 625, y0 + 30};  // right of them
        if (x == 560 && y == y0 + 2) return Caja{550, y0 + 4, 600, y0 + 13};
        if (x == 560 && y == y0 + 16) return Caja{550, y0 + 18, 600, y0 + 26};
      } else {
        if (x == 533 && y == y0 + 2) return Caja{530, y0 + 3, 588, y0 + 12};  // label frame
        if (x == 499) return Caja{497, y0, 528, y0 + 13};                     // lower limit
        if (x == 595) return Caja{590, y0, 623, y0 + 13};                     // upper limit
        if (x == 533 && y == y0 + 15) return Caja{530, y0 + 17, 571, y0 + 26};  // cleared value
        if (x == 575) return Caja{574, y0 + 17, 587, y0 + 26};                // unit
      }
    }
    return std::nullopt;
  }
  for (Integer w = 0; w < 4; ++w) {
    const Ventanas::TVentana& v = Ventanas::Ventana[w];
    if (r.texto.direction == graph::VertDir && x == v.Izq - 6 && y == v.Abajo - 2)
      return Caja{v.Izq - 12, v.Arriba, v.Izq - 2, v.Abajo};  // the cleared strip
    if (x == v.Izq + 4 && y == v.Arriba - 4) return Caja{v.Izq - 17, v.Arriba - 13, v.Der + 4, v.Arriba - 1};
    if (x == v.Izq + 4 && y == v.Abajo + 1) return Caja{v.Izq - 17, v.Abajo + 1, v.Der + 4, v.Abajo + 12};
  }
  if (x >= 69 && x <= 439 && y >= 90 && y <= 380) return Caja{69, 90, 439, 380};  // about box page
  return std::nullopt;
}

// The text's box: its ink across it, TextWidth along it from where its justification puts it.
Caja CajaDe(const Registro& r) {
  std::fill(fb::Pixels(), fb::Pixels() + fb::kWidth * fb::kHeight, 0);
  graph::SetViewPort(0, 0, fb::kWidth - 1, fb::kHeight - 1, false);
  graph::SetTextStyle(r.texto.font, r.texto.direction, r.texto.charSize);
  graph::SetTextJustify(r.texto.horiz, r.texto.vert);
  graph::SetColor(graph::White);
  graph::OutTextXY(r.x, r.y, r.s);
  Caja c{fb::kWidth, fb::kHeight, -1, -1};
  for (int y = 0; y < fb::kHeight; ++y)
    for (int x = 0; x < fb::kWidth; ++x)
      if (fb::Pixels()[y * fb::kWidth + x])
        c = {std::min(c.x1, x), std::min(c.y1, y), std::max(c.x2, x), std::max(c.y2, y)};
  const int w = graph::TextWidth(r.s);
  if (w == 0 || c.x2 < 0) return c;
  if (r.texto.direction == graph::HorizDir) {
    const int x1 = r.texto.horiz == graph::CenterText  ? r.x - w / 2
                   : r.texto.horiz == graph::RightText ? r.x - w
                                                       : r.x;
    c.x1 = std::min(c.x1, x1), c.x2 = std::max(c.x2, x1 + w - 1);
  } else {
    const int y2 = r.texto.vert == graph::CenterText ? r.y + w / 2
                   : r.texto.vert == graph::TopText  ? r.y + w - 1
                                                     : r.y;
    c.y1 = std::min(c.y1, y2 - w + 1), c.y2 = std::max(c.y2, y2);
  }
  return c;
}

std::string Describir(const Registro& r, const Caja& c) {
  std::ostringstream o;
  o << "\"" << r.s << "\" at (" << r.x << ", " << r.y << ") box " << c.x1 << ".." << c.x2 << " x "
    << c.y1 << ".." << c.y2;
  return o.str();
}

class TextosTest : public ProgramaTest {
 protected:
  void TearDown() override {
    graph::SetTextObserver(nullptr);
    ProgramaTest::TearDown();
  }
};

struct Programa {
  const char* nombre;
  void (*cuerpo)();
};

}  // namespace

TEST_F(TextosTest, EveryTextOfEveryProgramKeepsAPixelFreeInsideItsHolder) {
  const Programa programas[] = {
      {"Caso01", Caso01::Programa}, {"Caso02", Caso02::Programa}, {"Caso03", Caso03::Programa},
      {"Caso04", Caso04::Programa}, {"Caso05", Caso05::Programa}, {"Caso06", Caso06::Programa},
      {"Caso07", Caso07::Programa}, {"Caso08", Caso08::Programa}, {"Caso09", Caso09::Programa},
      {"Caso10", Caso10::Programa}, {"Caso11", Caso11::Programa},
  };
  for (const Programa& p : programas) {
    SCOPED_TRACE(p.nombre);
    headless::Reset();
    registros.clear();
    AcercaDe();  // the logo opens the about box, a click closes it
    std::vector<Elemento> panel;
    Arnes::Opciones op;
    op.barridos = 6;
    op.alTerminarBarrido = [&](const Arnes::Cuentas& c) {
      if (c.barridos == 1)
        for (Panel::TListaElementos* l : {&Panel::Controles, &Panel::Indicadores})
          for (Integer i = 0; i < l->Cuenta(); ++i) panel.push_back(Describir(l->At(i)));
      if (c.barridos == 2) AlLimite(+1);
      if (c.barridos == 4) AlLimite(-1);
      return true;
    };
    graph::SetTextObserver(Observar);
    ASSERT_EQ(Arnes::Ejecutar(p.cuerpo, op).codigo, Arnes::kDetenido);
    graph::SetTextObserver(nullptr);
    const std::vector<Registro> textos = registros;
    int driver = graph::Detect, modo = 0;
    graph::InitGraph(driver, modo, "");
    int vistos = 0;
    for (const Registro& r : textos) {
      if (r.s.find_first_not_of(' ') == std::string::npos) continue;
      const std::optional<Caja> c = Contenedor(r, panel);
      const Caja b = CajaDe(r);
      if (!c) {
        ADD_FAILURE() << "no holder for " << Describir(r, b);
        continue;
      }
      ++vistos;
      EXPECT_TRUE(b.x1 > c->x1 && b.x2 < c->x2 && b.y1 > c->y1 && b.y2 < c->y2)
          << Describir(r, b) << " in " << c->x1 << ".." << c->x2 << " x " << c->y1 << ".."
          << c->y2;
    }
    graph::CloseGraph();
    EXPECT_GT(vistos, 40);
    std::printf("%s: %d texts inside their holders\n", p.nombre, vistos);
  }
}

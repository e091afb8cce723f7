// The demo's drawing and its course: desktop, panel column with buttons of the three
// heights the panel uses, text samples in the three fonts, then the about box.
#include "e2e/PantallaDemo.h"

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/Botones3D.h"
#include "screen/Raton.h"

using namespace graph;

namespace demo {

namespace {

// Every accent and symbol the screens use.
const char* const kMuestra = "áéíóú ÁÉÍÓÚ ñÑ ü º ° Ω Φ α";

struct Texto {
  int font, direction, size, x, y, color;
  const char* text;
};

// Outside the about box (49..449, 80..400) and left of the panel column (489..632);
// vertical text runs down from y, reading upwards.
const Texto kTextos[] = {
    {DefaultFont, HorizDir, 1, 8, 6, White, "8x8: Canción del árbol"},
    {DefaultFont, HorizDir, 1, 200, 6, Yellow, kMuestra},
    {SmallFont, HorizDir, 4, 8, 18, White, "Chica 4: Tensión 100V/DIV  Ángulo 30º"},
    {SmallFont, HorizDir, 4, 250, 18, LightGreen, kMuestra},
    {TriplexFont, HorizDir, 2, 8, 34, LightCyan, "Triplex: Volmek"},
    {TriplexFont, HorizDir, 2, 200, 34, Yellow, "ΩΦα º° ñ"},
    {SmallFont, HorizDir, 6, 60, 404, White, "Chica 6: Electrónica"},
    {TriplexFont, HorizDir, 4, 60, 428, LightRed, "Volmek ΩΦα"},
    {DefaultFont, HorizDir, 2, 300, 440, LightGreen, "Año º°"},
    {DefaultFont, VertDir, 1, 6, 84, White, "Vertical 8x8 ñº°"},
    {SmallFont, VertDir, 4, 20, 84, Yellow, "Vertical chica: Ω Φ α á"},
    {TriplexFont, VertDir, 1, 34, 84, LightCyan, "Triplex vertical: é ñ"},
    {SmallFont, VertDir, 4, 456, 84, White, "Corriente 10A/DIV"},
    {TriplexFont, VertDir, 2, 468, 84, LightGreen, "Fase Φ ºα"},
};

void Textos() {
  for (const Texto& t : kTextos) {
    SetTextStyle(t.font, t.direction, t.size);
    SetColor(t.color);
    OutTextXY(t.x, t.y, t.text);
  }
  SetTextStyle(SmallFont, HorizDir, 4);
}

// The panel column: logo raised and pressed, rows framed by bevels, buttons 22 and 15 high.
void Botones() {
  using namespace Botones3D;
  BotonArriba(505, 20, "", 111, 42);
  BotonAbajo(505, 70, "", 111, 42);
  Bisel(497, 120, 624, 150, White, Black);
  BotonArriba(505, 124, " PAUSA", 50, 22);
  BotonAbajo(570, 124, " SALIR", 50, 22);
  Bisel(497, 156, 624, 180, Black, White);
  BotonArriba(505, 161, "<<", 20, 15);
  BotonAbajo(535, 161, ">>", 20, 15);
  BotonArriba(565, 161, "Reset", 50, 15);
  Bisel(497, 186, 624, 216, Black, LightCyan);
  BotonAbajo(505, 190, "Ω", 50, 22);
  BotonArriba(570, 190, "Año", 50, 22);
}

}  // namespace

void DibujarPantalla() {
  Botones3D::Escritorio();
  Botones();
  Textos();
}

void Demo() {
  Raton::RatonInit();
  Botones3D::Botones3DInit();
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) dos::Halt(1);
  dos::AddExitHandler([] { CloseGraph(); });
  DibujarPantalla();
  Raton::MostrarRaton();
  Botones3D::AcercaDe();
  while (!keyboard::KeyPressed()) {
  }
  keyboard::ReadKey();
  dos::Halt(0);
}

}  // namespace demo

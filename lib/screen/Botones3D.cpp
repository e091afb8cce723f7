// Raised and pressed buttons, bevels and the desktop. Light falls from the upper right:
// raised shapes are light at the top and right, dark at the bottom and left.
#include "screen/Botones3D.h"

#include <vector>

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/Raton.h"

using namespace graph;

namespace Botones3D {

// Paints its shapes in layers, back to front, so a later fill or line covers part of an earlier
// one and the order of the calls is part of the picture. Both button faces start from Contorno,
// add edges, a fill and corner pixels, and end in the logo or a caption. GuardaAjustes puts the
// line and text settings back afterwards, but the drawing colour and the fill style stay changed.
// The interval marker keeps state between calls in Armado and InicioX, which Botones3DInit must
// prepare first.
const char* const NombreProducto = "Volmek";

// The about box's texts.
namespace {
const char* const kCredito = " c 2026 Equipo Volmek";
const char* const kNombreLargo = "Simulador de convertidores electrónicos";
const char* const kEncabezado = "          Contribuyeron:";
const char* const kContribuyentes[2] = {"Los fundadores de Volmek",
                                        "y quienes prueban sus circuitos"};
const char* const kInstitucion = "Electrónica de Potencia";
const char* const kPie[3] = {"Laboratorio de Volmek", "Simulación para la enseñanza",
                             "Argentina, 2026"};
}  // namespace

checked::Arr<bool, 1, kMarcadores> Armado;
checked::Arr<Integer, 1, kMarcadores> InicioX;

namespace {

void LineaSolida() { SetLineStyle(SolidLn, 0, NormWidth); }

// Keeps the caller's line and text settings across a drawing routine.
class GuardaAjustes {
 public:
  GuardaAjustes() {
    GetLineSettings(linea_);
    GetTextSettings(texto_);
  }
  ~GuardaAjustes() {
    SetLineStyle(linea_.lineStyle, linea_.pattern, linea_.thickness);
    SetTextStyle(texto_.font, texto_.direction, texto_.charSize);
    SetTextJustify(texto_.horiz, texto_.vert);
  }

 private:
  LineSettingsType linea_;
  TextSettingsType texto_;
};

// The rounded outline both faces share; the left edge sits at x-4, the left arcs at x.
void Contorno(Integer x, Integer y, Integer w, Integer h) {
  // With x = 100 and w = 60 the outline runs from column 96 to column 160; the straight edges stop
  // where the arcs of radius 4, centred on columns 100 and 156, take over.
  SetColor(Black);
  LineaSolida();
  Line(x, y, x + w - 4, y);
  Line(x + w, y + 4, x + w, y + h - 4);
  Line(x + w - 4, y + h, x, y + h);
  Line(x - 4, y + h - 4, x - 4, y + 4);
  Arc(x, y + 4, 90, 180, 4);
  Arc(x + w - 4, y + 4, 0, 90, 4);
  Arc(x + w - 4, y + h - 4, 270, 0, 4);
  Arc(x, y + h - 4, 180, 270, 4);
}

// dw and dh are 0 or 1 and choose where an offset counts from: x or y with 0, x + w or y + h with
// 1. On a button at (100, 50) with w = 60 and h = 20, {-3, 1, -2, 1} is the pixel (157, 68).
struct Pixel {
  int dx1, dw, dy1, dh;  // offsets from x (plus w times dw) and y (plus h times dh)
  int color;
};

// Points at (x + dx + dw*w, y + dy + dh*h).
void Pixeles(Integer x, Integer y, Integer w, Integer h, const Pixel* p, int n) {
  for (int i = 0; i < n; ++i) {
    PutPixel(x + p[i].dx1 + p[i].dw * w, y + p[i].dy1 + p[i].dh * h, p[i].color);
  }
}

// The product name in three layers: dark, light, red, at the given offsets from (x, y).
void Logo(Integer x, Integer y, const int (&offs)[3][2], const int (&colors)[3]) {
  // The red copy goes last, over the middle of the other two, so the dark one shows only at its
  // lower left and the light one at its upper right.
  SetTextStyle(TriplexFont, HorizDir, 4);
  for (int i = 0; i < 3; ++i) {
    SetColor(colors[i]);
    OutTextXY(x + offs[i][0], y + offs[i][1], NombreProducto);
  }
  SetTextStyle(SmallFont, HorizDir, 4);
}

}  // namespace

void Bisel(Integer x1, Integer y1, Integer x2, Integer y2, Integer colorSupDer,
           Integer colorInfIzq) {
  LineaSolida();
  // The second pair of lines overwrites the corners it shares with this one, so only the lower
  // left corner keeps colorInfIzq.
  SetColor(colorInfIzq);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
  LineaSolida();
  SetColor(colorSupDer);
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
}

void Rellenar(int color, int x1, int y1, int x2, int y2) {
  SetFillStyle(SolidFill, color);
  Bar(x1, y1, x2, y2);
}

void BotonArriba(Integer x, Integer y, const std::string& caption, Integer w, Integer h) {
  GuardaAjustes guarda;
  Contorno(x, y, w, h);
  SetColor(DarkGray);
  Line(x - 2, y + 2, x - 2, y + h - 2);
  Line(x - 1, y + 3, x - 1, y + h - 1);
  Line(x - 3, y + 3, x - 3, y + h - 3);
  Line(x - 2, y + h - 2, x + w - 2, y + h - 2);
  Line(x - 1, y + h - 1, x + w - 3, y + h - 1);
  // The fill covers most of the dark column x - 1 and also row y + 2, so the second white line of
  // buttons taller than 25 pixels has to come after it.
  Rellenar(LightGray, x - 1, y + 2, x + w - 3, y + h - 3);
  SetColor(White);
  Line(x - 1, y + 1, x + w - 4, y + 1);
  if (h > 25) {
    Line(x, y + 2, x + w - 3, y + 2);
    PutPixel(x + w - 3, y + 3, White);
  }
  Line(x + w - 1, y + 4, x + w - 1, y + h - 4);
  Line(x + w - 2, y + 2, x + w - 2, y + h - 3);
  static const Pixel puntos[] = {
      {-4, 1, 2, 0, White},    {-3, 1, 3, 0, White},    {-1, 0, -3, 1, DarkGray},
      {-1, 0, 3, 0, DarkGray}, {-2, 0, 2, 0, LightGray}, {-3, 1, 2, 0, White},
      {-3, 1, -3, 1, White},   {-2, 1, -2, 1, White}};
  Pixeles(x, y, w, h, puntos, 8);
  // Above 34 pixels the logo replaces the caption, which is then ignored; BotonAbajo has to use
  // the same limit, or a button would change its text when pressed.
  if (h > 34) {
    Logo(x, y, {{5, 1}, {7, -1}, {6, 0}}, {Black, White, Red});
  } else {
    SetTextStyle(SmallFont, HorizDir, 4);
    SetColor(Black);
    OutTextXY(x + 3, h < 16 ? y + 1 : y + 4, caption);
  }
}

void BotonAbajo(Integer x, Integer y, const std::string& caption, Integer w, Integer h) {
  GuardaAjustes guarda;
  Contorno(x, y, w, h);
  // These four lines have no SetColor of their own: they use the black and the solid line that
  // Contorno leaves set.
  Line(x - 1, y + 1, x + w - 3, y + 1);
  Line(x + w - 1, y + 3, x + w - 1, y + h - 2);
  Line(x - 3, y + 3, x - 3, y + h - 3);
  Line(x - 1, y + h - 1, x + w - 3, y + h - 1);
  SetColor(DarkGray);
  Line(x + w - 3, y + 3, x + w - 3, y + h - 3);
  Line(x + w - 2, y + 3, x + w - 2, y + h - 2);
  Line(x - 2, y + 2, x + w - 2, y + 2);
  Line(x - 3, y + 3, x + w - 1, y + 3);
  Line(x - 3, y + 4, x + w - 1, y + 4);
  Rellenar(LightGray, x - 2, y + 3, x + w - 3, y + h - 2);
  static const Pixel puntos[] = {
      {-2, 0, -2, 1, DarkGray}, {-2, 0, 3, 0, DarkGray}, {-3, 1, 3, 0, DarkGray},
      {-3, 1, -2, 1, DarkGray}, {-1, 1, 4, 0, Black},    {-2, 1, 2, 0, Black},
      {-1, 1, 3, 0, Black}};
  Pixeles(x, y, w, h, puntos, 7);
  SetTextStyle(SmallFont, HorizDir, 4);
  if (h > 34) {
    Logo(x, y, {{3, 3}, {5, 1}, {4, 2}}, {Black, White, Red});
  } else {
    SetColor(Black);
    // Pressed text sits two pixels left and two down from its raised place, away from the light:
    // with h = 20 it moves from (x + 3, y + 4) to (x + 1, y + 6). The logo offsets shift alike.
    OutTextXY(x + 1, h < 16 ? y + 3 : y + 6, caption);
  }
  SetColor(Black);
}

void Escritorio() {
  Rellenar(Brown, 1, 1, 640, 480);
  Rellenar(Blue, 493, 11, 629, 468);
  // The outer frame is light at the top and right and stands out; the inner one swaps light and
  // dark, so the blue panel looks sunken.
  Bisel(489, 6, 632, 473, Yellow, Black);
  Bisel(492, 9, 629, 470, Black, LightCyan);
}

namespace {

// The box itself: shadow, face, page and every text.
void DibujarAcercaDe() {
  // Shadow and face are both 391 by 311 pixels, the face ten further right and up. Together they
  // span (49, 80) to (449, 400), the rectangle AcercaDe saves; anything drawn outside it would
  // stay on the screen.
  Rellenar(Black, 49, 90, 439, 400);
  Rellenar(LightGray, 59, 80, 449, 390);
  Bisel(59, 80, 449, 390, White, Black);
  Rellenar(White, 69, 90, 439, 380);
  Bisel(63, 84, 445, 386, Black, White);
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(Red);
  OutTextXY(198, 105, NombreProducto);
  SetLineStyle(SolidLn, 0, 2);
  Line(198, 140, 303, 140);
  Line(198, 141, 303, 141);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetColor(Blue);
  Circle(202, 154, 6);
  OutTextXY(191, 150, kCredito);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextXY(84, 163, kNombreLargo);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetColor(Black);
  OutTextXY(119, 213, kEncabezado);
  SetColor(Blue);
  OutTextXY(119, 233, kContribuyentes[0]);
  OutTextXY(119, 248, kContribuyentes[1]);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextStyle(TriplexFont, HorizDir, 1);
  OutTextXY(184, 258, kInstitucion);
  SetTextStyle(DefaultFont, HorizDir, 0);
  SetColor(Black);
  for (int i = 0; i < 3; ++i) OutTextXY(119, 320 + 15 * i, kPie[i]);
  SetTextStyle(SmallFont, HorizDir, 4);
}

bool BotonAbajoIzqODer() {
  Integer x, y;
  bool izq, med, der;
  Raton::EstadoRaton(x, y, izq, med, der);
  return izq || der;
}

}  // namespace

void AcercaDe() {
  GuardaAjustes guarda;
  Raton::OcultarRaton();
  const std::uint32_t tam = ImageSize(49, 80, 449, 400);
  if (dos::MaxAvail() < tam) dos::RunError(dos::RunErrorKind::HeapOverflow, "about box");
  std::vector<std::uint8_t> guardado(tam);
  GetImage(49, 80, 449, 400, guardado);
  DibujarAcercaDe();
  Raton::MostrarRaton();
  // A key is left waiting for the panel's next poll; a click is consumed whole.
  while (!BotonAbajoIzqODer() && !keyboard::KeyPressed()) {
  }
  // Waits for the release. After a key no button is usually down and this ends at once; a button
  // already held on entry ends the loop above immediately, and the box closes when it is let go.
  while (BotonAbajoIzqODer()) {
  }
  Raton::OcultarRaton();
  PutImage(49, 80, guardado, CopyPut);
  Raton::MostrarRaton();
}

void MarcarIntervalo(Integer k, Float a, Float b, Float t, Integer xAhora, Integer yLinea,
                     Integer yIni1, Integer yIni2, Integer yFin1, Integer yFin2,
                     const std::string& rotulo) {
  SetColor(White);
  // An armed marker records where t enters, then waits disarmed until t reaches b. With a = 2 and
  // b = 5, t = 3 at x = 120 stores 120, and t = 6 at x = 150 draws the mark and arms it again. A t
  // that jumps from below a to b or beyond draws nothing.
  if (Armado[k] && a <= t && t < b) {
    InicioX[k] = xAhora;
    Armado[k] = false;
  }
  if (Armado[k] || t < b) return;
  LineSettingsType linea;
  GetLineSettings(linea);
  LineaSolida();
  const int x0 = InicioX[k];
  Line(x0 - 1, yIni1, x0 - 1, yIni2);
  Line(x0 - 1, yLinea, xAhora - 1, yLinea);
  Line(xAhora - 1, yFin1, xAhora - 1, yFin2);
  Line(xAhora - 2, yLinea, xAhora - 4, yLinea - 2);
  Line(xAhora - 2, yLinea, xAhora - 4, yLinea + 2);
  Line(x0 + 1, yLinea, x0 + 3, yLinea - 2);
  Line(x0 + 1, yLinea, x0 + 3, yLinea + 2);
  // A mark narrower than 25 pixels has its label start 10 pixels before the entry point instead of
  // 5 after it.
  OutTextXY(xAhora - x0 < 25 ? x0 - 10 : x0 + 5, yLinea - 13, rotulo);
  SetLineStyle(linea.lineStyle, linea.pattern, linea.thickness);
  Armado[k] = true;
}

void Botones3DInit() {
  // A marker left disarmed would draw at the first t >= b, from an InicioX that was never
  // recorded.
  for (Integer k = 1; k <= kMarcadores; ++k) Armado[k] = true;
}

}  // namespace Botones3D

// Plot windows: layout on the screen grid, frames and texts of the surround, the graticule,
// the zero axis, the pen, and the graphics screen with its exit handler.
#include "plot/Ventanas.h"

#include "platform/dos.h"
#include "platform/graph.h"
#include "screen/Botones3D.h"
#include "screen/RutaDrv.h"

namespace Ventanas {

checked::Arr<TVentana, 0, MaxVentanas - 1> Ventana;

Integer VentanaActual = 0;
Integer NDivX = 10;
Integer NDivY = 8;
Integer Margen = 6;
Word ColorGrilla = graph::Blue;
Word ColorFondo = graph::Black;
Word ColorTraza = graph::Blue;
Float TMin = 0.0;
Float TMax = 100.0;
Float TTraza = 0.0;
Integer UltimoXPix = 0;
bool PuntoRepetidoRapido = true;
bool GraficosAbiertos = false;

namespace {

constexpr std::uint16_t kPatronGrilla = 0x2222;  // one pixel in four

Integer I16(long v) { return checked::ToInteger(v); }

// A float cut towards zero into a 16-bit pixel coordinate, under the range check.
Integer TruncI16(Float x) { return checked::ToInteger(checked::Trunc(x)); }

Float Cociente(Float a, Float b) {
  if (b == 0) dos::RunError(dos::RunErrorKind::DivisionByZero, "plot window");
  return a / b;
}

TVentana& Actual() { return Ventana[VentanaActual]; }

// The rectangle around the area that holds the title and the captions.
struct Caja {
  Integer x1, y1, x2, y2;
};
Caja Contorno(const TVentana& v) {
  return {I16(v.Izq - 18L), I16(v.Arriba - 14L), I16(v.Der + 5L), I16(v.Abajo + 13L)};
}

void Biselar(const TVentana& v) {
  const Caja c = Contorno(v);
  Botones3D::Bisel(c.x1, c.y1, c.x2, c.y2, graph::Black, graph::LightCyan);
}

using Botones3D::Rellenar;

void LineaPunteada(int x1, int y1, int x2, int y2, std::uint16_t patron, int grosor) {
  graph::LineSettingsType guardada;
  graph::GetLineSettings(guardada);
  graph::SetLineStyle(graph::UserBitLn, patron, grosor);
  graph::Line(x1, y1, x2, y2);
  graph::SetLineStyle(guardada.lineStyle, guardada.pattern, guardada.thickness);
}

// An area that can be a viewport; any other draws nothing rather than somewhere else.
bool AreaEnPantalla(const TVentana& v) {
  return 0 <= v.Izq && v.Izq <= v.Der && v.Der <= graph::GetMaxX() && 0 <= v.Arriba &&
         v.Arriba <= v.Abajo && v.Abajo <= graph::GetMaxY();
}

// True when the line of one point at area pixel (px, py) would change nothing on the screen
// (an area off the screen draws nothing at all).
bool PuntoSinEfecto(const TVentana& v, Integer px, Integer py) {
  return px >= 0 && py >= 0 && px <= v.Der - v.Izq && py <= v.Abajo - v.Arriba &&
         graph::ScreenPointUnchanged(v.Izq + px, v.Arriba + py);
}

}  // namespace

// ---- Window records ----------------------------------------------------------------------------

void SeleccionarVentana(Integer win) {
  (void)Ventana[win];  // the index check
  VentanaActual = win;
}

void TomarVentana(Integer win, Integer /*x*/) { SeleccionarVentana(win); }

void DefinirVentana(Integer cols, Integer col, Integer rows, Integer row, Float xMin,
                    Float xPorDiv, Float yMin, Float yPorDiv, Word color) {
  TVentana& v = Actual();
  const Integer w = I16(checked::Trunc(Cociente(graph::GetMaxY(), cols)) + 4L);
  v.CeldaDer = I16(long{col} * w);
  v.CeldaIzq = I16(long{v.CeldaDer} - w);
  v.Izq = I16(v.CeldaIzq + 4L * Margen);
  v.Der = I16(v.CeldaDer - 4L);
  const Integer hgt = I16(checked::Trunc(Cociente(graph::GetMaxY(), rows)));
  v.CeldaAbajo = I16(long{row} * hgt);
  v.CeldaArriba = I16(long{v.CeldaAbajo} - hgt);
  v.Abajo = I16(v.CeldaAbajo - 2L * Margen - 6);
  v.Arriba = I16(v.CeldaArriba + 4L * Margen - 3);
  v.Color = color;
  v.xMin = xMin;
  v.xMax = xMin + NDivX * xPorDiv;
  v.yMin = yMin;
  v.yMax = yMin + NDivY * yPorDiv;
}

void CrearVentanas(Integer cols, Integer rows) {
  long k = 0;
  for (long col = 1; col <= cols; ++col)
    for (long row = 1; row <= rows; ++row) {
      VentanaActual = I16(k);
      ++k;
      DefinirVentana(cols, I16(col), rows, I16(row), TMin, Cociente(TMax - TMin, NDivX), 0.0,
                     1.0, ColorTraza);
      DibujarMarco();
    }
}

void CopiarVentana(Integer dest, Integer src) { Ventana[dest] = Ventana[src]; }
void ColorDeTraza(Integer win, Word color) { Ventana[win].Color = color; }

void EscalaX(Integer win, Float xMin, Float xPorDiv) {
  SeleccionarVentana(win);
  Actual().xMin = xMin;
  Actual().xMax = xMin + NDivX * xPorDiv;
}

void EscalaY(Integer win, Float yMin, Float yPorDiv) {
  SeleccionarVentana(win);
  Actual().yMin = yMin;
  Actual().yMax = yMin + NDivY * yPorDiv;
}

void FijarEscala(Integer win) { Ventana[win].Fija = true; }
void LiberarEscala(Integer win) { Ventana[win].Fija = false; }
bool EscalaFija(Integer win) { return Ventana[win].Fija; }

void ReiniciarVentanas() {
  for (long k = 0; k < MaxVentanas; ++k) {
    Ventana[k].PlumaBaja = false;
    Ventana[k].Fija = false;
  }
}

void LevantarPluma(Integer win) {
  SeleccionarVentana(win);
  Actual().PlumaBaja = false;
}

void TrazarHasta(Integer win, Float x, Float y) {
  SeleccionarVentana(win);
  TVentana& v = Actual();
  const Float alto = v.yMax - v.yMin, ancho = v.xMax - v.xMin;
  if (alto == 0 || ancho == 0) dos::RunError(dos::RunErrorKind::DivisionByZero, "plot window");
  const Float fy = (v.Abajo - v.Arriba) * (v.yMax - y) / alto;
  const Float fx = (v.Der - v.Izq) * (x - v.xMin) / ancho;
  const Integer px = TruncI16(fx), py = TruncI16(fy);
  if (!v.PlumaBaja) {
    v.UltX = px;
    v.UltY = py;
    v.PlumaBaja = true;
  }
  graph::SetColor(v.Color);
  if (PuntoRepetidoRapido && px == v.UltX && py == v.UltY && PuntoSinEfecto(v, px, py)) {
    UltimoXPix = px;
    return;
  }
  if (AreaEnPantalla(v)) {
    graph::ViewPortType guardada;
    graph::GetViewSettings(guardada);
    graph::SetViewPort(v.Izq, v.Arriba, v.Der, v.Abajo, true);
    graph::Line(v.UltX, v.UltY, px, py);
    graph::SetViewPort(guardada.x1, guardada.y1, guardada.x2, guardada.y2, guardada.clip);
  }
  v.UltX = px;
  v.UltY = py;
  UltimoXPix = px;
}

void TrazarPunto(Integer win, Float y) { TrazarHasta(win, TTraza, y); }

Integer UltimoX() { return UltimoXPix; }

// ---- Drawing on the current window -------------------------------------------------------------

void DibujarMarco() {
  const TVentana& v = Actual();
  graph::SetColor(ColorGrilla);
  graph::Rectangle(v.Izq, v.Arriba, v.Der, v.Abajo);
  Rellenar(graph::Cyan, v.Izq, v.Arriba, v.Der, v.Abajo);
  Biselar(v);
}

void TituloVentana(const std::string& s) {
  const TVentana& v = Actual();
  graph::TextSettingsType guardado;
  graph::GetTextSettings(guardado);
  graph::SetTextJustify(graph::LeftText, graph::BottomText);
  const Caja c = Contorno(v);
  Rellenar(graph::Blue, c.x1, c.y1, c.x2, c.y2);
  Rellenar(graph::Cyan, v.Izq, v.Arriba, v.Der, v.Abajo);
  Biselar(v);
  graph::SetColor(graph::Yellow);
  graph::OutTextXY(v.Izq + 4, v.Arriba - 4, s);
  graph::SetColor(graph::Blue);
  graph::SetTextJustify(guardado.horiz, guardado.vert);
}

void RotuloInferior(const std::string& s) {
  const TVentana& v = Actual();
  graph::TextSettingsType guardado;
  graph::GetTextSettings(guardado);
  graph::SetTextJustify(graph::LeftText, graph::TopText);
  graph::SetColor(graph::Yellow);
  graph::OutTextXY(v.Izq + 4, v.Abajo + 1, s);
  graph::SetTextJustify(guardado.horiz, guardado.vert);
  graph::SetColor(graph::Blue);
}

void RotuloEscala(const std::string& s) {
  const TVentana& v = Actual();
  graph::TextSettingsType guardado;
  graph::GetTextSettings(guardado);
  graph::SetTextStyle(guardado.font, graph::VertDir, guardado.charSize);
  graph::SetTextJustify(graph::RightText, graph::BottomText);
  Rellenar(graph::Blue, v.Izq - graph::TextHeight(s) - 2, v.Arriba, v.Izq - 2, v.Abajo);
  graph::SetColor(graph::LightCyan);
  graph::OutTextXY(v.Izq - 6, v.Abajo - 2, s);
  graph::SetColor(graph::Blue);
  graph::SetTextStyle(guardado.font, guardado.direction, guardado.charSize);
  graph::SetTextJustify(guardado.horiz, guardado.vert);
}

void DibujarGrilla() {
  const TVentana& v = Actual();
  const Float dx = Cociente(v.Der - v.Izq, NDivX);
  const Float dy = Cociente(v.Abajo - v.Arriba, NDivY);
  graph::SetColor(ColorGrilla);
  for (long i = 1; i <= NDivX - 1; ++i) {
    const Integer x = I16(v.Izq + checked::Trunc(i * dx));
    LineaPunteada(x, v.Arriba, x, v.Abajo, kPatronGrilla, 1);
  }
  for (long i = 1; i <= NDivY - 1; ++i) {
    const Integer y = I16(v.Arriba + checked::Trunc(i * dy));
    LineaPunteada(v.Izq, y, v.Der, y, kPatronGrilla, 1);
  }
}

void EjeCero() {
  const TVentana& v = Actual();
  const Float dx = (v.Der - v.Izq) / 50.0;
  const Float yz = Cociente((v.Abajo - v.Arriba) * v.yMax, v.yMax - v.yMin) + v.Arriba;
  if (yz < v.Arriba || yz > v.Abajo) return;
  const Integer y = TruncI16(yz);
  for (long i = 1; i <= 49; ++i) {
    const Integer x = TruncI16(v.Izq + i * dx);
    graph::Line(x, y + 2, x, y - 2);
  }
}

// ---- Graphics screen ---------------------------------------------------------------------------

void AbrirGraficos() {
  if (GraficosAbiertos) return;
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, RutaDrv::RutaDrivers);
  if (graph::GraphResult() != graph::grOk) dos::Halt(1);
  graph::SetBkColor(ColorFondo);
  graph::SetColor(ColorTraza);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  GraficosAbiertos = true;
  graph::SetWriteMode(graph::CopyPut);
  graph::ClearViewPort();
}

void CerrarGraficos() {
  if (!GraficosAbiertos) return;
  graph::CloseGraph();
  GraficosAbiertos = false;
}

void SalidaGraficos() { CerrarGraficos(); }

void VentanasInit() {
  GraficosAbiertos = false;
  dos::AddExitHandler(&SalidaGraficos);
  ColorGrilla = graph::Blue;
  ColorFondo = graph::Black;
  ColorTraza = graph::Blue;
  TMin = 0.0;
  TMax = 100.0;
  ReiniciarVentanas();
}

}  // namespace Ventanas

// Plot windows: layout on the screen grid, frames and texts of the surround, the graticule,
// the zero axis, the pen with the pixels proven for its points, and the graphics screen with
// its exit handler.
#include "plot/Ventanas.h"

#include <algorithm>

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

// The area pixels of world x and y before they are cut towards zero: x from Izq, y from Arriba.
Float PixelX(const TVentana& v, Float x) {
  return (v.Der - v.Izq) * (x - v.xMin) / (v.xMax - v.xMin);
}
Float PixelY(const TVentana& v, Float y) {
  return (v.Abajo - v.Arriba) * (v.yMax - y) / (v.yMax - v.yMin);
}

// ---- Proven pixels ------------------------------------------------------------------------------
// Along one axis, the pixel of a world value is Trunc of a chain of correctly rounded monotone
// operations on the values of the mapping (the area's edges, the world range). So when both ends
// of an interval of world values map to a pixel, every value between does, with no error.
// Tables of such intervals, one per set of values a mapping uses, are shared by the windows on
// the same axes; a pixel is proven once, when a point first lands on it, and a later point on it
// or on a neighbour is placed by a few comparisons instead of a division.

constexpr int kPixelesTabla = 640;  // pixels of an axis that a table holds
constexpr int kTablas = 8;

}  // namespace

namespace interno {
struct TTablaEje {
  // The values of the mapping; b2 < b1 marks a table never used, whose pixels are not emptied yet.
  Integer b1 = 0, b2 = -1;
  Float mn = 0, mx = 0;
  Float origen = 0, paso = 0;  // about the world value of unrounded pixel f: origen + f * paso
  Float porMundo = 0;          // about the pixels a world unit
  int bajo = kPixelesTabla, alto = -1;  // the pixels proven lie in bajo..alto
  std::uint32_t generacion = 0;         // counts the axes it held
  Float desde[kPixelesTabla], hasta[kPixelesTabla];  // world values proven for each pixel

  bool De(Integer c1, Integer c2, Float cmn, Float cmx) const {
    return b1 == c1 && b2 == c2 && mn == cmn && mx == cmx;  // a NaN matches nothing
  }
  bool Probado(int q, Float w) const { return desde[q] <= w && w <= hasta[q]; }
  // The proven pixel of w, or -1.
  int Buscar(Float w) const {
    const Float f = (w - origen) * porMundo;  // within a pixel of w's
    if (!(f > -2.0 && f < b2 - b1 + 2.0)) return -1;
    const int q = static_cast<int>(f);
    if (q >= bajo && q <= alto && Probado(q, w)) return q;
    if (q - 1 >= bajo && q - 1 <= alto && Probado(q - 1, w)) return q - 1;
    if (q + 1 >= bajo && q + 1 <= alto && Probado(q + 1, w)) return q + 1;
    return -1;
  }
};
}  // namespace interno

namespace {

using interno::TTablaEje;
TTablaEje tablas[kTablas];
int siguienteTabla = 0;

// Nothing proven: every table unused, and no window's last pixel.
void OlvidarPixeles() {
  for (TTablaEje& t : tablas) t.b1 = 0, t.b2 = -1, ++t.generacion;
  interno::UltimoPixel.Fill(interno::TUltimoPixel{});
}

// The axis of a window: the values its mapping uses. Along y the world runs downwards.
struct TEje {
  Integer b1, b2;
  Float mn, mx;
  bool y;
  int ultimo;  // the screen's last pixel along the axis
};
TEje EjeX(const TVentana& v) { return {v.Izq, v.Der, v.xMin, v.xMax, false, graph::GetMaxX()}; }
TEje EjeY(const TVentana& v) { return {v.Arriba, v.Abajo, v.yMin, v.yMax, true, graph::GetMaxY()}; }

// The table of an axis, if there is one; n's is looked at first.
TTablaEje* TablaDe(const TEje& e, const interno::TVecinos& n) {
  if (n.tabla != nullptr && n.tabla->De(e.b1, e.b2, e.mn, e.mx)) return n.tabla;
  for (TTablaEje& t : tablas)
    if (t.De(e.b1, e.b2, e.mn, e.mx)) return &t;
  return nullptr;
}

// A table for an axis, the oldest one given up when all are in use.
TTablaEje& NuevaTabla(const TEje& e) {
  TTablaEje& t = tablas[siguienteTabla];
  siguienteTabla = (siguienteTabla + 1) % kTablas;
  const bool nueva = t.b2 < t.b1;  // never used: every pixel to be emptied
  for (int q = nueva ? 0 : t.bajo; q <= (nueva ? kPixelesTabla - 1 : t.alto); ++q)
    t.desde[q] = interno::kInf, t.hasta[q] = -interno::kInf;
  t.b1 = e.b1, t.b2 = e.b2, t.mn = e.mn, t.mx = e.mx;
  const Float porPixel = (e.mx - e.mn) / (e.b2 - e.b1);
  t.origen = e.y ? e.mx : e.mn, t.paso = e.y ? -porPixel : porPixel, t.porMundo = 1 / t.paso;
  t.bajo = kPixelesTabla, t.alto = -1;
  ++t.generacion;
  return t;
}

// The pixels of axis e that lie in the area and on the screen and that a table can hold.
int QMin(const TEje& e) { return std::max(0, -e.b1); }
int QMax(const TEje& e) { return std::min({e.b2 - e.b1, e.ultimo - e.b1, kPixelesTabla - 1}); }
bool EnArea(const TEje& e, int q) { return q >= QMin(e) && q <= QMax(e); }

// Pixel q, inside the area and on the screen, proven from world w that maps to it (pixel(c) is
// the exact unrounded pixel of c): w is added to it, and the first time the pixel's ends, tried a
// little inside it; an end that does not map to q gives way to w.
template <typename Pixel>
void Probar(TTablaEje& t, int q, Float w, Pixel pixel) {
  Float& desde = t.desde[q];
  Float& hasta = t.hasta[q];
  if (desde <= hasta) {
    desde = std::min(desde, w), hasta = std::max(hasta, w);
    return;
  }
  const auto enPixel = [&](Float c) {
    const Float f = pixel(c);
    return f > -32769.0 && f < 32768.0 && static_cast<Integer>(f) == q;
  };
  // The unrounded pixels that Trunc takes to q: [q, q + 1), and (-1, 1) for 0.
  const auto extremo = [&](Float borde, Float haciaDentro) {
    for (const Float margen : {0x1p-20, 0x1p-8}) {
      const Float c = t.origen + (borde + haciaDentro * margen) * t.paso;
      if (enPixel(c)) return c;
    }
    return w;
  };
  const Float c1 = extremo(q > 0 ? q : -1, 1), c2 = extremo(q + 1, -1);
  desde = std::min({c1, c2, w}), hasta = std::max({c1, c2, w});
  t.bajo = std::min(t.bajo, q), t.alto = std::max(t.alto, q);
}

// One axis of a point on the full path: its pixel (-1 while not known) and the table that has it
// proven, or whether it is the window's last pixel, still proven.
struct TPunto {
  int q = -1;
  TTablaEje* tabla = nullptr;
  bool ultimo = false;
};

// The pixel of world w along axis e when it is proven: the last pixel ult (enUltimo: w lies in
// its interval, the window unchanged since), or one in the axis's table.
TPunto Ubicar(const TEje& e, Float w, bool enUltimo, Integer ult, const interno::TVecinos& n) {
  TPunto p;
  if (enUltimo) {
    p.q = ult, p.ultimo = true;
  } else if ((p.tabla = TablaDe(e, n)) != nullptr) {
    p.q = p.tabla->Buscar(w);
  }
  return p;
}

// What table t has proven about pixels q - 1, q and q + 1 of axis e (beside q only with
// vecinos), where they lie in the area and on the screen: desde..hasta for q, n for the others.
void Vecinos(TTablaEje* t, const TEje& e, int q, bool vecinos, interno::TVecinos& n, Float& desde,
             Float& hasta) {
  n.tabla = t;
  n.generacion = t != nullptr ? t->generacion : 0;
  n.qMin = QMin(e), n.qMax = QMax(e);
  const auto hay = [&](int r) { return t != nullptr && r >= n.qMin && r <= n.qMax; };
  desde = hay(q) ? t->desde[q] : interno::kInf;
  hasta = hay(q) ? t->hasta[q] : -interno::kInf;
  for (int k = 0; k < 2; ++k) {
    const int r = q - 1 + 2 * k;
    n.desde[k] = vecinos && hay(r) ? t->desde[r] : interno::kInf;
    n.hasta[k] = vecinos && hay(r) ? t->hasta[r] : -interno::kInf;
  }
}

// After the full path placed world w on pixel p.q of axis e: the pixel proven into the axis's
// table when it lies in the area and on the screen, and what is proven around it.
template <typename Pixel>
void Anotar(TPunto p, const TEje& e, Float w, Pixel pixel, bool vecinos, interno::TVecinos& n,
            Float& desde, Float& hasta) {
  if (p.ultimo) return;  // the same pixel, the same intervals
  if (EnArea(e, p.q)) {
    if (p.tabla == nullptr) p.tabla = &NuevaTabla(e);  // Ubicar found none
    if (!p.tabla->Probado(p.q, w)) Probar(*p.tabla, p.q, w, pixel);
  }
  Vecinos(p.tabla, e, p.q, vecinos, n, desde, hasta);
}

// After a step of d (-1, 0 or +1) to pixel q: what was proven about the last pixel and beside
// it moves along, and what n's table, while it holds the axis, has proven beyond q is added.
void Desplazar(interno::TVecinos& n, int d, int q, Float& desde, Float& hasta) {
  if (d == 0) return;
  const int lejos = d > 0 ? 1 : 0, cerca = 1 - lejos;
  const Float d0 = desde, h0 = hasta;
  desde = n.desde[lejos], hasta = n.hasta[lejos];
  n.desde[cerca] = d0, n.hasta[cerca] = h0;
  const bool hay = n.tabla != nullptr && n.tabla->generacion == n.generacion && q + d >= n.qMin &&
                   q + d <= n.qMax;
  n.desde[lejos] = hay ? n.tabla->desde[q + d] : interno::kInf;
  n.hasta[lejos] = hay ? n.tabla->hasta[q + d] : -interno::kInf;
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

namespace interno {

checked::Arr<TUltimoPixel, 0, MaxVentanas - 1> UltimoPixel;

void TrazarHastaCompleto(Integer win, Float x, Float y) {
  SeleccionarVentana(win);
  TVentana& v = Actual();
  TUltimoPixel& u = UltimoPixel[win];
  const TEje ex = EjeX(v), ey = EjeY(v);
  // A point on proven pixels needs no division; any other is placed, and checked, in full.
  TPunto px, py;
  if (PuntoRepetidoRapido) {
    const bool vigente = MismaVentana(u.ventana, v);
    px = Ubicar(ex, x, vigente && u.xDesde <= x && x <= u.xHasta, v.UltX, u.x);
    py = Ubicar(ey, y, vigente && u.yDesde <= y && y <= u.yHasta, v.UltY, u.y);
  }
  if (px.q < 0 || py.q < 0) {
    if (v.yMax - v.yMin == 0 || v.xMax - v.xMin == 0)
      dos::RunError(dos::RunErrorKind::DivisionByZero, "plot window");
    if (px.q < 0) px.q = TruncI16(PixelX(v, x));
    if (py.q < 0) py.q = TruncI16(PixelY(v, y));
  }
  const auto nx = static_cast<Integer>(px.q), ny = static_cast<Integer>(py.q);
  if (!v.PlumaBaja) {
    v.UltX = nx;
    v.UltY = ny;
    v.PlumaBaja = true;
  }
  graph::SetColor(v.Color);
  if (!(PuntoRepetidoRapido && nx == v.UltX && ny == v.UltY && PuntoSinEfecto(v, nx, ny)) &&
      AreaEnPantalla(v)) {
    graph::LineInViewPort({v.Izq, v.Arriba, v.Der, v.Abajo, true}, v.UltX, v.UltY, nx, ny);
  }
  // The record is copied before the pen moves: read just after the narrow writes of the pen, it
  // would wait for them.
  if (PuntoRepetidoRapido) u.ventana = v;
  v.UltX = nx;
  v.UltY = ny;
  UltimoXPix = nx;
  if (!PuntoRepetidoRapido) return;
  u.ventana.UltX = nx;
  u.ventana.UltY = ny;
  const bool vecinos = AreaEnPantalla(v);  // a step beside the pixel draws a line
  Anotar(px, ex, x, [&](Float c) { return PixelX(v, c); }, vecinos, u.x, u.xDesde, u.xHasta);
  Anotar(py, ey, y, [&](Float c) { return PixelY(v, c); }, vecinos, u.y, u.yDesde, u.yHasta);
  u.en = (long{v.Arriba} + ny) * fb::kWidth + v.Izq + nx;
  u.color = static_cast<std::uint8_t>(v.Color & 0x0F);
}

void Paso(Integer win, int dx, int dy) {
  VentanaActual = win;
  TVentana& v = Ventana[win];
  TUltimoPixel& u = UltimoPixel[win];
  const auto nx = static_cast<Integer>(v.UltX + dx), ny = static_cast<Integer>(v.UltY + dy);
  graph::LineInViewPort({v.Izq, v.Arriba, v.Der, v.Abajo, true}, v.UltX, v.UltY, nx, ny);
  v.UltX = nx;
  v.UltY = ny;
  UltimoXPix = nx;
  u.ventana.UltX = nx;
  u.ventana.UltY = ny;
  u.en += dx + long{dy} * fb::kWidth;
  Desplazar(u.x, dx, nx, u.xDesde, u.xHasta);
  Desplazar(u.y, dy, ny, u.yDesde, u.yHasta);
}

}  // namespace interno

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
  OlvidarPixeles();
}

}  // namespace Ventanas

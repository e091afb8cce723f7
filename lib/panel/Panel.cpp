// The panel's lists, its screen frame and the poll pass after every engine step.
#include "panel/Panel.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"
#include "screen/Raton.h"

using namespace ElementosPanel;

namespace Panel {

const char* const TextoTitulo = "Volmek  E.V.  2025-2026";

TListaElementos Controles;
TListaElementos Indicadores;
Ganchos::Proc GraficarAnt = nullptr;
Ganchos::Proc PrepararAnt = nullptr;
Integer RatonX = 100, RatonY = 100;
bool BotonIzq = false, BotonMed = false, BotonDer = false;
bool Pausa = false;
Integer CuentaRefresco = 0;

namespace {

constexpr unsigned kTonoBoton = 1000;  // Hz, " PAUSA" and the logo
constexpr unsigned kDuracionBoton = 40;  // ms

// One pass: read-outs every 51st time, the key or SinTecla to the controls, then the mouse
// changes as event codes, all at the position just read.
void Pasada(char& k, bool& huboPausa) {
  if (++CuentaRefresco > PeriodoRefresco) CuentaRefresco = 0;
  if (CuentaRefresco == PeriodoRefresco) Indicadores.Tecla(k);
  if (keyboard::KeyPressed()) {
    k = keyboard::ReadKey();  // an extended key: 0 now, its scan code on the next pass
    Controles.Tecla(k);
  } else {
    Controles.SinTeclaPendiente();
  }
  Integer x, y;
  bool izq, med, der;
  Raton::EstadoRaton(x, y, izq, med, der);
  if (x != RatonX || y != RatonY) Controles.EventoRaton(x, y, evMueve);
  if (izq != BotonIzq) Controles.EventoRaton(x, y, izq ? evPulsaIzq : evSueltaIzq);
  if (der != BotonDer) Controles.EventoRaton(x, y, der ? evPulsaDer : evSueltaDer);
  RatonX = x;
  RatonY = y;
  BotonIzq = izq;
  BotonMed = med;
  BotonDer = der;
  if (Pausa) {
    huboPausa = true;
    Raton::RangoYRaton(7, 465);
    Raton::RangoXRaton(5, 625);  // over the plots while paused
  }
}

}  // namespace

// ---- Lists -----------------------------------------------------------------------------------

void TListaElementos::Insertar(TElemento* e) {
  elementos_.emplace_back(e);
  if (e->SigueAlPrograma()) siguen_.push_back(e);
}

Integer TListaElementos::Cuenta() const { return checked::ToInteger(elementos_.size()); }

TElemento* TListaElementos::At(Integer i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= elementos_.size()) {
    checked::IndexError(i, 0, static_cast<long>(elementos_.size()) - 1);
  }
  return elementos_[i].get();
}

void TListaElementos::Tecla(char k) {
  for (auto& e : elementos_) e->Tecla(k);
}

void TListaElementos::SinTeclaPendiente() {
  for (TElemento* e : siguen_) e->Tecla(SinTecla);
}

TElemento* TListaElementos::Buscar(Integer x, Integer y) {
  for (auto& e : elementos_) {
    if (e->Contiene(x, y)) return e.get();
  }
  return nullptr;
}

void TListaElementos::EventoRaton(Integer x, Integer y, Integer codigo) {
  if (Activo != nullptr && Activo->Contiene(x, y)) {
    Activo->EventoRaton(codigo);
    return;
  }
  if (Activo != nullptr) Activo->EventoRaton(evSale);
  Activo = Buscar(x, y);
  if (Activo != nullptr) {
    Activo->EventoRaton(evEntra);
    Activo->EventoRaton(codigo);
  }
}

void AgregarControl(TElemento* e) { Controles.Insertar(e); }

void AgregarIndicador(TElemento* e) { Indicadores.Insertar(e); }

// ---- Frame -----------------------------------------------------------------------------------

void IniciarMarco() {
  Ventanas::AbrirGraficos();
  Botones3D::Escritorio();
  Raton::IniciarRaton();
  Controles = TListaElementos();
  Indicadores = TListaElementos();
  GraficarAnt = Ganchos::ProcPaso;
  Ganchos::ProcPaso = AtenderEventos;
  PrepararAnt = Ganchos::ProcInicio;
  Ganchos::ProcInicio = PrepararYRedibujar;
  AgregarControl(new TBoton(502, 14, 622, 56, "", AccionAcercaDe));
  AgregarControl(new TBoton(502, 440, 554, 462, " PAUSA", AccionPausa));
  AgregarControl(new TBoton(567, 440, 621, 462, " SALIR", Ganchos::ProcSalida));
}

void PrepararYRedibujar() {
  if (PrepararAnt != nullptr) PrepararAnt();
  RedibujarLista(Controles);
  RedibujarLista(Indicadores);
}

void AtenderEventos() {
  Raton::MostrarRaton();
  if (GraficarAnt != nullptr) GraficarAnt();
  Pausa = false;
  bool huboPausa = false;
  char k = SinTecla;
  do {
    Pasada(k, huboPausa);
  } while (Pausa);
  if (huboPausa) {
    Raton::RangoYRaton(7, 465);
    Raton::RangoXRaton(490, 625);
  }
}

void AccionPausa() {
  Tono(kTonoBoton, kDuracionBoton);
  Pausa = !Pausa;
}

void AccionAcercaDe() {
  Tono(kTonoBoton, kDuracionBoton);
  Botones3D::AcercaDe();
}

void RedibujarLista(TListaElementos& lista) {
  const int color = graph::GetColor();
  for (Integer i = 0; i < lista.Cuenta(); ++i) lista.At(i)->Rotular();
  DibujarTitulo();
  graph::SetColor(color);
}

void DibujarTitulo() {
  using namespace graph;
  TextSettingsType texto;
  GetTextSettings(texto);
  SetTextStyle(SmallFont, HorizDir, 2);
  SetTextJustify(LeftText, BottomText);
  // The panel's left edge comes from the screen's height, as on the 640x480 screen.
  const int x1 = GetMaxY() + 22 + 3 * TextWidth("M");
  const int x2 = x1 + TextWidth(TextoTitulo);
  const int y2 = GetMaxY() - 470;
  const int y1 = y2 - TextHeight("H");
  ViewPortType vista;
  GetViewSettings(vista);
  SetViewPort(x1, y1, x2, y2, true);
  ClearViewPort();
  SetViewPort(vista.x1, vista.y1, vista.x2, vista.y2, vista.clip);
  const int color = GetColor();
  SetColor(ColorTitulo);
  OutTextXY(x1, y2, TextoTitulo);
  SetColor(color);
  SetTextStyle(texto.font, texto.direction, texto.charSize);
  SetTextJustify(texto.horiz, texto.vert);
}

void PanelInit() {
  RatonX = 100;
  RatonY = 100;
  BotonIzq = BotonMed = BotonDer = false;
  Pausa = false;
  CuentaRefresco = 0;
  Controles = TListaElementos();
  Indicadores = TListaElementos();
  GraficarAnt = nullptr;
  PrepararAnt = nullptr;
}

}  // namespace Panel

// The panel's lists, its screen frame and the poll pass after every engine step.
#include "panel/Panel.h"

#include <algorithm>
#include <cstring>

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

std::uint64_t Bits(Float v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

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
  quieta_ = false;
  elementos_.emplace_back(e);
  if (!e->SigueAlPrograma()) return;
  const std::vector<Seguido> suyos = e->Seguidos();
  siguen_.push_back({e, seguidos_.size(), seguidos_.size() + suyos.size(), suyos.empty()});
  seguidos_.insert(seguidos_.end(), suyos.begin(), suyos.end());
  siempre_ = siempre_ || suyos.empty();
  for (const Seguido& s : suyos) {
    const auto ya = [&](const Vigia& v) { return v.variable == s.variable; };
    if (std::none_of(vigias_.begin(), vigias_.end(), ya)) vigias_.push_back({s.variable, 0});
  }
}

Integer TListaElementos::Cuenta() const { return checked::ToInteger(elementos_.size()); }

TElemento* TListaElementos::At(Integer i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= elementos_.size()) {
    checked::IndexError(i, 0, static_cast<long>(elementos_.size()) - 1);
  }
  quieta_ = false;  // the caller may reach the element
  return elementos_[i].get();
}

void TListaElementos::Tecla(char k) {
  quieta_ = false;
  for (auto& e : elementos_) e->Tecla(k);
}

bool TListaElementos::SinCambios(std::size_t desde, std::size_t hasta) const {
  const Seguido* s = seguidos_.data();
  bool iguales = true;
  for (std::size_t i = desde; i < hasta; ++i) iguales &= *s[i].variable == *s[i].visto;
  return iguales;
}

inline bool TListaElementos::Quietas() const {
  // Three running differences, so that the loads of one variable need not wait for another's.
  const Vigia* v = vigias_.data();
  const Vigia* const fin = v + vigias_.size();
  std::uint64_t d0 = 0, d1 = 0, d2 = 0;
  for (; fin - v >= 3; v += 3) {
    d0 |= Bits(*v[0].variable) ^ v[0].bits;
    d1 |= Bits(*v[1].variable) ^ v[1].bits;
    d2 |= Bits(*v[2].variable) ^ v[2].bits;
  }
  for (; v != fin; ++v) d0 |= Bits(*v->variable) ^ v->bits;
  return (d0 | d1 | d2) == 0;
}

void TListaElementos::Fijar() {
  for (Vigia& v : vigias_) v.bits = Bits(*v.variable);
  quieta_ = true;
}

// The same bits as at a pass that found every pair equal, with the copies untouched since,
// mean every pair is still equal.
void TListaElementos::SinTeclaPendiente() {
  if (!quieta_ || !Quietas()) Repasar();
}

void TListaElementos::Repasar() {
  quieta_ = false;
  if (!siempre_ && SinCambios(0, seguidos_.size())) {
    Fijar();
    return;
  }
  for (const Seguidor& s : siguen_) {
    if (s.siempre || !SinCambios(s.desde, s.hasta)) s.e->Tecla(SinTecla);
  }
}

TElemento* TListaElementos::Buscar(Integer x, Integer y) {
  quieta_ = false;
  for (auto& e : elementos_) {
    if (e->Contiene(x, y)) return e.get();
  }
  return nullptr;
}

void TListaElementos::EventoRaton(Integer x, Integer y, Integer codigo) {
  quieta_ = false;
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

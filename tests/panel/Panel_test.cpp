// The screen frame and the poll on the headless backend: the frame's buttons and wrapped
// hooks, the codes of one pass in their order, keys, the read-out refresh cadence, the pause
// loop, the about box, " SALIR", a real engine run through the wrapped hooks, and scripted
// bad input. Spy elements record what their list sends them.
#include "panel/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Arranque.h"
#include "engine/DatosMotor.h"
#include "engine/Elementos.h"
#include "engine/motor2.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "plot/Ventanas.h"
#include "screen/Botones3D.h"
#include "support/panel_fixture.h"
#include "support/temp_dir.h"

using namespace ElementosPanel;
using Panel::Controles;
using Panel::Indicadores;
using graph::Black;
using graph::White;
using graph::Yellow;

namespace {

constexpr unsigned kIzq = mouse::kLeft, kDer = mouse::kRight, kMed = mouse::kMiddle;

// Points inside the frame's buttons.
constexpr int kLogoX = 560, kLogoY = 35;
constexpr int kPausaX = 528, kPausaY = 451;
constexpr int kSalirX = 594, kSalirY = 451;

constexpr int kSinTecla = 225;

// What the spies and the circuit's hooks saw, in order.
std::vector<std::string> diario;
int graficados = 0;  // calls of the circuit's step routine
int salidas = 0;     // calls of the circuit's Salir

void Graficar() { ++graficados; }
void Preparar() { diario.push_back("Preparar"); }
void Salir() {
  ++salidas;
  Ventanas::CerrarGraficos();
  dos::Halt(0);
}

const char* const kCodigos[] = {"PulsaIzq", "SueltaIzq", "Entra", "Sale",
                                "Mueve",    "PulsaDer",  "SueltaDer"};

// Records every key and mouse code its list sends it; its box is strict, like a button's.
class Espia : public TElemento {
 public:
  Espia(char nombre, int x1, int y1, int x2, int y2)
      : nombre_(1, nombre), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}
  void Tecla(char k) override {
    teclas.push_back(static_cast<unsigned char>(k));
    posiciones.emplace_back(Panel::RatonX, Panel::RatonY);
    tiempos.push_back(DatosMotor::t);
  }
  void EventoRaton(Integer codigo) override { diario.push_back(nombre_ + " " + kCodigos[codigo]); }
  void Rotular() override { diario.push_back(nombre_ + " Rotular"); }
  bool SigueAlPrograma() const override { return true; }  // sees every pass
  bool Contiene(Integer x, Integer y) override {
    return x1_ < x && x < x2_ && y1_ < y && y < y2_;
  }

  std::vector<int> teclas;                       // one per call, in order
  std::vector<std::pair<int, int>> posiciones;   // the pointer the previous pass saw
  std::vector<Float> tiempos;                    // s, simulated time at each call

 private:
  std::string nombre_;
  int x1_, y1_, x2_, y2_;
};

// The library's start-ups the panel needs and the circuit's hooks stored, as a program has
// them when its body calls IniciarMarco.
class MarcoTest : public HeadlessTest, protected LectorPantalla {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Arrancar();
  }
  void TearDown() override {
    Ventanas::CerrarGraficos();
    Panel::PanelInit();
    HeadlessTest::TearDown();
  }
  // The banner's box, in the banner's text style.
  static Caja CajaTitulo() {
    graph::TextSettingsType texto;
    graph::GetTextSettings(texto);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 2);
    Caja c;
    c.x1 = 479 + 22 + 3 * graph::TextWidth("M");
    c.x2 = c.x1 + graph::TextWidth(Panel::TextoTitulo);
    c.y2 = 9;
    c.y1 = c.y2 - graph::TextHeight("H");
    graph::SetTextStyle(texto.font, texto.direction, texto.charSize);
    return c;
  }
  // The banner's box holds the banner on black and nothing else.
  static bool MuestraTitulo() {
    const Caja c = CajaTitulo();
    const int amarillos = Cuenta(Yellow, c.x1, c.y1, c.x2, c.y2);
    return amarillos > 40 && amarillos + Cuenta(Black, c.x1, c.y1, c.x2, c.y2) ==
                                 (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1);
  }
  static void Arrancar() {
    Ventanas::CerrarGraficos();
    dos::ClearExitHandlers();
    headless::Reset();
    Botones3D::Botones3DInit();
    Ventanas::VentanasInit();
    Panel::PanelInit();
    diario.clear();
    graficados = salidas = 0;
    Ganchos::ProcPaso = &Graficar;
    Ganchos::ProcInicio = &Preparar;
    Ganchos::ProcSalida = &Salir;
  }
};

class PanelTest : public MarcoTest {
 protected:
  void SetUp() override {
    MarcoTest::SetUp();
    Panel::IniciarMarco();
  }
  // A fresh program: start-ups and frame again.
  static void Reiniciar() {
    Arrancar();
    Panel::IniciarMarco();
  }
  template <typename T>
  static T* Control(T* e) {
    Panel::AgregarControl(e);
    return e;
  }
  template <typename T>
  static T* Indicador(T* e) {
    Panel::AgregarIndicador(e);
    return e;
  }
  // One call of the step hook, with the user holding the pointer at (x, y) and these buttons.
  static void Pasada(int x, int y, unsigned botones = 0) {
    headless::PushMouse(x, y, botones);
    Panel::AtenderEventos();
  }
  // What the spies saw since the last call of Visto.
  static std::vector<std::string> Visto() { return std::exchange(diario, {}); }
  static TBoton* Boton(Integer i) { return dynamic_cast<TBoton*>(Controles.At(i)); }
  // The screen as it is now with a button's face drawn pressed and then raised again, left as
  // it was. The pressed face reaches three corner pixels that the raised one leaves alone.
  static std::vector<std::uint8_t> TrasUnClic(const TBoton* b) {
    const auto ahora = Pantalla();
    Botones3D::BotonAbajo(b->X1, b->Y1, b->Texto1, b->X2 - b->X1, b->Y2 - b->Y1);
    Botones3D::BotonArriba(b->X1, b->Y1, b->Texto1, b->X2 - b->X1, b->Y2 - b->Y1);
    auto tras = Pantalla();
    std::copy(ahora.begin(), ahora.end(), fb::Pixels());
    return tras;
  }
};

using Lineas = std::vector<std::string>;

// ---- The frame -----------------------------------------------------------------------------

TEST_F(PanelTest, FrameWrapsTheHooksAndPutsLogoPausaAndSalirOnTheDesktop) {
  EXPECT_EQ(Ganchos::ProcPaso, &Panel::AtenderEventos);
  EXPECT_EQ(Ganchos::ProcInicio, &Panel::PrepararYRedibujar);
  EXPECT_EQ(Panel::GraficarAnt, &Graficar);
  EXPECT_EQ(Panel::PrepararAnt, &Preparar);
  ASSERT_EQ(Controles.Cuenta(), 3);
  EXPECT_EQ(Indicadores.Cuenta(), 0);
  struct {
    Integer x1, y1, x2, y2;
    const char* texto;
    ProcAccion accion;
  } botones[] = {{502, 14, 622, 56, "", &Panel::AccionAcercaDe},
                 {502, 440, 554, 462, " PAUSA", &Panel::AccionPausa},
                 {567, 440, 621, 462, " SALIR", &Salir}};
  for (Integer i = 0; i < 3; ++i) {
    const TBoton* b = Boton(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->X1, botones[i].x1);
    EXPECT_EQ(b->Y1, botones[i].y1);
    EXPECT_EQ(b->X2, botones[i].x2);
    EXPECT_EQ(b->Y2, botones[i].y2);
    EXPECT_EQ(b->Texto1, botones[i].texto);
    EXPECT_EQ(b->Accion, botones[i].accion);
    EXPECT_EQ(Px(b->X1 + 10, b->Y1 + 1), White) << i;  // raised
  }
  EXPECT_EQ(Px(300, 200), graph::Brown);  // the desktop
  EXPECT_EQ(Px(560, 300), graph::Blue);
  EXPECT_FALSE(Tinta(graph::Red, 498, 15, 621, 55).Vacia());  // the logo's product name
  EXPECT_FALSE(Tinta(Black, 505, 446, 548, 458).Vacia());      // the captions
  EXPECT_FALSE(Tinta(Black, 570, 446, 615, 458).Vacia());
  EXPECT_FALSE(MuestraTitulo());  // the banner comes with the first redraw of the lists
  // The pointer waits hidden over " SALIR", held to the panel column.
  EXPECT_FALSE(mouse::Visible());
  EXPECT_EQ(mouse::Peek().x, 610);
  EXPECT_EQ(mouse::Peek().y, 447);
  EXPECT_EQ(mouse::MinX(), 490);
  EXPECT_EQ(mouse::MaxX(), 632);
  EXPECT_EQ(mouse::MinY(), 7);
  EXPECT_EQ(mouse::MaxY(), 473);
}

TEST_F(MarcoTest, WithoutAMouseDriverTheFrameEndsTheProgram) {
  mouse::SetInstalled(false);
  EXPECT_EQ(ExitCodeOf([] { Panel::IniciarMarco(); }), 1);
  EXPECT_NE(Screen().find("No se detecta controlador de RATON"), std::string::npos);
  EXPECT_EQ(Ganchos::ProcPaso, &Graficar);  // ended before the hooks were wrapped
}

TEST_F(PanelTest, RedrawCallsThePreparationThenLabelsEveryElementThenTheBanner) {
  Control(new Espia('A', 0, 0, 0, 0));
  Control(new Espia('B', 0, 0, 0, 0));
  Indicador(new Espia('R', 0, 0, 0, 0));
  // The banner's box, marked so that a missing clear shows.
  const Caja titulo = CajaTitulo();
  const int x1 = titulo.x1, y1 = titulo.y1, x2 = titulo.x2, y2 = titulo.y2;
  for (int x = x1; x <= x2; ++x) graph::PutPixel(x, y1, graph::Red);
  graph::SetTextStyle(graph::DefaultFont, graph::VertDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::TopText);
  graph::SetColor(graph::Magenta);
  const auto antes = Pantalla();

  Panel::PrepararYRedibujar();
  EXPECT_EQ(Visto(), (Lineas{"Preparar", "A Rotular", "B Rotular", "R Rotular"}));
  // The box cleared to the background, then the banner in yellow; nothing else touched.
  EXPECT_TRUE(MuestraTitulo());
  EXPECT_LE(x2, 629);  // within the panel column
  EXPECT_EQ(CambiosFuera(antes, Pantalla(), x1, y1, x2, y2), 0);
  EXPECT_EQ(graph::GetColor(), graph::Magenta);
  graph::TextSettingsType texto;
  graph::GetTextSettings(texto);
  EXPECT_EQ(texto.font, graph::DefaultFont);
  EXPECT_EQ(texto.direction, graph::VertDir);
  EXPECT_EQ(texto.charSize, 1);
  EXPECT_EQ(texto.horiz, graph::CenterText);
  EXPECT_EQ(texto.vert, graph::TopText);
  graph::ViewPortType vista;
  graph::GetViewSettings(vista);
  EXPECT_EQ(vista.x1, 0);
  EXPECT_EQ(vista.x2, 639);
  EXPECT_EQ(vista.y2, 479);
}

// ---- One poll pass --------------------------------------------------------------------------

TEST_F(PanelTest, FirstPassFindsThePointerOverSalir) {
  Panel::AtenderEventos();  // the pointer stays where the frame put it
  EXPECT_EQ(graficados, 1);
  EXPECT_EQ(Panel::RatonX, 610);
  EXPECT_EQ(Panel::RatonY, 447);
  EXPECT_EQ(Controles.Activo, Controles.At(2));
  EXPECT_FALSE(Boton(2)->Pulsado);
  EXPECT_TRUE(mouse::Visible());
}

TEST_F(PanelTest, APassSendsMoveThenLeftThenRightAllAtTheNewPosition) {
  Espia* a = Control(new Espia('A', 500, 100, 620, 131));
  Control(new Espia('B', 500, 129, 620, 160));  // y 130 lies in both
  struct {
    int x, y;
    unsigned botones;
    Lineas codigos;
  } pasadas[] = {
      {560, 115, 0, {"A Entra", "A Mueve"}},
      {560, 115, 0, {}},
      {560, 115, kIzq, {"A PulsaIzq"}},
      {560, 145, kDer, {"A Sale", "B Entra", "B Mueve", "B SueltaIzq", "B PulsaDer"}},
      {560, 145, kMed, {"B SueltaDer"}},  // the middle button raises nothing
      {560, 145, kIzq | kDer, {"B PulsaIzq", "B PulsaDer"}},
      {560, 145, 0, {"B SueltaIzq", "B SueltaDer"}},
      {560, 130, 0, {"B Mueve"}},  // the element under the pointer keeps an overlap
      {300, 300, 0, {"B Sale"}},   // held to x 490: over nothing, the move is dropped
      {300, 300, kIzq, {}},
      {560, 130, kIzq, {"A Entra", "A Mueve"}},  // found afresh: the first in the list
      {560, 130, 0, {"A SueltaIzq"}},
  };
  for (const auto& p : pasadas) {
    Pasada(p.x, p.y, p.botones);
    EXPECT_EQ(Visto(), p.codigos) << p.x << "," << p.y << " " << p.botones;
  }
  // A click that begins and ends between two passes is never seen.
  mouse::HostButtons(kIzq);
  mouse::HostButtons(0);
  Panel::AtenderEventos();
  EXPECT_EQ(Visto(), Lineas{});
  EXPECT_EQ(a->teclas, std::vector<int>(std::size(pasadas) + 1, kSinTecla));
  EXPECT_EQ(graficados, static_cast<int>(std::size(pasadas)) + 1);
}

TEST_F(PanelTest, TheListFindsTheFramesButtonsByStrictBoxesReachingFourPixelsLeft) {
  TElemento* const logo = Controles.At(0);
  TElemento* const pausa = Controles.At(1);
  TElemento* const salir = Controles.At(2);
  struct {
    int x, y;
    TElemento* e;
  } casos[] = {
      {498, 35, nullptr}, {499, 35, logo},     {621, 35, logo},      {622, 35, nullptr},
      {560, 14, nullptr}, {560, 15, logo},     {560, 55, logo},      {560, 56, nullptr},
      {498, 451, nullptr}, {499, 451, pausa},  {553, 451, pausa},    {554, 451, nullptr},
      {563, 451, nullptr}, {564, 451, salir},  {620, 451, salir},    {621, 451, nullptr},
      {528, 440, nullptr}, {528, 441, pausa},  {528, 461, pausa},    {528, 462, nullptr},
  };
  for (const auto& c : casos) EXPECT_EQ(Controles.Buscar(c.x, c.y), c.e) << c.x << "," << c.y;
}

TEST_F(PanelTest, KeysReachEveryControlOnePerPassAndChangeNothing) {
  Espia* a = Control(new Espia('A', 500, 100, 620, 131));
  Espia* b = Control(new Espia('B', 0, 0, 0, 0));
  Espia* r = Indicador(new Espia('R', 0, 0, 0, 0));
  Pasada(560, 115);
  Visto();
  const auto antes = Pantalla();
  headless::PushKey('x');
  Panel::AtenderEventos();
  headless::PushExtendedKey(72);  // an arrow: 0, then its scan code on the next pass
  Panel::AtenderEventos();
  Panel::AtenderEventos();
  headless::PushKey('a');
  headless::PushKey('b');
  Panel::AtenderEventos();
  Panel::AtenderEventos();
  Panel::AtenderEventos();
  const std::vector<int> esperadas = {kSinTecla, 'x', 0, 72, 'a', 'b', kSinTecla};
  EXPECT_EQ(a->teclas, esperadas);
  EXPECT_EQ(b->teclas, esperadas);
  EXPECT_TRUE(r->teclas.empty());  // read-outs only on their refresh
  EXPECT_EQ(Visto(), Lineas{});
  EXPECT_TRUE(Pantalla() == antes);
  EXPECT_EQ(keyboard::Pending(), 0u);
}

int acciones = 0;
void Contar() { ++acciones; }

// A spy like the others that ignores keys, as buttons and fixed numeric inputs do.
class Sordo : public Espia {
 public:
  using Espia::Espia;
  bool SigueAlPrograma() const override { return false; }
};

TEST_F(PanelTest, PassesWithoutAKeySkipTheElementsThatIgnoreKeysButNoKeyOrClickIsLost) {
  Espia* sigue = Control(new Espia('A', 0, 0, 0, 0));
  Sordo* sordo = Control(new Sordo('S', 0, 0, 0, 0));
  acciones = 0;
  TBoton* boton = Control(new TBoton(502, 100, 560, 120, " X", Contar));
  for (int i = 0; i < 20; ++i) Pasada(300, 300);  // nothing changes: quiet passes
  EXPECT_EQ(sigue->teclas, std::vector<int>(20, kSinTecla));
  EXPECT_TRUE(sordo->teclas.empty());
  headless::PushKey('x');
  Panel::AtenderEventos();
  EXPECT_EQ(sordo->teclas, std::vector<int>{'x'});  // a key reaches every control at once
  // A click after the quiet passes: each of its states acts in the pass that reads it.
  Pasada(530, 110);
  EXPECT_EQ(Controles.Activo, boton);
  Pasada(530, 110, kIzq);
  EXPECT_TRUE(boton->Pulsado);
  EXPECT_EQ(acciones, 0);
  Pasada(530, 110);
  EXPECT_EQ(acciones, 1);
  EXPECT_FALSE(boton->Pulsado);
  EXPECT_EQ(sigue->teclas.size(), 24u);
}

TEST_F(PanelTest, ReadOutsRefreshOnTheFiftiethPassAndThenEveryFiftyFirst) {
  Espia* r = Indicador(new Espia('R', 0, 0, 0, 0));
  Float v = 2.5;
  TIndicador* lectura = Indicador(new TIndicador(4, "Pot.", "W", 2, &v));
  const int y0 = 38 * 4 + 60;
  std::vector<int> refrescos, mostrando;  // passes that refreshed, passes after which v showed
  Float ultimo100 = 0;
  for (int pasada = 1; pasada <= 160; ++pasada) {
    const std::size_t antes = r->teclas.size();
    if (pasada == 60) v = 7.25;
    Panel::AtenderEventos();
    if (r->teclas.size() > antes) refrescos.push_back(pasada);
    if (!Tinta(Yellow, 550, y0 + 4, 600, y0 + 13).Vacia()) mostrando.push_back(pasada);
    if (pasada == 100) ultimo100 = lectura->Ultimo;
  }
  EXPECT_EQ(refrescos, (std::vector<int>{50, 101, 152}));
  ASSERT_FALSE(mostrando.empty());
  EXPECT_EQ(mostrando.front(), 50);
  EXPECT_EQ(ultimo100, 2.5);
  EXPECT_EQ(r->teclas, std::vector<int>(3, kSinTecla));
  EXPECT_EQ(lectura->Ultimo, 7.25);
  EXPECT_EQ(Panel::CuentaRefresco, 160 - 152 - 1);
}

// ---- Press, drag and release ------------------------------------------------------------------

TEST_F(PanelTest, DraggingOffAButtonRaisesItWithoutItsAction) {
  Control(new Espia('A', 500, 300, 620, 330));
  TBoton* pausa = Boton(1);
  Pasada(kPausaX, kPausaY, kIzq);
  EXPECT_TRUE(pausa->Pulsado);
  EXPECT_EQ(Px(520, 441), Black);  // pressed
  Pasada(560, 315, kIzq);
  EXPECT_FALSE(pausa->Pulsado);
  EXPECT_EQ(Px(520, 441), White);
  EXPECT_EQ(Visto(), (Lineas{"A Entra", "A Mueve"}));
  Pasada(560, 315, 0);  // the release goes to the element under the pointer
  EXPECT_EQ(Visto(), Lineas{"A SueltaIzq"});
  // Pressed elsewhere, released over " PAUSA": no action either.
  Pasada(560, 315, kIzq);
  Pasada(kPausaX, kPausaY, kIzq);
  Pasada(kPausaX, kPausaY, 0);
  EXPECT_EQ(Visto(), (Lineas{"A PulsaIzq", "A Sale"}));
  EXPECT_FALSE(Panel::Pausa);
  EXPECT_TRUE(headless::Tones().empty());
  EXPECT_EQ(graficados, 6);  // one pass per call: no pause began
}

TEST_F(PanelTest, PressOnLowerDragToUpperStepsUpThroughTheList) {
  Float var;
  TParametro* p = Control(new TParametro(4, "Frec", "U", 2, 0, 10, 5, 0.25, &var));
  const int y0 = 38 * 4 + 60;
  Pasada(510, y0 + 20, kIzq);
  Pasada(605, y0 + 20, kIzq);  // the list's hit test moves Cual to ">>"
  EXPECT_EQ(p->Cual, 1);
  Pasada(605, y0 + 20, 0);
  EXPECT_EQ(p->Valor, 5.25);
  EXPECT_EQ(var, 5.25);
  EXPECT_EQ(Px(512, y0 + 15), Black);  // "<<" stays drawn pressed
  EXPECT_EQ(Px(608, y0 + 15), White);
  Pasada(510, y0 + 20, kIzq);
  Pasada(510, y0 + 20, 0);
  EXPECT_EQ(p->Valor, 5);
  EXPECT_EQ(Px(512, y0 + 15), White);
  EXPECT_TRUE(headless::Tones().empty());
}

TEST_F(PanelTest, ANumericInputFollowsItsProgramOnEveryPass) {
  Float min = 0, max = 50, var = 0;
  TParametroRef* p = Control(new TParametroRef(4, "   R", "Ω", 1, &min, &max, 20, 1, &var));
  const int y0 = 38 * 4 + 60;
  Panel::AtenderEventos();
  var = 12.5;  // the program writes behind the panel
  Panel::AtenderEventos();
  EXPECT_EQ(p->Valor, 12.5);
  EXPECT_FALSE(Tinta(graph::LightGray, 530, y0 + 17, 589, y0 + 26).Vacia());
  EXPECT_TRUE(Tinta(graph::LightGreen, 530, y0 + 17, 589, y0 + 26).Vacia());
  Pasada(605, y0 + 20, kIzq);
  Pasada(605, y0 + 20, 0);
  EXPECT_EQ(var, 13.5);  // the click goes on from the program's value
  EXPECT_TRUE(Tinta(graph::LightGray, 530, y0 + 17, 589, y0 + 26).Vacia());
}

// Quiet passes compare the followed variables with what they held at the last pass that found
// nothing to show; whatever the program writes after them shows in the next pass.
TEST_F(PanelTest, AfterQuietPassesAChangedLimitOrVariableShowsInTheNextPass) {
  Float min = 0, max = 50, var = 0;
  TParametroRef* p = Control(new TParametroRef(4, "   R", "Ω", 1, &min, &max, 20, 1, &var));
  const int y0 = 38 * 4 + 60;
  struct Caso {
    const char* que;
    Float* variable;
    Float valor;
    int x, y;  // a pixel of the box that shows it
  };
  const Caso casos[] = {
      {"lower limit", &min, 7, 500, y0 + 12},
      {"upper limit", &max, 44, 596, y0 + 12},
      {"value", &var, 12.5, 531, y0 + 25},
  };
  for (const Caso& c : casos) {
    for (int i = 0; i < 30; ++i) Panel::AtenderEventos();  // nothing to show
    graph::PutPixel(c.x, c.y, graph::Red);
    *c.variable = c.valor;
    Panel::AtenderEventos();
    EXPECT_EQ(p->Min, min) << c.que;
    EXPECT_EQ(p->Max, max) << c.que;
    EXPECT_EQ(p->Valor, var) << c.que;
    EXPECT_NE(Px(c.x, c.y), graph::Red) << c.que << " redrawn";
  }
}

TEST_F(PanelTest, AValueThatTheProgramPutsBackRightAfterAClickStillShows) {
  Float min = 0, max = 50, var = 0;
  TParametroRef* p = Control(new TParametroRef(4, "   R", "Ω", 1, &min, &max, 20, 1, &var));
  const int y0 = 38 * 4 + 60;
  for (int i = 0; i < 30; ++i) Pasada(560, 300);  // quiet, with var at 20
  Pasada(605, y0 + 20, kIzq);
  Pasada(605, y0 + 20, 0);  // ">>": 21, in green
  EXPECT_EQ(var, 21);
  var = 20;  // the program writes back the value of the quiet passes
  Pasada(605, y0 + 20, 0);
  EXPECT_EQ(p->Valor, 20);
  EXPECT_FALSE(Tinta(graph::LightGray, 530, y0 + 17, 589, y0 + 26).Vacia());
}

// ---- The pause ----------------------------------------------------------------------------------

TEST_F(PanelTest, PauseHoldsTheStepWhileTheInputsWork) {
  Espia* a = Control(new Espia('A', 0, 0, 0, 0));
  Float var, v = 0;
  TParametro* p = Control(new TParametro(4, "Frec", "kHz", 2, 0, 10, 5, 0.25, &var));
  TIndicador* lectura = Indicador(new TIndicador(3, "Pot.", "W", 2, &v));
  const int y0 = 38 * 4 + 60;
  const auto antes = TrasUnClic(Boton(1));
  v = 1.25;

  Pasada(kPausaX, kPausaY, kIzq);
  // The release starts the pause; this call keeps polling until the next release on " PAUSA".
  headless::PushMouse(kPausaX, kPausaY, 0);
  headless::PushMouse(605, y0 + 20, 0);
  headless::PushMouse(605, y0 + 20, kIzq);
  headless::PushMouse(605, y0 + 20, 0);
  headless::PushMouse(0, 0, 0);  // over the plots now, down to x 5 and y 7
  for (int i = 0; i < 55; ++i) headless::PushMouse(0, 0, 0);
  headless::PushMouse(kPausaX, kPausaY, 0);
  headless::PushMouse(kPausaX, kPausaY, kIzq);
  headless::PushMouse(kPausaX, kPausaY, 0);
  Panel::AtenderEventos();

  EXPECT_EQ(headless::ScriptLeft(), 0u);
  EXPECT_EQ(graficados, 2);  // the step hook ran once per call: simulated time stood still
  EXPECT_EQ(a->teclas.size(), 1u + 63u);
  EXPECT_EQ(p->Valor, 5.25);  // stepped and written during the pause
  EXPECT_EQ(var, 5.25e3);
  EXPECT_EQ(lectura->Ultimo, 1.25);  // refreshed on the 50th pass, within the pause
  EXPECT_NE(std::find(a->posiciones.begin(), a->posiciones.end(), std::make_pair(5, 7)),
            a->posiciones.end());
  // Two tones and nothing else on the clock: the headless poll is never paced.
  EXPECT_EQ(headless::Tones(),
            (std::vector<headless::ToneEvent>{{0, 1000}, {40, 0}, {40, 1000}, {80, 0}}));
  EXPECT_EQ(backend::Ticks(), 80u);
  EXPECT_FALSE(Boton(1)->Pulsado);
  EXPECT_EQ(CambiosFuera(antes, Pantalla(), 493, 38 * 3 + 60 - 2, 626, y0 + 33), 0);
  EXPECT_TRUE(mouse::Visible());

  // After the pause the pointer is held to x 490..625, y 7..465; the next call is one pass.
  Pasada(639, 479);
  EXPECT_EQ(graficados, 3);
  EXPECT_EQ(Panel::RatonX, 625);
  EXPECT_EQ(Panel::RatonY, 465);
  Pasada(0, 0);
  EXPECT_EQ(Panel::RatonX, 490);
  EXPECT_EQ(Panel::RatonY, 7);
}

TEST_F(PanelTest, APauseFlagSetBetweenCallsIsClearedAtTheStart) {
  Espia* a = Control(new Espia('A', 0, 0, 0, 0));
  Panel::Pausa = true;
  Panel::AtenderEventos();
  EXPECT_EQ(a->teclas.size(), 1u);
  EXPECT_FALSE(Panel::Pausa);
}

TEST_F(PanelTest, ReadOutsGetTheLastKeyOfTheirCallWhenTheyRefreshInAPause) {
  Espia* r = Indicador(new Espia('R', 0, 0, 0, 0));
  Pasada(kPausaX, kPausaY, kIzq);
  headless::PushMouse(kPausaX, kPausaY, 0);
  headless::PushKey('z');
  for (int i = 0; i < 60; ++i) headless::PushMouse(kPausaX, kPausaY, 0);
  headless::PushMouse(kPausaX, kPausaY, kIzq);
  headless::PushMouse(kPausaX, kPausaY, 0);
  Panel::AtenderEventos();
  EXPECT_EQ(r->teclas, std::vector<int>{'z'});
}

// ---- The about box and " SALIR" -----------------------------------------------------------------

TEST_F(PanelTest, AboutBoxClosesWithAClickOrAKeyAndGivesTheScreenBack) {
  struct Caso {
    const char* nombre;
    std::vector<unsigned> botones;  // pointer states at (490, 300) while the box shows
    int tecla;                      // -1 none, 256 + scan for an extended key
    std::vector<int> teclasDespues;
  } casos[] = {
      {"left click", {kIzq, 0}, -1, {kSinTecla, kSinTecla}},
      {"right click", {kDer, 0}, -1, {kSinTecla, kSinTecla}},
      {"both, let go one by one", {kIzq | kDer, kDer, 0}, -1, {kSinTecla, kSinTecla}},
      {"middle, then left", {kMed, kIzq | kMed, 0}, -1, {kSinTecla, kSinTecla}},
      {"key", {}, 'q', {'q', kSinTecla}},
      {"extended key", {}, 256 + 59, {0, 59}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reiniciar();
    Espia* a = Control(new Espia('A', 480, 280, 520, 320));
    const auto antes = TrasUnClic(Boton(0));
    Pasada(kLogoX, kLogoY, kIzq);
    EXPECT_EQ(Px(520, 15), Black);  // the logo pressed
    headless::PushMouse(kLogoX, kLogoY, 0);
    for (unsigned b : c.botones) headless::PushMouse(300, 300, b);  // held to x 490
    if (c.tecla >= 256) {
      headless::PushExtendedKey(static_cast<std::uint8_t>(c.tecla - 256));
    } else if (c.tecla >= 0) {
      headless::PushKey(static_cast<char>(c.tecla));
    }
    Panel::AtenderEventos();
    EXPECT_EQ(headless::ScriptLeft(), 0u);
    EXPECT_EQ(headless::Tones(), (std::vector<headless::ToneEvent>{{0, 1000}, {40, 0}}));
    EXPECT_TRUE(Pantalla() == antes);  // box gone, logo raised again
    EXPECT_TRUE(mouse::Visible());
    // The click was consumed by the box; a key waits for the next passes.
    Panel::AtenderEventos();
    Panel::AtenderEventos();
    const std::vector<int> despues(a->teclas.end() - 2, a->teclas.end());
    EXPECT_EQ(despues, c.teclasDespues);
    const Lineas codigos = Visto();
    for (const std::string& s : codigos) EXPECT_EQ(s.find("Pulsa"), std::string::npos) << s;
    for (const std::string& s : codigos) EXPECT_EQ(s.find("Suelta"), std::string::npos) << s;
  }
}

TEST_F(PanelTest, SalirEndsTheProgramWithCodeZeroRunningOrPaused) {
  for (bool enPausa : {false, true}) {
    SCOPED_TRACE(enPausa);
    Reiniciar();
    if (enPausa) {
      Pasada(kPausaX, kPausaY, kIzq);
      headless::PushMouse(kPausaX, kPausaY, 0);
    }
    headless::PushMouse(kSalirX, kSalirY, kIzq);
    headless::PushMouse(kSalirX, kSalirY, 0);
    headless::SetReadLimit(10);
    const int codigo = ExitCodeOf([&] {
      if (!enPausa) Panel::AtenderEventos();
      Panel::AtenderEventos();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(headless::ScriptLeft(), 0u);
    EXPECT_FALSE(graph::GraphOpen());
    EXPECT_TRUE(mouse::Visible());
  }
}

// ---- A run of the engine ------------------------------------------------------------------------

void CargarRC() {
  Elementos::FuenteTension(0, 0, 1, 10);
  Elementos::Resistencia(1, 2, 1000);
  Elementos::Capacitor(2, 0, 1e-6);
}

void PrepararRC() {
  using namespace DatosMotor;
  diario.push_back("Preparar");
  XAnt[1] = 0;
  NNodos = 2;
  NU = 0;
  t0 = 0;
  tFin = 0.005;
  hMax0 = 1e-4;
  DivPasoMax = 10;
  DivPasoMin = 1000;
}

void Nada() {}
void NadaEn(Float) {}

TEST_F(MarcoTest, AnEngineRunStandsStillWhilePausedAndGoesOnAfter) {
  TempDir dir;
  IniciarMotor();
  IniciarElementos();
  Ganchos::ProcCircuito = &CargarRC;
  Ganchos::ProcLogica = &Nada;
  Ganchos::ProcTiempo = &NadaEn;
  Ganchos::ProcInicio = &PrepararRC;
  Panel::IniciarMarco();
  Espia* reloj = new Espia('T', 0, 0, 0, 0);
  Panel::AgregarControl(reloj);
  for (int i = 0; i < 10; ++i) headless::PushMouse(610, 447, 0);
  headless::PushMouse(kPausaX, kPausaY, kIzq);
  for (int i = 0; i < 31; ++i) headless::PushMouse(kPausaX, kPausaY, 0);
  headless::PushMouse(kPausaX, kPausaY, kIzq);
  headless::PushMouse(kPausaX, kPausaY, 0);
  motor2::run();
  motor2::CerrarLog();

  EXPECT_EQ(headless::ScriptLeft(), 0u);
  // The circuit's preparation, each time followed by the lists' redraw.
  ASSERT_GE(diario.size(), 2u);
  for (std::size_t i = 0; i < diario.size(); i += 2) {
    EXPECT_EQ(diario[i], "Preparar");
    EXPECT_EQ(diario[i + 1], "T Rotular");
  }
  EXPECT_TRUE(MuestraTitulo());
  // Simulated time never goes back, and stands still only through the pause.
  const std::vector<Float>& t = reloj->tiempos;
  ASSERT_GT(t.size(), 60u);
  std::size_t masLarga = 0, racha = 1;
  for (std::size_t i = 1; i < t.size(); ++i) {
    ASSERT_GE(t[i], t[i - 1]);
    racha = t[i] == t[i - 1] ? racha + 1 : 1;
    masLarga = std::max(masLarga, racha);
  }
  EXPECT_EQ(masLarga, 33u);  // the release that paused, 30 waiting passes, press and release
  EXPECT_GE(t.back(), DatosMotor::tFin);
}

// ---- Bad input ----------------------------------------------------------------------------------

// Scripted input from a fixed seed: clicks, drags and button chords on the edges and in the
// middle of the hit boxes or anywhere, keys, extended keys, and noise.
class Guion {
 public:
  explicit Guion(unsigned semilla) : azar_(semilla) {
    // The logo, " PAUSA" and the boxes of two numeric inputs (" SALIR" is reached only by
    // chance, or most rounds would end too soon).
    Caja(502, 14, 622, 56);
    Caja(502, 440, 554, 462);
    for (int fila : {3, 5}) {
      const int y0 = 38 * fila + 60;
      Caja(502, y0 + 14, 524, y0 + 29);
      Caja(598, y0 + 14, 620, y0 + 29);
    }
  }
  void Empujar(int gestos) {
    for (int i = 0; i < gestos; ++i) {
      const int tipo = Entre(0, 9);
      const Punto p = Sitio(), q = Sitio();
      if (tipo == 0) {
        headless::PushKey(static_cast<char>(Entre(0, 255)));
      } else if (tipo == 1) {
        headless::PushExtendedKey(static_cast<std::uint8_t>(Entre(0, 255)));
      } else if (tipo < 6) {  // a click
        Estado(p, 0);
        Estado(p, Entre(1, 7));
        Estado(p, 0);
      } else if (tipo < 8) {  // a drag
        Estado(p, kIzq);
        Estado(q, kIzq);
        Estado(q, 0);
      } else {  // noise
        for (int k = Entre(1, 4); k > 0; --k) Estado(Sitio(), Entre(0, 7));
      }
    }
  }

 private:
  struct Punto {
    int x, y;
  };
  struct Borde {
    int xs[5], ys[5];  // the edges just outside and just inside, and the middle
  };
  void Caja(int x1, int y1, int x2, int y2) {
    cajas_.push_back({{x1 - 4, x1 - 3, x2 - 1, x2, (x1 + x2) / 2},
                      {y1, y1 + 1, y2 - 1, y2, (y1 + y2) / 2}});
  }
  Punto Sitio() {
    if (Entre(0, 4) == 0) return {Entre(-20, 660), Entre(-20, 500)};
    const Borde& b = cajas_[Entre(0, static_cast<int>(cajas_.size()) - 1)];
    return {b.xs[Entre(0, 4)], b.ys[Entre(0, 4)]};
  }
  static void Estado(Punto p, unsigned botones) { headless::PushMouse(p.x, p.y, botones); }
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }

  std::mt19937 azar_;
  std::vector<Borde> cajas_;
};

TEST_F(PanelTest, ScriptedBadInputNeverBreaksLimitsOrHidesThePointer) {
  int finales[3] = {0, 0, 0};  // rounds that used their script, ended through " SALIR", ran dry
  int pausasOAcercaDe = 0, cortes = 0;  // 1000 Hz tones, and tones of a cut at a limit
  for (unsigned ronda = 1; ronda <= 40; ++ronda) {
    SCOPED_TRACE(ronda);
    Reiniciar();
    Float var1 = 0, var2 = 0, min2 = 1, max2 = 4;
    TParametro* p = Control(new TParametro(3, "Frec", "kHz", 2, 0, 10, 5, 1.5, &var1));
    TParametroRef* q =
        Control(new TParametroRef(5, "   L", "mH", 2, &min2, &max2, 2, 0.75, &var2));
    Indicador(new TIndicador(7, "Dst.", "%", 2, &var1));
    headless::SetReadLimit(64);  // a pause or the about box left waiting ends the round
    Guion(ronda).Empujar(150);
    bool bien = true;
    auto comprobar = [&] {
      bien = bien && p->Min <= p->Valor && p->Valor <= p->Max && var1 == p->Valor * p->Escala &&
             q->Min <= q->Valor && q->Valor <= q->Max && var2 == q->Valor * q->Escala &&
             (p->Cual == 0 || p->Cual == 1) && mouse::Visible();
    };
    const int codigo = ExitCodeOf([&] {
      while (headless::ScriptLeft() > 0) {
        Panel::AtenderEventos();
        comprobar();
      }
    });
    comprobar();
    EXPECT_TRUE(bien);
    ASSERT_TRUE(codigo == -1 || codigo == 0 || codigo == headless::kScriptExhausted) << codigo;
    ++finales[codigo == -1 ? 0 : codigo == 0 ? 1 : 2];
    for (const auto& tono : headless::Tones()) {
      EXPECT_TRUE(tono.hz == 0 || tono.hz == 100 || tono.hz == 200 || tono.hz == 1000) << tono.hz;
      pausasOAcercaDe += tono.hz == 1000;
      cortes += tono.hz == 100 || tono.hz == 200;
    }
  }
  // The script reached what it was written for.
  EXPECT_GT(finales[0], 0);
  EXPECT_GT(pausasOAcercaDe, 20);
  EXPECT_GT(cortes, 20);
}

}  // namespace

// Panel elements on the framebuffer: their boxes in a row, read-out refreshes, button faces
// and codes, hit-box edges, stepping at the limits with the tone log, and unit factors.
#include "panel/ElementosPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse.h"
#include "screen/Botones3D.h"
#include "support/panel_fixture.h"

using namespace ElementosPanel;
using graph::Black;
using graph::Blue;
using graph::Cyan;
using graph::LightGray;
using graph::LightGreen;
using graph::White;
using graph::Yellow;

namespace {

constexpr int kFila = 2;
constexpr int kY0 = 38 * kFila + 60;  // 136

class ElementosTest : public PanelPantallaTest {
 protected:
  void SetUp() override {
    PanelPantallaTest::SetUp();
    Llenar(graph::Brown);
    mouse::Show();  // visible, as during the poll
  }
  // A click on the element at (x, y) as the list delivers it.
  static void Clic(TElemento& e, int x, int y) {
    ASSERT_TRUE(e.Contiene(x, y));
    e.EventoRaton(evPulsaIzq);
    e.EventoRaton(evSueltaIzq);
  }
  // Clicks on ">>" (arriba) or "<<" of a numeric input in row kFila.
  static void Paso(TElemento& e, bool arriba) { Clic(e, arriba ? 605 : 510, kY0 + 20); }
};

TEST(FijoTest, WidthAndDecimalsAsPascalWritesThem) {
  struct {
    Float v;
    int w, d;
    const char* texto;
  } casos[] = {{12.5, 6, 2, " 12.50"}, {-3, 4, 0, "  -3"},      {0.6, 6, 3, " 0.600"},
               {200, 4, 0, " 200"},    {123456.7, 6, 1, "123456.7"}};
  for (const auto& c : casos) EXPECT_EQ(Fijo(c.v, c.w, c.d), c.texto) << c.v;
}

TEST_F(ElementosTest, UnitFactorComesFromTheFirstLetterOnly) {
  struct {
    const char* unidad;
    Float factor;
  } casos[] = {{"MΩ", 1e6}, {"kV", 1e3}, {"KHz", 1e3}, {"mH", 1e-3}, {"uF", 1e-6},
               {"nF", 1e-9}, {"pF", 1e-12}, {"pu", 1e-12}, {"PU", 1},    {"U", 1},
               {"Ω", 1},    {"º", 1},     {"", 1},      {"V", 1}};
  for (const auto& c : casos) {
    Float var = -77;
    TParametro p(kFila, "   L", c.unidad, 1, 0, 100, 12.5, 1, &var);
    SCOPED_TRACE(c.unidad);
    EXPECT_EQ(p.Escala, c.factor);
    EXPECT_EQ(var, 12.5 * c.factor);  // the constructor overwrites the variable
    Paso(p, true);
    EXPECT_EQ(p.Valor, 13.5);
    EXPECT_EQ(var, 13.5 * c.factor);
  }
}

TEST_F(ElementosTest, CaptionFillsItsBoxInBlueWithYellowLines) {
  const auto antes = Pantalla();
  TTitulo t(kFila, "Caso", "Puente H", "PWM");
  EXPECT_EQ(CambiosFuera(antes, Pantalla(), 497, kY0, 625, kY0 + 30), 0);
  const int caja = 129 * 31;
  const int amarillo = Cuenta(Yellow, 497, kY0, 625, kY0 + 30);
  EXPECT_GT(amarillo, 30);
  EXPECT_EQ(Cuenta(Blue, 497, kY0, 625, kY0 + 30) + amarillo, caja);
  // Three lines of text, ten pixels apart.
  for (int linea = 0; linea < 3; ++linea) {
    const Caja c = Tinta(Yellow, 497, kY0 + 10 * linea, 625, kY0 + 10 * linea + 8);
    EXPECT_FALSE(c.Vacia()) << linea;
  }
}

TEST_F(ElementosTest, ReadOutStartsEmptyAndShowsOnlyChangedValues) {
  Float v = 0.0;
  TIndicador r(kFila, "Dst.", "%", 2, &v);
  EXPECT_EQ(Px(520, kY0 + 15), Cyan);
  EXPECT_EQ(Px(496, kY0 + 10), White);   // sunken frame: lit bottom and left
  EXPECT_EQ(Px(560, kY0 - 1), Black);    // dark top
  EXPECT_EQ(Px(549, kY0 + 8), White);    // value box, sunken
  EXPECT_FALSE(Tinta(Black, 500, kY0 + 1, 530, kY0 + 12).Vacia());   // label
  EXPECT_FALSE(Tinta(Black, 605, kY0 + 1, 624, kY0 + 12).Vacia());   // unit
  r.Tecla(' ');
  EXPECT_TRUE(Tinta(Yellow, 550, kY0 + 4, 600, kY0 + 13).Vacia());  // 0.0 is never shown

  v = 12.5;
  r.Tecla(' ');
  const Caja c = Tinta(Yellow, 0, 0, 639, 479);
  ASSERT_FALSE(c.Vacia());
  EXPECT_GE(c.x1, 560);
  EXPECT_LE(c.x2, 600);
  EXPECT_GE(c.y1, kY0 + 4);
  EXPECT_LE(c.y2, kY0 + 13);
  EXPECT_EQ(r.Ultimo, 12.5);

  // Unchanged: nothing drawn; changed: the box redrawn as if it had shown only the new value.
  graph::PutPixel(552, kY0 + 6, graph::Red);
  r.Tecla(' ');
  EXPECT_EQ(Px(552, kY0 + 6), graph::Red);
  v = 3.25;
  r.Tecla(' ');
  const auto tras = Pantalla();
  Float w = 3.25;
  TIndicador limpio(kFila, "Dst.", "%", 2, &w);
  limpio.Tecla(' ');
  EXPECT_TRUE(Iguales(tras, Pantalla(), 496, kY0 - 1, 626, kY0 + 31));
}

TEST_F(ElementosTest, DoubleReadOutRefreshesEachValueOnItsOwn) {
  Float a = 1, b = 2;
  TIndicadorDoble r(kFila, "P.E.", "W", 0, &a, "P.S.", "W", 1, &b);
  EXPECT_EQ(Px(497, kY0 + 15), White);  // inner frame
  r.Tecla(' ');
  EXPECT_FALSE(Tinta(Yellow, 550, kY0 + 4, 600, kY0 + 13).Vacia());
  EXPECT_FALSE(Tinta(Yellow, 550, kY0 + 18, 600, kY0 + 28).Vacia());
  graph::PutPixel(552, kY0 + 6, graph::Red);
  graph::PutPixel(552, kY0 + 20, graph::Red);
  b = 7.5;
  r.Tecla(' ');
  EXPECT_EQ(Px(552, kY0 + 6), graph::Red);   // first value unchanged: not redrawn
  EXPECT_EQ(Px(552, kY0 + 20), Black);       // second cleared and redrawn
  EXPECT_EQ(r.Ultimo2, 7.5);
}

// ---- Buttons ---------------------------------------------------------------------------------

int acciones = 0;
int caraDuranteAccion = -1;  // colour of the face's top highlight row when the action ran
void Contar() {
  ++acciones;
  caraDuranteAccion = Pixel(512, 441);
}

TEST_F(ElementosTest, ButtonActsOnlyOnAReleaseThatFollowsAPress) {
  struct {
    std::vector<Integer> codigos;
    int acciones;
    bool pulsado;
  } casos[] = {
      {{evPulsaIzq}, 0, true},
      {{evPulsaIzq, evSueltaIzq}, 1, false},
      {{evPulsaIzq, evSale}, 0, false},
      {{evPulsaIzq, evSale, evSueltaIzq}, 0, false},
      {{evSueltaIzq}, 0, false},
      {{evEntra, evMueve, evSale, evPulsaDer, evSueltaDer}, 0, false},
      {{evPulsaIzq, evPulsaIzq, evSueltaIzq, evSueltaIzq}, 1, false},
      {{evPulsaDer, evPulsaIzq, evSueltaDer, evMueve, evSueltaIzq}, 1, false},
  };
  for (const auto& c : casos) {
    acciones = 0;
    caraDuranteAccion = -1;
    TBoton b(502, 440, 554, 462, " PAUSA", Contar);
    EXPECT_EQ(Px(512, 441), White);  // raised: lit top
    for (Integer k : c.codigos) b.EventoRaton(k);
    SCOPED_TRACE(testing::PrintToString(c.codigos));
    EXPECT_EQ(acciones, c.acciones);
    EXPECT_EQ(b.Pulsado, c.pulsado);
    EXPECT_EQ(Px(512, 441), c.pulsado ? Black : White);
    if (c.acciones > 0) {
      EXPECT_EQ(caraDuranteAccion, Black);  // redrawn raised only after the action
    }
    EXPECT_TRUE(mouse::Visible());
  }
}

TEST_F(ElementosTest, HitBoxesAreStrictAndReachFourPixelsLeft) {
  Float var;
  TBoton b(502, 440, 554, 462, " PAUSA", nullptr);
  TParametro p(kFila, "Frec", "U", 0, 0, 10, 5, 1, &var);  // boxes at y 150..165
  struct {
    TElemento* e;
    int x, y;
    bool dentro;
    int cual;  // Cual afterwards, for the numeric input
  } casos[] = {
      {&b, 498, 450, false, 0}, {&b, 499, 450, true, 0},  {&b, 553, 450, true, 0},
      {&b, 554, 450, false, 0}, {&b, 520, 440, false, 0}, {&b, 520, 441, true, 0},
      {&b, 520, 461, true, 0},  {&b, 520, 462, false, 0},
      {&p, 595, 155, true, 1},  {&p, 594, 155, false, 1}, {&p, 498, 155, false, 1},
      {&p, 499, 155, true, 0},  {&p, 524, 155, false, 0}, {&p, 619, 164, true, 1},
      {&p, 620, 155, false, 1}, {&p, 523, 151, true, 0},  {&p, 610, 150, false, 0},
      {&p, 610, 165, false, 0}, {&p, 560, 155, false, 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.e->Contiene(c.x, c.y), c.dentro) << c.x << "," << c.y;
    EXPECT_EQ(p.Cual, c.cual) << c.x << "," << c.y;
  }
}

// ---- Numeric inputs --------------------------------------------------------------------------

TEST_F(ElementosTest, NumericInputDrawsItsRowInsideItsFrame) {
  const auto antes = Pantalla();
  Float var;
  TParametro p(kFila, "Frec", "kHz", 1, 5, 200, 12.5, 1, &var);
  EXPECT_EQ(CambiosFuera(antes, Pantalla(), 493, kY0 - 2, 625, kY0 + 33), 0);
  EXPECT_EQ(Px(560, kY0 + 29), LightGray);
  EXPECT_EQ(Px(560, kY0 - 2), White);  // raised frames
  EXPECT_EQ(Px(560, kY0 + 33), Black);
  EXPECT_EQ(Px(493, kY0 + 10), Black);
  EXPECT_EQ(Px(625, kY0 + 10), White);
  EXPECT_EQ(Px(529, kY0 + 20), White);  // sunken value box
  EXPECT_EQ(Px(560, kY0 + 16), Black);
  const Caja valor = Tinta(LightGreen, 530, kY0 + 17, 574, kY0 + 26);
  ASSERT_FALSE(valor.Vacia());
  EXPECT_GE(valor.x1, 533);
  EXPECT_LE(valor.x2, 570);
  EXPECT_FALSE(Tinta(LightGreen, 575, kY0 + 17, 589, kY0 + 26).Vacia());  // unit
  EXPECT_FALSE(Tinta(Black, 533, kY0 + 3, 588, kY0 + 12).Vacia());       // label
  EXPECT_FALSE(Tinta(Blue, 499, kY0 + 1, 528, kY0 + 13).Vacia());        // limits
  EXPECT_FALSE(Tinta(Blue, 595, kY0 + 1, 621, kY0 + 13).Vacia());
  EXPECT_EQ(Px(512, kY0 + 15), White);  // both buttons raised
  EXPECT_EQ(Px(608, kY0 + 15), White);
}

// One click and what it must leave: the value, and the tone (0: none) of a cut.
struct Clic1 {
  bool arriba;
  Float valor;
  unsigned tono;
};

TEST_F(ElementosTest, SteppingCutsAtTheLimitsWithTheirTones) {
  struct {
    Float inicial;
    std::vector<Clic1> clics;
  } casos[] = {
      {8, {{true, 9.5, 0}, {true, 10, 200}, {true, 10, 200}, {false, 8.5, 0}}},
      {7, {{true, 8.5, 0}, {true, 10, 0}, {false, 8.5, 0}}},  // ending on a limit is silent
      {2.5, {{false, 1, 0}, {false, 0, 100}, {false, 0, 100}, {true, 1.5, 0}}},
      {3, {{false, 1.5, 0}, {false, 0, 0}, {true, 1.5, 0}}},
  };
  for (const auto& c : casos) {
    Float var = -1;
    TParametro p(kFila, "Frec", "mH", 1, 0, 10, c.inicial, 1.5, &var);
    SCOPED_TRACE(c.inicial);
    for (const Clic1& k : c.clics) {
      const std::size_t tonos = headless::Tones().size();
      const std::uint32_t reloj = backend::Ticks();
      Paso(p, k.arriba);
      EXPECT_EQ(p.Valor, k.valor);
      EXPECT_EQ(var, k.valor * 1e-3);
      std::vector<headless::ToneEvent> esperados;
      if (k.tono != 0) esperados = {{reloj, k.tono}, {reloj + 90, 0}};
      EXPECT_EQ(std::vector<headless::ToneEvent>(headless::Tones().begin() + tonos,
                                                 headless::Tones().end()),
                esperados);
      // The value box as a fresh input with this value draws it: no stale digits.
      const auto tras = Pantalla();
      Float otra;
      TParametro limpio(kFila, "Frec", "mH", 1, 0, 10, k.valor, 1.5, &otra);
      EXPECT_TRUE(Iguales(tras, Pantalla(), 530, kY0 + 17, 589, kY0 + 26)) << k.valor;
    }
  }
}

TEST_F(ElementosTest, PressOnLowerDragToUpperStepsUpAndLeavesLowerPressed) {
  Float var;
  TParametro p(kFila, "Frec", "U", 0, 0, 10, 5, 1, &var);
  ASSERT_TRUE(p.Contiene(510, 155));
  p.EventoRaton(evPulsaIzq);
  ASSERT_TRUE(p.Contiene(605, 155));  // the list's hit test on the next event moves Cual
  p.EventoRaton(evSueltaIzq);
  EXPECT_EQ(p.Valor, 6);
  EXPECT_EQ(Px(512, kY0 + 15), Black);  // "<<" still drawn pressed
  EXPECT_EQ(Px(608, kY0 + 15), White);
}

// ---- Numeric inputs that follow the program -----------------------------------------------------

class ParametroRefTest : public ElementosTest {
 protected:
  Float min_ = 0, max_ = 50, var_ = -1;
  bool Gris() const { return !Tinta(LightGray, 530, kY0 + 17, 589, kY0 + 26).Vacia(); }
  bool Verde() const { return !Tinta(LightGreen, 530, kY0 + 17, 589, kY0 + 26).Vacia(); }
};

TEST_F(ParametroRefTest, ShowsTheProgramsValueInGreyAndContinuesFromIt) {
  TParametroRef p(kFila, "   L", "mH", 1, &min_, &max_, 10, 1, &var_);
  EXPECT_EQ(var_, 10 * 1e-3);
  p.Tecla(' ');
  EXPECT_TRUE(Verde());
  EXPECT_FALSE(Gris());
  var_ = 0.025;
  p.Tecla(' ');
  EXPECT_EQ(p.Valor, 0.025 / 1e-3);
  EXPECT_TRUE(Gris());
  EXPECT_FALSE(Verde());  // value and unit both grey
  EXPECT_FALSE(Tinta(LightGray, 575, kY0 + 17, 589, kY0 + 26).Vacia());
  EXPECT_EQ(var_, 0.025);  // only read
  Paso(p, true);
  EXPECT_EQ(p.Valor, 0.025 / 1e-3 + 1);
  EXPECT_EQ(var_, p.Valor * 1e-3);
  EXPECT_TRUE(Verde());
  EXPECT_FALSE(Gris());
  EXPECT_TRUE(mouse::Visible());
  // Value and unit as a fresh input with this value draws them: no grey ink left.
  const auto tras = Pantalla();
  Float otra;
  TParametroRef limpio(kFila, "   L", "mH", 1, &min_, &max_, p.Valor, 1, &otra);
  EXPECT_TRUE(Iguales(tras, Pantalla(), 530, kY0 + 17, 589, kY0 + 26));
}

TEST_F(ParametroRefTest, NewLimitsRedrawOnlyTheirTextAndCutTheNextStep) {
  TParametroRef p(kFila, "   R", "Ω", 1, &min_, &max_, 20, 1, &var_);
  graph::PutPixel(560, kY0 + 20, graph::Red);  // marks the value box
  const auto antes = Pantalla();
  max_ = 20.5;
  min_ = 19.5;
  p.Tecla(' ');
  EXPECT_EQ(p.Max, 20.5);
  EXPECT_EQ(p.Min, 19.5);
  EXPECT_EQ(CambiosFuera(antes, Pantalla(), 499, kY0 + 1, 621, kY0 + 13), 0);
  EXPECT_FALSE(Iguales(antes, Pantalla(), 499, kY0 + 1, 528, kY0 + 13));
  EXPECT_EQ(Px(560, kY0 + 20), graph::Red);
  EXPECT_TRUE(mouse::Visible());

  Paso(p, true);
  EXPECT_EQ(p.Valor, 20.5);
  EXPECT_EQ(headless::Tones().back().hz, 0u);
  EXPECT_EQ(headless::Tones().at(headless::Tones().size() - 2).hz, 200u);
  Paso(p, false);
  Paso(p, false);
  EXPECT_EQ(p.Valor, 19.5);
  EXPECT_EQ(headless::Tones().at(headless::Tones().size() - 2).hz, 100u);
  EXPECT_EQ(headless::Tones().size(), 4u);
}

TEST_F(ParametroRefTest, ValueWhoseQuotientDoesNotComeBackIsDrawnOnce) {
  TParametroRef p(kFila, "   C", "uF", 3, &min_, &max_, 10, 1, &var_);
  Float v = 0;
  for (int i = 1; i < 1000 && v == 0; ++i) {
    const Float c = i * 1.3e-7;
    if (c / 1e-6 * 1e-6 != c) v = c;
  }
  ASSERT_NE(v, 0);
  var_ = v;
  p.Tecla(' ');
  EXPECT_TRUE(Gris());
  graph::PutPixel(560, kY0 + 20, graph::Red);
  p.Tecla(' ');
  EXPECT_EQ(Px(560, kY0 + 20), graph::Red);  // shown already: not drawn again
  Paso(p, true);
  EXPECT_TRUE(Verde());
  var_ = v;  // the program writes the same value again
  p.Tecla(' ');
  EXPECT_TRUE(Gris());
}

}  // namespace
